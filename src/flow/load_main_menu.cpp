/*
 * Raises the cover for the scene load asked for, and lifts it unasked only after the tutorial.
 */
#include "flow/load_main_menu.hpp"

#include "flow/game_manager.hpp"

namespace kf {

void LoadMainMenu::ShowBackground(int insceneIndex) { ShowAndLoad(insceneIndex, nullptr); }

void LoadMainMenu::LoadScene(int index) { ShowAndLoad(index, nullptr); }

void LoadMainMenu::OnLoaded(int index) {
    if (index == SceneIndex::Tutorial) HideBackground();
}

}  // namespace kf
