/*
 * Drives the ViewManager frame by frame and checks what it shows, in what order, and what its
 * history holds. A switch changes the static stackView at once, then over later frames walks the
 * old view out, disables it, sets the new one up off screen and walks it in, so the tests step or
 * settle before they look at the shown view. Recorded events give the frame of each stage. Further
 * tests cover what hangs on a view or its manager: pooled and kept popups, textures, sale markers,
 * localized labels and the fade cover.
 */
#include "foundation/view_manager.hpp"

#include <gtest/gtest.h>

#include "engine/base/log.hpp"
#include "engine/core/time.hpp"
#include "engine/localization/localization.hpp"
#include "foundation/current_user.hpp"
#include "foundation/foundation_templates.hpp"
#include "foundation/load_ui_view.hpp"
#include "foundation/localize_mono.hpp"
#include "foundation/true_time.hpp"
#include "progression/popup_daily_gift.hpp"
#include "screen_fixture.hpp"

namespace kf::test {
namespace {

using History = std::vector<ViewIndex>;

TEST_F(ScreenTest, TheSceneOpensItsFirstViewAtTheEndOfTheStartFrameAndEmptiesTheHistory) {
    ViewManager::stackView = {ViewIndex::ShopView};  // left over from the previous scene
    ViewManager* vm = MakeViewManager(ViewIndex::MenuView);
    Step(1);  // Start, then the end-of-frame step: no view was current, so it is set up at once
    EXPECT_TRUE(ViewManager::stackView.empty());
    ASSERT_NE(Shown(vm), nullptr);
    // FrameOf gives -1 for an event that has not been recorded: the view is set up by now but has
    // yet to walk in.
    EXPECT_EQ(FrameOf("WalkedIn", "MenuView"), -1);
    Step(1);
    EXPECT_EQ(FrameOf("WalkedIn", "MenuView"), FrameOf("Setup", "MenuView") + 1);
    EXPECT_EQ(Shown(vm)->viewID, ViewIndex::MenuView);
}

TEST_F(ScreenTest, HistoryFollowsSwitchesAndReturns) {
    ViewManager* vm = MakeViewManager();
    Settle();
    struct StepCase {
        const char* action;
        ViewIndex target;
        bool previous;
        History after;
        const char* shown;
    };
    // A switch adds the view being left, and a return takes the last entry off and shows it. From
    // Menu, going to Arcade and then Versus gives {Menu, Arcade}; two returns empty the history
    // again.
    const StepCase steps[] = {
        {"to arcade", ViewIndex::ArcadeView, false, {ViewIndex::MenuView}, "ArcadeView"},
        {"to versus", ViewIndex::VersusView, false, {ViewIndex::MenuView, ViewIndex::ArcadeView}, "VersusView"},
        {"back", ViewIndex::None, true, {ViewIndex::MenuView}, "ArcadeView"},
        {"back again", ViewIndex::None, true, {}, "MenuView"},
        {"to help", ViewIndex::HelpView, false, {ViewIndex::MenuView}, "HelpView"},
        // switching to the view that is the last entry is a return: the entry goes, nothing is added
        {"to menu", ViewIndex::MenuView, false, {}, "MenuView"},
    };
    for (const auto& s : steps) {
        if (s.previous)
            ViewManager::SwitchPrevious(nullptr, nullptr);
        else
            ViewManager::SwitchView(s.target);
        // Compared before Settle, because the history changes inside the call while the views
        // still have frames to go.
        EXPECT_EQ(ViewManager::stackView, s.after) << s.action;
        Settle();
        EXPECT_EQ(ShownName(vm), s.shown) << s.action;
    }
}

TEST_F(ScreenTest, WalkOutAndWalkInTakeTheirFixedFrames) {
    ViewManager* vm = MakeViewManager();
    Settle();
    bool actionRan = false;
    int actionFrame = -1;
    Events().clear();
    const int call = engine::Time::frameCount();
    ViewManager::SwitchView(ViewIndex::ArcadeView, [&] {
        actionRan = true;
        actionFrame = engine::Time::frameCount();
    });
    Settle();
    struct Case {
        const char* what;
        const char* who;
        int framesAfterCall;
    };
    const Case cases[] = {
        {"WalkedOut", "MenuView", 1},
        {"Disabled", "MenuView", 3},
        {"Setup", "ArcadeView", 4},
        {"WalkedIn", "ArcadeView", 5},
    };
    for (const auto& c : cases) EXPECT_EQ(FrameOf(c.what, c.who) - call, c.framesAfterCall) << c.what << " " << c.who;
    EXPECT_TRUE(actionRan);
    // The action runs in the same frame as the WalkedIn event, five after the call, not when the
    // switch is requested.
    EXPECT_EQ(actionFrame - call, 5);
    EXPECT_EQ(ShownName(vm), "ArcadeView");
}

TEST_F(ScreenTest, WalkTimesDelayTheStepsThatFollowThem) {
    RegisterView("ShopView", 0.5f, 0.25f);  // 30 frames in, 15 frames out
    ViewManager* vm = MakeViewManager(ViewIndex::ShopView);
    Settle();
    // Forty frames outlast the shop's 30-frame walk-in, so the switch below starts from a view at
    // rest and not from one still arriving.
    Step(40);
    Events().clear();
    const int call = engine::Time::frameCount();
    ViewManager::SwitchView(ViewIndex::MenuView);
    Step(60);
    // A walk-out of 0.25 s takes 15 frames at 60 a second, which puts the menu's WalkedIn at 15 +
    // 4 = 19. With no walk-out time the view is out after 1 frame and the same event comes at 1 +
    // 4 = 5.
    EXPECT_EQ(FrameOf("WalkedOut", "ShopView") - call, 15);
    EXPECT_EQ(FrameOf("WalkedIn", "MenuView") - call, 15 + 4);  // the same four frames after the walk-out
    EXPECT_EQ(ShownName(vm), "MenuView");
}

TEST_F(ScreenTest, SwitchingToTheShownViewReusesItsInstance) {
    ViewManager* vm = MakeViewManager();
    Settle();
    RecordingView* before = Shown(vm);
    Events().clear();
    ViewManager::SwitchView(ViewIndex::MenuView);
    // Even a switch to the same view records the view it leaves, so the menu enters the history
    // behind itself.
    EXPECT_EQ(ViewManager::stackView, History{ViewIndex::MenuView});
    Settle();
    EXPECT_EQ(Shown(vm), before);
    EXPECT_EQ(CountOf("Disabled", "MenuView"), 1);
    EXPECT_EQ(CountOf("Setup", "MenuView"), 1);
    EXPECT_EQ(CountOf("WalkedIn", "MenuView"), 1);
}

TEST_F(ScreenTest, SetupRunsOffScreenAndTheViewIsPlacedWhenItWalksIn) {
    ViewManager* vm = MakeViewManager();
    Settle();
    ViewManager::SwitchView(ViewIndex::ArcadeView);
    Settle();
    RecordingView* arcade = Shown(vm);
    ASSERT_NE(arcade, nullptr);
    // The view has its setup at the stand-by place and moves to originPos only on walking in, so
    // the player does not see it half prepared.
    EXPECT_FLOAT_EQ(arcade->setupX, vm->standByPos.x);
    EXPECT_FLOAT_EQ(arcade->transform()->localPosition().x, vm->originPos.x);
    EXPECT_EQ(arcade->transform()->parent(), vm->transform());
}

TEST_F(ScreenTest, SwitchPreviousWithDefault) {
    struct Case {
        const char* name;
        History history;
        const char* shown;
        History after;
    };
    // With a default given, the last entry is used only if it is not the blank view. {Arcade,
    // Empty} shows the default shop, keeps the blank and adds the menu being left after it;
    // {Arcade} shows Arcade and uses the entry up.
    const Case cases[] = {
        {"blank view last: default, blank stays",
         {ViewIndex::ArcadeView, ViewIndex::EmptyView},
         "ShopView",
         {ViewIndex::ArcadeView, ViewIndex::EmptyView, ViewIndex::MenuView}},
        {"ordinary entry: that view", {ViewIndex::ArcadeView}, "ArcadeView", {}},
        {"empty history: default", {}, "ShopView", {ViewIndex::MenuView}},
    };
    for (const auto& c : cases) {
        engine::Engine::I().Reset();
        Events().clear();
        canvas = engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<engine::Canvas>();
        ViewManager* vm = MakeViewManager();
        Settle();
        // Set only after Settle, since a starting manager empties the history.
        ViewManager::stackView = c.history;
        ViewManager::SwitchPrevious(ViewIndex::ShopView);
        Settle();
        EXPECT_EQ(ShownName(vm), c.shown) << c.name;
        EXPECT_EQ(ViewManager::stackView, c.after) << c.name;
    }
}

TEST_F(ScreenTest, SwitchPreviousWithAnEmptyHistoryLogsAndStays) {
    ViewManager* vm = MakeViewManager();
    Settle();
    engine::log::Capture log;
    bool ran = false;
    // With nothing to return to, the request ends at the log line, and the action is dropped
    // rather than run later.
    ViewManager::SwitchPrevious(nullptr, [&] { ran = true; });
    Settle();
    EXPECT_TRUE(log.Contains("[ViewManager] No previous view"));
    EXPECT_EQ(ShownName(vm), "MenuView");
    EXPECT_FALSE(ran);
    EXPECT_TRUE(ViewManager::stackView.empty());
}

TEST_F(ScreenTest, BackEmptyWithViewLeavesOnlyTheViewThatWasShown) {
    ViewManager* vm = MakeViewManager();
    Settle();
    ViewManager::SwitchView(ViewIndex::ArcadeView);
    Settle();
    ViewManager::SwitchView(ViewIndex::VersusView);
    Settle();
    ViewManager::BackEmptyWithView(ViewIndex::ShopView, nullptr, nullptr);
    // Before the call the history is {Menu, Arcade} with Versus on screen. Both entries go, and
    // the view being left becomes the only one.
    EXPECT_EQ(ViewManager::stackView, History{ViewIndex::VersusView});
    Settle();
    EXPECT_EQ(ShownName(vm), "ShopView");
}

// A view that is not in the table is a fault: it is logged and nothing is shown. A view of the
// table whose screen is not built yet is logged as such, and the shown view stays with its ways on
// (a blank screen would leave the player nothing to tap).
TEST_F(ScreenTest, AViewThatCannotBeFoundIsLoggedByNameAndNothingIsShown) {
    struct Case {
        ViewIndex index;
        const char* logged;
        bool shownViewStays;
    };
    const Case cases[] = {
        {static_cast<ViewIndex>(13), "[ViewManager] Not found 13", false},  // a number that names no view
        {ViewIndex::None, "[ViewManager] Not found None", false},
        {ViewIndex::TournamentView, "[ViewManager] Not found TournamentView (not built yet)", true},  // no template
    };
    for (const auto& c : cases) {
        ViewManager* vm = MakeViewManager();
        Settle();
        View* shown = vm->currentView.Get();
        engine::log::Capture log;
        ViewManager::SwitchView(c.index);
        Settle();
        EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
        EXPECT_EQ(vm->currentView.Get(), c.shownViewStays ? shown : nullptr) << c.logged;
        // the next switch works again
        ViewManager::SwitchView(ViewIndex::ArcadeView);
        Settle();
        EXPECT_EQ(ShownName(vm), "ArcadeView");
        // Each pass makes its own manager, so this one is destroyed and given a frame to go before
        // the next is made.
        engine::Destroy(vm->gameObject());
        Step(1);
    }
}

TEST_F(ScreenTest, ASwitchDuringTheWalkOutWalksTheSameViewOutAgain) {
    ViewManager* vm = MakeViewManager();
    Settle();
    ViewManager::SwitchView(ViewIndex::ArcadeView);
    Step(2);  // Menu has walked out but is still the current view
    // The menu walked out in frame 1 but is disabled only in frame 3, so in frame 2 it still
    // counts as the view being left. It enters the history a second time and walks out again, and
    // the move to Arcade is given up before Arcade is set up.
    ViewManager::SwitchView(ViewIndex::VersusView);
    EXPECT_EQ(ViewManager::stackView, (History{ViewIndex::MenuView, ViewIndex::MenuView}));
    Settle();
    EXPECT_EQ(CountOf("WalkedOut", "MenuView"), 2);
    EXPECT_EQ(CountOf("Setup", "ArcadeView"), 0);
    EXPECT_EQ(ShownName(vm), "VersusView");
}

TEST_F(ScreenTest, ASwitchDuringTheWalkInCancelsTheEarlierWalkedInAndAction) {
    RegisterView("ArcadeView", 0.5f, 0);
    ViewManager* vm = MakeViewManager();
    Settle();
    bool firstAction = false;
    ViewManager::SwitchView(ViewIndex::ArcadeView, [&] { firstAction = true; });
    Step(10);  // Arcade is walking in
    ViewManager::SwitchView(ViewIndex::VersusView);
    Step(60);
    // An interrupted walk-in never reports: Arcade's WalkedIn and the first action stay away,
    // although the 60 frames stepped would have been enough for its 30-frame walk.
    EXPECT_FALSE(firstAction);
    EXPECT_EQ(CountOf("WalkedIn", "ArcadeView"), 0);
    EXPECT_EQ(CountOf("WalkedOut", "ArcadeView"), 1);
    EXPECT_EQ(ShownName(vm), "VersusView");
}

TEST_F(ScreenTest, PoolHandsOutTheFirstEntryWhoseNameContainsTheRequest) {
    for (const char* name : {"PopupWinTournament", "PopupWin"})
        engine::Templates::Register(std::string("ui/Popup/") + name, [name](engine::Transform* parent) {
            return engine::GameObject::CreateUI(name, parent);
        });
    auto* go = engine::GameObject::Create("Pool");
    auto* pool = go->AddComponent<UIPooling>();
    pool->strRoot = "ui/Popup";
    // The order of the entries matters: "PopupWinTournament" contains "PopupWin" and comes first,
    // so it answers a request for "PopupWin" and the exact name after it is not reached.
    pool->uIPoolObjects = {{"PopupWinTournament", false, {}}, {"PopupWin", false, {}}, {"PopupMissing", true, {}}};
    engine::log::Capture log;
    pool->OnSpawnUI();
    EXPECT_TRUE(log.Contains("khong tim thay prefab: Resources/ui/PopupPopupMissing"));
    engine::Transform* a = pool->Spawn("PopupWin");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->gameObject()->name, "PopupWinTournament");
    EXPECT_TRUE(a->gameObject()->activeSelf());
    // The object is still out and active, yet it is handed back again, so two callers asking for
    // one name share one object.
    EXPECT_EQ(pool->Spawn("PopupWin"), a);  // one instance per template
    pool->Despawn(a);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(pool->Spawn("Nothing"), nullptr);
}

// Counts the calls of Show, which tells showing a kept popup again apart from building a new one.
class CountingPopup : public engine::Component, public IResultPopup {
public:
    int shows = 0;
    void Show() override { ++shows; }
};

TEST_F(ScreenTest, ResultPopupIsKeptUntilReset) {
    int built = 0;
    engine::Templates::Register(ViewManager::kPopupWin, [&built](engine::Transform* parent) {
        ++built;
        auto* go = engine::GameObject::CreateUI("PopupWin", parent);
        go->AddComponent<CountingPopup>();
        return go;
    });
    ViewManager* vm = MakeViewManager();
    vm->ShowWin();
    // The second call finds the popup of the first and only shows it again: one build, two shows.
    // After the reset below, nothing is kept and the template is built anew.
    vm->ShowWin();
    EXPECT_EQ(built, 1);
    EXPECT_EQ(vm->_PopupWin->GetComponent<CountingPopup>()->shows, 2);
    vm->OnResetPopup();
    EXPECT_FALSE(vm->_PopupWin);
    vm->ShowWin();
    EXPECT_EQ(built, 2);
}

TEST_F(ScreenTest, DoubleRewardMarkersShowOnlyWhileTheDoubleSaleRuns) {
    StartClock();
    ViewManager* vm = MakeViewManager();
    Settle();
    ASSERT_TRUE(TrueTime::IsKnown());
    auto* marker = engine::GameObject::CreateUI("X2", Shown(vm)->transform());
    Shown(vm)->objX2.push_back(marker);
    auto sale = CurrentUser::main()->_X2SuperSaleSchedule;
    struct Case {
        const char* name;
        std::optional<engine::DateTime> expiry;
        bool shown;
    };
    const Case cases[] = {
        {"sale running", TrueTime::Now().AddHours(2), true},
        {"sale over", TrueTime::Now().AddHours(-2), false},
        {"no sale", std::nullopt, false},
    };
    for (const auto& c : cases) {
        sale->ExpiredTime = c.expiry;
        // Switching to the view already shown takes the same instance through its setup again, so
        // the marker, still its child, is judged by the new expiry.
        ViewManager::SwitchView(ViewIndex::MenuView);
        Settle();
        EXPECT_EQ(marker->activeSelf(), c.shown) << c.name;
    }
}

TEST_F(ScreenTest, ListedTexturesAreReleasedWhenTheirScreenOrDialogGoes) {
    const uint32_t px[4] = {0xffffffff, 0xffffffff, 0xffffffff, 0xffffffff};
    auto layers = FoundationTemplates::BuildScreenLayers(canvas->transform(), ViewIndex::MenuView);
    Settle();
    ViewManager* vm = layers.views;
    ASSERT_NE(Shown(vm), nullptr);
    const engine::TextureId viewTex = engine::Textures::Create(2, 2, px);
    // The list mixes the built-in white texture with one of the view's own. Releasing the list has
    // to spare the white one, which is shared, as the check near the end shows.
    Shown(vm)->texturesUnloadWhenDestroy = {engine::Textures::kWhite, viewTex};
    DialogManager::Show(DialogIndex::BuyGoldDialog);
    const engine::TextureId dialogTex = engine::Textures::Create(2, 2, px);
    DialogManager::CurrentDialog()->texturesUnloadWhenDestroy = {dialogTex};
    DialogManager::Hide();
    // The dialog's texture is gone as soon as Hide returns, with no frame stepped in between.
    EXPECT_FALSE(engine::Textures::IsValid(dialogTex));
    ViewManager::SwitchView(ViewIndex::ArcadeView);
    Settle();
    EXPECT_FALSE(engine::Textures::IsValid(viewTex));
    EXPECT_TRUE(engine::Textures::IsValid(engine::Textures::kWhite));
    ASSERT_NE(layers.cover, nullptr);
    EXPECT_FALSE(layers.cover->gameObject()->activeSelf());  // the cover waits to be faded in
}

TEST_F(ScreenTest, EveryDailyGiftRequestMakesANewPopupWithItsCallbacks) {
    engine::Templates::Register(ViewManager::kPopupDailyGift, [](engine::Transform* parent) {
        auto* go = engine::GameObject::CreateUI("PopupDailyGift", parent);
        go->AddComponent<PopupDailyGift>();
        // The template comes inactive, so an active popup below proves that ShowPopupDailyGift
        // switched it on.
        go->SetActive(false);
        return go;
    });
    ViewManager* vm = MakeViewManager();
    int claims = 0;
    bool closedWith = true;
    vm->ShowPopupDailyGift([&] { ++claims; }, [&](bool v) { closedWith = v; });
    vm->ShowPopupDailyGift(nullptr, nullptr);
    std::vector<PopupDailyGift*> popups;
    for (auto* t : vm->transform()->children())
        if (auto* p = t->gameObject()->GetComponent<PopupDailyGift>()) popups.push_back(p);
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_TRUE(popups[0]->gameObject()->activeSelf());
    popups[0]->claimCallback();
    popups[0]->onClose(false);
    EXPECT_EQ(claims, 1);
    EXPECT_FALSE(closedWith);
    // A null callback leaves the field empty; the second popup does not take over the one given to
    // the first.
    EXPECT_FALSE(popups[1]->claimCallback);
}

TEST(LocalizeMono, FormatsTheTextForItsLabel) {
    struct Case {
        const char* text;
        TypeText type;
        bool newLine;
        const char* shown;
    };
    // The "\\n" in these texts is a backslash followed by n, and it becomes a line break only with
    // newLine set. Abc raises the first letter of the whole text, so "line two" stays as it is,
    // while AbcAbc goes word by word and also lowers the rest: CHEST becomes Chest. Upper-casing
    // covers accented letters too.
    const Case cases[] = {
        {"Open CHEST", TypeText::abc, false, "open chest"},
        {"open chest", TypeText::ABC, false, "OPEN CHEST"},
        {"open chest", TypeText::Abc, false, "Open chest"},
        {"open CHEST now", TypeText::AbcAbc, false, "Open Chest Now"},
        {"line one\\nline two", TypeText::Abc, true, "Line one\nline two"},
        {"line one\\nline two", TypeText::Abc, false, "Line one\\nline two"},
        {"đánh giá", TypeText::ABC, false, "ĐÁNH GIÁ"},
    };
    for (const auto& c : cases) EXPECT_EQ(LocalizeMono::Format(c.text, c.type, c.newLine), c.shown) << c.text;
}

TEST_F(ScreenTest, ViewLabelsFollowTheLanguage) {
    engine::Localization::SetTextSource([](std::string_view lang) -> std::optional<std::string> {
        if (lang == "English") return std::string(R"({"Menu.Play":"play"})");
        if (lang == "Japan") return std::string(R"({"Menu.Play":"プレイ"})");
        return std::nullopt;
    });
    engine::Localization::SetLanguage("English");
    ViewManager* vm = MakeViewManager();
    Settle();
    auto* label = engine::GameObject::CreateUI("Label", Shown(vm)->transform())->AddComponent<engine::Text>();
    // The label joins after the view has been set up, so it gets its text from the switch below,
    // which sets the same view up again.
    Shown(vm)->localizeMonos.push_back({label, "Menu.Play", TypeText::ABC, false});
    ViewManager::SwitchView(ViewIndex::MenuView);
    Settle();
    EXPECT_EQ(label->text, "PLAY");
    engine::Localization::SetLanguage("Japan");
    // No frame is stepped here: SetLanguage updates the label of the shown view before it returns.
    EXPECT_EQ(label->text, "プレイ");
    ViewManager::SwitchView(ViewIndex::ArcadeView);  // walked out: no longer follows
    Settle();
    engine::Localization::SetLanguage("English");
    EXPECT_EQ(label->text, "プレイ");
    // Localization is static, so without this reset the text source and the language would carry
    // over into later tests.
    engine::Localization::Reset();
}

TEST_F(ScreenTest, FadeCoverFadesInAndOut) {
    auto* go = engine::GameObject::CreateUI("Cover", canvas->transform());
    auto* group = go->AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    auto* cover = go->AddComponent<LoadUIView>();
    go->SetActive(false);
    bool in = false;
    // The cover is inactive at this point, and StartoadView switches it on itself. The callback
    // has come by frame 19, when alpha is at 1.
    cover->StartoadView([&] { in = true; });
    EXPECT_TRUE(go->activeSelf());
    Step(19);
    EXPECT_TRUE(in);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    cover->EndLoadView(nullptr);  // no callback: the cover still goes
    // The fade-out ends between 10 and 20 frames after the call: the cover must still be active
    // after the first ten and inactive after the next ten.
    Step(10);
    EXPECT_TRUE(go->activeSelf());
    Step(10);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
}

}  // namespace
}  // namespace kf::test
