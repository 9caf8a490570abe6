// The buy-booster dialog: the gem price by chapter, a purchase that spends exactly once, the store
// offer when gems are short, the video road, and the way back to the booster dialog.
#include "flow/buy_booster_dialog.hpp"

#include <gtest/gtest.h>

#include "engine/localization/localization.hpp"
#include "engine/services/simulated_ads.hpp"
#include "flow/booster_dialog.hpp"
#include "foundation/message_with_option_dialog.hpp"
#include "menu_dialog_scene.hpp"
#include "services/ads_manager.hpp"

namespace kf {
namespace {

using Type = BoosterDialog::BoosterType;

class BuyBoosterTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::MakeMenuLayers();
        // Made after the world's reset, which drops the frame hooks the client counts down on.
        auto client = std::make_unique<engine::SimulatedAds>();
        ads = client.get();
        ads->SetRewardedSeconds(0.5f);
        engine::Ads::Use(std::move(client));
        AdsManager::SetMode(engine::AdsMode::Simulate);
        engine::Localization::SetLanguage("English");
        gm = &GameManager::I();
        gm->gameMode = GameMode::VERSUS;
        gm->BoostPower = gm->BoostHp = gm->BoostKi = false;
        SelectMapView::MapSelected = 0;
        SelectMapView::LevelSelected = 0;
    }
    void TearDown() override {
        engine::Engine::I().Reset();
        engine::Ads::Use(nullptr);
    }
    // The booster dialog, then its buy button for `type`: the booster dialog goes, this one comes.
    BuyBoosterDialog* OpenFromBooster(Type type, std::shared_ptr<DialogParams> boosterParams = nullptr) {
        DialogManager::Show(DialogIndex::BoosterDialog, std::move(boosterParams));
        test::Step(1);
        auto* booster = test::ShownDialog<BoosterDialog>();
        if (!booster) return nullptr;
        booster->AdsBoost(static_cast<int>(type));
        test::Step(1);
        return test::ShownDialog<BuyBoosterDialog>();
    }
    // The stand-in video runs out, the player closes it and the game has the focus again.
    bool WaitForVideo() {
        test::Step(40);
        ads->Close();
        test::Step(10);
        return !ads->visible();
    }
    engine::SimulatedAds* ads = nullptr;
    GameManager* gm = nullptr;
};

TEST(BuyBoosterRules, PriceIsFiftyGemsAndTenMorePerChapterReached) {
    const std::pair<int, int> cases[] = {{0, 50}, {1, 60}, {3, 80}, {10, 150}};
    for (auto [map, price] : cases) EXPECT_EQ(BuyBoosterDialog::GemPrice(map), price) << map;
}

TEST_F(BuyBoosterTest, EveryTypeShowsItsNameEffectAndDescription) {
    struct Case {
        Type type;
        const char* name;
        const char* effect;
    } cases[] = {
        {Type::DMG, "DAMAGE", "+20% DMG"}, {Type::HP, "HEALTH", "+30% HP"}, {Type::KI, "ENERGY", "Energy full!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuyBoosterDialog* d = OpenFromBooster(c.type);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->txtBoosterName->text, c.name);
        EXPECT_EQ(d->txtBoosterName2->text, c.effect);
        EXPECT_FALSE(d->txtBoosterDesc->text.empty());
        EXPECT_EQ(d->txtCostGem->text, "50");
        d->OnBack();
        test::Step(1);
    }
}

TEST_F(BuyBoosterTest, EightyGemsInTheFourthChapterBuyTheBoosterAndLeaveNone) {
    DataManager& dm = DataManager::I();
    dm.SetMapCurrent(3);
    dm.AddDiamond(80, "cheat");
    BuyBoosterDialog* d = OpenFromBooster(Type::HP);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->txtCostGem->text, "80");
    d->OnGem();
    d->OnGem();  // a double tap
    EXPECT_EQ(dm.diamond(), 0);
    EXPECT_TRUE(gm->BoostHp);
    EXPECT_FALSE(gm->BoostPower);
    test::Step(1);
    // Back at the booster dialog, with the tick of the health booster.
    auto* booster = test::ShownDialog<BoosterDialog>();
    ASSERT_TRUE(booster);
    EXPECT_TRUE(booster->objTicks[1]->activeSelf());
    EXPECT_FALSE(booster->objButtons[1]->activeSelf());

    // A booster in hand is never paid for again.
    dm.AddDiamond(80, "cheat");
    booster->AdsBoost(1);
    test::Step(1);
    d = test::ShownDialog<BuyBoosterDialog>();
    ASSERT_TRUE(d);
    d->OnGem();
    EXPECT_EQ(dm.diamond(), 80);
}

TEST_F(BuyBoosterTest, TooFewGemsOfferTheStoreAndSpendNothing) {
    DataManager& dm = DataManager::I();
    dm.AddDiamond(49, "cheat");
    BuyBoosterDialog* d = OpenFromBooster(Type::DMG);
    ASSERT_TRUE(d);
    d->OnGem();
    EXPECT_EQ(dm.diamond(), 49);
    EXPECT_FALSE(gm->BoostPower);
    auto* offer = test::ShownDialog<MessageWithOptionDialog>();
    ASSERT_TRUE(offer);
    // The tables' message with the gems' name, its written "\n" turned into a line break.
    std::string expected = engine::Localization::Get("Heroes.NotiValue", engine::Localization::Get("Heroes.Gem"));
    expected.replace(expected.find("\\n"), 2, "\n");
    EXPECT_EQ(offer->msg->text, expected);
    EXPECT_EQ(offer->msg->text.find("\\n"), std::string::npos);
    EXPECT_EQ(offer->optionText->text, "OK");
    // The option opens the store at its gems; the buy-booster dialog waits beneath.
    test::StubDialog("PopupIAP");
    offer->optionButton->onClick.Invoke();
    test::Step(1);
    BaseDialog* store = test::ShownDialog<BaseDialog>();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->dialogID, DialogIndex::PopupIAP);
    DialogManager::Hide();
    test::Step(1);
    EXPECT_EQ(test::ShownDialog<BuyBoosterDialog>(), d);
}

TEST_F(BuyBoosterTest, AWatchedVideoGivesTheBoosterAndAnUnfinishedOneNothing) {
    struct Case {
        bool watched;
    } cases[] = {{true}, {false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.watched);
        SetUp();
        ads->SetWatchedResult(c.watched);
        BuyBoosterDialog* d = OpenFromBooster(Type::KI);
        ASSERT_TRUE(d);
        d->OnVideo();
        EXPECT_TRUE(d->busy());
        d->OnVideo();  // taps while the video runs do nothing
        d->OnGem();
        ASSERT_TRUE(WaitForVideo());
        EXPECT_EQ(gm->BoostKi, c.watched);
        EXPECT_EQ(test::ShownDialog<BuyBoosterDialog>() != nullptr, !c.watched);
        EXPECT_EQ(test::ShownDialog<BoosterDialog>() != nullptr, c.watched);
        if (!c.watched) {
            EXPECT_FALSE(d->busy());
        }
        TearDown();
    }
}

TEST_F(BuyBoosterTest, ClosingReopensTheBoosterDialogWithTheResultPopupsParameters) {
    auto replay = std::make_shared<BoosterDialogParams>();
    replay->eType = BoosterDialogParams::EType::REPLAY;
    BuyBoosterDialog* d = OpenFromBooster(Type::DMG, replay);
    ASSERT_TRUE(d);
    d->OnBack();
    test::Step(1);
    auto* booster = test::ShownDialog<BoosterDialog>();
    ASSERT_TRUE(booster);
    EXPECT_EQ(booster->_params, replay);
    EXPECT_FALSE(gm->BoostPower);
    EXPECT_TRUE(booster->objButtons[0]->activeSelf());
}

}  // namespace
}  // namespace kf
