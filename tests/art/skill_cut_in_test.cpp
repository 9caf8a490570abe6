// The skill cut-in's pieces: a band per side and one rig whose two animations race toward the
// opponent's side.
#include "art/skill_cut_in.hpp"

#include <gtest/gtest.h>

#include "engine/anim/skeleton_graphic.hpp"
#include "engine/core/core.hpp"
#include "engine/ui/image.hpp"

namespace kf::art {
namespace {

TEST(SkillCutIn, EachSideHasItsOwnBandAndItsStreaksRaceTowardTheOpponent) {
    engine::Engine::I().Reset();
    const auto bands = SkillCutIn::Backgrounds();
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_NE(bands[0].texture, bands[1].texture);
    EXPECT_NE(bands[0].texture, engine::Textures::kWhite);
    engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
    SkillCutIn::Parts parts = SkillCutIn::Build(canvas->transform());
    ASSERT_TRUE(parts.root && parts.background && parts.skeleton);
    ASSERT_TRUE(parts.skeleton->valid());
    struct Case {
        const char* anim;
        float direction;  // the player's fighter faces right at the start, the enemy's left
    } cases[] = {{SkillCutIn::kPlayerAnim, 1}, {SkillCutIn::kEnemyAnim, -1}};
    for (const Case& c : cases) {
        ASSERT_TRUE(parts.skeleton->SetAnimation(0, c.anim, false)) << c.anim;
        engine::Skeleton* sk = parts.skeleton->skeleton();
        const int slash = sk->data().FindBone("slash");
        ASSERT_GE(slash, 0);
        parts.skeleton->Advance(0.02f);
        const float early = sk->bones()[static_cast<size_t>(slash)].x;
        parts.skeleton->Advance(0.2f);
        const float later = sk->bones()[static_cast<size_t>(slash)].x;
        EXPECT_GT((later - early) * c.direction, 0.0f) << c.anim;
        EXPECT_GT(sk->data().FindAnimation(c.anim)->duration(), 1.0f) << c.anim;
    }
}

}  // namespace
}  // namespace kf::art
