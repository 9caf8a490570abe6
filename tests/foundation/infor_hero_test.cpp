/*
 * Checks what the hero panel, the card slots and the blueprint cards write into their widgets, and
 * how ranks, colours and numbers are formatted. Widgets are created in code and attached to the
 * public references, then a show call is made and the texts and active flags are read back.
 * Expected stats are computed from the hero's own HeroCharacterInfo, so a change in the balance
 * tables does not break the tests. Levels and fragments come from Prefs and DataManager, so they
 * must be set before the show call that should display them.
 */
#include "foundation/infor_hero.hpp"

#include <gtest/gtest.h>

#include "combat/character_info.hpp"
#include "combat/hero_character_info.hpp"
#include "engine/base/log.hpp"
#include "flow/game_manager.hpp"
#include "foundation/blueprint_card.hpp"
#include "foundation/card_convert.hpp"
#include "foundation_fixture.hpp"

namespace kf {
namespace {

using engine::Prefs;

engine::Text* NewText() { return engine::GameObject::CreateUI("Text")->AddComponent<engine::Text>(); }
engine::Image* NewImage() { return engine::GameObject::CreateUI("Image")->AddComponent<engine::Image>(); }
engine::GameObject* NewObject() { return engine::GameObject::CreateUI("Object"); }

// Supplies a panel wired to bare widgets, in place of one loaded from a template.
class HeroPanelTest : public test::FoundationTest {
protected:
    InforHero Panel() {
        InforHero p;
        // Every text reference gets a Text of its own. If two shared one, the later write would
        // hide the earlier and the checks would compare the wrong label.
        for (auto* ref : {&p.txtHp, &p.txtSpeed, &p.txtAttack, &p.txtLevel, &p.txtRank, &p.txtKI, &p.txtHpTitle,
                          &p.txtSpeedTitle, &p.txtAttackTitle, &p.txtKITitle, &p.txt_progress})
            *ref = NewText();
        p.imgRank = NewImage();
        p.img_progressFragment = NewImage();
        p.objEffect = {NewObject(), NewObject()};
        p.sprite_progress = {"bar_full", "bar_progress"};
        return p;
    }
    static const HeroDataRecord& Hero(int id) { return ConfigDataManager::configHeroData->records.at(id); }
    // The first effect object stands for the whole highlight.
    static bool EffectsOn(const InforHero& p) { return p.objEffect[0].Get()->activeSelf(); }
};

TEST_F(HeroPanelTest, AnUnlockedHeroShowsItsStatsWithTheNextLevelsGain) {
    const HeroDataRecord& h = Hero(0);
    // The panel takes a different path for a locked hero, so the test stops here if hero 0 is not
    // open from the start.
    ASSERT_TRUE(h.getUnlocked());
    InforHero p = Panel();
    p.OnShowInfor(0);
    auto info = HeroCharacterInfo(0);
    ASSERT_TRUE(info);
    EXPECT_EQ(p.txtHpTitle->text, "HP");
    EXPECT_EQ(p.txtSpeedTitle->text, "Speed");
    EXPECT_EQ(p.txtAttackTitle->text, "Damage");
    EXPECT_EQ(p.txtKITitle->text, "ENERGY");
    // The stored level is 0, so the gain shown is the value at level 1 minus the value at level 0.
    // The label further down counts from 1, which turns stored level 0 into "Level 1/".
    EXPECT_EQ(p.txtHp->text,
              InforHero::StatText(info->getMaxHP(0), "+" + std::to_string(info->getMaxHP(1) - info->getMaxHP(0))));
    EXPECT_EQ(p.txtAttack->text, InforHero::StatText(info->totalDamage(0), "+" + std::to_string(info->totalDamage(1) -
                                                                                                info->totalDamage(0))));
    EXPECT_EQ(p.txtLevel->text, "Level 1/" + std::to_string(h.getMaxLevel_RankCurrent()));
    const int rank = static_cast<int>(h.getRank());
    EXPECT_EQ(p.txtRank->text, "<color=#00e4fe>Rank</color> <color=#" +
                                   hero_looks::HexRGBA(GameManager::I().color_Rank[static_cast<size_t>(rank)]) + ">" +
                                   hero_looks::RankName(rank) + "</color>");
    // The rank colour is used twice, as a tag inside the rank text and as the colour of the level
    // text.
    EXPECT_EQ(p.txtLevel->color, GameManager::I().color_Rank[static_cast<size_t>(rank)]);
    EXPECT_TRUE(EffectsOn(p));
    const int need = ConfigDataManager::configHeroUpgrade->records[0].GetFragmentUpgrade(0);
    EXPECT_EQ(p.txt_progress->text, "0/" + std::to_string(need));

    // At the top level there is no gain to show and the highlight goes.
    Prefs::SetInt(h.LevelKey(), h.MaxLevel);
    // Gives more fragments than the first upgrade asks for, so the highlight going out is due to
    // the level and not to a lack of fragments.
    DataManager::I().AddFragment(0, need + 2, "cheat");
    p.OnShowInfor(0);
    EXPECT_EQ(p.txtHp->text, InforHero::StatText(info->getMaxHP(h.MaxLevel), ""));
    EXPECT_EQ(p.txtSpeed->text, InforHero::StatText(info->totalMoveSpeed(h.MaxLevel), ""));
    EXPECT_FALSE(EffectsOn(p));
}

TEST_F(HeroPanelTest, ALockedHeroShowsTheMaximumsOfItsCurrentCap) {
    const HeroDataRecord& h = Hero(1);
    ASSERT_FALSE(h.getUnlocked());
    InforHero p = Panel();
    p.txt_progress->SetText("kept");
    p.OnShowInfor(1);
    auto info = HeroCharacterInfo(1);
    ASSERT_TRUE(info);
    // Two different limits meet on a locked hero's panel. HP and energy are those of the current
    // rank's level cap and the first rank, while the rank label names the highest rank the hero
    // can reach.
    const int M = h.getMaxLevel_RankCurrent();
    EXPECT_EQ(p.txtHpTitle->text, "Max HP");
    EXPECT_EQ(p.txtKITitle->text, "Max Energy");
    EXPECT_EQ(p.txtHp->text, InforHero::StatText(info->getMaxHP(M), ""));
    EXPECT_EQ(p.txtKI->text, std::to_string(h.rankup.MAX_KI[0]));
    EXPECT_EQ(p.txtLevel->text, "Level 1/" + std::to_string(M));
    // The search text includes the tag's closing bracket and end, so it matches the complete label
    // and not a part of a longer one.
    EXPECT_NE(p.txtRank->text.find(">Max Rank</color>"), std::string::npos);
    EXPECT_NE(p.txtRank->text.find(hero_looks::RankName(static_cast<int>(h.getMaxRank())) + "</color>"),
              std::string::npos);
    EXPECT_FALSE(EffectsOn(p));
    EXPECT_EQ(p.txt_progress->text, "kept");  // the fragment bar is left as it was
}

TEST_F(HeroPanelTest, AMissingHeroLeavesThePanelAsItWas) {
    InforHero p = Panel();
    p.txtHp->SetText("before");
    engine::log::Capture cap;
    // One id past the known heroes and one below zero: both must return before the first widget is
    // written.
    p.OnShowInfor(99);
    p.OnShowInfor(-1);
    EXPECT_EQ(p.txtHp->text, "before");
    EXPECT_TRUE(cap.Contains("InforHero"));
}

TEST(HeroLooks, FragmentFillRankNamesAndColours) {
    struct Case {
        int have, need;
        float fill;
    };
    // The fill is have divided by need and is not capped, so 12 of 10 gives 1.2. A need of 0
    // answers a full bar instead of dividing by zero.
    for (const Case c : {Case{12, 10, 1.2f}, Case{0, 10, 0.0f}, Case{5, 10, 0.5f}, Case{3, 0, 1.0f}})
        EXPECT_FLOAT_EQ(InforHero::FragmentFill(c.have, c.need), c.fill) << c.have << "/" << c.need;
    EXPECT_EQ(hero_looks::RankName(0), "dd");
    EXPECT_EQ(hero_looks::RankName(8), "SSS");
    engine::log::Capture cap;
    // Valid ranks run from 0 to 8, so 9 is the first index past the end and gives an empty name.
    EXPECT_EQ(hero_looks::RankName(9), "");
    EXPECT_EQ(hero_looks::HexRGBA({1, 0, 0, 1}), "FF0000FF");
    // Channels are scaled by 255 and rounded to the nearest: 0.894 gives 227.97, so 228 or E4;
    // 0.996 gives 253.98, so 254 or FE; 0.5 gives 127.5, which goes up to 128 or 80.
    EXPECT_EQ(hero_looks::HexRGBA({0.0f, 0.894f, 0.996f, 0.5f}), "00E4FE80");
    // Whole values lose their decimals, while 2.5 keeps the one it needs.
    EXPECT_EQ(hero_looks::ShortNumber(5.0f), "5");
    EXPECT_EQ(hero_looks::ShortNumber(2.5f), "2.5");
}

TEST_F(HeroPanelTest, CardSlotsShowResetAndSelect) {
    CardConvert slot;
    slot.objIcon = NewObject();
    slot.objTextName = NewObject();
    slot.objFragment = NewObject();
    slot.objActive = NewObject();
    slot.txt_progress = NewText();
    slot.txtName = NewText();
    slot.imgBG = NewImage();
    // Switched off by hand, so that a refresh which wrongly filled the empty slot would be
    // noticed.
    slot.objIcon->SetActive(false);
    slot.OnRefresh();  // never showed a hero: nothing happens
    EXPECT_EQ(slot.ID(), -1);
    EXPECT_FALSE(slot.objIcon->activeSelf());
    EXPECT_FALSE(slot.isSelected);

    // Seven fragments against a price of five: the text shows the real amount held and does not
    // stop at the price.
    DataManager::I().AddFragment(2, 7, "cheat");
    slot.OnShowData(2);
    EXPECT_EQ(slot.ID(), 2);
    EXPECT_TRUE(slot.isSelected);
    EXPECT_EQ(slot.rank, static_cast<int>(Hero(2).getRank()));
    EXPECT_TRUE(slot.objIcon->activeSelf());
    EXPECT_EQ(slot.txt_progress->text, "7/5");
    EXPECT_EQ(slot.txtName->text, Hero(2).name);

    slot.OnSelect(false);
    EXPECT_FALSE(slot.objActive->activeSelf());
    EXPECT_TRUE(slot.isSelected);  // the mark only
    slot.OnReset();
    EXPECT_FALSE(slot.isSelected);
    EXPECT_FALSE(slot.objIcon->activeSelf());
    // Reset empties the slot: the old hero does not come back through a refresh.
    EXPECT_EQ(slot.ID(), -1);
    slot.OnRefresh();
    EXPECT_FALSE(slot.objIcon->activeSelf());
    EXPECT_FALSE(slot.isSelected);
}

TEST_F(HeroPanelTest, BlueprintCardsShowTheAmountAndHide) {
    BlueprintCard card;
    card.objReward = NewObject();
    card.txtRewardValue = NewText();
    card.imgRewardIcon = NewImage();
    card.objReward->SetActive(false);
    // The 12 in the first argument is the amount shown, and the second argument is the position
    // that objReward is moved to.
    card.Show({3, 12}, {4, 5, 0});
    EXPECT_TRUE(card.objReward->activeSelf());
    EXPECT_EQ(card.txtRewardValue->text, "12");
    EXPECT_FLOAT_EQ(card.objReward->transform()->position().x, 4);
    card.Off();
    EXPECT_FALSE(card.objReward->activeSelf());
}

}  // namespace
}  // namespace kf
