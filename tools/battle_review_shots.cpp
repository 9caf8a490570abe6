// Screenshots of the battle's cut-ins and loading covers for review: a tournament battle (where the
// enemy's big skills are highlighted too) goes live, the player's and the enemy's fighter each start
// their ultimate with a full energy bar and the frame a quarter second into each is written; then
// the battle's and the menu's loading covers are shown and shot once opaque.
//   kf_battle_review_shots [OUT_PREFIX]   (default /tmp/battle_review: writes OUT_PREFIX_player.png,
//   _enemy.png, _cover_battle.png, _cover_menu.png)
#include <functional>
#include <string>

#include "app/scenes.hpp"
#include "art/art_library.hpp"
#include "combat/base_character.hpp"
#include "combat/basic_state.hpp"
#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/render/render_system.hpp"
#include "engine/services/simulated_ads.hpp"
#include "engine/ui/ui.hpp"
#include "flow/game_manager.hpp"
#include "flow/global_gui.hpp"
#include "flow/in_game_manager.hpp"
#include "flow/load_battle.hpp"
#include "flow/load_main_menu.hpp"
#include "services/ads_manager.hpp"

namespace {

using namespace kf;

bool StepUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        engine::Engine::I().RunFrames(1);
    }
    return done();
}

// Starts the fighter's ultimate with a full bar and writes the frame 15 frames in.
bool Shoot(BaseCharacter* f, const std::string& path) {
    if (!f) return false;
    StepUntil([f] { return f->stateID() == StateID::IdleStateID; }, 600);
    f->SetKI(f->maxKI);
    BasicState* ult = f->GetState(StateSlot::ultimateMove);
    if (!ult) return false;
    f->ChangeState(ult);
    engine::Engine::I().RunFrames(15);
    const bool ok = engine::RenderSystem::Screenshot(path);
    StepUntil([f] { return f->stateID() != StateID::UltimateMoveStateID; }, 60 * 8);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string prefix = argc > 1 ? argv[1] : "/tmp/battle_review";
    engine::Random::SeedAll(32);
    engine::EngineConfig config;
    config.fixedStep = true;
    engine::Engine::I().Configure(config);
    engine::Prefs::UseMemory();
    engine::RenderSystem::Init(engine::BackendKind::Offscreen);
    engine::UI::InstallOverlay();
    engine::Input::Install();
    art::ArtLibrary::Install();
    AdsManager::SetMode(engine::AdsMode::Never);
    app::RegisterScenes();
    app::DirectBattle battle = app::DemoBattle();
    battle.tournament = true;
    app::GoStraightIntoBattle(battle);
    engine::SceneManager::LoadScene(0);
    auto live = [] {
        auto* m = engine::FindObjectOfType<InGameManager>();
        return m && m->isFighting;
    };
    if (!StepUntil(live, 60 * 30)) {
        engine::log::Error("[BattleReviewShots] The battle never went live");
        return 1;
    }
    auto* match = engine::FindObjectOfType<InGameManager>();
    const bool player = Shoot(match->Player().Get(), prefix + "_player.png");
    const bool enemy = Shoot(match->NPC().Get(), prefix + "_enemy.png");
    bool covers = true;
    if (LoadBattle* cover = GlobalGUI::I().loadBattle.Get()) {
        cover->StartLoadScene();
        engine::Engine::I().RunFrames(24);
        covers = engine::RenderSystem::Screenshot(prefix + "_cover_battle.png") && covers;
        cover->HideLoadBattle();
        engine::Engine::I().RunFrames(30);
    }
    if (LoadMainMenu* cover = GlobalGUI::I().loadMainMenu.Get()) {
        cover->ShowBackground(SceneIndex::MainScene);
        engine::Engine::I().RunFrames(24);
        covers = engine::RenderSystem::Screenshot(prefix + "_cover_menu.png") && covers;
    }
    engine::log::Infof("[BattleReviewShots] cut-ins {}, covers {}", player && enemy ? "written" : "missing",
                       covers ? "written" : "missing");
    engine::Engine::I().Reset();
    engine::RenderSystem::Shutdown();
    return player && enemy && covers ? 0 : 1;
}
