#pragma once
// A bare world with the shipped tables, the game state, the profile and the art kit's rigs, for the
// hero widgets.
#include "art/art_library.hpp"
#include "engine/core/core.hpp"
#include "engine/prefs/prefs.hpp"
#include "flow/game_manager.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/data_manager.hpp"
#include "support/engine_test.hpp"

namespace kf::test {

inline void FreshHeroWorld() {
    engine::Engine::I().Reset();
    engine::Prefs::UseMemory();
    ConfigDataManager::LoadAllNow();
    art::ArtLibrary::Install();
    auto* keep = engine::GameObject::Create("GameManager");
    keep->AddComponent<DataManager>();
    keep->AddComponent<GameManager>();
}

// The progress key of a hero's rank-ups.
inline void SetRankUps(int hero, int count) {
    engine::Prefs::SetInt(ConfigDataManager::configHeroData->At(hero)->RankUpedKey(), count);
}

}  // namespace kf::test
