/*
 * Checks the panel that shows which of a hero's level features are unlocked. Tests that open it
 * first swap hero 0's features for a list of their own, then call OnShow and read the result back
 * from the rows, the level bar, the celebration box or the tooltip. The config table and the
 * stored preferences are shared state, so the fixture saves the table before a test and puts it
 * back afterwards. Levels are stored from 0 but shown from 1, which is why the cases sit right
 * beside the unlock level.
 */
#include "menus/unlock_stats.hpp"

#include <gtest/gtest.h>

#include "engine/prefs/prefs.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/tool_tip.hpp"
#include "menus_fixture.hpp"

namespace kf::test {
namespace {

using Option = HeroDataRecord::Option;

class UnlockStatsTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        // Taken after the base set-up and put back before the base tear-down, so the base class
        // sees the same table at both ends.
        original_ = ConfigDataManager::configHeroData;
        MakeLayers();
    }
    void TearDown() override {
        ConfigDataManager::configHeroData = original_;
        MenusTest::TearDown();
    }
    UnlockStats* Panel() {
        engine::GameObject* go = engine::Instantiate(UnlockStats::kTemplate, DialogManager::I().transform());
        return go ? go->GetComponent<UnlockStats>() : nullptr;
    }
    // Hero 0 with its features replaced (the shipped table is put back afterwards).
    void SetFeatures(std::vector<HeroDataRecord::FeatureAtLevel> features) {
        // The saved table is const and has to come back unchanged, so a copy is edited and the
        // static pointer is moved to it. A reference got from Hero0() before the swap still points
        // into the older table and should not be kept.
        auto table = std::make_shared<ConfigHeroData>(*original_);
        table->records[0].feature_atlevel = std::move(features);
        ConfigDataManager::configHeroData = table;
    }
    static const HeroDataRecord& Hero0() { return *ConfigDataManager::configHeroData->At(0); }
    // Stores the level from 0: a stored 9 is shown level 10.
    static void SetLevel(int stored) { engine::Prefs::SetInt(Hero0().LevelKey(), stored); }

    // Shares ownership of the table, which keeps it alive while the static pointer refers to a
    // test's copy.
    std::shared_ptr<const ConfigHeroData> original_;
};

TEST_F(UnlockStatsTest, AFeatureUnlocksAtItsShownLevel) {
    // The second feature unlocks at shown level 10. A stored 8 is shown level 9 and still locked,
    // while a stored 9 is shown level 10 and unlocked, and the row then reads "+6%" from 0.06.
    SetFeatures({{"", Option::Ultimate_Skill, 0.05f, false, 5}, {"", Option::HP, 0.06f, false, 10}});
    UnlockStats* s = Panel();
    ASSERT_NE(s, nullptr);
    struct Case {
        int stored;
        bool locked;
        const char* desc;
    } cases[] = {
        {8, true, "Lv10"}, {9, false, "<color=#6FEE55>+6%</color>"}, {20, false, "<color=#6FEE55>+6%</color>"}};
    for (const Case& c : cases) {
        SetLevel(c.stored);
        s->OnShow(0);
        const LevelStats& row = s->levelStats[1];
        EXPECT_EQ(row.txtDesc->text, c.desc) << c.stored;
        EXPECT_EQ(row.objLock->activeSelf(), c.locked) << c.stored;
        EXPECT_EQ(row.objUnlock->activeSelf(), !c.locked) << c.stored;
        // Background 0 is the locked one and 1 the unlocked one.
        EXPECT_EQ(row.imgBG->sprite().texture, s->spriteBG[c.locked ? 0 : 1].texture) << c.stored;
        EXPECT_EQ(row.txtDesc->alignment, c.locked ? engine::TextAnchor::MiddleCenter : engine::TextAnchor::UpperRight);
    }
    // The first row, unlocked, carries no text.
    EXPECT_EQ(s->levelStats[0].txtDesc->text, "");
    EXPECT_FALSE(s->levelStats[0].objLock->activeSelf());
    // The level bar: shown level against the highest shown level.
    EXPECT_EQ(s->txtProgress->text, "21/" + std::to_string(Hero0().MaxLevel + 1));
    // The last case left 20 stored, so the bar stands at 21. Both numbers carry the same shift of
    // one.
    EXPECT_FLOAT_EQ(s->imgProgress->fillAmount(), 21.0f / static_cast<float>(Hero0().MaxLevel + 1));
}

TEST_F(UnlockStatsTest, AFeatureIsCelebratedOnceWhenFirstDrawnUnlocked) {
    SetFeatures({{"", Option::Damge, 0.05f, false, 5}, {"", Option::Speed, 0.125f, true, 10}});
    const std::string key = UnlockStats::FeatureKey(0, 1);
    EXPECT_EQ(key, "first.unlock.hero_0.feature_1");
    // A value of 1 means the celebration is still due. Drawing the feature unlocked opens the box
    // and moves the key to 2, and with 2 a later OnShow leaves the box closed.
    engine::Prefs::SetInt(key, 1);
    UnlockStats* s = Panel();
    ASSERT_NE(s, nullptr);
    SetLevel(8);  // still locked: the celebration waits
    s->OnShow(0);
    EXPECT_FALSE(s->objFeatureUnlock->activeSelf());
    EXPECT_EQ(engine::Prefs::GetInt(key, 0), 1);

    SetLevel(9);
    s->OnShow(0);
    EXPECT_TRUE(s->objFeatureUnlock->activeSelf());
    EXPECT_EQ(engine::Prefs::GetInt(key, 0), 2);
    EXPECT_EQ(s->txtTitleFeatureUnlock->text, "Increase Speed");
    // The true flag in the feature adds "all hero" to the text, and 0.125 becomes 12.5%.
    EXPECT_EQ(s->txtInfoFeatureUnlock->text, "<color=#6FEE55>+12.5%</color> all hero");
    EXPECT_EQ(s->imgIconFeatureUnlock->sprite().texture, s->sprSpeed.texture);

    // Closed by hand, so that the next check can only fail if OnShow opens the box again.
    s->objFeatureUnlock->SetActive(false);
    s->OnShow(0);
    EXPECT_FALSE(s->objFeatureUnlock->activeSelf());
}

TEST_F(UnlockStatsTest, TheTooltipTellsTheBonusOrTheLevelThatUnlocksIt) {
    SetFeatures({{"", Option::Damge, 0.05f, false, 5},
                 {"", Option::HP, 0.15f, true, 10},
                 {"", Option::Ultimate_Skill, 0.0f, false, 30}});
    // Shown level 13 lies past the feature at 10 and short of the one at 30, which gives one
    // tooltip of each kind.
    SetLevel(12);
    UnlockStats* s = Panel();
    ASSERT_NE(s, nullptr);
    s->OnShow(0);
    auto tipObject = [] { return DialogManager::I()._toolTip.Get(); };
    struct Case {
        int id;
        const char* title;
        const char* info;
    } cases[] = {{1, "Increase Hp", "<color=#6FEE55>+15%</color> all hero"},
                 {2, "Ultimate skill", "upgrade to level <color=red>30</color> to be unlocked"}};
    for (const Case& c : cases) {
        s->OnBtnFeature(c.id);
        ASSERT_NE(tipObject(), nullptr);
        auto* tip = tipObject()->GetComponent<ToolTip>();
        EXPECT_TRUE(tipObject()->activeSelf());
        EXPECT_EQ(tip->txtTitle->text, c.title);
        EXPECT_EQ(tip->txtInfo->text, c.info);
    }
    // Shown level 30 is exactly the unlock level, so the limit itself counts as unlocked.
    SetLevel(29);
    s->OnShow(0);
    s->OnBtnFeature(2);
    EXPECT_EQ(tipObject()->GetComponent<ToolTip>()->txtInfo->text, "unlocked");
    EXPECT_EQ(s->levelStats[2].imgIcon->sprite().texture, s->GetFeatureIcon(0, Option::Ultimate_Skill).texture);
}

TEST_F(UnlockStatsTest, PercentsReadInPlainDecimalForm) {
    // At most one decimal is kept and a zero decimal is dropped: 0.333 gives "33.3", 0.15 gives
    // "15". Fractions such as 0.07 have no exact float form and must still read as a whole number.
    struct Case {
        float fraction;
        const char* text;
    } cases[] = {{0.15f, "15"}, {0.125f, "12.5"}, {0.05f, "5"}, {0.07f, "7"},
                 {0.0f, "0"},   {0.333f, "33.3"}, {1.0f, "100"}};
    for (const Case& c : cases) EXPECT_EQ(UnlockStats::PercentText(c.fraction), c.text) << c.fraction;
}

TEST_F(UnlockStatsTest, RowsWithoutAFeatureHideAndFeaturesWithoutARowAreSkipped) {
    SetFeatures({{"", Option::Damge, 0.05f, false, 5}, {"", Option::KI, 0.1f, false, 10}});
    UnlockStats* s = Panel();
    ASSERT_NE(s, nullptr);
    s->OnShow(0);
    // Makes sure at least one row is left over to be hidden.
    ASSERT_GT(s->levelStats.size(), 2u);
    for (size_t i = 0; i < s->levelStats.size(); ++i)
        EXPECT_EQ(s->levelStats[i].imgBG->gameObject()->activeSelf(), i < 2) << i;

    // Three features more than there are rows, so OnShow has to stop at the last row.
    std::vector<HeroDataRecord::FeatureAtLevel> many(s->levelStats.size() + 3, {"", Option::HP, 0.01f, false, 2});
    SetFeatures(many);
    s->OnShow(0);
    for (const LevelStats& row : s->levelStats) EXPECT_TRUE(row.imgBG->gameObject()->activeSelf());
    // The index equals the feature count, which is one past the last feature.
    s->OnBtnFeature(static_cast<int>(many.size()));  // no such feature: nothing shown, nothing read
}

}  // namespace
}  // namespace kf::test
