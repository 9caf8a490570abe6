#pragma once
// Text tables per language: assets/Localization/<name>.json, each a flat object key -> text.
// Lookup falls back from the current language to English, then to the key itself. Texts may hold
// "{0}", "{1}"... placeholders filled from the lookup's arguments.
#include <fmt/format.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kf::engine {

class Localization {
public:
    static constexpr std::string_view kEnglish = "English";

    // The table chosen by a stored "language" number: 10 English, 39 VietNam, 22 Japan, 28 BDN
    // (Portuguese), 34 TBN (Spanish); any other number reads English.
    static std::string_view LanguageNameFor(int languageNumber);
    // The five table names, English first.
    static const std::vector<std::string>& LanguageNames();

    // Switches the current language (loading its table on first use) and tells the listeners when it
    // changed. An unknown name is refused with a log line and false.
    static bool SetLanguage(std::string_view name);
    static bool SetLanguageNumber(int languageNumber) { return SetLanguage(LanguageNameFor(languageNumber)); }
    static const std::string& currentLanguage();

    // The text of key in the current language, else English, else the key.
    static std::string Get(std::string_view key);
    template <class... A>
    static std::string Get(std::string_view key, const A&... args) {
        return FormatArgs(Get(key), {fmt::format("{}", args)...});
    }
    // True when the current language or English has the key.
    static bool Has(std::string_view key);
    // The text of key in one language only; nullopt when that table lacks it.
    static std::optional<std::string> Find(std::string_view language, std::string_view key);

    // Replaces "{n}" by args[n]; placeholders without an argument stay as they are.
    static std::string FormatArgs(std::string_view text, const std::vector<std::string>& args);

    using ListenerId = int;
    static ListenerId AddLanguageChangedListener(std::function<void()> fn);
    static void RemoveLanguageChangedListener(ListenerId id);

    // Where table texts come from (default: the asset loader). Tests hand in their own tables.
    using TextSource = std::function<std::optional<std::string>(std::string_view language)>;
    static void SetTextSource(TextSource source);
    // Forgets loaded tables, listeners and the text source; the language goes back to English.
    static void Reset();
};

}  // namespace kf::engine
