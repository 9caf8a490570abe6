// Transforms: world placement through parents (rotation, mirroring), re-parenting, paths, siblings.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/core.hpp"
#include "support/engine_test.hpp"

using namespace kf::engine;

namespace {

// Checks transforms against world positions worked out by hand, within this tolerance. A table of
// parent and child placements covers moving, turning, scaling and mirroring; the other tests cover
// deeper chains, re-parenting, name paths, sibling order and component lookup. A child's point is
// scaled by its parent, then turned, then moved, while rotations simply add up and ignore
// mirroring. Most checks read the result directly after the change, with no engine step between.
constexpr float kEps = 1e-4f;

// Compares z as well, so a two-number vector also demands that z stayed at its default. The text
// tells apart several checks made in one test.
void ExpectNear(Vector3 got, Vector3 want, const std::string& what = {}) {
    EXPECT_NEAR(got.x, want.x, kEps) << what;
    EXPECT_NEAR(got.y, want.y, kEps) << what;
    EXPECT_NEAR(got.z, want.z, kEps) << what;
}

struct Placement {
    Vector3 position;
    // Degrees around the z axis; positive turns +x towards +y.
    float rotation;
    Vector3 scale;
};

struct WorldCase {
    const char* name;
    Placement parent;
    Placement child;
    // For the mirrored parent turned by 90, the child's (2, 0) is scaled to (-2, 0) and then
    // turned to (0, -2). Turning before scaling would give (0, 2).
    Vector3 childWorld;
    // Follows the sum of the two rotations and no scale: 90 + 30 = 120 degrees gives (-0.5,
    // 0.866), even under a mirrored parent.
    Vector3 childRight;
};
// Shows the case name in GoogleTest's messages in place of the struct's bytes.
void PrintTo(const WorldCase& c, std::ostream* os) { *os << c.name; }

class EngineTransformWorld : public ::testing::TestWithParam<WorldCase> {};

TEST_P(EngineTransformWorld, ChildPlacementThroughItsParent) {
    const WorldCase& c = GetParam();
    Transform* parent = GameObject::Create("parent")->transform();
    parent->SetLocalPosition(c.parent.position);
    parent->SetLocalRotationZ(c.parent.rotation);
    parent->SetLocalScale(c.parent.scale);
    Transform* child = GameObject::Create("child", parent)->transform();
    child->SetLocalPosition(c.child.position);
    child->SetLocalRotationZ(c.child.rotation);
    child->SetLocalScale(c.child.scale);

    // The child's own rotation and scale do not move its origin, which is why TransformPoint on
    // the parent must give the same point as the child's position.
    ExpectNear(child->position(), c.childWorld, "position");
    ExpectNear(parent->TransformPoint(c.child.position), c.childWorld, "TransformPoint");
    // The way back undoes the parent's move, turn and scale in the opposite order; it needs a
    // scale without zeros, which the cases keep to.
    ExpectNear(parent->InverseTransformPoint(c.childWorld), c.child.position, "InverseTransformPoint");
    ExpectNear(child->right(), c.childRight, "right");
    // Writing the world position back lands on the same local position.
    child->SetPosition(c.childWorld + Vector3{1, 2, 0});
    // The target is shifted by (1, 2) so that a write without effect would be noticed. The
    // parent's inverse has to turn it into a local position first.
    ExpectNear(child->position(), c.childWorld + Vector3{1, 2, 0}, "SetPosition");
    // And the world rotation reads back as written.
    child->SetRotationZ(37);
    // The parent's rotation must be taken off when writing: under a parent at 90 degrees, the
    // local value becomes -53.
    EXPECT_NEAR(child->rotationZ(), 37, kEps);
}

// The right axis follows rotation only: a mirrored fighter still has +x as its right axis and flips
// its moves by its own scale sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, EngineTransformWorld,
    ::testing::Values(
        WorldCase{"Translated", {{10, 5}, 0, {1, 1, 1}}, {{1, 2}, 0, {1, 1, 1}}, {11, 7}, {1, 0}},
        WorldCase{"Rotated", {{10, 0}, 90, {1, 1, 1}}, {{1, 0}, 0, {1, 1, 1}}, {10, 1}, {0, 1}},
        WorldCase{"Scaled", {{0, 0}, 0, {2, 3, 1}}, {{1, 1}, 0, {1, 1, 1}}, {2, 3}, {1, 0}},
        WorldCase{"Mirrored", {{5, 0}, 0, {-1, 1, 1}}, {{2, 1}, 0, {1, 1, 1}}, {3, 1}, {1, 0}},
        WorldCase{"MirroredChildRotated",
                  {{0, 0}, 0, {-1, 1, 1}},
                  {{0, 0}, 45, {1, 1, 1}},
                  {0, 0},
                  {0.70710678f, 0.70710678f}},
        WorldCase{
            "MirroredThenRotated", {{0, 0}, 90, {-1, 1, 1}}, {{2, 0}, 30, {1, 1, 1}}, {0, -2}, {-0.5f, 0.8660254f}},
        WorldCase{"ChildMirroredItself", {{1, 1}, 0, {1, 1, 1}}, {{1, 0}, 0, {-2, 1, 1}}, {2, 1}, {1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EngineTransform, GrandchildThroughTwoParentsAndLossyScale) {
    Transform* a = GameObject::Create("a")->transform();
    a->SetLocalPosition({100, 0});
    a->SetLocalScale({-1, 1, 1});  // facing left
    Transform* b = GameObject::Create("b", a)->transform();
    b->SetLocalPosition({10, 0});
    // Turns c's offset of (5, 0) into (0, 5) within b, so c is at (10, 5) in a's space. Mirroring
    // and moving by a then gives (90, 5).
    b->SetLocalRotationZ(90);
    Transform* c = GameObject::Create("c", b)->transform();
    c->SetLocalPosition({5, 0});
    // b sits 10 to the left of a; c sits 5 along b's turned x axis: straight above b (mirroring
    // flips x only).
    ExpectNear(b->position(), {90, 0});
    ExpectNear(c->position(), {90, 5});
    // The scales are multiplied axis by axis up the chain, so b's quarter turn does not carry the
    // -1 over to y.
    ExpectNear(c->lossyScale(), {-1, 1, 1});
    EXPECT_TRUE(c->IsChildOf(a));
    EXPECT_FALSE(a->IsChildOf(c));
    EXPECT_EQ(c->root(), a);
}

TEST(EngineTransform, TranslateMovesAlongTheLocalAxesOrTheWorldAxes) {
    Transform* parent = GameObject::Create("p")->transform();
    parent->SetLocalScale({-1, 1, 1});
    Transform* t = GameObject::Create("t", parent)->transform();
    // Sets the world rotation, so the local x axis points along world +y; the parent's mirroring
    // does not change that.
    t->SetRotationZ(90);
    t->Translate({1, 0, 0});
    ExpectNear(t->position(), {0, 1});
    // With the flag set, the step goes along world x. Under the mirrored parent this means the
    // local x has to go down by one.
    t->Translate({1, 0, 0}, true);
    ExpectNear(t->position(), {1, 1});
}

TEST(EngineTransform, SetParentKeepsTheWorldPlacementUnlessAskedNotTo) {
    Transform* parent = GameObject::Create("parent")->transform();
    parent->SetLocalPosition({3, -2});
    parent->SetLocalRotationZ(30);
    parent->SetLocalScale({-2, 2, 1});
    Transform* t = GameObject::Create("t")->transform();
    t->SetLocalPosition({5, 5});
    t->SetLocalRotationZ(10);

    // World placement is kept by default, so the local values must change: the rotation becomes 10
    // - 30 = -20 and the scale (-0.5, 0.5, 1), which the parent's (-2, 2, 1) brings back to one.
    t->SetParent(parent);
    ExpectNear(t->position(), {5, 5});
    EXPECT_NEAR(t->rotationZ(), 10, kEps);
    ExpectNear(t->lossyScale(), {1, 1, 1});
    EXPECT_EQ(t->parent(), parent);
    EXPECT_EQ(parent->childCount(), 1);

    // Without a parent, local and world values are the same, so the local ones can be checked
    // against the original placement.
    t->SetParent(nullptr);
    ExpectNear(t->localPosition(), {5, 5});
    EXPECT_NEAR(t->localRotationZ(), 10, kEps);
    ExpectNear(t->localScale(), {1, 1, 1});
    EXPECT_EQ(parent->childCount(), 0);

    // With false the local values are kept and the world placement follows the new parent.
    t->SetParent(parent, false);
    ExpectNear(t->localPosition(), {5, 5});
    ExpectNear(t->position(), parent->TransformPoint({5, 5}));

    // A parent cannot become its own descendant.
    parent->SetParent(t);
    // The request is refused and leaves both links as they were; a cycle would make every walk up
    // to the root endless.
    EXPECT_EQ(parent->parent(), nullptr);
    EXPECT_EQ(t->parent(), parent);
}

TEST(EngineTransform, ReparentingUnderAnInactiveParentSwitchesTheObjectOff) {
    struct Probe : Component {
        int enables = 0, disables = 0;
        void OnEnable() override { ++enables; }
        void OnDisable() override { ++disables; }
    };
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    GameObject* go = GameObject::Create("go");
    auto* p = go->AddComponent<Probe>();
    go->transform()->SetParent(hidden->transform());
    // The object's own switch stays on; it is off in the hierarchy because of its new parent.
    EXPECT_FALSE(go->activeInHierarchy());
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(p->disables, 1);
    go->transform()->SetParent(nullptr);
    // The first enable came when the component was added to the active object, the second when the
    // object left its inactive parent.
    EXPECT_EQ(p->enables, 2);
}

TEST(EngineTransform, FindByPathDeepSearchAndSiblingOrder) {
    GameObject* root = GameObject::Create("Canvas");
    Transform* r = root->transform();
    Transform* panel = GameObject::Create("Panel", r)->transform();
    Transform* a = GameObject::Create("A", panel)->transform();
    Transform* b = GameObject::Create("B", panel)->transform();
    Transform* c = GameObject::Create("C", panel)->transform();
    Transform* label = GameObject::Create("Label", b)->transform();

    EXPECT_EQ(r->Find("Panel/B/Label"), label);
    EXPECT_EQ(r->Find("Panel/X"), nullptr);
    EXPECT_EQ(r->Find("B"), nullptr) << "Find looks at direct children only";
    // Searches below the direct children as well, where Find needs the whole path.
    EXPECT_EQ(r->FindDeep("Label"), label);
    EXPECT_EQ(GameObject::Find("Canvas/Panel/B/Label"), label->gameObject());
    // Without a slash the name alone is enough, even for an object that is not a root.
    EXPECT_EQ(GameObject::Find("Label"), label->gameObject());
    b->gameObject()->SetActive(false);
    EXPECT_EQ(GameObject::Find("Canvas/Panel/B/Label"), nullptr) << "inactive objects are not found by path";
    EXPECT_EQ(r->Find("Panel/B/Label"), label) << "but a transform finds its inactive children";
    // Switched back on so that the checks below start from an active tree.
    b->gameObject()->SetActive(true);

    // Joins the children's names in index order, so one short string shows the whole sibling
    // order.
    auto order = [&] {
        std::string s;
        for (int i = 0; i < panel->childCount(); ++i) s += panel->GetChild(i)->gameObject()->name;
        return s;
    };
    EXPECT_EQ(order(), "ABC");
    EXPECT_EQ(c->GetSiblingIndex(), 2);
    c->SetAsFirstSibling();
    EXPECT_EQ(order(), "CAB");
    c->SetAsLastSibling();
    EXPECT_EQ(order(), "ABC");
    // The index counts after the child has been taken out: A leaves BC and goes in at 1, giving
    // BAC.
    a->SetSiblingIndex(1);
    EXPECT_EQ(order(), "BAC");
    // An index past the end is limited to the last place: BC plus A gives BCA.
    a->SetSiblingIndex(99);
    EXPECT_EQ(order(), "BCA");
    // An index outside the children, on either side, gives null, so a caller can test the result.
    EXPECT_EQ(panel->GetChild(3), nullptr);
    EXPECT_EQ(panel->GetChild(-1), nullptr);

    // A child being destroyed leaves the path at once.
    Destroy(b->gameObject());
    EXPECT_EQ(r->Find("Panel/B"), nullptr);
    // The destroyed child is already hidden from Find but leaves the list of children when the
    // frame ends, so the order is read after a step.
    kf::test::Step(1);
    EXPECT_EQ(order(), "CA");
}

TEST(EngineTransform, ComponentLookupsThroughTheHierarchy) {
    struct Body : Component {};
    struct Hitbox : Component {};
    GameObject* fighter = GameObject::Create("fighter");
    auto* body = fighter->AddComponent<Body>();
    GameObject* arm = GameObject::Create("arm", fighter->transform());
    auto* box1 = arm->AddComponent<Hitbox>();
    GameObject* leg = GameObject::Create("leg", fighter->transform());
    auto* box2 = leg->AddComponent<Hitbox>();
    EXPECT_EQ(box1->GetComponentInParent<Body>(), body);
    // With several matches the first in hierarchy order wins, and the arm was added before the
    // leg.
    EXPECT_EQ(body->GetComponentInChildren<Hitbox>(), box1);
    arm->SetActive(false);
    // The inactive arm is skipped by default, so the leg's box is found; passing true brings the
    // arm's box back in first place.
    EXPECT_EQ(body->GetComponentInChildren<Hitbox>(), box2);
    EXPECT_EQ(body->GetComponentInChildren<Hitbox>(true), box1);
    EXPECT_EQ(fighter->GetComponentsInChildren<Hitbox>(true), (std::vector<Hitbox*>{box1, box2}));
    EXPECT_EQ(fighter->GetComponentsInChildren<Hitbox>(), std::vector<Hitbox*>{box2});
}

}  // namespace
