/*
 * Looks up a key's localized text, applies line breaks and casing in Format, and writes the result
 * into the label.
 */
#include "foundation/localize_mono.hpp"

#include "engine/localization/localization.hpp"
#include "engine/localization/unicode_case.hpp"
#include "foundation/string_extensions.hpp"

namespace kf {

std::string LocalizeMono::Format(const std::string& source, TypeText typeText, bool isNewLine) {
    std::string text = source;
    // Must run before the casing: ToUpper would turn the two characters \n into \N, which this
    // loop does not match.
    if (isNewLine) {
        std::string out;
        out.reserve(text.size());
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
                out.push_back('\n');
                ++i;
            } else {
                out.push_back(text[i]);
            }
        }
        text = std::move(out);
    }
    switch (typeText) {
        case TypeText::abc:
            return engine::unicode::ToLower(text);
        case TypeText::ABC:
            return engine::unicode::ToUpper(text);
        case TypeText::Abc:
            return StringExtensions::FirstCharToUpper(text);
        case TypeText::AbcAbc:
            return StringExtensions::ToTitleCase(text);
    }
    // Reached only by a value outside the enum, which leaves the casing alone.
    return text;
}

void LocalizeMono::OnShow() const {
    auto* label = textsLocalize.Get();
    if (!label) return;
    label->SetText(Format(engine::Localization::Get(key), typeText, isNewLine));
}

// isNewLine stays false, so a caller that needs line breaks must set it on the result.
LocalizeMono LocalizeMono::Key(engine::Text* label, std::string key, TypeText type) {
    LocalizeMono l;
    l.textsLocalize = label;
    l.key = std::move(key);
    l.typeText = type;
    return l;
}

}  // namespace kf
