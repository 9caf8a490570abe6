/*
 * Holds the fixed vocabulary of the fighter rig (slot table, animation names and their groupings)
 * and builds the skeleton that uses it. Bones are laid out in design units from the body's
 * proportions, parent before child, and converted to scaled local poses as they are added. The
 * slots follow once the bones exist, in the table's order. That one table also feeds both slot
 * name lists, so the lists and the skeleton can't drift apart. The lists are built on first use
 * and returned by reference for the rest of the run.
 */
#include "art/fighter_rig.hpp"

#include <cmath>
#include <unordered_map>

#include "engine/base/math.hpp"

namespace kf::art {

using engine::BonePose;
using engine::Color;
using engine::SkeletonData;
using engine::Vector2;

namespace {

// One row ties a slot to the bone that carries it. The row's place in the table is its draw order,
// so moving a row changes what covers what. The core flag decides whether CoreSlots lists the
// slot; additive is passed to the skeleton and is set only on the three mark slots.
struct SlotDef {
    const char* name;
    const char* bone;
    bool core;
    bool additive;
};

// Back to front: the far arm and leg behind the body, the near ones in front.
const SlotDef kSlots[] = {
    {"cape", "chest", false, false},
    {"hair_back", "hair_1", false, false},
    {"hair_back2", "hair_4", false, false},
    {"upper_arm_b", "upper_arm_b", true, false},
    {"sleeve_b", "upper_arm_b", false, false},
    {"shoulder_b", "upper_arm_b", false, false},
    {"forearm_b", "forearm_b", true, false},
    {"wrist_b", "forearm_b", false, false},
    {"hand_b", "hand_b", true, false},
    {"thigh_b", "thigh_b", true, false},
    {"shin_b", "shin_b", true, false},
    {"boot_b", "shin_b", true, false},
    {"foot_b", "foot_b", true, false},
    {"coat_back", "hip", false, false},
    {"torso", "torso", true, false},
    {"pelvis", "hip", true, false},
    {"chest", "chest", true, false},
    {"chest_detail", "chest", false, false},
    {"chest_trim", "chest", false, false},
    {"chest_shine", "chest", false, false},
    {"emblem", "chest", false, false},
    {"mark_chest", "chest", false, true},
    {"thigh_f", "thigh_f", true, false},
    {"thigh_shine", "thigh_f", false, false},
    {"shin_f", "shin_f", true, false},
    {"boot_f", "shin_f", true, false},
    {"knee_f", "shin_f", false, false},
    {"foot_f", "foot_f", true, false},
    {"skirt", "hip", false, false},
    {"belt", "hip", true, false},
    {"belt_knot", "hip", false, false},
    {"neck", "neck", true, false},
    {"scarf", "neck", false, false},
    {"hair_top1", "hair_2", false, false},
    {"hair_top2", "hair_2", false, false},
    {"hair_top3", "hair_2", false, false},
    {"head", "head", true, false},
    {"face", "head", true, false},
    {"head_fill", "head", true, false},
    {"face_fill", "head", true, false},
    {"ear", "head", true, false},
    {"cheek", "head", false, false},
    {"mark_face", "head", false, true},
    {"eye_far", "head", true, false},
    {"iris_far", "head", true, false},
    {"eye_near", "head", true, false},
    {"iris_near", "head", true, false},
    {"glint", "head", true, false},
    {"lash_near", "head", true, false},
    {"mouth", "head", true, false},
    {"beard", "head", false, false},
    {"hair_cap", "head", false, false},
    {"hair_shine", "head", false, false},
    {"hair_fringe", "hair_3", false, false},
    {"hair_lock", "hair_3", false, false},
    {"brow_far", "head", true, false},
    {"brow_near", "head", true, false},
    {"headgear", "head", false, false},
    {"visor", "head", false, false},
    {"upper_arm_f", "upper_arm_f", true, false},
    {"sleeve_f", "upper_arm_f", false, false},
    {"arm_shine", "upper_arm_f", false, false},
    {"shoulder_f", "upper_arm_f", false, false},
    {"forearm_f", "forearm_f", true, false},
    {"wrist_f", "forearm_f", false, false},
    {"mark_arm", "forearm_f", false, true},
    {"hand_f", "hand_f", true, false},
};

}  // namespace

const std::vector<std::string>& FighterRig::AnimationNames() {
    static const std::vector<std::string> names = {
        "idle_3_1",
        "idle_1_1",
        "run",
        "Jump_Up_1",
        "Jump_Up_1_1",
        "Jump_Down_1",
        "Jump_Down_1_1",
        "Atk_Combo_0",
        "Atk_Combo_7",
        "Atk_Combo_2",
        "Atk_Combo_3",
        "Atk_Combo_3-Rush",
        "Block",
        "Counter_prepare",
        "Push",
        "Teleport",
        "Atk_Combo_1",
        "Atk_Combo_4",
        "Atk_Combo_5",
        "buff_power_2_2_2",
        "Tranform_1_1",
        "Normal_Skill_0",
        "Normal_Skill_1",
        "Atk_Strong_Dash",
        "Atk_Strong_1",
        "Hit_Normal_0",
        "Hit_Normal_1",
        "Hit_die",
        "Tranform_2_2",
        "Move_Down",
        "Skill_Ultimate_1",
        "Skill_Ultimate_2",
        "Skill_Ultimate_3",
        "Skill_Ultra_1",
        "Skill_Ultra_2",
        "Skill_Ultimate_Aster",
        "Skill_Wave_Aster",
        "Skill_Ultimate_Rush",
        "2Skill_Wave_Rain4567",
        "Normal_Skill_Duo",
        "Normal_Skill_Duo2",
        "animation",
    };
    return names;
}

// A subset of AnimationNames, spelled the same way. It holds the combo and strong attacks plus
// Counter_prepare, but none of the skill animations.
const std::vector<std::string>& FighterRig::AttackAnimations() {
    static const std::vector<std::string> names = {
        "Atk_Combo_0", "Atk_Combo_7", "Atk_Combo_2",     "Atk_Combo_3",  "Atk_Combo_3-Rush", "Atk_Combo_1",
        "Atk_Combo_4", "Atk_Combo_5", "Atk_Strong_Dash", "Atk_Strong_1", "Counter_prepare",
    };
    return names;
}

// Everything but these two names gives false, including both entries of MenuCycles, so a caller
// that wants those to repeat must check that list as well.
bool FighterRig::Loops(std::string_view name) { return name == "idle_3_1" || name == "run"; }

const std::vector<std::string>& FighterRig::MenuCycles() {
    static const std::vector<std::string> names = {"idle_1_1", "animation"};
    return names;
}

// Filters the slot table by its core flag and keeps the table's order.
const std::vector<std::string>& FighterRig::CoreSlots() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const SlotDef& s : kSlots)
            if (s.core) v.emplace_back(s.name);
        return v;
    }();
    return names;
}

const std::vector<std::string>& FighterRig::SlotOrder() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const SlotDef& s : kSlots) v.emplace_back(s.name);
        return v;
    }();
    return names;
}

// Returns a skeleton with bones and slots but no animations or skins, which have to be added to
// the result afterwards. Position, length and angle are given as the bone lies in the whole
// figure, and the add helper derives the local pose.
std::shared_ptr<SkeletonData> FighterRig::BuildSkeleton(const std::string& name, const BodyBuild& b,
                                                        float unitsPerDesign) {
    auto data = std::make_shared<SkeletonData>(name);
    // Height scales the whole figure evenly, while the other build factors stretch single parts
    // before this is applied. With unitsPerDesign 0.5 and height 1.2, k is 0.6 and a hip at 47
    // design units ends up at 28.2.
    const float k = unitsPerDesign * b.height;

    struct World {
        Vector2 pos;
        float rot;
    };
    // Remembers each bone's unscaled position and direction, since children are placed relative to
    // them. A parent must be added before its children, or the at() lookup throws.
    std::unordered_map<std::string, World> world;
    // Places a bone by its setup position and direction in design space.
    auto add = [&](const std::string& bone, const std::string& parent, Vector2 pos, float rot, float length) {
        BonePose pose;
        pose.length = length * k;
        if (parent.empty()) {
            pose.x = pos.x * k;
            pose.y = pos.y * k;
            pose.rotation = rot;
        } else {
            const World& p = world.at(parent);
            Vector2 d = pos - p.pos;
            float r = -p.rot * engine::mathf::Deg2Rad;
            // Turns the offset by minus the parent's angle to express it along the parent's own
            // axes. With all factors at 1, the chest sits 14.5 above a torso that points up at 90
            // degrees, so its local position is (14.5, 0) times k and its local rotation is 0.
            pose.x = (d.x * std::cos(r) - d.y * std::sin(r)) * k;
            pose.y = (d.x * std::sin(r) + d.y * std::cos(r)) * k;
            pose.rotation = rot - p.rot;
        }
        world[bone] = {pos, rot};
        data->AddBone(bone, parent, pose);
    };

    const float thigh = 22 * b.legs, shin = 21.5f * b.legs, ankle = 3.5f;
    // The hip height is summed from the leg parts so that the soles stay near y = 0 whatever the
    // leg factor. At 1 it is 22 + 21.5 + 3.5 = 47; at 1.2 it is 55.7, as the ankle doesn't
    // stretch.
    const float hipY = thigh + shin + ankle;
    const float waist = 14.5f * b.torso, chest = 17.5f * b.torso;
    const float upper = 14.5f * b.arms, fore = 13 * b.arms;
    const float headLen = 18 * b.head * 1.08f;

    add("root", "", {0, 0}, 0, 0);
    add("hip", "root", {0, hipY}, 0, 6);
    add("torso", "hip", {0, hipY + 1}, 90, waist);
    const float chestY = hipY + 1 + waist;
    add("chest", "torso", {0, chestY}, 90, chest);
    const float neckY = chestY + chest;
    add("neck", "chest", {1, neckY}, 90, 4);
    add("head", "neck", {1.5f, neckY + 4}, 90, headLen);
    const Vector2 headO{1.5f, neckY + 4};
    // The same factor as in headLen, so the hair bones keep their place on the skull when the head
    // size changes.
    const float hs = b.head * 1.08f;
    add("hair_1", "head", headO + Vector2{-6 * hs, 13 * hs}, 200, 14 * hs);  // back of the head
    add("hair_2", "head", headO + Vector2{0, 17 * hs}, 95, 10 * hs);         // crown
    add("hair_3", "head", headO + Vector2{6 * hs, 15 * hs}, -70, 8 * hs);    // fringe
    add("hair_4", "head", headO + Vector2{-8 * hs, 9 * hs}, 235, 12 * hs);   // nape
    // Hangs from the chest and not from a hand, so arm movement alone doesn't shift it.
    add("muzzle", "chest", {9 * b.shoulders, chestY + chest * 0.55f}, 0, 2);

    const float shoulderY = neckY - 3;
    add("upper_arm_b", "chest", {-3.5f * b.shoulders, shoulderY}, -90, upper);
    add("forearm_b", "upper_arm_b", {-3.5f * b.shoulders, shoulderY - upper}, -90, fore);
    add("hand_b", "forearm_b", {-3.5f * b.shoulders, shoulderY - upper - fore}, -90, 5);
    add("upper_arm_f", "chest", {3.5f * b.shoulders, shoulderY}, -90, upper);
    add("forearm_f", "upper_arm_f", {3.5f * b.shoulders, shoulderY - upper}, -90, fore);
    add("hand_f", "forearm_f", {3.5f * b.shoulders, shoulderY - upper - fore}, -90, 5);
    // Lies 4 units past the front wrist whatever the arm factor, and follows the front hand. The
    // back hand has no such point.
    add("atk_point", "hand_f", {3.5f * b.shoulders, shoulderY - upper - fore - 4}, -90, 2);

    for (int side = 0; side < 2; ++side) {
        const char* s = side == 0 ? "_b" : "_f";
        float x = (side == 0 ? -3.5f : 3.5f) * b.hips;
        add(std::string("thigh") + s, "hip", {x, hipY - 1}, -90, thigh);
        add(std::string("shin") + s, std::string("thigh") + s, {x, hipY - 1 - thigh}, -90, shin);
        // The foot meets the end of the shin: the thigh starts 1 below the hip, so thigh and shin
        // together end at ankle - 1 = 2.5 for any leg factor. Changing one of these offsets alone
        // would open a gap.
        add(std::string("foot") + s, std::string("shin") + s, {x, ankle - 1}, 0, 8);
    }

    for (const SlotDef& s : kSlots) data->AddSlot(s.name, s.bone, s.name, Color::white(), s.additive);
    return data;
}

}  // namespace kf::art
