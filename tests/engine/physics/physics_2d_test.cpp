// Collision queries: what they find, in which order, and where the contact lies.
#include "engine/physics/physics_2d.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/core.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/layer_mask.hpp"
#include "support/engine_test.hpp"

namespace kf::engine {
namespace {

// Layers as a game names them: body boxes of the two sides, skill objects, the ground.
constexpr int kPlayerLayer = 8;
constexpr int kEnemyLayer = 9;
constexpr int kPlayerSkillLayer = 10;
constexpr int kEnemySkillLayer = 11;
constexpr int kMapLayer = 12;

// Has to run before a test builds a mask from these names: GetMask skips a name it does not know,
// which would leave the mask empty. LayerMask::Of takes the number and needs no names.
void NameGameLayers() {
    LayerMask::Register(kPlayerLayer, "Player");
    LayerMask::Register(kEnemyLayer, "Enemy");
    LayerMask::Register(kPlayerSkillLayer, "PlayerSkill");
    LayerMask::Register(kEnemySkillLayer, "EnemySkill");
    LayerMask::Register(kMapLayer, "Map");
}

constexpr float kEps = 1e-3f;

// The size is the full width and height around pos, so {2, 2} at x 10 spans 9 to 11. Tests do not
// delete the returned object; where one has to go they use Destroy or DestroyNow. The exact result
// lists below count on no collider being left over from an earlier test.
GameObject* MakeBox(const char* name, Vector2 pos, Vector2 size, int layer = 0, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->layer = layer;
    go->transform()->SetPosition({pos.x, pos.y, 0});
    go->AddComponent<BoxCollider2D>(size);
    return go;
}

// Here the size is a radius, so a circle of radius 1 is as wide as a box of size 2.
GameObject* MakeCircle(const char* name, Vector2 pos, float radius, int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->layer = layer;
    go->transform()->SetPosition({pos.x, pos.y, 0});
    go->AddComponent<CircleCollider2D>(radius);
    return go;
}

// Keeps the order of the hits, so comparing the names checks the order as well as the set. Each
// hit must have a collider, since its object is dereferenced.
std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> out;
    for (auto& h : hits) out.push_back(h.gameObject()->name);
    return out;
}
std::vector<std::string> Names(const std::vector<Collider2D*>& cs) {
    std::vector<std::string> out;
    for (auto* c : cs) out.push_back(c->gameObject()->name);
    return out;
}

// Compares the axes separately, so a failure shows which coordinate is off.
void ExpectNear(Vector2 a, Vector2 b, const std::string& what = {}) {
    EXPECT_NEAR(a.x, b.x, kEps) << what;
    EXPECT_NEAR(a.y, b.y, kEps) << what;
}

// ---- overlaps ---------------------------------------------------------------------------------

TEST(Physics2DOverlap, ResultsFollowRegistrationOrderNotPosition) {
    // The creation order c, a, b differs from the order by x, which would be a, b, c, and from the
    // order by name. Sorting by either would therefore fail the test.
    MakeBox("c", {4, 0}, {2, 2});
    MakeCircle("a", {-4, 0}, 1);
    GameObject* b = MakeBox("b", {0, 0}, {2, 2});
    MakeBox("far", {100, 0}, {2, 2});
    // The query box spans x -5 to 5, which takes in the three near shapes and leaves out "far" at
    // 99 to 101.
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0, 0}, {10, 4}, 0)), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 5)), (std::vector<std::string>{"c", "a", "b"}));
    // The single form has to agree with the front of the list, so it returns the earliest
    // registered collider, not the one closest to the centre.
    EXPECT_EQ(Physics2D::OverlapBox({0, 0}, {10, 4}, 0).gameObject()->name, "c");

    // A destroyed collider leaves the order of the others alone; a new one goes last.
    Engine::I().DestroyNow(b);
    MakeBox("d", {0, 0}, {1, 1});
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0, 0}, {10, 4}, 0)), (std::vector<std::string>{"c", "a", "d"}));
}

TEST(Physics2DOverlap, ContactPointIsTheTargetPointNearestTheQueryCentre) {
    MakeBox("box", {10, 0}, {2, 2});  // spans x 9..11, y -1..1
    MakeCircle("ball", {0, 30}, 2);   // spans y 28..32
    struct Case {
        const char* what;
        Vector2 center;
        float radius;
        const char* target;
        Vector2 point;
        Vector2 normal;
    };
    // The point is the target's nearest to the query centre and the normal runs from there towards
    // that centre. For the corner row, the centre (7, 4) is nearest to (9, 1); the difference (-2,
    // 3) has length 3.61, within the radius 4. For the ball, the surface at y 28 is 8 away from y
    // 20, within 8.5. A centre inside the target is its own nearest point, which leaves no
    // direction, so the normal is zero.
    const Case cases[] = {
        {"box face", {0, 0}, 9.5f, "box", {9, 0}, {-1, 0}},
        {"box corner", {7, 4}, 4, "box", {9, 1}, Vector2{-2, 3}.normalized()},
        {"circle surface", {0, 20}, 8.5f, "ball", {0, 28}, {0, -1}},
        {"centre inside box", {10.5f, 0.5f}, 0.1f, "box", {10.5f, 0.5f}, {0, 0}},
    };
    for (const Case& c : cases) {
        auto hits = Physics2D::OverlapCircleAll(c.center, c.radius);
        // Exactly one hit is required before hits[0] is read, so an empty result ends the test
        // instead of reading past the end.
        ASSERT_EQ(hits.size(), 1u) << c.what;
        EXPECT_EQ(hits[0].gameObject()->name, c.target) << c.what;
        ExpectNear(hits[0].point, c.point, c.what);
        ExpectNear(hits[0].normal, c.normal, c.what);
        // An overlap travels nowhere, so the distance is exactly 0 and is compared without a
        // tolerance.
        EXPECT_EQ(hits[0].distance, 0.0f);
    }
    // The same rule holds for boxes.
    RaycastHit2D h = Physics2D::OverlapBox({0, 0}, {19, 1}, 0);
    ASSERT_TRUE(h);
    ExpectNear(h.point, {9, 0}, "box query");
}

TEST(Physics2DOverlap, TouchingCountsAndAGapDoesNot) {
    MakeBox("box", {0, 0}, {2, 2});
    EXPECT_TRUE(Physics2D::OverlapBox({2, 0}, {2, 2}, 0));  // shares the edge x = 1
    // The left edge lies at 2.05 - 1 = 1.05, which leaves a gap of 0.05 to the box's edge at 1.
    // The circle two lines down has the same gap.
    EXPECT_FALSE(Physics2D::OverlapBox({2.05f, 0}, {2, 2}, 0));
    EXPECT_TRUE(Physics2D::OverlapCircle({2, 0}, 1));
    EXPECT_FALSE(Physics2D::OverlapCircle({2.05f, 0}, 1));
    // A box turned 45° reaches its corner farther out.
    EXPECT_TRUE(Physics2D::OverlapBox({2.3f, 0}, {2, 2}, 45));
}

TEST(Physics2DOverlap, RotatedColliderCoversItsTurnedArea) {
    GameObject* bar = MakeBox("bar", {0, 0}, {10, 2});
    bar->transform()->SetRotationZ(90);  // now 2 wide, 10 tall
    struct Case {
        Vector2 p;
        bool inside;
    };
    // After the turn the bar covers x -1 to 1 and y -5 to 5. The point (4.5, 0) lies inside the
    // unturned bar and (0, 4.5) outside it, so a test that ignored the rotation would get both
    // wrong.
    const Case cases[] = {
        {{0, 4.5f}, true}, {{0, -4.5f}, true}, {{4.5f, 0}, false}, {{0.9f, 0}, true}, {{1.1f, 0}, false}};
    for (const Case& c : cases) EXPECT_EQ(Physics2D::OverlapPoint(c.p) != nullptr, c.inside) << c.p.x << "," << c.p.y;

    // A query box turned by 30° along the same line as a thin target.
    GameObject* slope = MakeBox("slope", {50, 0}, {20, 0.5f});
    slope->transform()->SetRotationZ(30);
    // Eight units from the centre along the slope, at about (56.93, 4), still within the half
    // length of 10.
    Vector2 alongSlope{50 + 8 * std::cos(30 * mathf::Deg2Rad), 8 * std::sin(30 * mathf::Deg2Rad)};
    EXPECT_TRUE(Physics2D::OverlapBox(alongSlope, {1, 0.2f}, 30));
    // This would lie on the bar if it were not turned. The turned centre line passes 8 * sin 30° =
    // 4 units away, far more than the two half thicknesses, 0.25 and 0.1.
    EXPECT_FALSE(Physics2D::OverlapBox({58, 0}, {1, 0.2f}, 30));
    EXPECT_TRUE(slope->GetComponent<BoxCollider2D>()->OverlapPoint(alongSlope));
}

TEST(Physics2DOverlap, MirroredObjectMirrorsTheColliderOffset) {
    // A fighter facing left: x scale -1. Its attack box sits 5 units "ahead" of the body.
    GameObject* fighter = GameObject::Create("fighter");
    fighter->transform()->SetPosition({100, 0, 0});
    fighter->transform()->SetLocalScale({-1, 1, 1});
    GameObject* atk = GameObject::Create("atk", fighter->transform());
    // The second argument is the offset in local space. The parent's x scale of -1 turns 5 into
    // -5, so the box is centred at (95, 1).
    auto* box = atk->AddComponent<BoxCollider2D>(Vector2{2, 2}, Vector2{5, 1});

    // x and y of the bounds are the lowest corner, which gives 95 - 1 = 94 and 1 - 1 = 0. The
    // width must stay positive although the scale is negative.
    Rect r = box->bounds();
    EXPECT_NEAR(r.x, 94, kEps);  // centre at 100 - 5
    EXPECT_NEAR(r.y, 0, kEps);
    EXPECT_NEAR(r.width, 2, kEps);
    EXPECT_NEAR(r.height, 2, kEps);
    EXPECT_TRUE(Physics2D::OverlapPoint({95, 1}));
    // This is where the box would be if the offset were added without the mirroring.
    EXPECT_FALSE(Physics2D::OverlapPoint({105, 1}));

    // Mirrored and scaled: a circle's radius grows with the larger scale factor, whatever the sign.
    GameObject* ball = GameObject::Create("ball");
    ball->transform()->SetLocalScale({-2, 0.5f, 1});
    // The offset 3 times -2 puts the centre at x -6, and the radius is 1 times the larger factor
    // 2. The circle thus spans -8 to -4, and -7.9 lies just inside.
    ball->AddComponent<CircleCollider2D>(1.0f, Vector2{3, 0});
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({-7.9f, 0})), (std::vector<std::string>{"ball"}));
    EXPECT_TRUE(Physics2D::OverlapPointAll({7.9f, 0}).empty());
    // Rays see the mirrored shape too.
    RaycastHit2D h = Physics2D::Raycast({-20, 0}, {1, 0});
    ASSERT_TRUE(h);
    // From -20 to the left edge at -8 is 12 units.
    EXPECT_NEAR(h.distance, 12, kEps);  // circle centre -6, radius 2
}

// The five boxes lie on the same spot and are each left out for a different reason: an inactive
// parent, an inactive object, a disabled component, no width, and a y scale of 0. If one of them
// slipped through, the queries at the origin would report it.
TEST(Physics2DOverlap, InactiveDisabledAndZeroSizedCollidersAreNotFound) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = MakeBox("child", {0, 0}, {2, 2}, 0, parent->transform());
    GameObject* self = MakeBox("self", {0, 0}, {2, 2});
    GameObject* off = MakeBox("off", {0, 0}, {2, 2});
    GameObject* flat = MakeBox("flat", {0, 0}, {0, 2});
    GameObject* squashed = MakeBox("squashed", {0, 0}, {2, 2});
    squashed->transform()->SetLocalScale({1, 0, 1});
    (void)flat;
    off->GetComponent<BoxCollider2D>()->SetEnabled(false);
    parent->SetActive(false);
    self->SetActive(false);

    EXPECT_TRUE(Physics2D::OverlapBoxAll({0, 0}, {4, 4}, 0).empty());
    EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {1, 0}));
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    // Shapes without area stay queryable but can never be met.
    EXPECT_EQ(Names(Physics2D::QueryableColliders()), (std::vector<std::string>{"flat", "squashed"}));

    // Activating the parent is enough to bring the child back. The box "self" was switched off on
    // its own object and stays out of the result.
    parent->SetActive(true);
    off->GetComponent<BoxCollider2D>()->SetEnabled(true);
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0, 0}, {4, 4}, 0)), (std::vector<std::string>{"child", "off"}));
    (void)child;
}

TEST(Physics2DOverlap, LayerMaskSelectsLayers) {
    NameGameLayers();
    MakeBox("default", {0, 0}, {2, 2}, layers::Default);
    MakeBox("player", {0, 0}, {2, 2}, kPlayerLayer);
    MakeBox("enemy", {0, 0}, {2, 2}, kEnemyLayer);
    MakeBox("skill", {0, 0}, {2, 2}, kEnemySkillLayer);
    struct Case {
        LayerMask mask;
        std::vector<std::string> found;
    };
    // The masks are computed while this table is built, so the layers need their names before it.
    // Results keep registration order whatever way the mask is put together: the skill layer is
    // written first in the fourth row, yet "player" comes first. No object lies on the map layer,
    // so its row finds nothing.
    const std::vector<Case> cases = {
        {LayerMask::Nothing(), {}},
        {LayerMask::Everything(), {"default", "player", "enemy", "skill"}},
        {LayerMask::GetMask("Enemy"), {"enemy"}},
        {LayerMask::Of(kEnemySkillLayer) | LayerMask::GetMask("Player"), {"player", "skill"}},
        {LayerMask::Of(kMapLayer), {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0, 0}, {1, 1}, 0, c.mask)), c.found) << c.mask.value;
        EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1, c.mask)), c.found) << c.mask.value;
        // The boxes share their left face at x -1, so the ray meets them at the same distance, 4.
        // Such ties fall back to registration order, which lets rays share the list expected of
        // the overlaps.
        EXPECT_EQ(Names(Physics2D::RaycastAll({-5, 0}, {1, 0}, 10, c.mask)), c.found) << c.mask.value;
    }
}

TEST(Physics2DOverlap, ColliderReadsLayerAndTagFromItsObject) {
    NameGameLayers();
    GameObject* blast = MakeBox("blast", {0, 0}, {1, 1}, kPlayerSkillLayer);
    blast->tag = "KI_BLAST";
    // The mask limits the query to one layer, so the hit also shows that the collider took the
    // layer from its object.
    RaycastHit2D h = Physics2D::OverlapBox({0, 0}, {1, 1}, 0, LayerMask::GetMask("PlayerSkill"));
    ASSERT_TRUE(h);
    EXPECT_TRUE(h.collider->CompareTag("KI_BLAST"));
    EXPECT_EQ(h.collider->layer(), kPlayerSkillLayer);
    // A changed layer takes effect at the next query.
    blast->layer = kEnemySkillLayer;
    EXPECT_FALSE(Physics2D::OverlapBox({0, 0}, {1, 1}, 0, LayerMask::GetMask("PlayerSkill")));
}

// ---- rays -------------------------------------------------------------------------------------

TEST(Physics2DRaycast, FirstHitAndAllHitsByDistance) {
    // The far box is registered before the near circle, so a list that starts with "near" must
    // have been sorted by distance.
    MakeBox("far", {20, 0}, {2, 2});
    MakeCircle("near", {10, 0}, 1);
    MakeBox("off_line", {15, 10}, {2, 2});
    struct Case {
        const char* what;
        Vector2 origin, dir;
        float distance;
        std::vector<std::string> all;
        // Rows without a hit leave this and the vectors below at zero; the loop moves on before
        // reading them.
        float firstDistance;
        Vector2 firstPoint, firstNormal;
    };
    // The circle's surface is met at 10 - 1 = 9 and the far box's face at 19. A length of 15
    // therefore finds just the first and 8.9 finds neither. The direction {5, 0} must be
    // normalised, or the distance would come out as 9 / 5 = 1.8. From x 30 the first face is at
    // 21, again 9 units away. The box "off_line" spans y 9 to 11, so rays along y 0 pass below it.
    const std::vector<Case> cases = {
        {"both ahead", {0, 0}, {1, 0}, 100, {"near", "far"}, 9, {9, 0}, {-1, 0}},
        {"unnormalised direction", {0, 0}, {5, 0}, 100, {"near", "far"}, 9, {9, 0}, {-1, 0}},
        {"too short for the far one", {0, 0}, {1, 0}, 15, {"near"}, 9, {9, 0}, {-1, 0}},
        {"infinite", {0, 0}, {1, 0}, Physics2D::kInfinity, {"near", "far"}, 9, {9, 0}, {-1, 0}},
        {"from the other side", {30, 0}, {-1, 0}, 100, {"far", "near"}, 9, {21, 0}, {1, 0}},
        {"downward onto the top", {15, 20}, {0, -1}, 100, {"off_line"}, 9, {15, 11}, {0, 1}},
        {"short of everything", {0, 0}, {1, 0}, 8.9f, {}, 0, {}, {}},
        {"pointing away", {0, 0}, {-1, 0}, 100, {}, 0, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Names(Physics2D::RaycastAll(c.origin, c.dir, c.distance)), c.all) << c.what;
        RaycastHit2D h = Physics2D::Raycast(c.origin, c.dir, c.distance);
        // A result without a collider converts to false, so this ties the single query to whether
        // the full list is empty.
        ASSERT_EQ(static_cast<bool>(h), !c.all.empty()) << c.what;
        if (!h) continue;
        // The single query must return what the full list has in front.
        EXPECT_EQ(h.gameObject()->name, c.all.front()) << c.what;
        EXPECT_NEAR(h.distance, c.firstDistance, kEps) << c.what;
        ExpectNear(h.point, c.firstPoint, c.what);
        ExpectNear(h.normal, c.firstNormal, c.what);
    }
}

TEST(Physics2DRaycast, RayStartingInsideAColliderReportsItAtDistanceZero) {
    MakeBox("around", {0, 0}, {4, 4});
    MakeBox("ahead", {10, 0}, {2, 2});
    MakeCircle("ring", {0, 0}, 1);
    // The origin lies inside the box spanning -2 to 2 and inside the circle of radius 1, so both
    // tie at distance 0 ahead of the third collider.
    auto all = Physics2D::RaycastAll({0.5f, 0}, {1, 0}, 50);
    EXPECT_EQ(Names(all), (std::vector<std::string>{"around", "ring", "ahead"}));  // ties by registration
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].distance, 0.0f);
    ExpectNear(all[0].point, {0.5f, 0});
    // No face was crossed on the way in, so the normal is the reverse of the ray's direction and
    // the point is the origin itself.
    ExpectNear(all[0].normal, {-1, 0});
    EXPECT_EQ(all[1].distance, 0.0f);
    // The face at x 9 minus the start at 0.5.
    EXPECT_NEAR(all[2].distance, 8.5f, kEps);
    EXPECT_EQ(Physics2D::Raycast({0.5f, 0}, {1, 0}, 50).gameObject()->name, "around");
    // A zero-length ray (a frame with time stopped) still sees what holds its origin.
    EXPECT_EQ(Names(Physics2D::RaycastAll({0.5f, 0}, {1, 0}, 0)), (std::vector<std::string>{"around", "ring"}));
    // A zero direction cannot be normalised. It has to act as a test of the origin alone, whatever
    // length is given.
    EXPECT_EQ(Names(Physics2D::RaycastAll({0.5f, 0}, {0, 0}, 50)), (std::vector<std::string>{"around", "ring"}));
}

TEST(Physics2DRaycast, ExcludedColliderIsSkipped) {
    // A blast tests the stretch ahead of it from its own centre: it must not find itself.
    GameObject* blast = MakeBox("blast", {0, 0}, {2, 2});
    blast->tag = "KI_BLAST";
    GameObject* other = MakeBox("other_blast", {5, 0}, {2, 2});
    other->tag = "KI_BLAST";
    auto* own = blast->GetComponent<BoxCollider2D>();

    // Without an exclusion the ray starts inside the blast and reports the blast itself at
    // distance 0.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10).gameObject(), blast);
    RaycastHit2D h = Physics2D::Raycast({0, 0}, {1, 0}, 10, LayerMask::Everything(), own);
    ASSERT_TRUE(h);
    EXPECT_EQ(h.gameObject(), other);
    // The other blast's near face is at 5 - 1 = 4.
    EXPECT_NEAR(h.distance, 4, kEps);
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, 10, LayerMask::Everything(), own)),
              (std::vector<std::string>{"other_blast"}));
    // A length of 3 ends before that face, and the excluded collider must not come back as a
    // substitute hit.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 3, LayerMask::Everything(), own));
}

TEST(Physics2DRaycast, RotatedAndScaledBoxIsHitOnItsTurnedFace) {
    GameObject* wall = MakeBox("wall", {10, 0}, {2, 2});
    wall->transform()->SetRotationZ(45);
    wall->transform()->SetLocalScale({2, 2, 1});  // a diamond reaching 2*sqrt(2) from its centre
    // Half a unit above the centre line the ray meets the upper-left face.
    RaycastHit2D h = Physics2D::Raycast({0, 0.5f}, {1, 0}, 100);
    ASSERT_TRUE(h);
    // The left tip of the diamond is at 10 - 2.83 = 7.17. Its upper-left face climbs at 45°, so
    // half a unit higher it lies half a unit farther right, at about 7.67.
    EXPECT_NEAR(h.distance, 10 - 2 * std::sqrt(2.0f) + 0.5f, kEps);
    ExpectNear(h.normal, Vector2{-1, 1}.normalized());
}

// ---- pointer pick -----------------------------------------------------------------------------

class PressCounter : public Component, public IColliderPointerHandler {
public:
    // Counting the calls, not just noting one, would also reveal a press delivered twice.
    int presses = 0;
    void OnColliderPointerDown() override { ++presses; }
};

TEST(Physics2DPick, PicksWorldCollidersUnlessThePointerIsOverUI) {
    NameGameLayers();
    GameObject* node = MakeCircle("node", {100, 50}, 10);
    MakeBox("ground", {100, 50}, {400, 400}, kMapLayer);
    auto* counter = node->AddComponent<PressCounter>();
    // Screen pixels to world: the screen centre (640, 360) looks at (100, 50); one pixel, one unit.
    Physics2D::ScreenToWorld toWorld = [](Vector2 s) { return Vector2{s.x - 540, s.y - 310}; };
    bool overUI = false;
    // Captures the flag by reference, so changing overUI later changes the answer without building
    // a new callback.
    Physics2D::PointerOverUI isOverUI = [&] { return overUI; };

    EXPECT_EQ(Names(Physics2D::PickAll({640, 360}, toWorld, LayerMask::Everything(), isOverUI)),
              (std::vector<std::string>{"node", "ground"}));
    // Pixel 660 maps to x 120, which is 20 from the node's centre and beyond its radius of 10. The
    // ground spans -100 to 300 and is still met.
    EXPECT_EQ(Names(Physics2D::PickAll({660, 360}, toWorld, LayerMask::Everything(), isOverUI)),
              (std::vector<std::string>{"ground"}));
    // The inverted bits select every layer but the map. No UI callback is passed here, so nothing
    // can block the pick.
    EXPECT_EQ(Names(Physics2D::PickAll({640, 360}, toWorld, ~LayerMask::GetMask("Map").value)),
              (std::vector<std::string>{"node"}));

    // Returns the collider that was picked and calls the handler on its object, which the counter
    // confirms.
    EXPECT_EQ(Physics2D::SendPointerDown({640, 360}, toWorld, LayerMask::Everything(), isOverUI),
              node->GetComponent<CircleCollider2D>());
    EXPECT_EQ(counter->presses, 1);

    overUI = true;
    EXPECT_TRUE(Physics2D::PickAll({640, 360}, toWorld, LayerMask::Everything(), isOverUI).empty());
    EXPECT_EQ(Physics2D::Pick({640, 360}, toWorld, LayerMask::Everything(), isOverUI), nullptr);
    EXPECT_EQ(Physics2D::SendPointerDown({640, 360}, toWorld, LayerMask::Everything(), isOverUI), nullptr);
    // The count stands still because a pointer over the UI ends the call before a handler is
    // reached.
    EXPECT_EQ(counter->presses, 1);

    // A switched-off handler hears nothing even though its collider is picked.
    overUI = false;
    counter->SetEnabled(false);
    // The return value reports the picked collider, not whether a handler ran, so it is not null
    // here.
    EXPECT_NE(Physics2D::SendPointerDown({640, 360}, toWorld, LayerMask::Everything(), isOverUI), nullptr);
    EXPECT_EQ(counter->presses, 1);
}

// ---- lifetime ----------------------------------------------------------------------------------

TEST(Physics2DLifetime, DestroyedCollidersLeaveAtTheEndOfTheFrame) {
    GameObject* a = MakeBox("a", {0, 0}, {2, 2});
    GameObject* b = MakeBox("b", {0, 0}, {2, 2});
    // One object is destroyed whole and the other loses just its collider, so both ways of leaving
    // are covered.
    auto* bc = b->GetComponent<BoxCollider2D>();
    Destroy(a);
    Destroy(bc);
    // Still there until the frame ends, like every object.
    EXPECT_EQ(Physics2D::OverlapBoxAll({0, 0}, {1, 1}, 0).size(), 2u);
    // Runs one frame, at whose end the pending destructions are carried out.
    kf::test::Step();
    EXPECT_TRUE(Physics2D::OverlapBoxAll({0, 0}, {1, 1}, 0).empty());
    // Looks at the registry itself: a query could hide a dead collider by filtering, while a
    // pointer left in here would dangle.
    EXPECT_TRUE(detail::RegisteredColliders().empty());
}

}  // namespace
}  // namespace kf::engine
