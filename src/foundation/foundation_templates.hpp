#pragma once
// The object templates of the screen and dialog framework: the blank view, the message dialogs,
// the tool tip, the fade cover and the flying reward pieces, laid out with the plain UI look.
namespace kf {

class FoundationTemplates {
public:
    // Registers every template whose path is still free (a skin registered earlier wins).
    static void EnsureRegistered();
};

}  // namespace kf
