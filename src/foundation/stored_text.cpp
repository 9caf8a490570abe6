#include "foundation/stored_text.hpp"

#include "engine/base/log.hpp"
#include "engine/prefs/prefs.hpp"

namespace kf {

void StoredText::KeepAside(std::string_view key, std::string_view text, std::string_view tag, std::string_view why) {
    std::string aside = std::string(key) + ".corrupt";
    if (engine::Prefs::HasKey(aside)) {
        engine::log::Errorf("[{}] Stored \"{}\" is unusable ({}); an earlier copy is already kept under \"{}\"", tag,
                            key, why, aside);
        return;
    }
    engine::Prefs::SetString(aside, text);
    engine::log::Errorf("[{}] Stored \"{}\" is unusable ({}); kept under \"{}\", starting from defaults", tag, key, why,
                        aside);
}

}  // namespace kf
