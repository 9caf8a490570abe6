#pragma once
// The language list over the settings: five rows with flag and name, the stored language marked.
// Choosing a row stores its number under "language", switches the text table (the whole interface
// re-localizes) and closes the list. The dialog manager makes it once and reuses it.
#include <functional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/render/textures.hpp"
#include "engine/ui/image.hpp"
#include "foundation/dialog_manager.hpp"

namespace kf {

class PopupLanguage : public engine::Component, public ILanguagePopup {
public:
    static constexpr const char* kTemplate = "ui/Popup/PopupLanguage";
    static constexpr const char* kLanguageKey = "language";

    std::vector<engine::Ref<engine::Image>> bgSelect;  // row backgrounds, by language row
    std::vector<engine::Sprite> bgSelectCountry;       // [0] not selected, [1] selected
    std::function<void()> _callback;                   // runs whenever the list goes off

    void Show(std::function<void()> callback) override;
    void Hide() override;
    // Bound to the five rows; any id other than 1-4 means English.
    void OnSelectLang(int id);
    // Marks the row of a stored language number (English's for any number not in the table).
    void OnResetBgSelect(int language);

    void OnDisable() override;

    static engine::GameObject* Build(engine::Transform* parent);
};

}  // namespace kf
