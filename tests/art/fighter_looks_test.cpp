/*
 * Builds rigs straight from the library's build functions and checks that the skins are complete
 * and differ where they should. Skins are tried on a live skeleton: the core slots must be filled
 * in the setup pose, and names that animations switch to must resolve. Hero rigs are built once
 * and shared, enemy rigs once per body type. The ranks of one hero are compared on the same rig,
 * so slot indices match.
 */
#include "art/fighter_looks.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "art/art_library.hpp"
#include "engine/anim/skeleton.hpp"

using kf::art::ArtLibrary;
using kf::art::FighterLooks;
using kf::art::FighterRig;
namespace engine = kf::engine;

namespace {

// The list is filled on the first call and kept for the rest of the run. Its index is the hero id.
const std::vector<std::shared_ptr<const engine::SkeletonData>>& HeroRigs() {
    static std::vector<std::shared_ptr<const engine::SkeletonData>> rigs = [] {
        std::vector<std::shared_ptr<const engine::SkeletonData>> v;
        for (int h = 0; h < FighterLooks::kHeroCount; ++h)
            v.push_back(ArtLibrary::BuildHeroRig(h, FighterRig::kBattleUnitsPerDesign));
        return v;
    }();
    return rigs;
}

// Attachment names that animations switch slots to, by slot.
std::map<int, std::set<std::string>> SwitchedAttachments(const engine::SkeletonData& rig) {
    // Keys with an empty name are left out: they hide the slot and need no attachment. Using a set
    // means a name that many keys repeat is checked once per slot.
    std::map<int, std::set<std::string>> out;
    for (auto& a : rig.animations())
        for (auto& tl : a->attachmentTimelines)
            for (auto& k : tl.keys)
                if (!k.name.empty()) out[tl.slot].insert(k.name);
    return out;
}

// Checks one skin: every core slot shows something, every name an animation switches to resolves.
void ExpectComplete(const std::shared_ptr<const engine::SkeletonData>& rig, const std::string& skin) {
    engine::Skeleton s(rig);
    // A fatal assertion leaves only this helper, so the calling loop still goes on to the next
    // skin.
    ASSERT_TRUE(s.SetSkin(skin)) << skin;
    // The pose is reset after the skin is chosen, so the slots are filled from that skin before
    // they are read below.
    s.SetToSetupPose();
    for (const std::string& slot : FighterRig::CoreSlots()) {
        engine::Slot* sl = s.FindSlot(slot);
        ASSERT_NE(sl, nullptr) << slot;
        EXPECT_NE(sl->attachment, nullptr) << skin << " leaves " << slot << " empty";
    }
    for (auto& [slot, names] : SwitchedAttachments(*rig))
        for (const std::string& n : names) EXPECT_NE(s.GetAttachment(slot, n), nullptr) << skin << " lacks " << n;
}

}  // namespace

TEST(FighterLooks, EveryHeroSkinFillsTheBodyAndEveryVariantTheAnimationsUse) {
    for (int h = 0; h < FighterLooks::kHeroCount; ++h)
        for (int form = 0; form < FighterLooks::kFormCount; ++form)
            ExpectComplete(HeroRigs()[h], FighterLooks::HeroSkinName(h, form));
}

TEST(FighterLooks, EveryEnemySkinFillsTheBody) {
    std::map<int, std::shared_ptr<const engine::SkeletonData>> rigs;
    for (int id = 0; id < FighterLooks::kEnemyCount; ++id) {
        int type = FighterLooks::EnemyBodyType(id);
        // The lookup inserts a null entry for a type not seen before, which is then filled. Later
        // enemies of that type reuse the rig.
        if (!rigs[type]) rigs[type] = ArtLibrary::BuildEnemyRig(type, FighterRig::kBattleUnitsPerDesign);
        ExpectComplete(rigs[type], FighterLooks::EnemySkinName(id));
    }
}

TEST(FighterLooks, HeroesDifferInHairAndBuildNotOnlyColour) {
    std::set<kf::art::HairStyle> hair;
    std::set<std::tuple<float, float, float>> builds;
    for (const auto& look : FighterLooks::Heroes()) {
        hair.insert(look.hair);
        // Two heroes count as one build only when height, shoulders and bulk are all equal.
        builds.insert({look.build.height, look.build.shoulders, look.build.bulk});
    }
    EXPECT_EQ(hair.size(), FighterLooks::Heroes().size()) << "two heroes share a haircut";
    EXPECT_GE(builds.size(), 10u);
}

TEST(FighterLooks, RankFormsKeepHairAndFaceAndAddGear) {
    const char* const kept[] = {"hair_cap",  "hair_fringe", "hair_back", "hair_top1", "head_fill",
                                "face_fill", "eye_near",    "iris_near", "brow_near"};
    for (int h = 0; h < FighterLooks::kHeroCount; ++h) {
        const auto& rig = HeroRigs()[h];
        const engine::Skin* first = rig->FindSkin(FighterLooks::HeroSkinName(h, 0));
        const engine::Skin* last = rig->FindSkin(FighterLooks::HeroSkinName(h, 4));
        ASSERT_TRUE(first && last);
        for (const char* slot : kept) {
            int s = rig->FindSlot(slot);
            const engine::Attachment* a = first->Find(s, slot);
            const engine::Attachment* b = last->Find(s, slot);
            // A hero may lack one of these parts, but then both ranks must lack it. A part found
            // in only one of them ends the test, and one found in neither is skipped.
            ASSERT_EQ(a == nullptr, b == nullptr) << FighterLooks::HeroKey(h) << " " << slot;
            if (!a) continue;
            EXPECT_EQ(a->fill, b->fill) << FighterLooks::HeroKey(h) << " " << slot;
            EXPECT_EQ(a->fillHull.size(), b->fillHull.size()) << FighterLooks::HeroKey(h) << " " << slot;
        }
        int count0 = 0, count4 = 0;
        first->ForEach([&](int, const std::string&, const engine::Attachment&) { ++count0; });
        last->ForEach([&](int, const std::string&, const engine::Attachment&) { ++count4; });
        // Attachments are counted over the whole skin: if the first form has 40, the last needs at
        // least 43.
        EXPECT_GE(count4, count0 + 3) << FighterLooks::HeroKey(h) << " gains no accessories";
    }
}
