/*
 * Checks that ShowUI activates the one set whose list index matches the id, that PlayVS reaches
 * the shown set's animator, and that a battle view and a loading component can live through frames
 * without being driven.
 */
#include "flow/ui_2d_manager.hpp"

#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/core/core.hpp"
#include "flow/battle_view.hpp"
#include "flow/ios_loading.hpp"

namespace kf {
namespace {

using engine::GameObject;

TEST(UI2DManager, ShowsOneBackgroundSetAtATimeAndANegativeIdHidesThemAll) {
    auto* mgr = GameObject::Create("UI2D")->AddComponent<UI2DManager>();
    for (int i = 0; i < 5; ++i) mgr->UIList.emplace_back(GameObject::Create("Set" + std::to_string(i)));
    mgr->ShowUI(UI2DManager::UI2D::SHOP);
    EXPECT_EQ(mgr->idUI, 3);
    // SHOP is index 3, so the other four sets must be inactive.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(mgr->UIList[static_cast<size_t>(i)]->activeSelf(), i == 3) << i;
    mgr->ShowUI(-1);
    for (auto& set : mgr->UIList) EXPECT_FALSE(set->activeSelf());
    mgr->PlayVS();  // nothing shown: nothing to play, and no harm
    // The static accessor must return the component that AddComponent made, not a second instance.
    EXPECT_EQ(&UI2DManager::I(), mgr);
}

TEST(UI2DManager, TheBattleScreenAndThePhoneLoadingArtDoNothingOnTheirOwn) {
    GameObject* go = GameObject::Create("Boot");
    auto* loading = go->AddComponent<IOSLoading>();
    loading->images.push_back({GameObject::Create("Splash"), {}});
    auto* view = go->AddComponent<BattleView>();
    engine::Engine::I().RunFrames(2);
    EXPECT_TRUE(loading->isActiveAndEnabled());
    EXPECT_TRUE(view->PreWalkIn());
}

TEST(UI2DManager, PlaysVsOnTheShownSetOnly) {
    auto* mgr = GameObject::Create("UI2D")->AddComponent<UI2DManager>();
    std::vector<engine::Animator*> animators;
    for (int i = 0; i < 3; ++i) {
        GameObject* set = GameObject::Create("Set" + std::to_string(i));
        // The animator sits on a child of the set, so PlayVS has to look below the set's own
        // object.
        auto* a = GameObject::Create("Anim", set->transform())->AddComponent<engine::Animator>();
        // An empty clip is enough, because the test only reads the name of the current state.
        a->AddState("VS", std::make_shared<engine::AnimationClip>(), false);
        animators.push_back(a);
        mgr->UIList.emplace_back(set);
    }
    // VERSUS is index 2, the last of the three sets made here.
    mgr->ShowUI(UI2DManager::UI2D::VERSUS);
    mgr->PlayVS();
    EXPECT_EQ(animators[2]->currentState(), "VS");
    EXPECT_NE(animators[0]->currentState(), "VS");
}

}  // namespace
}  // namespace kf
