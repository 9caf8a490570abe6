// The fighter's motion: every animation is a short list of key poses (anticipation, strike, a hold
// on the hit frame, follow-through) on eased curves, turned into bone timelines for the rig.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "art/fighter_rig.hpp"
#include "engine/base/math.hpp"

namespace kf::art {

using engine::KeyEase;
using engine::SkeletonData;
using engine::Vector2;

namespace {

// Indices into the per-bone arrays of Pose and into kBoneNames, so the order here and in that
// table must match entry for entry. kBoneCount comes last and sizes those arrays; a new bone goes
// before it and needs its name at the same position.
enum B {
    Root,
    Hip,
    Torso,
    Chest,
    Neck,
    Head,
    H1,
    H2,
    H3,
    H4,
    UAb,
    FAb,
    HAb,
    UAf,
    FAf,
    HAf,
    THb,
    SHb,
    FTb,
    THf,
    SHf,
    FTf,
    kBoneCount
};
// Emit looks bones up by these strings and skips a name the skeleton does not have, so a misspelt
// entry raises no error: that bone just stays without timelines.
const char* const kBoneNames[kBoneCount] = {
    "root",    "hip",    "torso",       "chest",     "neck",   "head",        "hair_1",    "hair_2",
    "hair_3",  "hair_4", "upper_arm_b", "forearm_b", "hand_b", "upper_arm_f", "forearm_f", "hand_f",
    "thigh_b", "shin_b", "foot_b",      "thigh_f",   "shin_f", "foot_f",
};

// A pose holds one value, so it cannot be shut-eyed and shouting at once; the later of Shut() and
// Shout() wins. Shut changes the eye slots and leaves the plain mouth, Shout changes the mouth and
// leaves the eyes open.
enum class Face { Calm, Shut, Shout };

// One key pose: rotation offsets (degrees), translations (design units) and scales per bone.
struct Pose {
    // Offsets start at zero, meaning no change from the rig's own setup, so a default Pose is the
    // bare rig and not the fighting stance.
    std::array<float, kBoneCount> r{};
    std::array<Vector2, kBoneCount> t{};
    // Scale has no zero default like the others: the constructor fills it with 1, because a scale
    // of 0 would collapse the bone.
    std::array<Vector2, kBoneCount> s;
    Face face = Face::Calm;
    bool openFront = false, openBack = false;
    // While true, Emit overwrites both foot rotations to keep the soles level, so angles set by
    // hand on FTf and FTb last only in poses that called Free().
    bool plantFeet = true;
    Pose() { s.fill({1, 1}); }

    // The setters below assign and never add, and return the pose for chaining. A pose copied from
    // another keeps every value that is not set again, which is how small variants of a key are
    // made.
    Pose& R(B b, float a) {
        r[b] = a;
        return *this;
    }
    Pose& T(B b, float x, float y) {
        t[b] = {x, y};
        return *this;
    }
    Pose& S(B b, float x, float y) {
        s[b] = {x, y};
        return *this;
    }
    // Front arm first, then back arm, each as upper arm and forearm. The forearm angle is relative
    // to the upper arm, so 116, 2 is an almost straight arm and 30, 125 a folded one.
    Pose& Arms(float uaf, float faf, float uab, float fab) {
        r[UAf] = uaf;
        r[FAf] = faf;
        r[UAb] = uab;
        r[FAb] = fab;
        return *this;
    }
    // Same order as Arms: front thigh and shin, then back thigh and shin. Negative shin angles
    // bend the knee, as in the kick's chamber of 60, -115.
    Pose& Legs(float thf, float shf, float thb, float shb) {
        r[THf] = thf;
        r[SHf] = shf;
        r[THb] = thb;
        r[SHb] = shb;
        return *this;
    }
    // Moves the hip and turns torso, chest and head together. The three angles usually counter
    // each other: a torso leaning -20 with the head at 18 keeps the face towards the opponent.
    Pose& Body(float hipX, float hipY, float torso, float chest, float head) {
        t[Hip] = {hipX, hipY};
        r[Torso] = torso;
        r[Chest] = chest;
        r[Head] = head;
        return *this;
    }
    // Swells the chest; k = 1 gives a scale of 1.03 by 1.02. It writes the chest while Stretch
    // writes the torso, so the two can be combined in one pose.
    Pose& Breath(float k) {
        s[Chest] = {1 + 0.03f * k, 1 + 0.02f * k};
        return *this;
    }
    // Squash (k < 0) or stretch (k > 0) of the trunk along its length.
    Pose& Stretch(float k) {
        // The sides shrink as the length grows, which keeps the trunk's bulk roughly steady: k =
        // 0.08 gives 1.08 along and 0.952 across, k = -0.1 gives 0.9 and 1.06.
        s[Torso] = {1 + k, 1 - k * 0.6f};
        return *this;
    }
    Pose& Shout() {
        face = Face::Shout;
        return *this;
    }
    Pose& Shut() {
        face = Face::Shut;
        return *this;
    }
    Pose& Open(bool front, bool back) {
        openFront = front;
        openBack = back;
        return *this;
    }
    // Sets the base angle of the four hair bones, the second and third moving less so the locks do
    // not turn as one block. When lag is on, Emit adds its swing on top of these values.
    Pose& Hair(float a) {
        r[H1] = a;
        r[H2] = a * 0.5f;
        r[H3] = a * 0.7f;
        r[H4] = a;
        return *this;
    }
    // For airborne or lying poses, where level soles would look wrong. The feet then keep whatever
    // rotation the pose gives them, zero if none.
    Pose& Free() {
        plantFeet = false;
        return *this;
    }
};

// One pose at a time in seconds from the animation's start. Lists must be in rising time order,
// since Emit takes the last key's time as the duration and compares each key with the one before
// it.
struct Key {
    float time;
    Pose pose;
    KeyEase ease = KeyEase::InOutSine;
};

// The ready stance every move starts from and returns to.
Pose Stance() {
    // Feet are left to Emit: with thigh 22 and shin -26 the front foot gets 4 degrees, and with
    // -12 and -14 the back foot gets 26.
    Pose p;
    p.Body(0, -4, -10, 2, 6);
    p.Arms(52, 96, 28, 108);
    p.Legs(22, -26, -12, -14);
    return p;
}

// Upright and relaxed (intro and portraits).
Pose Proud() {
    Pose p;
    p.Body(0, -1, -2, 2, 4);
    p.Arms(22, 72, 30, 66);
    p.Legs(10, -6, -8, -4);
    return p;
}

// Total lean of the trunk and head, used in Emit as a difference between two neighbouring keys.
// Stance gives -10 + 2 + 6 = -2.
float BodyAngle(const Pose& p) { return p.r[Torso] + p.r[Chest] + p.r[Head]; }

// Turns key poses into timelines of one skeleton. It keeps a reference to the data, which must
// outlive it, and a factor from design units to skeleton units that applies to translations alone;
// rotations and scales pass through unchanged.
class Emitter {
public:
    Emitter(SkeletonData& data, float k) : data_(data), k_(k) {}

    // Writes the animation. `hit` >= 0 places the single "Hit" event; `lag` adds hair that trails
    // the body's motion (off for cycles, whose ends must meet).
    void Emit(const std::string& name, std::vector<Key> keys, float hit = -1, bool lag = true) {
        // The list must not be empty, as its last key is read here. The keys arrive by value
        // because the loop below rewrites feet and hair, so poses shared between several
        // animations stay untouched.
        float duration = keys.back().time;
        auto a = data_.Animate(name, duration);
        for (size_t i = 0; i < keys.size(); ++i) {
            Pose& p = keys[i].pose;
            // The foot turns back by the sum of the rotations above it in the leg, so its total
            // offset is zero and the sole stays level however the knee bends.
            if (p.plantFeet) {
                p.r[FTf] = -(p.r[Root] + p.r[Hip] + p.r[THf] + p.r[SHf]);
                p.r[FTb] = -(p.r[Root] + p.r[Hip] + p.r[THb] + p.r[SHb]);
            }
            // The first key has no predecessor and gets no swing. In a cycle the last key would
            // get one and the first would not, so the hair would jump at the seam; that is why
            // cycles pass lag = false.
            if (lag && i > 0) {
                const Pose& q = keys[i - 1].pose;
                // Hair is thrown against the change in lean and forward travel, and upward or
                // downward with the hip's height change. From the jab's wind-up to its blow: lean
                // (4 + 8) * 0.6 = 7.2, travel (-2 - 4) * 2.5 = -15, height -1 * 1.5 = -1.5, so the
                // swing is -9.3 degrees.
                float swing = std::clamp((BodyAngle(q) - BodyAngle(p)) * 0.6f + (q.t[Hip].x - p.t[Hip].x) * 2.5f +
                                             (p.t[Hip].y - q.t[Hip].y) * 1.5f,
                                         -28.0f, 28.0f);
                // Adding to the hair does not feed into later keys, because the swing is measured
                // from trunk and hip alone. The second lock takes 40 percent, so a swing of -9.3
                // turns it by -3.72.
                for (B h : {H1, H2, H3, H4}) p.r[h] += swing * (h == H2 ? 0.4f : 1.0f);
            }
        }
        // Timelines go straight into the animation and are sorted once at the end.
        engine::Animation& anim = a.animation();
        for (int b = 0; b < kBoneCount; ++b) {
            int bone = data_.FindBone(kBoneNames[b]);
            // Rigs without some of the bones still get the rest of the animation.
            if (bone < 0) continue;
            engine::BoneTimeline rot{bone, engine::BoneProperty::Rotate, {}};
            engine::BoneTimeline tr{bone, engine::BoneProperty::Translate, {}};
            engine::BoneTimeline sc{bone, engine::BoneProperty::Scale, {}};
            // Each bone gets one key per pose on all three timelines, even where the value never
            // changes, so all the bones share the same key times and easing.
            for (const Key& key : keys) {
                rot.keys.push_back({key.time, key.pose.r[b], 0, key.ease});
                // Design units become skeleton units here. With k_ = 0.02 the stance's hip offset
                // of -4 is written as -0.08.
                tr.keys.push_back({key.time, key.pose.t[b].x * k_, key.pose.t[b].y * k_, key.ease});
                sc.keys.push_back({key.time, key.pose.s[b].x, key.pose.s[b].y, key.ease});
            }
            anim.boneTimelines.push_back(std::move(rot));
            anim.boneTimelines.push_back(std::move(tr));
            anim.boneTimelines.push_back(std::move(sc));
        }
        // Face and hands switch between drawn variants.
        auto attach = [&](const char* slot, auto pick) {
            int s = data_.FindSlot(slot);
            if (s < 0) return;
            engine::AttachmentTimeline tl{s, {}};
            for (const Key& key : keys) tl.keys.push_back({key.time, pick(key.pose)});
            anim.attachmentTimelines.push_back(std::move(tl));
        };
        auto shut = [](const Pose& p) { return p.face == Face::Shut; };
        attach("eye_near", [&](const Pose& p) { return std::string(shut(p) ? "eye_near_shut" : "eye_near"); });
        attach("eye_far", [&](const Pose& p) { return std::string(shut(p) ? "eye_far_shut" : "eye_far"); });
        attach("iris_near", [&](const Pose& p) { return std::string(shut(p) ? "" : "iris_near"); });
        attach("iris_far", [&](const Pose& p) { return std::string(shut(p) ? "" : "iris_far"); });
        attach("glint", [&](const Pose& p) { return std::string(shut(p) ? "" : "glint"); });
        attach("lash_near", [&](const Pose& p) { return std::string(shut(p) ? "" : "lash_near"); });
        attach("mouth", [&](const Pose& p) { return std::string(p.face == Face::Shout ? "mouth_shout" : "mouth"); });
        attach("hand_f", [&](const Pose& p) { return std::string(p.openFront ? "hand_f_open" : "hand_f"); });
        attach("hand_b", [&](const Pose& p) { return std::string(p.openBack ? "hand_b_open" : "hand_b"); });
        // Has to come after the last timeline is added, as the bone and attachment keys were
        // pushed straight into the animation.
        anim.SortKeys();
        // A negative hit means no event at all; a hit of 0 would still place one on the first
        // frame.
        if (hit >= 0) a.Event(hit, "Hit");
    }

private:
    SkeletonData& data_;
    float k_;
};

// A strike: stance, wind-up, the blow, a short hold on it, then back to the stance.
std::vector<Key> Strike(const Pose& windUp, const Pose& blow, float tWind, float tBlow, float tHold, float tEnd,
                        const Pose& end = Stance()) {
    // The hold creeps forward by 0.6 design units instead of freezing, so the hit frame stays
    // alive. The four times must rise in the order wind, blow, hold, end, and the end time becomes
    // the length of the animation.
    Pose held = blow;
    held.t[Hip].x += 0.6f;
    return {
        {0, Stance(), KeyEase::OutQuad},   {tWind, windUp, KeyEase::OutCubic}, {tBlow, blow, KeyEase::Linear},
        {tHold, held, KeyEase::InOutSine}, {tEnd, end, KeyEase::Linear},
    };
}

// Standing, running, jumping and landing. The cycles begin and end on the same pose and set their
// hair by hand because lag is off for them; the jumps and landings play through once with lag on.
void Locomotion(Emitter& e) {
    {  // Breathing guard; the hair sways a little behind the breath.
        Pose a = Stance(), b = Stance();
        a.Hair(0);
        b.Body(0, -4.7f, -11, 3, 4).Breath(1).Arms(55, 99, 30, 111).Hair(5);
        e.Emit("idle_3_1", {{0, a}, {0.6f, b}, {1.2f, a}}, -1, false);
    }
    {  // Arms folded, weight back: the pose of the versus intro.
        Pose a = Proud(), b = Proud();
        b.Body(0, -1.5f, -3, 3, 2).Breath(1).Hair(4);
        e.Emit("idle_1_1", {{0, a}, {0.8f, b}, {1.6f, a}}, -1, false);
    }
    {  // Portrait cycle: upright and calm, arms loose; breathe, glance, blink.
        Pose a;
        a.Body(0, -1, -3, 2, 5).Arms(12, 34, 8, 28).Legs(8, -6, -6, -4);
        // Both copies are taken before b is altered, so c differs from a by the closed eyes alone.
        Pose b = a, c = a;
        b.Body(0, -1.4f, -4, 3, 8).Breath(1.2f).Arms(14, 36, 10, 30).Hair(6);
        c.Shut();
        // From 1.7 s on the bones stand still and just the face changes: the eyes close at 1.76
        // and open again at 1.84, a blink of 0.08 s in a 2 s cycle.
        e.Emit("animation",
               {{0, a}, {1.0f, b}, {1.7f, a, KeyEase::Stepped}, {1.76f, c, KeyEase::Stepped}, {1.84f, a}, {2.0f, a}},
               -1, false);
    }
    {  // Run: leaning in, arms pumping against the legs.
        // s is the phase of the stride: 1 puts the front leg forward, -1 the back leg. For s = 1
        // the front thigh is at 40 and the back one at -50 with its shin folded to -85, while the
        // front arm swings to -25 and the back arm to 45, against the legs. lift raises the hip
        // and the hair.
        auto stride = [](float s, float lift) {
            Pose p;
            p.Body(0, -5 + lift, -24, 0, 16);
            p.Arms(-35 * s + 10, 95, 35 * s + 10, 95);
            p.Legs(45 * s - 5, s > 0 ? -25 : -85, -45 * s - 5, s > 0 ? -85 : -25);
            p.plantFeet = false;
            p.r[FTf] = s > 0 ? -10 : 30;
            p.r[FTb] = s > 0 ? 30 : -10;
            p.Hair(14 + lift * 2);
            return p;
        };
        // The passing poses take arms, hips and feet from a small stride, with 0.1 and -0.1
        // choosing which foot is down, then replace the legs: one nearly straight under the body,
        // the other folded at -100. The lift of 2 makes the body bob up twice per cycle.
        Pose pass1 = stride(0.1f, 2), pass2 = stride(-0.1f, 2);
        pass1.Legs(8, -20, -10, -100);
        pass2.Legs(-10, -100, 8, -20);
        e.Emit("run",
               {{0, stride(1, 0)}, {0.125f, pass1}, {0.25f, stride(-1, 0)}, {0.375f, pass2}, {0.5f, stride(1, 0)}}, -1,
               false);
    }
    {  // Take-off: crouch, then spring up stretched.
        // launch is built from a bare pose and not from Stance, so its legs and arms are given in
        // full. It leaves the ground, hence the free feet with toes pointing down, and the
        // animation ends there without returning to the stance.
        Pose crouch = Stance(), launch;
        crouch.Body(0, -11, -20, 0, 10).Legs(55, -80, 20, -70).Stretch(-0.1f).Arms(-10, 60, -20, 60);
        launch.Body(0, 3, -4, 0, 6).Legs(-4, -4, -18, -10).Stretch(0.08f).Arms(150, 20, 130, 30).Free();
        launch.r[FTf] = -30;
        launch.r[FTb] = -40;
        e.Emit("Jump_Up_1", {{0, Stance(), KeyEase::OutQuad}, {0.08f, crouch, KeyEase::OutCubic}, {0.22f, launch}});
    }
    {  // Rising: knees tucked, fists up.
        Pose a, b;
        a.Body(0, 0, -8, 2, 6).Legs(70, -100, 30, -90).Arms(60, 110, 40, 110).Free();
        a.r[FTf] = -20;
        a.r[FTb] = -25;
        // The copy keeps the free feet and the trunk, so the swing computed in Emit is zero here
        // and the hair lift of -12 is written as it stands.
        b = a;
        b.Legs(75, -105, 35, -95).Hair(-12);
        e.Emit("Jump_Up_1_1", {{0, a, KeyEase::OutQuad}, {0.45f, b}});
    }
    {  // Falling: legs reaching for the ground, arms out, hair lifted.
        Pose a, b;
        a.Body(0, 0, -6, 2, 2).Legs(30, -40, -5, -45).Arms(70, 35, 100, 30).Hair(-20).Free();
        a.r[FTf] = -15;
        a.r[FTb] = -20;
        b = a;
        b.Legs(22, -25, -8, -35).Arms(75, 30, 108, 25).Hair(-26);
        e.Emit("Jump_Down_1_1", {{0, a}, {0.45f, b}});
    }
    {  // Landing: squash into the ground, rise into the stance.
        Pose touch, squash = Stance();
        // These trunk, arm and leg values repeat the last key of Jump_Down_1_1 so the landing
        // picks up where the fall stops; change both together. The feet are planted here, giving 3
        // degrees in front and 43 behind.
        touch.Body(0, 0, -6, 2, 2).Legs(22, -25, -8, -35).Arms(75, 30, 108, 25);
        squash.Body(0, -12, -24, 0, 12).Legs(55, -85, 25, -75).Stretch(-0.12f).Arms(20, 60, 60, 60);
        e.Emit("Jump_Down_1", {{0, touch, KeyEase::OutQuad}, {0.07f, squash, KeyEase::InOutSine}, {0.3f, Stance()}});
    }
    {  // The victor drops from the air: calm, arms folded.
        Pose a, b;
        // Trunk and arm angles match Proud, the first key of idle_1_1, so passing from the drop to
        // that idle moves mainly the legs and hair.
        a.Body(0, 0, -2, 2, 4).Arms(22, 72, 30, 66).Legs(20, -30, -4, -20).Hair(-18).Free();
        b = a;
        b.Hair(-24).Legs(16, -20, -4, -14);
        e.Emit("Move_Down", {{0, a}, {0.4f, b}});
    }
}

// Five grounded or rising blows, each through Strike and back to the stance. Their Hit events sit
// 0.01 s after the blow key, inside the hold. Emit receives that time separately from Strike, so
// retiming a blow means changing both numbers.
void Combos(Emitter& e) {
    {  // Jab with the near fist.
        Pose w = Stance(), b = Stance();
        w.Body(-2, -4, -4, 4, 4).Arms(30, 125, 24, 110).Stretch(-0.04f);
        b.Body(4, -5, -20, -6, 18).Arms(116, 2, 8, 122).Legs(30, -26, -16, -8).Stretch(0.06f).Shout();
        e.Emit("Atk_Combo_0", Strike(w, b, 0.07f, 0.12f, 0.2f, 0.36f), 0.13f);
    }
    {  // Cross with the far fist, hips turned into it.
        Pose w = Stance(), b = Stance();
        w.Body(-2, -4, 2, 8, 0).Arms(40, 110, -12, 125).Stretch(-0.04f);
        b.Body(6, -5, -22, -10, 22).Arms(20, 122, 124, 0).Legs(34, -28, -20, -6).Stretch(0.07f).Shout();
        e.Emit("Atk_Combo_7", Strike(w, b, 0.08f, 0.14f, 0.22f, 0.38f), 0.15f);
    }
    {  // Chambered front kick, snapped out.
        Pose w = Stance(), b = Stance();
        // The shin folds to -115 while the thigh is still at 60, then the blow opens the knee to
        // -4 as the thigh reaches 102, which gives the snap.
        w.Body(-1, -3, 6, 2, 0).Legs(60, -115, -6, -6).Arms(60, 100, 20, 100);
        b.Body(2, -2, 16, 4, -8).Legs(102, -4, -4, -4).Arms(70, 60, -20, 70).Stretch(0.04f).Shout();
        b.r[FTf] = -10;
        e.Emit("Atk_Combo_2", Strike(w, b, 0.1f, 0.17f, 0.26f, 0.42f), 0.18f);
    }
    {  // Rising uppercut that lifts the knee.
        Pose w = Stance(), b = Stance();
        w.Body(-1, -11, -26, -4, 14).Arms(-8, 140, 20, 110).Legs(45, -70, -20, -40).Stretch(-0.1f);
        // The hip climbs from -11 in the wind-up to 4 here, and the feet are freed because the
        // body leaves the ground.
        b.Body(3, 4, 8, 4, 10).Arms(140, 36, 10, 110).Legs(62, -84, -20, -10).Stretch(0.09f).Shout().Free();
        b.r[FTb] = -20;
        e.Emit("Atk_Combo_3", Strike(w, b, 0.12f, 0.2f, 0.32f, 0.5f), 0.21f);
    }
    {  // Finishing rush: the whole body behind a driving elbow.
        Pose w = Stance(), b = Stance();
        w.Body(-4, -6, 8, 6, 2).Arms(30, 140, 10, 120).Stretch(-0.06f);
        // Hips travel from -4 to 10, the longest drive of the combo blows, while the forearm stays
        // folded at 150 so that the elbow leads.
        b.Body(10, -9, -36, -6, 28).Arms(78, 150, -10, 110).Legs(52, -42, -42, -12).Stretch(0.08f).Shout();
        e.Emit("Atk_Combo_3-Rush", Strike(w, b, 0.12f, 0.2f, 0.32f, 0.5f), 0.21f);
    }
}

// Attacks that come with movement. The three flying ones open directly in the attack pose, with no
// stance or wind-up, and finish still in it.
void Dashes(Emitter& e) {
    {  // Forward dash punch, flying flat out of the teleport.
        Pose a, b;
        a.Body(0, 0, -50, -6, 40).Arms(150, 0, 40, 110).Legs(-20, -30, -50, -60).Shout().Free();
        a.r[FTf] = -40;
        a.r[FTb] = -40;
        b = a;
        b.Body(2, 0, -52, -6, 42).Stretch(0.06f).Hair(18);
        // Repeating b makes a hold, yet the hair still moves in it: the 2 units of hip travel give
        // a swing of -5, so the first lock is at 13 when the pose is reached and relaxes to 18 by
        // the end, where nothing has changed since the key before.
        e.Emit("Atk_Combo_1", {{0, a, KeyEase::OutCubic}, {0.12f, b, KeyEase::Linear}, {0.4f, b}}, 0.1f);
    }
    {  // Rising knee and fist for a dash from below.
        Pose a, b;
        a.Body(0, 2, 6, 2, 12).Arms(168, 10, 30, 100).Legs(92, -120, -20, -30).Shout().Free();
        a.r[FTb] = -30;
        b = a;
        b.Body(0, 4, 8, 2, 14).Stretch(0.06f).Hair(-16);
        e.Emit("Atk_Combo_4", {{0, a, KeyEase::OutCubic}, {0.12f, b, KeyEase::Linear}, {0.4f, b}}, 0.1f);
    }
    {  // Flying side kick.
        Pose a, b;
        a.Body(0, 0, 14, 0, -4).Arms(40, 120, -30, 90).Legs(96, -2, -30, -95).Shout().Free();
        a.r[FTf] = -20;
        b = a;
        b.Body(2, 0, 16, 0, -6).Stretch(0.05f).Hair(16);
        e.Emit("Atk_Combo_5", {{0, a, KeyEase::OutCubic}, {0.12f, b, KeyEase::Linear}, {0.4f, b}}, 0.1f);
    }
    {  // Vanish: crouch, then a thin upward streak.
        Pose c = Stance(), v = Stance();
        c.Body(0, -8, -16, 0, 8).Legs(40, -60, 10, -50).Stretch(-0.08f);
        // Scaling the root squeezes the whole figure to 12 percent of its width and stretches it
        // by half. The animation ends on this streak; no later key brings the scale back to 1.
        v.Body(0, 2, -4, 0, 4).Legs(0, 0, 0, 0).Arms(10, 10, 10, 10).S(Root, 0.12f, 1.5f);
        e.Emit("Teleport", {{0, Stance(), KeyEase::OutQuad}, {0.08f, c, KeyEase::InCubic}, {0.22f, v}});
    }
    {  // Shoulder-first charge of the strong attack; ends still driving forward.
        Pose w = Stance(), b = Stance();
        w.Body(-4, -8, 4, 4, 0).Arms(20, 120, 30, 110).Legs(30, -50, -10, -40).Stretch(-0.08f);
        b.Body(8, -7, -40, -4, 30).Arms(36, 132, 60, 100).Legs(58, -46, -44, -16).Stretch(0.07f).Shout();
        // The last key pushes the hip 2 units further than the blow, so the charge is still moving
        // forward when the animation ends.
        Pose h = b;
        h.t[Hip].x += 2;
        e.Emit("Atk_Strong_Dash",
               {{0, Stance(), KeyEase::OutQuad}, {0.1f, w, KeyEase::OutCubic}, {0.18f, b, KeyEase::Linear}, {0.45f, h}},
               0.2f);
    }
    {  // Two-fisted hammer blow brought down from overhead.
        Pose w = Stance(), b = Stance();
        // Both arms go nearly straight up, then fall about 100 and 90 degrees as the hip drops
        // from -2 to -9. The longer wind-up of 0.18 s, against 0.07 to 0.12 in the combo, gives
        // the blow its weight.
        w.Body(-3, -2, 16, 6, 12).Arms(172, 30, 168, 34).Legs(20, -20, -10, -10).Stretch(-0.08f).Shout();
        b.Body(6, -9, -36, -8, 26).Arms(72, 0, 78, 4).Legs(46, -60, -30, -20).Stretch(0.08f).Shout();
        e.Emit("Atk_Strong_1", Strike(w, b, 0.18f, 0.28f, 0.4f, 0.6f), 0.29f);
    }
}

// Guards, counters and reactions to being hit. The block, the hit reactions and the knockdown end
// away from the stance, while the two counter moves return to it through Strike.
void Defence(Emitter& e) {
    {  // Forearms crossed before the face, braced low.
        Pose g = Stance(), h;
        g.Body(-1, -7, -8, -2, -8).Arms(78, 122, 84, 116).Legs(30, -40, -18, -26);
        h = g;
        h.Body(-1.5f, -7.5f, -9, -2, -9);
        // Ends in the guard, with a slight settling between the last two keys, so the final pose
        // can be held for as long as the block lasts.
        e.Emit("Block", {{0, Stance(), KeyEase::OutCubic}, {0.08f, g, KeyEase::InOutSine}, {0.25f, h}});
    }
    {  // Braced guard, then a palm thrust that can itself strike.
        Pose g = Stance(), b = Stance();
        g.Body(-2, -8, -6, -2, -6).Arms(76, 122, 82, 116).Legs(32, -44, -18, -28).Stretch(-0.05f);
        // The front hand opens on the blow alone; since g, like the closing stance, keeps it
        // closed, it opens at 0.22 s and shuts again at 0.45 s.
        b.Body(6, -6, -22, -6, 20)
            .Arms(112, 0, 20, 110)
            .Legs(38, -30, -20, -8)
            .Open(true, false)
            .Stretch(0.06f)
            .Shout();
        e.Emit("Counter_prepare", Strike(g, b, 0.1f, 0.22f, 0.3f, 0.45f), 0.23f);
    }
    {  // Two-handed shove of the counter.
        Pose w = Stance(), b = Stance();
        w.Body(-3, -6, 4, 4, 4).Arms(30, 130, 26, 130).Open(true, true).Stretch(-0.05f);
        b.Body(7, -6, -26, -6, 24).Arms(116, 4, 110, 6).Legs(40, -30, -24, -8).Open(true, true).Stretch(0.07f).Shout();
        // No hit time is passed, so this animation carries no Hit event, unlike Counter_prepare
        // above.
        e.Emit("Push", Strike(w, b, 0.06f, 0.14f, 0.26f, 0.45f));
    }
    {  // Head snapped back by a blow from the front.
        Pose a = Stance(), b = Stance();
        // The trunk adds up to +44 degrees, thrown back, where the body blow below adds up to -62,
        // folded forward. The eyes are shut from this key until the last one, which is a
        // half-recovered guard and not the full stance.
        a.Body(-4, -3, 18, 6, 20).Arms(40, 20, 70, 30).Legs(14, -14, -20, -20).Shut().Stretch(0.05f);
        b.Body(-2, -4, 4, 2, 8).Arms(45, 80, 40, 90);
        e.Emit("Hit_Normal_0", {{0, Stance(), KeyEase::OutCubic}, {0.05f, a, KeyEase::InOutSine}, {0.35f, b}});
    }
    {  // Doubled over by a blow to the body.
        Pose a = Stance(), b = Stance();
        a.Body(-5, -6, -32, -12, -18).Arms(70, 30, 50, 40).Legs(30, -40, -10, -40).Shut().Stretch(-0.08f);
        b.Body(-3, -5, -20, -6, -6).Arms(60, 70, 40, 80).Legs(26, -34, -12, -30);
        e.Emit("Hit_Normal_1", {{0, Stance(), KeyEase::OutCubic}, {0.06f, a, KeyEase::InOutSine}, {0.4f, b}});
    }
    {  // Knocked down: thrown back, hits the ground, one small bounce, lies still.
        Pose a = Stance(), land, bounce, rest;
        a.Body(-3, 0, 28, 8, 20).Arms(100, 20, 130, 20).Legs(30, -30, 10, -40).Shut().Free();
        // Turning the root by 86 degrees lays the whole body down. Free() matters here: planted
        // feet would cancel that turn too, and the front foot would be twisted by -(86 + 20 - 30)
        // = -76 degrees.
        land.R(Root, 86)
            .T(Root, -2, 6)
            .Body(0, 0, 4, 2, 10)
            .Arms(120, 30, 160, 20)
            .Legs(20, -30, 10, -20)
            .Shut()
            .Free();
        bounce = land;
        // The bounce lifts the root from 6 to 9 and tips it slightly, then rest brings it back to
        // 6. Legs and arms give a little each time so the body does not land like a board.
        bounce.R(Root, 82).T(Root, -3, 9).Arms(110, 40, 150, 30).Legs(28, -40, 16, -30);
        rest = land;
        rest.R(Root, 87).T(Root, -4, 6).Arms(126, 20, 164, 10).Legs(16, -24, 8, -16);
        e.Emit("Hit_die", {{0, Stance(), KeyEase::OutQuad},
                           {0.15f, a, KeyEase::InQuad},
                           {0.35f, land, KeyEase::OutQuad},
                           {0.45f, bounce, KeyEase::InQuad},
                           {0.6f, rest}});
    }
}

// Charging, transforming and winning: moves that strike nothing, so none of them asks for a Hit
// event.
void Power(Emitter& e) {
    {  // Charging: fists down and out, chest up, the body trembling with power.
        Pose a = Stance(), b, c;
        a.Body(0, -7, 2, 4, 12).Arms(22, 58, 18, 60).Legs(22, -22, -22, -18).Breath(1.5f).Shout();
        b = a;
        // b and c pull the hip 0.4 units to either side of a, and playing them in turn between 0.2
        // and 0.8 s makes the tremble.
        b.Body(0.4f, -7.4f, 3, 5, 14).Arms(24, 56, 20, 58).Hair(-12);
        c = a;
        c.Body(-0.4f, -6.8f, 1, 4, 12).Arms(20, 60, 16, 62).Hair(-18);
        e.Emit("buff_power_2_2_2",
               {{0, Stance(), KeyEase::OutCubic}, {0.2f, a}, {0.35f, b}, {0.5f, c}, {0.65f, b}, {0.8f, a}});
    }
    {  // Transformation: curl in, burst open, settle into a power stance.
        Pose curl = Stance(), burst, settle;
        curl.Body(0, -10, -30, -8, -16).Arms(80, 124, 86, 118).Legs(36, -60, -12, -50).Stretch(-0.1f).Shut();
        burst.Body(0, -3, 12, 6, 18)
            .Arms(118, 24, -150, -20)
            .Legs(24, -10, -26, -6)
            .Breath(2)
            .Stretch(0.08f)
            .Shout()
            .Open(true, true);
        // Copied after burst is complete, so the shout and the trunk stretch carry over; breath is
        // lowered and the hands are closed again explicitly.
        settle = burst;
        settle.Body(0, -6, 2, 4, 10).Arms(24, 60, 20, 60).Legs(22, -22, -22, -18).Breath(1).Open(false, false);
        // Curl to burst changes the lean from -54 to 36, a raw swing of -54 + 10.5 = -43.5 that
        // the clamp cuts to -28. The repeated burst key then has no swing, so the hair falls back
        // to zero during the 0.35 s hold.
        e.Emit("Tranform_1_1", {{0, Stance(), KeyEase::InOutSine},
                                {0.25f, curl, KeyEase::OutCubic},
                                {0.45f, burst, KeyEase::Linear},
                                {0.8f, burst, KeyEase::InOutSine},
                                {1.0f, settle}});
    }
    {  // Victory: a fist to the sky.
        Pose up = Stance(), hold;
        up.Body(0, -1, 4, 4, 12).Arms(168, 30, 18, 70).Legs(12, -8, -10, -6).Breath(1).Shout();
        hold = up;
        hold.Body(0, -1.6f, 5, 5, 14).Arms(172, 24, 20, 72).Hair(6);
        e.Emit("Tranform_2_2", {{0, Stance(), KeyEase::OutBack}, {0.2f, up}, {0.6f, hold}, {1.0f, up}});
    }
}

// Energy moves: a thrown blast from either hand, and the big skills.
void Skills(Emitter& e) {
    // Pass 0 throws with the back hand and pass 1 with the front one. The open hand must be the
    // one on the thrusting arm, which is why both the arm values and the Open flags swap.
    for (int hand = 0; hand < 2; ++hand) {
        Pose w = Stance(), b = Stance();
        if (hand == 0) {
            w.Body(-2, -5, 8, 6, 2).Arms(50, 100, -32, 92).Open(false, true);
            b.Body(4, -5, -16, -6, 16).Arms(30, 110, 116, 0).Open(false, true).Stretch(0.05f).Shout();
        } else {
            w.Body(-2, -5, 6, 8, 2).Arms(-30, 92, 30, 110).Open(true, false);
            b.Body(4, -5, -16, -6, 16).Arms(116, 0, 20, 116).Open(true, false).Stretch(0.05f).Shout();
        }
        e.Emit(hand == 0 ? "Normal_Skill_0" : "Normal_Skill_1", Strike(w, b, 0.08f, 0.14f, 0.26f, 0.4f));
    }
    // Charge phase poses shared by the big skills.
    Pose cupped = Stance();
    // These poses are reused by several skills below, so editing one changes them all. Variants
    // ending in 2 differ by a degree or two and keep a long charge or release from freezing.
    cupped.Body(-3, -9, 12, 10, 0).Arms(-12, 92, -20, 86).Legs(34, -36, -26, -20).Open(true, true).Stretch(-0.05f);
    Pose cupped2 = cupped;
    cupped2.Body(-3.4f, -9.4f, 13, 11, 0).Arms(-14, 94, -22, 88).Hair(-10);
    Pose thrust = Stance();
    thrust.Body(6, -7, -16, -4, 16).Arms(112, 0, 106, 4).Legs(44, -34, -28, -8).Open(true, true).Stretch(0.07f).Shout();
    Pose thrust2 = thrust;
    thrust2.Body(6.6f, -7, -17, -4, 17).Hair(16);
    Pose overhead = Stance();
    overhead.Body(0, -4, 8, 6, 16).Arms(174, 8, 168, 10).Legs(24, -20, -22, -10).Open(true, true).Breath(1.5f).Shout();
    Pose overhead2 = overhead;
    overhead2.Body(0, -4.5f, 9, 6, 18).Arms(176, 6, 170, 8).Hair(-10);
    Pose hurl = Stance();
    hurl.Body(6, -8, -28, -8, 20).Arms(100, 8, 96, 10).Legs(46, -40, -30, -10).Open(true, true).Stretch(0.08f).Shout();
    Pose pointUp = Stance();
    pointUp.Body(0, -3, 6, 4, 16).Arms(172, 4, 30, 90).Open(true, false).Shout();
    Pose point = Stance();
    point.Body(4, -6, -10, -2, 12).Arms(100, 0, 84, 30).Legs(38, -30, -24, -8).Open(true, false).Stretch(0.05f).Shout();
    Pose spread = Stance();
    spread.Body(0, -5, 10, 6, 18).Arms(140, 20, 150, 20).Legs(26, -16, -26, -10).Open(true, true).Breath(2).Shout();

    // The charge sways between the two cupped poses until 0.8 s, and the thrust comes out in 0.15
    // s. Like the other skills here it has no Hit event and, like most, ends in its release pose.
    e.Emit("Skill_Ultimate_1", {{0, Stance(), KeyEase::InOutSine},
                                {0.25f, cupped},
                                {0.5f, cupped2},
                                {0.8f, cupped, KeyEase::OutCubic},
                                {0.95f, thrust, KeyEase::Linear},
                                {1.6f, thrust2}});
    e.Emit("Skill_Ultimate_2", {{0, Stance(), KeyEase::OutQuad},
                                {0.3f, overhead},
                                {0.6f, overhead2},
                                {0.9f, overhead, KeyEase::OutCubic},
                                {1.05f, hurl, KeyEase::Linear},
                                {1.6f, hurl}});
    // pointUp is keyed twice to hold the raised arm from 0.25 to 0.6 s before it comes down to
    // point ahead.
    e.Emit("Skill_Ultimate_3", {{0, Stance(), KeyEase::OutQuad},
                                {0.25f, pointUp},
                                {0.6f, pointUp, KeyEase::OutCubic},
                                {0.8f, point, KeyEase::Linear},
                                {1.4f, point}});
    // Charges overhead but releases with the forward thrust, so the arms swing down from about 174
    // to 112 degrees in 0.15 s.
    e.Emit("Skill_Ultra_1", {{0, Stance(), KeyEase::InOutSine},
                             {0.3f, overhead},
                             {0.7f, overhead2},
                             {1.0f, overhead, KeyEase::OutCubic},
                             {1.15f, thrust, KeyEase::Linear},
                             {1.8f, thrust2}});
    e.Emit("Skill_Ultra_2", {{0, Stance(), KeyEase::OutQuad},
                             {0.3f, cupped},
                             {0.6f, cupped2, KeyEase::OutBack},
                             {0.85f, spread, KeyEase::Linear},
                             {1.8f, spread}});
    e.Emit("Skill_Ultimate_Aster", {{0, Stance(), KeyEase::OutQuad},
                                    {0.3f, overhead},
                                    {0.7f, overhead2, KeyEase::OutCubic},
                                    {0.85f, hurl, KeyEase::Linear},
                                    {1.5f, hurl}});
    e.Emit("Skill_Wave_Aster", {{0, Stance(), KeyEase::InOutSine},
                                {0.3f, cupped},
                                {0.6f, cupped2, KeyEase::OutCubic},
                                {0.75f, thrust, KeyEase::Linear},
                                {1.4f, thrust2}});
    {  // A flurry of alternating punches.
        std::vector<Key> keys{{0, Stance(), KeyEase::OutQuad}};
        Pose l = Stance(), r = Stance();
        l.Body(5, -6, -20, -6, 18).Arms(116, 2, 10, 120).Legs(36, -30, -20, -8).Shout();
        r.Body(6, -6, -22, -10, 20).Arms(16, 122, 122, 0).Legs(36, -30, -20, -8).Shout();
        // Eight punches 0.1 s apart, from 0.1 to 0.8 s. Even steps take l, the front fist, and odd
        // ones r, the back fist, so it opens with the front and ends with the back before 0.4 s of
        // recovery to the stance.
        for (int i = 0; i < 8; ++i) keys.push_back({0.1f + i * 0.1f, i % 2 ? r : l, KeyEase::OutCubic});
        keys.push_back({1.2f, Stance()});
        e.Emit("Skill_Ultimate_Rush", std::move(keys));
    }
    e.Emit("2Skill_Wave_Rain4567", {{0, Stance(), KeyEase::OutQuad},
                                    {0.3f, spread},
                                    {0.6f, overhead, KeyEase::OutCubic},
                                    {0.75f, hurl, KeyEase::Linear},
                                    {1.4f, hurl}});
    // This and the next are quick versions of the charge and release: the blow lands at 0.2 s and,
    // unlike the long skills made from the same poses, they finish back in the stance at 0.5 s.
    e.Emit("Normal_Skill_Duo", {{0, Stance(), KeyEase::OutQuad},
                                {0.1f, cupped, KeyEase::OutCubic},
                                {0.2f, thrust, KeyEase::Linear},
                                {0.34f, thrust2, KeyEase::InOutSine},
                                {0.5f, Stance()}});
    e.Emit("Normal_Skill_Duo2", {{0, Stance(), KeyEase::OutQuad},
                                 {0.1f, overhead, KeyEase::OutCubic},
                                 {0.2f, hurl, KeyEase::Linear},
                                 {0.34f, hurl, KeyEase::InOutSine},
                                 {0.5f, Stance()}});
}

}  // namespace

// Needs the skeleton's bones and slots in place beforehand, since they are looked up by name and
// whatever is not found gets no timeline.
void FighterRig::AddAnimations(SkeletonData& data, float unitsPerDesign) {
    // Translations follow the body's own size: the hip bone is 6 design units long.
    float k = unitsPerDesign;
    int hip = data.FindBone("hip");
    // A hip 0.12 long gives 0.02 per design unit, so larger fighters take proportionally larger
    // steps. With no hip bone, or one of zero length, the factor passed in stays in use.
    if (hip >= 0 && data.bones()[hip].length > 0) k = data.bones()[hip].length / 6.0f;
    // Built after k is settled, because the emitter copies the factor and all the groups below
    // share it.
    Emitter e(data, k);
    Locomotion(e);
    Combos(e);
    Dashes(e);
    Defence(e);
    Power(e);
    Skills(e);
    data.defaultMix = 0.06f;
}

}  // namespace kf::art
