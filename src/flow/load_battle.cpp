/*
 * Both ways in load the same battle scene under the cover; only EnterBattle passes a callback on.
 */
#include "flow/load_battle.hpp"

#include "flow/game_manager.hpp"

namespace kf {

void LoadBattle::EnterBattle(std::function<void()> callback) { ShowAndLoad(SceneIndex::Battle, std::move(callback)); }

void LoadBattle::StartLoadScene() { ShowAndLoad(SceneIndex::Battle, nullptr); }

}  // namespace kf
