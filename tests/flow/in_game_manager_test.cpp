/*
 * Ends a battle on an InGameManager component, with and without the tutorial, and checks that the
 * win is recorded and the team order from before the fight comes back.
 */
#include "flow/in_game_manager.hpp"

#include <gtest/gtest.h>

#include "engine/prefs/prefs.hpp"
#include "flow/game_manager.hpp"
#include "flow/tutorial_scene.hpp"
#include "support/engine_test.hpp"

namespace kf {
namespace {

TEST(InGameManager, BattleEndRecordsTheResultAndRestoresTheTeamOrder) {
    for (bool tutorial : {false, true}) {
        engine::Prefs::UseMemory();
        TutorialScene::isTutorial = tutorial;
        auto& gm = GameManager::I();
        gm.SetPlayer(3);
        gm.SetPlayer2(0);
        gm.SetPlayer3(10);
        auto* go = engine::GameObject::Create("Battle");
        // The team 3, 0, 10 has to be stored before the component exists, because this is the
        // order BattleEnd restores after the switches below.
        auto* m = go->AddComponent<InGameManager>();
        EXPECT_FALSE(m->isFighting);
        // Member switches during the fight reorder the team.
        gm.SetPlayer(10);
        gm.SetPlayer3(3);
        m->BattleEnd(true);
        EXPECT_TRUE(gm.isWin);
        EXPECT_EQ(gm.player(), 3);
        EXPECT_EQ(gm.player2(), 0);
        EXPECT_EQ(gm.player3(), tutorial ? -1 : 10);
        m->OnHightLightSkill(true, true);
        EXPECT_TRUE(m->isHightLightSkill());
        // The first argument stays true in both calls, so here the second one decides.
        m->OnHightLightSkill(true, false);
        EXPECT_FALSE(m->isHightLightSkill());
        engine::Destroy(go);
        test::Step();
    }
    TutorialScene::isTutorial = false;
}

}  // namespace
}  // namespace kf
