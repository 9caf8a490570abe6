// The shipped skill content: every fighter's big skills name registered skill objects of the right
// make, each hero wears its signature skills, and the real ball and beam lock into a clash at fight
// distance in world units, whichever side owns the ball.
#include <set>

#include "engine/assets/assets.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "skills_fixture.hpp"

namespace kf {
namespace {

using engine::Vector3;

engine::GameObject* Build(const std::string& path) { return engine::Templates::Build(path, nullptr); }

TEST(SkillContent, EveryFightersBigSkillsAreRegisteredSkillObjects) {
    SkillTemplates::EnsureRegistered();
    std::set<std::string> checked;
    for (const std::string& path : engine::Assets::List("CharacterInfo")) {
        auto info = CharacterInfo::Load(path);
        ASSERT_TRUE(info) << path;
        std::vector<std::string> prefabs = {info->ultimateMoveData.projectile.prefab,
                                            info->ultraMoveData.projectile.prefab};
        for (const Projectile& p : info->ultimateMoveData.projectiles) prefabs.push_back(p.prefab);
        for (const Projectile& p : info->ultraMoveData.projectiles) prefabs.push_back(p.prefab);
        for (const std::string& prefab : prefabs) {
            if (!checked.insert(prefab).second) continue;
            SCOPED_TRACE(path + ": " + prefab);
            engine::GameObject* go = Build(prefab);
            ASSERT_NE(go, nullptr);
            EXPECT_NE(go->GetComponent<BaseSkill>(), nullptr);
            EXPECT_EQ(go->layer, SkillTemplates::SkillLayer());
            // What a pushing ultra may clash with carries the tag and a collider to be found by.
            const bool clashable = go->GetComponent<WaveBeam>() || go->GetComponent<UltraGrowingLine>();
            EXPECT_EQ(go->CompareTag(skill::kBeamTag), clashable);
            if (clashable) {
                EXPECT_NE(go->GetComponent<engine::BoxCollider2D>(), nullptr);
            }
            engine::Destroy(go);
        }
    }
    EXPECT_GT(checked.size(), 100u);
}

TEST(SkillContent, EachHeroWearsItsSignatureSkillsInEveryRankForm) {
    const auto& heroes = SkillTemplates::Heroes();
    int files = 0;
    for (const std::string& path : engine::Assets::List("CharacterInfo/Hero")) {
        auto info = CharacterInfo::Load(path);
        ASSERT_TRUE(info);
        ASSERT_LT(info->ID, static_cast<int>(heroes.size()));
        const HeroSkillSet& h = heroes[static_cast<size_t>(info->ID)];
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(info->ultimateMoveData.ProjectileFor(k).prefab, SkillTemplates::UltimatePath(h.hero, k)) << path;
            EXPECT_EQ(info->ultraMoveData.ProjectileFor(k).prefab, SkillTemplates::UltraPath(h.hero, k)) << path;
        }
        ++files;
    }
    EXPECT_EQ(files, 75);
}

// Fighters of the real size, 5 apart, with the real templates.
class RealClashTest : public test::SkillsTest {
protected:
    void SetUp() override {
        test::SkillsTest::SetUp();
        SkillTemplates::EnsureRegistered();
        for (test::StateFighter* f : {player, enemy}) {
            Give(f, SkillData(f->gameObject()->name));
            f->GetComponentInChildren<engine::BoxCollider2D>()->size = {1.2f, 2.5f};
        }
        player->transform()->SetPosition({-2.5f, kRestY, 0});
        enemy->transform()->SetPosition({2.5f, kRestY, 0});
        test::Step(1);
    }
    template <class S>
    S* Fire(const std::string& path, test::StateFighter* owner, Vector3 offset) {
        engine::Transform* t = pool->Spawn(path, owner->CalculatorSpawnPosition(offset), 0);
        test::StateFighter* op = owner == player ? enemy : player;
        PointRightAxis(t, (op->transform()->position() - owner->transform()->position()).normalized());
        auto* s = t->gameObject()->GetComponent<S>();
        s->StartSkill(*owner);
        return s;
    }
};

TEST_F(RealClashTest, RealBallAndBeamClashWhicheverSideOwnsTheBall) {
    for (bool playerOwnsBall : {true, false}) {
        SCOPED_TRACE(playerOwnsBall ? "player's ball" : "enemy's ball");
        test::StateFighter* baller = playerOwnsBall ? player : enemy;
        test::StateFighter* beamer = playerOwnsBall ? enemy : player;
        baller->ForceFacingEnemy();
        beamer->ForceFacingEnemy();
        auto* ball = Fire<UltraEnergyBall>("Skills/Aurex_Ultra_r0", baller, {1.0f, 0.5f, 0});
        test::Step(62);  // wind-up, then the ball drifts toward the beam's owner
        auto* beam = Fire<WaveBeam>("Skills/UltimateBeam_r0", beamer, {1.0f, 0.25f, 0});
        test::Step(20);
        EXPECT_TRUE(ball->canHitOp);
        EXPECT_FALSE(ball->isEndSkill);
        // Once the ball's owner has pushed its speed past the beam's, the beam gives way.
        while (ball->currentSpeed <= beam->currentSpeed) ball->OwnerPushSpeed(0.3f);
        const float length = beam->currentDistance;
        test::Step(10);
        EXPECT_LT(beam->currentDistance, length);
        pool->Despawn(ball->transform());
        pool->Despawn(beam->transform());
        test::Step(1);
    }
}

}  // namespace
}  // namespace kf
