// Skeleton data, the JSON format, posing and the triangles a pose turns into.
#include "engine/anim/skeleton.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/anim/animation_state.hpp"
#include "engine/anim/skeleton_host.hpp"
#include "engine/anim/skeleton_json.hpp"
#include "engine/anim/skeleton_library.hpp"
#include "engine/anim/skeleton_mesh.hpp"
#include "engine/assets/assets.hpp"
#include "engine/base/log.hpp"

using namespace kf::engine;

namespace {

// root -> hip -> torso -> head, with a body slot and a head slot; a "red" skin swaps the body.
std::shared_ptr<SkeletonData> SmallRig() {
    // Tests address this rig by index as well as by name, so the order of the calls below is part
    // of its contract. Bones are 0 root, 1 hip, 2 torso, 3 head; slots are 0 body, 1 glow, 2 head.
    // Inserting one in the middle shifts what bones()[2] or slots()[2] means in the tests below.
    auto d = std::make_shared<SkeletonData>("small");
    d->AddBone("root");
    d->AddBone("hip", "root", {.y = 1});
    d->AddBone("torso", "hip", {.y = 0.2f, .rotation = 10, .length = 0.5f});
    d->AddBone("head", "torso", {.y = 0.5f});
    d->AddSlot("body", "torso", "body");
    // The additive slot sits between two normal ones on purpose: a blend change on each side of it
    // is what gives the mesh test its three batches.
    d->AddSlot("glow", "hip", "glow", Color::white(), true);
    d->AddSlot("head", "head", "head");
    d->SetAttachment(
        "default", "body", "body",
        Attachment::Capsule({0, 0}, {0, 0.5f}, 0.2f, 0.15f).Fill(Color::blue()).Outline(Color::black(), 0.02f));
    d->SetAttachment("default", "glow", "glow", Attachment::Ellipse({0, 0}, 0.4f, 0.2f, 15).Fill(Color(1, 1, 0, 0.5f)));
    d->SetAttachment("default", "head", "head", Attachment::Circle({0, 0.1f}, 0.15f).Fill(Color::white()));
    // Neither this box nor the mask below is the slot's setup attachment. The box appears through
    // the attachment key at 0.6, and the mask when the mesh test sets it directly.
    d->SetAttachment("default", "head", "head_box", Attachment::RoundRect({0, 0.1f}, 0.3f, 0.3f, 0.05f));
    // The red skin defines nothing but the body, so glow and head have to be found through the
    // default skin while red is active.
    d->SetAttachment("red", "body", "body",
                     Attachment::Polygon({{-0.2f, 0}, {0.2f, 0}, {0.15f, 0.5f}, {-0.15f, 0.5f}})
                         .Fill(Color::red())
                         .Outline(Color::black(), 0.03f));
    d->SetAttachment("default", "head", "mask",
                     Attachment::Region("fx/mask", {0.5f, 0, 0.5f, 0.25f}, {0, 0}, 0.4f, 0.2f));
    // The ease on a key shapes the stretch from that key to the next one. The last keys lie at 1,
    // which makes the duration 1 although the event, the hip and the torso stop at 0.5. The
    // attachment keys leave three spans to sample: head before 0.6, head_box from 0.6 to 0.9, and
    // a hidden slot after that.
    d->Animate("nod")
        .Rotate("head", {{0, 0, KeyEase::InOutSine}, {0.5f, 20, KeyEase::OutBack}, {1, 0}})
        .Translate("hip", {{0, 0, 0}, {0.5f, 0, -0.1f}})
        .Scale("torso", {{0, 1, 1}, {0.5f, 1.05f, 0.95f, KeyEase::Stepped}})
        .Colour("glow", {{0, Color::white()}, {1, Color(1, 1, 1, 0)}})
        .Attach("head", {{0, "head"}, {0.6f, "head_box"}, {0.9f, ""}})
        .Event(0.5f, "Hit", {.intValue = 3, .floatValue = 0.25f, .stringValue = "heavy"});
    // Both mix times differ from each other, so a round trip that confused the pair's own value
    // with the default would show up.
    d->SetMix("nod", "nod", 0.3f);
    d->defaultMix = 0.15f;
    return d;
}

// Compares each axis on its own rather than the distance. A NaN coordinate makes the comparison
// false, so a broken transform cannot pass as near.
bool Near(Vector2 a, Vector2 b, float eps = 1e-4f) { return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps; }

}  // namespace

// Each row poses a three-bone chain and checks one point given in the hand's local space. In the
// accumulating case the arm lands at (0, 1) turned by 180 degrees, the hand's offset of 1 then
// leads to (-1, 1), and the point (1, 0) ends at (-2, 1). In the scale case the arm goes to (2, 3)
// and the point (1, 1) adds another (2, 3), giving (4, 6).
TEST(SkeletonPose, WorldTransformsComposeDownTheParentChain) {
    struct Case {
        const char* what;
        BonePose root, arm, hand;
        bool flip;
        Vector2 handPointLocal, expectedWorld;
    };
    const Case cases[] = {
        {"translations add", {.x = 1}, {.x = 2}, {.x = 0.5f}, false, {0, 0}, {3.5f, 0}},
        {"a parent's rotation turns the child's offset", {.x = 1, .rotation = 90}, {.x = 2}, {}, false, {0, 0}, {1, 2}},
        {"rotations accumulate", {.rotation = 90}, {.x = 1, .rotation = 90}, {.x = 1}, false, {1, 0}, {-2, 1}},
        {"a parent's scale stretches the child's offset",
         {.scaleX = 2, .scaleY = 3},
         {.x = 1, .y = 1},
         {},
         false,
         {1, 1},
         {4, 6}},
        {"flip mirrors the whole rig",
         {.x = 1},
         {.x = 2, .rotation = 30},
         {},
         true,
         {1, 0},
         {-3 - std::cos(30 * mathf::Deg2Rad), std::sin(30 * mathf::Deg2Rad)}},
    };
    for (const Case& c : cases) {
        auto d = std::make_shared<SkeletonData>("chain");
        d->AddBone("root", {}, c.root);
        d->AddBone("arm", "root", c.arm);
        d->AddBone("hand", "arm", c.hand);
        Skeleton sk(d);
        // The flip is set before the world update because the update is what turns local poses
        // into world transforms. It negates world x and leaves y alone: the unflipped point
        // (3.866, 0.5) becomes (-3.866, 0.5).
        sk.flipX = c.flip;
        sk.UpdateWorldTransform();
        EXPECT_TRUE(Near(sk.bones()[2].LocalToWorld(c.handPointLocal), c.expectedWorld)) << c.what;
    }
}

// The builder reports a refusal through its return value, -1 for an index and null for an
// attachment, and stays usable afterwards. That is why one object can serve all the checks.
TEST(SkeletonPose, BuilderRefusesBonesAndSlotsThatDoNotFit) {
    SkeletonData d("bad");
    EXPECT_EQ(d.AddBone("root"), 0);
    EXPECT_EQ(d.AddBone("root"), -1);           // name taken
    EXPECT_EQ(d.AddBone("arm", "nobody"), -1);  // parent unknown
    EXPECT_EQ(d.AddSlot("s", "nobody"), -1);    // bone unknown
    // Slot "s" was refused one line earlier, so there is nothing to hang the attachment on.
    EXPECT_EQ(d.SetAttachment("default", "s", "a", Attachment::Circle({}, 1)), nullptr);
    d.Animate("a").Rotate("ghost", {{0, 1}});  // unknown bone: skipped, no crash
    // The animation itself still exists after its one track was skipped; dereferencing the lookup
    // depends on that.
    EXPECT_TRUE(d.FindAnimation("a")->boneTimelines.empty());
}

// Keys hold offsets from the setup pose, so every expectation is added to the setup rotation of 5.
// InOutQuad at a quarter of the way gives 2 * 0.25 * 0.25 = 0.125, and 0.125 * 90 = 11.25 degrees.
// Stepped stays at the first key right up to the next one, and a time of 3, past the end at 1,
// holds the last key's 90.
TEST(SkeletonPose, AnimationKeysFollowTheirEase) {
    struct Case {
        KeyEase ease;
        float time;
        float expected;  // degrees over setup
    };
    const Case cases[] = {
        {KeyEase::Linear, 0.5f, 45},         {KeyEase::Stepped, 0.5f, 0},     {KeyEase::Stepped, 0.999f, 0},
        {KeyEase::InOutQuad, 0.25f, 11.25f}, {KeyEase::OutQuad, 0.5f, 67.5f}, {KeyEase::InOutSine, 0.5f, 45},
        {KeyEase::Linear, 3.0f, 90},         {KeyEase::Linear, 0, 0},
    };
    for (const Case& c : cases) {
        auto d = std::make_shared<SkeletonData>("ease");
        d->AddBone("root", {}, {.rotation = 5});
        // The second key needs no ease of its own, since no key follows it and the row's ease on
        // the first key covers the whole second.
        d->Animate("turn").Rotate("root", {{0, 0, c.ease}, {1, 90}});
        Skeleton sk(d);
        d->FindAnimation("turn")->Apply(sk, c.time, false, 1);
        EXPECT_NEAR(sk.bones()[0].rotation, 5 + c.expected, 1e-3f) << EaseName(c.ease) << " at " << c.time;
    }
    // Back overshoots its target before settling.
    EXPECT_GT(ApplyEase(KeyEase::OutBack, 0.7f), 1.0f);
    // InBack does the opposite at the start: it pulls back below zero before moving forward, so
    // callers must not assume an eased value stays within 0 to 1.
    EXPECT_LT(ApplyEase(KeyEase::InBack, 0.2f), 0.0f);
}

// With alpha 0.5 the pose goes half the way from where it is to setup plus key. For x that is from
// 1 towards 1 + 2 = 3, giving 2; for rotation from 170 towards 190, giving 180.
TEST(SkeletonPose, AlphaMovesPartWayAndRotationTakesTheShortWay) {
    auto d = std::make_shared<SkeletonData>("mix");
    d->AddBone("root", {}, {.x = 1, .rotation = 170});
    d->Animate("a").Rotate("root", {{0, 20}}).Translate("root", {{0, 2, 0}});
    Skeleton sk(d);
    d->FindAnimation("a")->Apply(sk, 0, false, 0.5f);
    EXPECT_NEAR(sk.bones()[0].x, 2.0f, 1e-4f);
    // 170 -> 190 passes through 180, not back through 0.
    float r = std::fmod(sk.bones()[0].rotation + 360.0f, 360.0f);
    // The 360 added before fmod folds -180 and 180 onto the same value, so the check does not
    // depend on which of the two equal angles the mixing returns.
    EXPECT_NEAR(r, 180.0f, 1e-3f);
}

TEST(SkeletonPose, AttachmentKeysSwitchAndHideSlots) {
    auto d = SmallRig();
    Skeleton sk(d);
    const Animation* nod = d->FindAnimation("nod");
    // A reference into the skeleton's own slot, so it shows the effect of each Apply below without
    // being fetched again.
    Slot& head = sk.slots()[2];
    nod->Apply(sk, 0.7f, false, 1);
    EXPECT_EQ(head.attachmentName, "head_box");
    ASSERT_NE(head.attachment, nullptr);
    EXPECT_EQ(head.attachment->type, AttachmentType::RoundRect);
    nod->Apply(sk, 0.95f, false, 1);
    EXPECT_EQ(head.attachment, nullptr);
    // Below half strength a fading animation does not switch attachments.
    sk.SetSlotsToSetupPose();
    // The slots went back to their setup pose first because the 0.95 sample had left the head
    // empty. At alpha 0.3 the head_box key in force at 0.7 is ignored, and the setup attachment
    // must survive.
    nod->Apply(sk, 0.7f, false, 0.3f);
    EXPECT_EQ(head.attachmentName, "head");
}

// Changing the skin has to re-resolve every slot and then put the running animation's attachment
// back, without waiting for the next Advance. The head is therefore moved off its setup attachment
// first: had the slots merely been reset, it would read "head" again.
TEST(SkeletonSkin, SwitchingSkinShowsAtOnceAndFallsBackToDefault) {
    SkeletonHost host;
    host.skeletonDataAsset = SmallRig();
    // Initialize comes before state() and skeleton() are used, and it needs the data asset
    // assigned beforehand.
    ASSERT_TRUE(host.Initialize());
    host.state()->SetAnimation(0, "nod", true);
    host.Advance(0.7f);  // head shows its keyed box
    ASSERT_EQ(host.skeleton()->slots()[2].attachmentName, "head_box");

    ASSERT_TRUE(host.SetSkin("red"));
    const Skeleton& sk = *host.skeleton();
    ASSERT_NE(sk.slots()[0].attachment, nullptr);
    EXPECT_EQ(sk.slots()[0].attachment->fill, Color::red());
    EXPECT_EQ(sk.slots()[2].attachmentName, "head_box");  // the state was applied again at once
    EXPECT_NE(sk.slots()[1].attachment, nullptr);         // from the default skin
    SkeletonMesh mesh;
    host.BuildMesh({}, mesh);
    // The attachment pointer alone does not prove that the new skin is drawn, so the built
    // vertices are searched for its fill colour as well.
    bool sawRed = false;
    for (auto& v : mesh.vertices) sawRed |= v.color == Color::red();
    EXPECT_TRUE(sawRed);

    // An unknown name is refused without touching the current skin.
    EXPECT_FALSE(host.SetSkin("no such skin"));
    EXPECT_EQ(host.skeleton()->skinName(), "red");
}

TEST(SkeletonJson, RoundTripKeepsTheRig) {
    auto original = SmallRig();
    std::string text = original->ToJson();
    auto loaded = SkeletonData::FromJson(text);
    ASSERT_TRUE(loaded) << loaded.error;
    // Comparing the text of a second write covers every field the writer emits in one go. It works
    // only while the output is deterministic, and it cannot notice a field that the writer leaves
    // out, which is why single values are checked below.
    EXPECT_EQ(loaded.data->ToJson(), text);

    const SkeletonData& d = *loaded.data;
    ASSERT_EQ(d.bones().size(), 4u);
    EXPECT_EQ(d.bones()[d.FindBone("head")].parent, d.FindBone("torso"));
    EXPECT_FLOAT_EQ(d.bones()[2].rotation, 10);
    EXPECT_TRUE(d.slots()[1].additive);
    EXPECT_FLOAT_EQ(d.defaultMix, 0.15f);
    EXPECT_FLOAT_EQ(d.GetMix("nod", "nod"), 0.3f);
    ASSERT_NE(d.FindSkin("red"), nullptr);
    // Skins are searched by slot index plus attachment name; 0 is the body slot and 2, further
    // down, is the head slot.
    const Attachment* body = d.FindSkin("red")->Find(0, "body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->type, AttachmentType::Polygon);
    EXPECT_EQ(body->points.size(), 4u);
    const Attachment* mask = d.defaultSkin()->Find(2, "mask");
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->texture, "fx/mask");
    EXPECT_FLOAT_EQ(mask->uv.x, 0.5f);
    const Animation* nod = d.FindAnimation("nod");
    ASSERT_NE(nod, nullptr);
    EXPECT_FLOAT_EQ(nod->duration(), 1);
    ASSERT_EQ(nod->events.size(), 1u);
    EXPECT_EQ(nod->events[0].name, "Hit");
    EXPECT_EQ(nod->events[0].intValue, 3);
    EXPECT_FLOAT_EQ(nod->events[0].floatValue, 0.25f);
    EXPECT_EQ(nod->events[0].stringValue, "heavy");
    // The loaded rig poses like the one it was written from.
    Skeleton a(original), b(loaded.data);
    // The sample time of 0.3 falls between keys, so the two rigs agree only if values, times and
    // eases all survived the trip.
    original->FindAnimation("nod")->Apply(a, 0.3f, true, 1);
    nod->Apply(b, 0.3f, true, 1);
    a.UpdateWorldTransform();
    b.UpdateWorldTransform();
    for (size_t i = 0; i < a.bones().size(); ++i)
        EXPECT_TRUE(Near(a.bones()[i].worldPosition(), b.bones()[i].worldPosition())) << i;
}

// Leaves out much of what a file may contain, such as the angle of the first rotation key, so the
// reader's defaults are exercised and not just the writer's own layout.
TEST(SkeletonJson, HandWrittenFileLoads) {
    const char* text = R"({
      "name": "hand", "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 1}],
      "slots": [{"name": "arm", "bone": "arm", "attachment": "arm", "color": "#FF000080"}],
      "skins": {"default": {"arm": {"arm": {"type": "circle", "center": [0, 0], "radius": 0.5}}}},
      "animations": {"wave": {"bones": {"arm": {"rotate": [{"time": 0}, {"time": 0.4, "angle": 30}]}},
                              "events": [{"time": 0.2, "name": "Hit"}]}}
    })";
    auto r = SkeletonData::FromJson(text);
    ASSERT_TRUE(r) << r.error;
    EXPECT_FLOAT_EQ(r.data->FindAnimation("wave")->duration(), 0.4f);  // from the last key
    // The last two hex digits are the alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(r.data->slots()[0].color.a, 128 / 255.0f, 1e-6f);
}

// Each input has one defect and is paired with a piece of the message it must produce, so a row
// fails if the text is rejected for some other reason.
TEST(SkeletonJson, MalformedInputIsRejectedWithAMessage) {
    struct Case {
        const char* text;
        const char* fragment;
    };
    const std::string bones = R"("bones": [{"name": "root"}])";
    const std::string slot = R"("slots": [{"name": "s", "bone": "root"}])";
    // Wraps a section in an otherwise valid rig with bone "root" and slot "s". The comma is added
    // only when there is a section to follow it, as a trailing one would itself be invalid JSON.
    auto with = [&](const std::string& rest) {
        return "{" + bones + ", " + slot + (rest.empty() ? "" : ", " + rest) + "}";
    };
    // Leaves three braces open, so rows built on it end with the attachment's own closing brace
    // plus three more.
    const std::string att = R"("skins": {"default": {"s": {"a": )";
    // Some rows hinge on their numbers: 1e300 is too large for a float, 1e12 is more than a 32-bit
    // integer holds, and the polygon point (1, 0.2) dents the outline inwards and makes it
    // concave.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "not valid JSON"},
        {"{", "not valid JSON"},
        {"[]", "expected an object"},
        {"{}", "at least one bone"},
        {R"({"bones": []})", "at least one bone"},
        {R"({"bones": [{"name": "a", "parent": "b"}]})", "not listed before"},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "used twice"},
        {R"({"bones": [{"name": "a", "x": "far"}]})", "bones[0].x"},
        {R"({"bones": [{"name": "a", "x": 1e300}]})", "out of range"},
        {R"({"bones": [{"x": 1}]})", "without a name"},
        {"{" + bones + R"(, "slots": [{"name": "s", "bone": "arm"}]})", "unknown bone"},
        {"{" + bones + R"(, "slots": [{"name": "s", "bone": "root", "color": "#12"}]})", "colour"},
        {"{" + bones + R"(, "slots": [{"name": "s", "bone": "root", "blend": "screen"}]})", "blend"},
        {with(att + R"({"type": "star"}}}})"), "unknown attachment type"},
        {with(att + R"({"type": "circle", "radius": -1}}}})"), "negative"},
        {with(att + R"({"type": "circle", "center": [1]}}}})"), "expected [x, y]"},
        {with(att + R"({"type": "polygon", "points": [[0,0],[2,0],[1,0.2],[2,2],[0,2]]}}}})"), "not convex"},
        {with(att + R"({"type": "polygon", "points": [[0,0],[1,0]]}}}})"), "3 to 256"},
        {with(R"("skins": {"default": {"nobody": {}}})"), "unknown slot"},
        {with(R"("animations": {"a": {"bones": {"ghost": {}}}})"), "unknown bone"},
        {with(R"("animations": {"a": {"bones": {"root": {"rotate": [{"time": 0, "ease": "wobbly"}]}}}})"),
         "unknown ease"},
        {with(R"("animations": {"a": {"bones": {"root": {"rotate": [{"time": -1}]}}}})"), "negative"},
        {with(R"("animations": {"a": {"events": [{"time": 0}]}})"), "without a name"},
        {with(R"("animations": {"a": {"events": [{"time": 0, "name": "Hit", "int": 1e12}]}})"), "int"},
        {with(R"("animations": {"a": {"slots": {"s": {"color": [{"time": 0, "color": 5}]}}}})"), "colour"},
        {with(R"("animations": [])"), "expected an object"},
    };
    for (auto& [text, fragment] : cases) {
        auto r = SkeletonData::FromJson(text);
        EXPECT_FALSE(r) << text;
        EXPECT_EQ(r.data, nullptr);
        EXPECT_NE(r.error.find(fragment), std::string::npos) << "error '" << r.error << "' for " << text;
    }
}

TEST(SkeletonMeshBuild, ShapesBecomeTrianglesInDrawOrderWithOutlinesBehind) {
    auto d = SmallRig();
    Skeleton sk(d);
    // World transforms have to be current before the mesh is built, because vertices are placed
    // through the bones. No animation is applied, so this is the setup pose.
    sk.UpdateWorldTransform();
    SkeletonMesh mesh;
    MeshOptions opt;
    BuildSkeletonMesh(sk, opt, mesh);
    // body (normal) | glow (additive) | head (normal): three batches in slot order.
    ASSERT_EQ(mesh.batches.size(), 3u);
    EXPECT_FALSE(mesh.batches[0].additive);
    EXPECT_TRUE(mesh.batches[1].additive);
    EXPECT_FALSE(mesh.batches[2].additive);
    EXPECT_EQ(mesh.indices.size() % 3, 0u);
    // Indices count from the start of the shared vertex array, not from the start of their batch.
    // The lookups below rely on that, hence the assertion that stops the test on a bad one.
    for (uint32_t i : mesh.indices) ASSERT_LT(i, mesh.vertices.size());
    // The body's outline comes first, then its fill.
    const SkeletonVertex& first = mesh.vertices[mesh.indices[mesh.batches[0].firstIndex]];
    EXPECT_EQ(first.color, Color::black());
    const Bone& torso = sk.bones()[2];
    for (uint32_t i = 0; i < mesh.batches[0].indexCount; ++i) {
        Vector2 p = mesh.vertices[mesh.indices[i]].pos;
        // Everything of the body lies within its capsule (plus outline) around the torso bone.
        EXPECT_LT(Vector2::Distance(p, torso.LocalToWorld({0, 0.25f})), 0.25f + 0.2f + 0.02f + 1e-3f);
    }

    // A slot coloured fully transparent draws nothing; grey turns colours to their luminance.
    sk.slots()[1].color = Color(1, 1, 1, 0);
    opt.grey = true;
    // The mesh is reused, and clearing it makes the counts below describe this build alone.
    mesh.Clear();
    BuildSkeletonMesh(sk, opt, mesh);
    // With the glow gone, body and head are neighbours with the same blend and no texture, so they
    // merge into a single batch.
    EXPECT_EQ(mesh.batches.size(), 1u);
    for (auto& v : mesh.vertices) EXPECT_FLOAT_EQ(v.color.r, v.color.b);

    // A region is one textured quad carrying its uv rectangle.
    sk.SetAttachment(2, "mask");
    mesh.Clear();
    // Default options here, so grey is off again; the glow stays transparent because its colour
    // lives in the skeleton.
    BuildSkeletonMesh(sk, {}, mesh);
    ASSERT_EQ(mesh.batches.back().texture, "fx/mask");
    EXPECT_EQ(mesh.batches.back().indexCount, 6u);
    float maxU = 0;
    for (uint32_t i = 0; i < mesh.batches.back().vertexCount; ++i)
        maxU = std::max(maxU, mesh.vertices[mesh.batches.back().firstVertex + i].uv.x);
    // The region's uv rectangle starts at 0.5 and is 0.5 wide, so its right edge is at 1.
    EXPECT_FLOAT_EQ(maxU, 1.0f);
}

TEST(SkeletonLibraryLookup, RegisteredRigsAndAssetFilesAreSharedByPath) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running side by side out of each other's folders.
    fs::path root = fs::temp_directory_path() / ("kf_skeleton_library_" + std::to_string(::getpid()));
    fs::create_directories(root / "characters");
    {
        // The stream is a temporary, destroyed at the end of the statement, so the file is flushed
        // and closed before the library reads it.
        std::ofstream(root / "characters" / "hero.json") << SmallRig()->ToJson();
        std::ofstream(root / "characters" / "broken.json") << R"({"bones": [{"name": "a", "parent": "zz"}]})";
    }
    Assets::SetRoot(root.string());
    // The library is shared by the whole process; emptying it first keeps rigs from other tests
    // from answering these lookups.
    SkeletonLibrary::Clear();

    auto built = SmallRig();
    SkeletonLibrary::Register("characters/DataAssets/Players/0", built);
    // Shared pointers compare by address, so this demands the registered object itself and not an
    // equal copy. No file exists at that path, which shows that registration alone is enough.
    EXPECT_EQ(SkeletonLibrary::Get("characters/DataAssets/Players/0"), built);

    auto loaded = SkeletonLibrary::Get("characters/hero");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->bones().size(), built->bones().size());
    EXPECT_EQ(SkeletonLibrary::Get("characters/hero"), loaded);  // read once, then shared

    log::Capture cap;
    // A file that fails to parse gives null, and the parser's message reaches the log, which is
    // the one place a caller can learn the reason.
    EXPECT_EQ(SkeletonLibrary::Get("characters/broken"), nullptr);
    EXPECT_TRUE(cap.Contains("not listed before"));
    EXPECT_EQ(SkeletonLibrary::Get("characters/none"), nullptr);
    EXPECT_EQ(SkeletonLibrary::Get("../outside"), nullptr);

    // Undoes the process-wide state before the folder is deleted, so later tests find neither
    // cached rigs nor a root that is gone.
    SkeletonLibrary::Clear();
    Assets::SetRoot({});
    fs::remove_all(root);
}
