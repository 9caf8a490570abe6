// The reward card's open animations: one open event each, fired once the face is up.
#include "art/reward_card_rig.hpp"

#include <gtest/gtest.h>

#include "engine/anim/animation_state.hpp"
#include "engine/anim/skeleton.hpp"

namespace kf::art {
namespace {

TEST(RewardCardRig, EveryOpenFiresItsEventOnceWithTheFaceUp) {
    auto data = RewardCardRig::Build();
    for (const char* name : {"open", "open_coin", "open_sl"}) {
        // A new skeleton and state for each opening, so a face left showing by the previous one
        // can't satisfy the checks.
        engine::Skeleton skeleton(data);
        ASSERT_TRUE(skeleton.SetSkin("rank_5"));
        engine::AnimationState state(data);
        int events = 0;
        bool faceUpAtEvent = false;
        state.onEvent.Add([&](engine::TrackEntry&, const engine::AnimationEvent& e) {
            if (e.name != RewardCardRig::kOpenEvent) return;
            ++events;
            // Posed for the moment the event fires: the face is on, the back is gone.
            state.Apply(skeleton);
            faceUpAtEvent = skeleton.FindSlot("face")->attachment && !skeleton.FindSlot("back")->attachment;
        });
        ASSERT_NE(state.SetAnimation(0, name, false), nullptr) << name;
        // The looping show animation is queued behind the opening and keeps playing until the
        // steps run out, so the count of one also proves that it doesn't raise the event again.
        state.AddAnimation(0, "open_show", true, 0);
        // Applied before any time has passed, so the check below sees the very first frame.
        state.Apply(skeleton);
        EXPECT_TRUE(skeleton.FindSlot("back")->attachment) << name << ": the card starts face down";
        // 360 steps of a sixtieth cover 6 seconds, and the event must fall within them.
        for (int frame = 0; frame < 6 * 60; ++frame) state.Update(1.0f / 60.0f);
        EXPECT_EQ(events, 1) << name;
        EXPECT_TRUE(faceUpAtEvent) << name;
    }
}

TEST(RewardCardRig, SkinsFollowTheRanksThenTheCoinAndGemCards) {
    auto data = RewardCardRig::Build();
    const auto skins = RewardCardRig::SkinNames();
    ASSERT_EQ(skins.size(), 11u);
    // The order of the list matters: of eleven names, index 9 is the coin card and one more card
    // follows it.
    EXPECT_EQ(skins[skins.size() - 2], "coin");
    for (const auto& s : skins) EXPECT_NE(data->FindSkin(s), nullptr) << s;
    for (const auto& a : RewardCardRig::AnimationNames()) EXPECT_NE(data->FindAnimation(a), nullptr) << a;
}

}  // namespace
}  // namespace kf::art
