#pragma once
// A label bound to a localization key, with the casing it is shown in; views, dialogs and popups
// keep lists of them and refill them when they come on and when the language changes.
#include <string>

#include "engine/core/object.hpp"
#include "engine/ui/text.hpp"

namespace kf {

enum class TypeText { abc = 0, ABC = 1, Abc = 2, AbcAbc = 3 };

struct LocalizeMono {
    engine::Ref<engine::Text> textsLocalize;
    std::string key;
    TypeText typeText = TypeText::abc;
    bool isNewLine = false;

    // The text of `key` as shown: "\n" written as two characters becomes a line break when
    // isNewLine, then the casing of typeText.
    static std::string Format(const std::string& text, TypeText typeText, bool isNewLine);
    // Writes the localized text into the label.
    void OnShow() const;
    // A label bound to the key, shown in that casing.
    static LocalizeMono Key(engine::Text* label, std::string key, TypeText type);
};

}  // namespace kf
