// The talent screen: the price steps, the draw's weights, the roulette's beats, the draw paid and
// stored at the tap (the roulette only shows it), the free guide draw, the refusals (no slot, every
// talent at its top) and the numbers the tooltip and the result panel tell.
#include "progression/popup_talent.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/localization/unicode_case.hpp"
#include "flow/tutorial_view1.hpp"
#include "foundation/tool_tip.hpp"
#include "shop/hero_shop_fixture.hpp"

namespace kf::test {
namespace {

class PopupTalentTest : public HeroShopTest {
protected:
    void SetUp() override {
        HeroShopTest::SetUp();
        shipped_ = ConfigDataManager::configTalentData;
    }
    void TearDown() override {
        ConfigDataManager::configTalentData = shipped_;
        HeroShopTest::TearDown();
    }
    PopupTalent* Open() {
        DialogManager::Show(DialogIndex::popupTalent);
        Step(3);
        return Top<PopupTalent>();
    }
    static void Slots(int n) {
        for (int i = 0; i < n; ++i) DataManager::I().AddSlotTalentUpgrade();
    }
    static int Level(int talent) { return DataManager::I().GetTalentLevel(static_cast<ETalent>(talent)); }
    static void RaiseToTop(int talent) {
        const int top = ConfigDataManager::configTalentData->GetTalentMaxLevel(static_cast<ETalent>(talent));
        while (Level(talent) < top) DataManager::I().UpgradeTalent(static_cast<ETalent>(talent));
    }
    static int TotalLevels() {
        int sum = 0;
        for (int i = 0; i < 9; ++i) sum += Level(i) + 1;
        return sum;
    }
    // Frames of one whole roulette with the default timing, and some to spare.
    static constexpr int kRouletteFrames = 60 * 16;
    static std::string ToolTipTitle() {
        engine::GameObject* go = DialogManager::I()._toolTip.Get();
        ToolTip* tip = go && go->activeSelf() ? go->GetComponent<ToolTip>() : nullptr;
        return tip && tip->txtTitle ? tip->txtTitle->text : std::string();
    }
    static std::string ToolTipInfo() {
        engine::GameObject* go = DialogManager::I()._toolTip.Get();
        ToolTip* tip = go && go->activeSelf() ? go->GetComponent<ToolTip>() : nullptr;
        return tip && tip->txtInfo ? tip->txtInfo->text : std::string();
    }
    std::shared_ptr<const ConfigTalentData> shipped_;
};

TEST_F(PopupTalentTest, EachUpgradeCostsMoreByTheRateOfTheBase) {
    auto table = std::make_shared<ConfigTalentData>(*shipped_);
    table->upgradeCoinBase = 1000;
    table->upCoinRate = 0.5f;
    ConfigDataManager::configTalentData = table;
    DataManager::I().AddGold(1000 + 1500 + 2000, "test");
    Slots(3);
    PopupTalent* d = Open();
    ASSERT_NE(d, nullptr);
    for (int price : {1000, 1500, 2000}) {
        EXPECT_EQ(d->txtCoinUpgrade->text, std::to_string(price));
        const int before = DataManager::I().gold();
        ASSERT_EQ(d->OnUpgrade(), PopupTalent::Upgrade::Drawn);
        EXPECT_EQ(before - DataManager::I().gold(), price);
        Step(kRouletteFrames);
        EXPECT_FALSE(d->isSpin);
    }
    EXPECT_EQ(DataManager::I().gold(), 0);
    EXPECT_EQ(TotalLevels(), 3);
    EXPECT_EQ(d->txtUpgradeNoti->text, "Upgraded 3 times");
    // The shipped table climbs by a tenth of its base.
    ConfigDataManager::configTalentData = shipped_;
    EXPECT_EQ(shipped_->UpgradeCoinAfter(2), 1200);
}

TEST_F(PopupTalentTest, AFreshTalentWeighsElevenAndAToppedOneIsNeverDrawn) {
    for (float w : GameManager::I().TalentWeights()) EXPECT_EQ(w, 11.0f);
    RaiseToTop(3);
    DataManager::I().UpgradeTalent(ETalent::POWER);  // level 0
    const std::vector<float> w = GameManager::I().TalentWeights();
    EXPECT_EQ(w[3], 0.0f);
    EXPECT_EQ(w[8], 10.0f);
    EXPECT_EQ(w[0], 11.0f);
    engine::Random::Game().Seed(27);
    for (int i = 0; i < 600; ++i) EXPECT_NE(GameManager::I().RandomTalentID(), 3);
}

TEST_F(PopupTalentTest, TheRouletteSpeedsUpLapsSlowsDownAndBlinksOnTheTarget) {
    struct Case {
        int n, target, rounds;
    };
    const float tMax = 0.5f, tMin = 0.12f;
    for (const Case& c : {Case{9, 0, 5}, Case{9, 4, 5}, Case{9, 8, 5}, Case{9, 3, 1}, Case{5, 2, 2}}) {
        const auto steps = PopupTalent::Roulette(c.n, c.target, tMax, tMin, c.rounds);
        const float d = (tMax - tMin) / static_cast<float>(c.n);
        ASSERT_GE(steps.size(), static_cast<size_t>(2 * c.n + 6));
        // Speed-up from node 0, each wait shorter.
        for (int i = 0; i < c.n; ++i) {
            EXPECT_EQ(steps[static_cast<size_t>(i)].node, i);
            EXPECT_NEAR(steps[static_cast<size_t>(i)].wait, tMax - static_cast<float>(i) * d, 1e-5f);
        }
        // Every move lights the next node round the ring, until the blink.
        const size_t blink = steps.size() - 6;
        for (size_t i = 1; i < blink; ++i) {
            EXPECT_TRUE(steps[i].lit);
            EXPECT_EQ(steps[i].node, (steps[i - 1].node + 1) % c.n) << "beat " << i;
        }
        // rounds - 1 whole laps and the last one up to the target, at full speed.
        const size_t laps = blink - static_cast<size_t>(2 * c.n);
        EXPECT_EQ(laps, static_cast<size_t>((c.rounds - 1) * c.n + (c.target == c.n - 1 ? c.n : c.target + 1)));
        EXPECT_EQ(steps[static_cast<size_t>(c.n) + laps - 1].node, c.target);
        // The slow-down lap ends on the target, each wait longer.
        for (int j = 0; j < c.n; ++j)
            EXPECT_NEAR(steps[static_cast<size_t>(c.n) + laps + static_cast<size_t>(j)].wait,
                        tMin + static_cast<float>(j) * d, 1e-5f);
        // Blink: off, on, off, on, off, on — all on the target, which stays lit.
        const bool pattern[6] = {false, true, false, true, false, true};
        for (int b = 0; b < 6; ++b) {
            EXPECT_EQ(steps[blink + static_cast<size_t>(b)].node, c.target);
            EXPECT_EQ(steps[blink + static_cast<size_t>(b)].lit, pattern[b]);
            EXPECT_FLOAT_EQ(steps[blink + static_cast<size_t>(b)].wait, tMin);
        }
    }
}

TEST_F(PopupTalentTest, TheTapPaysAndStoresTheDrawAndTheRouletteOnlyShowsIt) {
    DataManager::I().AddGold(5000, "test");
    Slots(2);
    PopupTalent* d = Open();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->OnUpgrade(), PopupTalent::Upgrade::Drawn);
    const int t = d->_targetId;
    ASSERT_GE(t, 0);
    // Paid and stored at the tap, before the first beat of the roulette.
    EXPECT_EQ(DataManager::I().gold(), 4000);
    EXPECT_EQ(Level(t), 0);
    EXPECT_EQ(DataManager::I().GetTalentUpgradeCount(), 1);
    EXPECT_FALSE(d->talentNodes[static_cast<size_t>(t)]->txtLevel->enabled());  // still drawn unlearned
    // While it spins: a second tap, the close button and the back key do nothing.
    Step(60);
    EXPECT_EQ(d->OnUpgrade(), PopupTalent::Upgrade::Ignored);
    d->Close();
    DialogManager::BackKeyRule([] {});
    Step(3);
    EXPECT_TRUE(d->isShow);
    EXPECT_FALSE(d->talentNodes[0]->btnTalent->IsInteractable());
    EXPECT_EQ(DataManager::I().gold(), 4000);
    Step(kRouletteFrames);
    // The end only shows the stored level: once, in the node and in the result panel.
    EXPECT_FALSE(d->isSpin);
    EXPECT_EQ(Level(t), 0);
    EXPECT_EQ(DataManager::I().GetTalentUpgradeCount(), 1);
    EXPECT_TRUE(d->talentNodes[static_cast<size_t>(t)]->txtLevel->enabled());
    EXPECT_EQ(d->talentNodes[static_cast<size_t>(t)]->txtLevel->text, "1");
    EXPECT_TRUE(d->objTalentUpgrade->activeSelf());
    EXPECT_EQ(d->txtLevelTalentUpgrade->text, "1");
    const auto talent = static_cast<ETalent>(t);
    EXPECT_EQ(d->txtValueTalentUpgrade->text, PopupTalent::ResultValue(talent, shipped_->GetTalentValue(talent, 0)));
    EXPECT_EQ(d->txtOldValueTalentUpgrade->text, PopupTalent::ResultValue(talent, 0.0f));
    EXPECT_TRUE(d->talentNodes[0]->btnTalent->IsInteractable());
    // Now close works.
    d->Close();
    Step(30);
    EXPECT_FALSE(d->isShow);
}

TEST_F(PopupTalentTest, AKillMidRouletteKeepsThePaidLevel) {
    DataManager::I().AddGold(1000, "test");
    Slots(1);
    PopupTalent* d = Open();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->OnUpgrade(), PopupTalent::Upgrade::Drawn);
    const int t = d->_targetId;
    Step(120);
    ASSERT_TRUE(d->isSpin);
    // The game goes mid-roulette; what is stored is read again.
    engine::Engine::I().Reset();
    auto* keep = engine::GameObject::Create("GameManager");
    keep->AddComponent<DataManager>();
    DataManager::I().LoadTalentData();
    EXPECT_EQ(Level(t), 0);
    EXPECT_EQ(DataManager::I().GetTalentUpgradeCount(), 1);
    EXPECT_FALSE(DataManager::I().CanUpgradeTalent());
    EXPECT_EQ(TotalLevels(), 1);
}

TEST_F(PopupTalentTest, TheGuideDrawIsFreeAndStillCountsAsAnUpgrade) {
    engine::Prefs::SetInt(PopupTalent::kGuideKey, TutorialView1::kPending);
    PopupTalent* d = Open();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->tutorial->isTutorialRunning);
    EXPECT_EQ(d->txtCoinUpgrade->text, "Free");
    EXPECT_FALSE(d->objCoin->activeSelf());
    EXPECT_EQ(d->OnUpgrade(), PopupTalent::Upgrade::FreeDrawn);
    EXPECT_EQ(DataManager::I().gold(), 0);
    EXPECT_EQ(DataManager::I().GetTalentUpgradeCount(), 1);
    EXPECT_EQ(TotalLevels(), 1);
    Step(kRouletteFrames);
    EXPECT_FALSE(d->tutorial->isTutorialRunning);
    EXPECT_EQ(engine::Prefs::GetInt(PopupTalent::kGuideKey, 0), TutorialView1::kDone);
    EXPECT_TRUE(d->objCoin->activeSelf());
}

TEST_F(PopupTalentTest, RefusalsPayNothing) {
    // No slot: the tooltip names the next story level to beat.
    DataManager::I().SetMapCurrent(1);
    DataManager::I().SetLevelCurrent(5);
    DataManager::I().AddGold(100000, "test");
    PopupTalent* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->OnUpgrade(), PopupTalent::Upgrade::NoSlot);
    EXPECT_EQ(ToolTipTitle(), "TO CONTINUE");
    EXPECT_EQ(ToolTipInfo(), "Completed level 6 Chapter 2");
    CloseDialogs();

    // Too few coins: the store on its coin panel.
    Slots(1);
    DataManager::I().SpendGold(100000, "test");
    d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->OnUpgrade(), PopupTalent::Upgrade::Store);
    Step(3);
    EXPECT_EQ(StoreStandIn::lastPanel, static_cast<int>(PopupIapParams::TypePopup::COINS));
    EXPECT_EQ(DataManager::I().GetTalentUpgradeCount(), 0);
    CloseDialogs();

    // Every talent at its top with slots left (a record from a longer table): refused, with and
    // without the guide, no fall-back to a talent.
    TalentData top = TalentData::Fresh();
    for (auto& node : top.talents) node.level = shipped_->GetTalentMaxLevel(node.talent);
    top.upgradeCount = 4;
    top.upgradeSlot = 6;
    engine::Prefs::SetString(DataManager::I().talentDataKey, top.ToJson());
    DataManager::I().LoadTalentData();
    const int count = DataManager::I().GetTalentUpgradeCount();
    const int levels = TotalLevels();
    ASSERT_EQ(levels, 90);
    ASSERT_TRUE(DataManager::I().CanUpgradeTalent());
    DataManager::I().AddGold(100000, "test");
    for (bool guided : {false, true}) {
        if (guided) engine::Prefs::SetInt(PopupTalent::kGuideKey, TutorialView1::kPending);
        d = Open();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->OnUpgrade(), PopupTalent::Upgrade::AllMax) << guided;
        EXPECT_FALSE(d->isSpin);
        EXPECT_EQ(DataManager::I().gold(), 100000);
        EXPECT_EQ(DataManager::I().GetTalentUpgradeCount(), count);
        EXPECT_EQ(TotalLevels(), levels);
        EXPECT_EQ(ToolTipTitle(), "ALL TALENTS MAXED");
        CloseDialogs();
    }
}

TEST_F(PopupTalentTest, TheTooltipAndTheResultPanelTellTheSameRoundedNumber) {
    struct Case {
        ETalent talent;
        int level;
        const char* caption;
        const char* result;
    };
    const Case cases[] = {
        {ETalent::STRENGTH, -1, "0", "0"},
        {ETalent::STRENGTH, 0, "40", "40"},
        {ETalent::RECOVER, -1, "30", "30%"},
        {ETalent::RECOVER, 0, "32", "32%"},
        {ETalent::RECOVER, 9, "50", "50%"},
        {ETalent::PATROL_EARNINGS, 9, "30", "30%"},
        {ETalent::DMG_BOOSTER, -1, "20", "20%"},
        {ETalent::DMG_BOOSTER, 6, "34", "34%"},
        {ETalent::HP_BOOSTER, 2, "36", "36%"},
        {ETalent::ENERGY, 9, "100", "100"},
        {ETalent::SKILL_SPECIAL, -1, "10", "10s"},
        {ETalent::SKILL_SPECIAL, 0, "9.8", "9.8s"},
        {ETalent::SKILL_SPECIAL, 9, "8", "8s"},
        {ETalent::SKILL_ULTIMATE, -1, "5", "5s"},
        {ETalent::SKILL_ULTIMATE, 0, "4.98", "4.98s"},
        {ETalent::POWER, 0, "2", "2%"},
    };
    for (const Case& c : cases) {
        const float v = shipped_->GetTalentValue(c.talent, c.level);
        EXPECT_EQ(TalentNode::Caption(c.talent, v), c.caption) << static_cast<int>(c.talent) << " at " << c.level;
        EXPECT_EQ(PopupTalent::ResultValue(c.talent, v), c.result) << static_cast<int>(c.talent) << " at " << c.level;
    }
    // The tooltip of a node: title, and the info upper-cased with the caption in it.
    PopupTalent* d = Open();
    ASSERT_NE(d, nullptr);
    d->talentNodes[1]->btnTalent->Press();
    EXPECT_EQ(ToolTipTitle(), "Recover");
    EXPECT_NE(ToolTipInfo().find("30%"), std::string::npos) << ToolTipInfo();
    EXPECT_EQ(ToolTipInfo(), engine::unicode::ToUpper(ToolTipInfo()));
    d->talentNodes[6]->btnTalent->Press();
    EXPECT_NE(ToolTipInfo().find("10 S"), std::string::npos) << ToolTipInfo();
}

TEST_F(PopupTalentTest, HighlightIndexWrapsRoundTheRing) {
    PopupTalent* d = Open();
    ASSERT_NE(d, nullptr);
    d->OnScaleNode(9, true);
    EXPECT_EQ(d->talentNodes[0]->imgBg->color, d->talentNodes[0]->spBgClick);
    d->OnScaleNode(-1, true);
    EXPECT_EQ(d->talentNodes[8]->imgBg->color, d->talentNodes[8]->spBgClick);
    d->OnScaleNode(0, false);
    EXPECT_EQ(d->talentNodes[0]->imgBg->color, d->talentNodes[0]->spBgNormal);
}

}  // namespace
}  // namespace kf::test
