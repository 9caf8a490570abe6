/*
 * Checks which chapters the story map opens on each difficulty and what choosing one does.
 * Progress written to DataManager before Map() decides the open items, and the static MapSelected
 * and LevelSelected carry the choice on to the level map. Most steps call the view directly, then
 * step the engine so that dialogs and view switches settle before anything is read.
 */
#include "menus/select_map_view.hpp"

#include <gtest/gtest.h>

#include "engine/localization/localization.hpp"
#include "engine/ui/ui.hpp"
#include "foundation/message_dialog.hpp"
#include "foundation/message_with_option_dialog.hpp"
#include "menus/map_scroll_item.hpp"
#include "story_scene.hpp"

namespace kf::test {
namespace {

class SelectMapViewTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        MakeLayers();
    }
    SelectMapView* Map() { return Open<SelectMapView>(ViewIndex::SelectMapView); }
    static std::vector<int> OpenChapters(const SelectMapView& v) {
        std::vector<int> open;
        for (const auto& ref : v.mapScrollItems)
            if (!ref->isLocked()) open.push_back(ref->mapId);
        return open;
    }
    static std::string Progress(const SelectMapView& v, int i) { return v.mapScrollItems[i]->txtProgress->text; }
    // Handles both message dialogs, so a test need not know which one a refusal uses. The result
    // is empty when no dialog is up, when it is not shown, when it is of another kind or when it
    // has no text label.
    static std::string MessageShown() {
        BaseDialog* d = DialogManager::CurrentDialog();
        if (!d || !d->isShow) return "";
        if (auto* m = dynamic_cast<MessageDialog*>(d)) return m->msg ? m->msg->text : "";
        if (auto* m = dynamic_cast<MessageWithOptionDialog*>(d)) return m->msg ? m->msg->text : "";
        return "";
    }
};

TEST_F(SelectMapViewTest, AFreshProfileHasOnlyTheFirstChapterOpenAndHardLocked) {
    SelectMapView* v = Map();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->mapScrollItems.size(), 11u);
    EXPECT_EQ(OpenChapters(*v), std::vector<int>{0});
    EXPECT_EQ(Progress(*v, 0), "1/15") << "its first level is opened by the visit";
    EXPECT_TRUE(v->isLockedHard);
    EXPECT_EQ(v->imgButtonHard->sprite().texture, v->spriteButtonLock_Hard.texture);
    EXPECT_EQ(SelectMapView::MapSelected, 0);
    v->OnSelectDif(1);
    Step(20);
    EXPECT_EQ(GameManager::I().dif(), 0) << "easy stays selected";
    EXPECT_EQ(MessageShown(), engine::Localization::Get("Other.NotificationSelectMode"));
}

TEST_F(SelectMapViewTest, WithChapterThreeReachedHardOpensTheChaptersLeftBehind) {
    auto& d = DataManager::I();
    d.SetMapCurrent(3);
    d.SetLevelCurrent(5);
    // Hard runs one chapter behind easy: with chapter 3 reached it may go up to 3 - 1 = 2, so the
    // stored 7 is cut to 2 as the view opens.
    d.SetMapHardCurrent(7);  // a stale hard chapter is set back by the visit
    SelectMapView* v = Map();
    EXPECT_EQ(OpenChapters(*v), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(SelectMapView::MapSelected, 3);
    EXPECT_EQ(SelectMapView::LevelSelected, 5);
    EXPECT_EQ(d.MapHardCurrent(), 2);
    v->OnSelectDif(1);
    EXPECT_EQ(GameManager::I().dif(), 1);
    EXPECT_EQ(OpenChapters(*v), (std::vector<int>{0, 1, 2}));
    // Each open hard chapter has its first level unlocked, which is why its progress reads 1/15
    // before anything was played.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(d.OnGetUnlockLevel(0, 1, i), 1) << i;
    EXPECT_EQ(Progress(*v, 2), "1/15");
    EXPECT_EQ(SelectMapView::MapSelected, 2) << "switching moves the selection to the furthest hard chapter";
    v->OnSelectDif(0);
    EXPECT_EQ(SelectMapView::MapSelected, 3);
}

TEST_F(SelectMapViewTest, ReEnteringOnTheSameDifficultyKeepsAnOpenSelection) {
    DataManager::I().SetMapCurrent(3);
    Map();
    // Chapter 1 is open but is not the furthest one, 3, so a visit that reset the selection would
    // show up as 3.
    SelectMapView::MapSelected = 1;
    Open<View>(ViewIndex::EmptyView);
    Map();
    EXPECT_EQ(SelectMapView::MapSelected, 1);
}

TEST_F(SelectMapViewTest, AClosedChapterExplainsItselfAndOkScrollsBack) {
    struct Case {
        int dif;
        const char* key;
    } cases[] = {{0, "Other.NotificationSelectMap"}, {1, "Other.NotificationSelectMode"}};
    DataManager::I().SetMapCurrent(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dif);
        SelectMapView* v = Map();
        v->OnSelectDif(c.dif);
        Step(30);
        // With chapter 2 reached, item 5 is closed on easy and on hard alike; only the text of the
        // refusal depends on the difficulty.
        v->SelectMap(v->mapScrollItems[5].Get());
        Step(20);
        EXPECT_EQ(MessageShown(), engine::Localization::Get(c.key));
        EXPECT_EQ(ViewManager::I().currentViewIndex, ViewIndex::SelectMapView);
        // Moves the list away from the selected chapter first. Without this the list might already
        // stand on MapSelected, and the check after OK would prove nothing.
        v->magnetic->ScrollToIndex(6, false);
        Step(3);
        ASSERT_TRUE(engine::UI::Click("DialogManager/MessageWithOptionDialog/Content/BtnOption"));
        Step(60);
        EXPECT_EQ(v->magnetic->selectedIndex(), SelectMapView::MapSelected);
    }
}

TEST_F(SelectMapViewTest, AnOpenChapterLeadsToItsLevelMap) {
    DataManager::I().SetMapCurrent(1);
    SelectMapView* v = Map();
    v->SelectMap(v->mapScrollItems[1].Get());
    Step(40);
    EXPECT_EQ(SelectMapView::MapSelected, 1);
    EXPECT_EQ(ViewManager::I().currentViewIndex, ViewIndex::SelectLevelView);
}

TEST_F(SelectMapViewTest, BackKeyClosesTheDialogOnlyThenLeavesForTheHub) {
    DataManager::I().SetMapCurrent(1);
    SelectMapView* v = Map();
    // Item 4 is closed, so this brings up a message and not the level map. The first back press is
    // spent on that dialog and the second one leaves the view.
    v->SelectMap(v->mapScrollItems[4].Get());
    Step(20);
    ASSERT_TRUE(ViewManager::I().OnDeviceBack());
    Step(30);
    EXPECT_EQ(ViewManager::I().currentViewIndex, ViewIndex::SelectMapView);
    ASSERT_TRUE(ViewManager::I().OnDeviceBack());
    Step(40);
    EXPECT_EQ(ViewManager::I().currentViewIndex, ViewIndex::MenuView);
}

}  // namespace
}  // namespace kf::test
