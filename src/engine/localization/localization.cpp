/*
 * Serves texts by key from per-language tables that are loaded when first needed and then cached.
 * Lookups go through TableOf, which asks the text source or the asset loader, parses the JSON and
 * stores the result. The current language, tables, source and listeners share one state object
 * without locking. Replacing the source or resetting drops the cached tables, so later lookups
 * load them again.
 */
#include "engine/localization/localization.hpp"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/assets/assets.hpp"
#include "engine/base/log.hpp"

namespace kf::engine {
namespace {

using Table = std::unordered_map<std::string, std::string>;

struct State {
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, Table, std::less<>> tables;  // loaded on first use
    std::string current{Localization::kEnglish};
    Localization::TextSource source;
    std::vector<std::pair<Localization::ListenerId, std::function<void()>>> listeners;
    Localization::ListenerId nextListener = 1;
};

State& LocalizationState() {
    static State s;
    return s;
}

// A source that is set replaces the asset loader completely: when it returns nothing, the assets
// are not tried.
std::optional<std::string> LoadTableText(std::string_view language) {
    if (LocalizationState().source) return LocalizationState().source(language);
    return Assets::LoadText("Localization/" + std::string(language), ".json");
}

// A table that is missing or does not parse is logged and reads as empty.
Table ParseTable(std::string_view language, const std::string& text) {
    Table t;
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next check
    // catches.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        log::Errorf("[Localization] The table \"{}\" is not a JSON object of texts; it is left empty", language);
        return t;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.value().is_string())
            t[it.key()] = it.value().get<std::string>();
        else
            log::Warnf("[Localization] \"{}\" in \"{}\" is not a text", it.key(), language);
    }
    return t;
}

// A failed load is cached as an empty table too, so a missing language is logged once and not on
// every lookup. Map nodes do not move, so the reference stays valid while other tables are loaded.
const Table& TableOf(std::string_view language) {
    auto& tables = LocalizationState().tables;
    auto it = tables.find(language);
    if (it != tables.end()) return it->second;
    Table t;
    if (auto text = LoadTableText(language))
        t = ParseTable(language, *text);
    else
        log::Errorf("[Localization] No table for \"{}\"", language);
    return tables.emplace(std::string(language), std::move(t)).first->second;
}

// The pointer leads into the cached table and is good until SetTextSource or Reset clears it,
// which is why the public methods return copies.
const std::string* Lookup(std::string_view language, std::string_view key) {
    const Table& t = TableOf(language);
    auto it = t.find(std::string(key));
    return it == t.end() ? nullptr : &it->second;
}

}  // namespace

std::string_view Localization::LanguageNameFor(int languageNumber) {
    switch (languageNumber) {
        case 39:
            return "VietNam";
        case 22:
            return "Japan";
        case 28:
            return "BDN";
        case 34:
            return "TBN";
        default:
            return kEnglish;
    }
}

const std::vector<std::string>& Localization::LanguageNames() {
    static const std::vector<std::string> names{"English", "VietNam", "Japan", "BDN", "TBN"};
    return names;
}

bool Localization::SetLanguage(std::string_view name) {
    const auto& names = LanguageNames();
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        log::Warnf("[Localization] Unknown language \"{}\"", name);
        return false;
    }
    // Choosing the current language again succeeds without calling the listeners.
    if (LocalizationState().current == name) return true;
    LocalizationState().current = std::string(name);
    // Loads the table before the listeners run, so a missing one is logged here. The switch stands
    // even then, and lookups fall back to English.
    TableOf(name);
    // Copy: a listener may unsubscribe itself.
    auto listeners = LocalizationState().listeners;
    for (auto& [id, fn] : listeners)
        if (fn) fn();
    return true;
}

const std::string& Localization::currentLanguage() { return LocalizationState().current; }

std::string Localization::Get(std::string_view key) {
    if (const std::string* s = Lookup(LocalizationState().current, key)) return *s;
    if (LocalizationState().current != kEnglish)
        if (const std::string* s = Lookup(kEnglish, key)) return *s;
    return std::string(key);
}

bool Localization::Has(std::string_view key) {
    return Lookup(LocalizationState().current, key) || Lookup(kEnglish, key);
}

// The language is not checked against LanguageNames: an unknown name is tried as a table and, if
// none is found, cached as empty.
std::optional<std::string> Localization::Find(std::string_view language, std::string_view key) {
    if (const std::string* s = Lookup(language, key)) return *s;
    return std::nullopt;
}

// "{0}/{1}" with "3" and "10" gives "3/10". Inserted arguments are not scanned again, so braces
// inside them stay as text.
std::string Localization::FormatArgs(std::string_view text, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '{') {
            size_t j = i + 1;
            size_t n = 0;
            bool digits = false;
            // Reads at most five digits, which keeps n small. A longer number then fails the test
            // for the closing brace and stays in the text.
            while (j < text.size() && text[j] >= '0' && text[j] <= '9' && j - i < 6) {
                n = n * 10 + static_cast<size_t>(text[j] - '0');
                digits = true;
                ++j;
            }
            if (digits && j < text.size() && text[j] == '}' && n < args.size()) {
                out += args[n];
                i = j + 1;
                continue;
            }
        }
        // Copies one character and goes on from the next, so in "{{0}" the first brace is kept and
        // "{0}" is still replaced.
        out += text[i++];
    }
    return out;
}

Localization::ListenerId Localization::AddLanguageChangedListener(std::function<void()> fn) {
    ListenerId id = LocalizationState().nextListener++;
    LocalizationState().listeners.emplace_back(id, std::move(fn));
    return id;
}

// An unknown id changes nothing. A listener removed by another during SetLanguage is still called
// in that round, since the loop runs over a copy.
void Localization::RemoveLanguageChangedListener(ListenerId id) {
    auto& v = LocalizationState().listeners;
    v.erase(std::remove_if(v.begin(), v.end(), [&](const auto& p) { return p.first == id; }), v.end());
}

// The old tables came from the previous source, so they are dropped; the current language and the
// listeners stay.
void Localization::SetTextSource(TextSource source) {
    LocalizationState().source = std::move(source);
    LocalizationState().tables.clear();
}

// nextListener is not restarted, so an id from before the reset cannot match a later listener. No
// listener is told of the return to English.
void Localization::Reset() {
    State& s = LocalizationState();
    s.tables.clear();
    s.listeners.clear();
    s.source = nullptr;
    s.current = std::string(kEnglish);
}

}  // namespace kf::engine
