/*
 * Runs the settings dialog on the menu layers and checks its switches, the language list, the
 * social link and the balance labels. Tests act by clicking a UI path, pressing a button or
 * calling the dialog, then compare the dialog with what lies behind it: the stored prefs, the
 * audio, the scheduled reminders and the current language. The language is shared by the whole
 * program, so a choice made in the popup must reach the dialog and the menu beneath it.
 */
#include "menus/setting_view.hpp"

#include <gtest/gtest.h>

#include "engine/platform/platform.hpp"
#include "engine/prefs/prefs.hpp"
#include "foundation/game_notifications_manager.hpp"
#include "menus/language_flags.hpp"
#include "menus/popup_language.hpp"
#include "menus_fixture.hpp"

namespace kf::test {
namespace {

constexpr const char* kDialog = "DialogManager/SettingView/Content/";

class SettingViewTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        MakeLayers();
        // Collects addresses instead of opening them, so tests can see what would have been
        // opened. The lambda holds this, and TearDown therefore clears the opener before the
        // fixture goes away.
        engine::Platform::SetURLOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        engine::Platform::SetURLOpener({});
        MenusTest::TearDown();
    }
    // Gives null when the dialog now on top is not the settings, so callers assert on it. It can
    // be called again after a Hide to see what a new opening shows.
    SettingView* Open() {
        DialogManager::Show(DialogIndex::SettingView);
        Step(2);
        return dynamic_cast<SettingView*>(DialogManager::CurrentDialog());
    }
    // A switch shows its state by its picture alone, so on is recognised by comparing the button's
    // texture with that of sprOn.
    static bool ShowsOn(const engine::Ref<engine::Button>& b, const SettingView& v) {
        return b->gameObject()->GetComponent<engine::Image>()->sprite().texture == v.sprOn.texture;
    }
    // Null as long as the dialog manager holds no language popup.
    PopupLanguage* List() {
        auto* go = DialogManager::I()._popupLanguage.Get();
        return go ? go->GetComponent<PopupLanguage>() : nullptr;
    }
    std::vector<std::string> opened;
};

TEST_F(SettingViewTest, TurningSoundOffIsSilentAndTurningItOnClicks) {
    SettingView* v = Open();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(ShowsOn(v->btnSound, *v));  // absent means on
    // Clears whatever is already sounding, so that a click heard later can only come from the
    // presses below.
    StopSounds();
    ASSERT_TRUE(engine::UI::Click(std::string(kDialog) + "RowSound/BtnSound"));
    EXPECT_FALSE(DataManager::I().isSoundOn());
    // The default of -1 tells a stored 0 apart from a key that was not written at all.
    EXPECT_EQ(engine::Prefs::GetInt("SoundOn", -1), 0);
    // The press obeys the new setting: switching off takes effect before the click would sound,
    // while switching on takes effect in time for it to be heard.
    EXPECT_FALSE(Sounding(MenuSoundIndex::CLICK));
    EXPECT_FALSE(ShowsOn(v->btnSound, *v));
    ASSERT_TRUE(engine::UI::Click(std::string(kDialog) + "RowSound/BtnSound"));
    EXPECT_TRUE(DataManager::I().isSoundOn());
    EXPECT_TRUE(Sounding(MenuSoundIndex::CLICK));
    EXPECT_TRUE(ShowsOn(v->btnSound, *v));
}

TEST_F(SettingViewTest, MusicStopsAtOnceAndComesBackWithTheMenuTrack) {
    // Music has to be running before the switch is pressed, or the silence checked afterwards
    // would prove nothing.
    Audio().PlayMusic(MusicIndex::MENU);
    ASSERT_TRUE(Audio().isMusicPlaying());
    SettingView* v = Open();
    ASSERT_NE(v, nullptr);
    v->btnMusic->Press();
    EXPECT_FALSE(DataManager::I().isMusicOn());
    EXPECT_FALSE(Audio().isMusicPlaying());
    v->btnMusic->Press();
    EXPECT_TRUE(DataManager::I().isMusicOn());
    EXPECT_TRUE(Audio().musics[static_cast<size_t>(MusicIndex::MENU)].isPlaying());
    EXPECT_TRUE(ShowsOn(v->btnMusic, *v));
}

TEST_F(SettingViewTest, TurningRemindersOffCancelsEveryPendingOneAndTurningThemOnRestoresNone) {
    GameNotificationsManager& reminders = ReadyNotifications();
    // Three hours ahead, so both reminders are still pending when the switch is pressed.
    const auto at = engine::DeviceClock::Now().AddHours(3);
    reminders.SendNotification(GameNotificationsManager::kEpicChestReminderId, "Epic", "Open it", at, std::nullopt,
                               false, "", "", "");
    // A second reminder with an unrelated id shows that the switch cancels everything and not just
    // the chest reminder.
    reminders.SendNotification(7, "Come back", "We miss you", at, std::nullopt, false, "", "", "");
    ASSERT_FALSE(fake_->Scheduled().empty());
    SettingView* v = Open();
    ASSERT_NE(v, nullptr);
    v->btnNotification->Press();
    EXPECT_FALSE(DataManager::I().isNotification());
    EXPECT_TRUE(fake_->Scheduled().empty());
    v->btnNotification->Press();
    EXPECT_TRUE(DataManager::I().isNotification());
    EXPECT_TRUE(fake_->Scheduled().empty());
    EXPECT_TRUE(ShowsOn(v->btnNotification, *v));
}

TEST_F(SettingViewTest, ChoosingJapaneseStoresItsNumberAndEveryShownTextChanges) {
    // The menu under the settings re-localizes as well.
    ViewManager::SwitchView(ViewIndex::MenuView);
    Step(8);
    View* menu = ViewManager::I().currentView.Get();
    ASSERT_NE(menu, nullptr);
    ASSERT_FALSE(menu->localizeMonos.empty());
    SettingView* v = Open();
    ASSERT_NE(v, nullptr);
    // Collects the labels of the dialog and of the menu beneath it. Entry i of before belongs to
    // entry i of shown, so neither list may be reordered before the comparison at the end.
    std::vector<LocalizeMono> shown = v->localizeMonos;
    shown.insert(shown.end(), menu->localizeMonos.begin(), menu->localizeMonos.end());
    std::vector<std::string> before;
    for (const auto& l : shown) before.push_back(l.textsLocalize->text);
    const std::string caption = v->txtLanguage->text;

    ASSERT_TRUE(engine::UI::Click(std::string(kDialog) + "BtnLanguage"));
    PopupLanguage* list = List();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isShow);
    ASSERT_TRUE(engine::UI::Click("DialogManager/PopupLanguage/Content/Lang2"));

    // The list row and the stored number differ: row 2 is saved as 22, and that number stands for
    // the Japan table.
    EXPECT_EQ(engine::Prefs::GetInt("language", 0), 22);
    EXPECT_EQ(engine::Localization::currentLanguage(), "Japan");
    EXPECT_FALSE(list->isShow);
    EXPECT_FALSE(list->gameObject()->activeSelf());
    EXPECT_EQ(DialogManager::CurrentDialog(), v);
    for (size_t i = 0; i < shown.size(); ++i) {
        const auto& l = shown[i];
        // This needs every key to read differently in the two languages; a text that is the same
        // in both would fail here even if it had been refreshed.
        EXPECT_NE(l.textsLocalize->text, before[i]) << l.key;
        // The table's raw text is not what the label shows. It passes through the same Format call
        // with the label's own text type and line-break setting, so the two can be compared
        // exactly.
        EXPECT_EQ(l.textsLocalize->text,
                  LocalizeMono::Format(*engine::Localization::Find("Japan", l.key), l.typeText, l.isNewLine))
            << l.key;
    }
    EXPECT_NE(v->txtLanguage->text, caption);
    EXPECT_EQ(v->txtCountryCurrent->text, "日本語");

    // Reopened, the settings show the Japanese flag and name.
    DialogManager::Hide();
    Step(2);
    v = Open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->txtCountryCurrent->text, "日本語");
    // Row 2 of the flags, which is the list row and not the stored number 22.
    EXPECT_EQ(v->imgCountryCurrent->sprite().texture, LanguageFlags::FlagOfRow(2).texture);
    EXPECT_EQ(v->txtLanguage->text, *engine::Localization::Find("Japan", "Setting.Language"));
}

TEST_F(SettingViewTest, TheBackKeyClosesOnlyTheLanguageList) {
    SettingView* v = Open();
    ASSERT_NE(v, nullptr);
    v->OnShowTableLang();
    ASSERT_TRUE(List()->isShow);
    // The list lies above the settings and takes the first back press, leaving the language as it
    // was. Only the second press reaches the settings dialog itself.
    engine::EventSystem::FeedBack();
    Step(2);
    EXPECT_FALSE(List()->isShow);
    EXPECT_TRUE(v->isShow);
    EXPECT_EQ(DialogManager::CurrentDialog(), v);
    EXPECT_EQ(v->txtCountryCurrent->text, "English");
    EXPECT_EQ(engine::Localization::currentLanguage(), "English");
    engine::EventSystem::FeedBack();
    Step(2);
    EXPECT_FALSE(v->isShow);
}

TEST_F(SettingViewTest, LanguageRowsMapToTheirNumbersAndAnythingElseReadsEnglish) {
    struct Case {
        int row;
        int number;
        const char* table;
    } cases[] = {{0, 10, "English"}, {1, 39, "VietNam"}, {2, 22, "Japan"},   {3, 28, "BDN"},
                 {4, 34, "TBN"},     {5, 10, "English"}, {-1, 10, "English"}};
    SettingView* v = Open();
    ASSERT_NE(v, nullptr);
    for (const Case& c : cases) {
        // Calling the dialog directly allows rows that the list does not offer. Rows 5 and -1 lie
        // outside the table and end up as row 0: number 10, English.
        v->OnSelectLang(c.row);
        EXPECT_EQ(engine::Prefs::GetInt("language", 0), c.number) << c.row;
        EXPECT_EQ(engine::Localization::currentLanguage(), c.table) << c.row;
    }
    // A stored number outside the table shows and marks English.
    engine::Prefs::SetInt("language", 99);
    DialogManager::Hide();
    Step(2);
    v = Open();
    EXPECT_EQ(v->txtCountryCurrent->text, "English");
    v->OnShowTableLang();
    // Picture 1 marks the chosen row and picture 0 the others, so row 0 must carry the mark and
    // the loop below checks that no other row does.
    EXPECT_EQ(List()->bgSelect[0]->sprite().texture, List()->bgSelectCountry[1].texture);
    for (int row = 1; row < LanguageFlags::kRows; ++row)
        EXPECT_EQ(List()->bgSelect[static_cast<size_t>(row)]->sprite().texture, List()->bgSelectCountry[0].texture);
}

TEST_F(SettingViewTest, WithNoStoredChoiceTheSettingsNameTheLanguageOnScreen) {
    // A first start on a Japanese device: the boot shows Japanese and stores nothing.
    ASSERT_FALSE(engine::Prefs::HasKey("language"));
    // Changes the language on screen while the choice is still absent from the prefs. The dialog
    // must then follow the current language; treating the absent number like an unknown one would
    // name English.
    engine::Localization::SetLanguage("Japan");
    SettingView* v = Open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->txtCountryCurrent->text, "日本語");
    v->OnShowTableLang();
    EXPECT_EQ(List()->bgSelect[2]->sprite().texture, List()->bgSelectCountry[1].texture);
    EXPECT_EQ(List()->bgSelect[0]->sprite().texture, List()->bgSelectCountry[0].texture);
}

TEST_F(SettingViewTest, TheSocialPageOpensOnlyWhenTheBuildNamesASafeAddress) {
    SettingView* v = Open();
    ASSERT_NE(v, nullptr);
    v->urlPage.clear();
    ASSERT_TRUE(engine::UI::Click(std::string(kDialog) + "BtnFB"));
    EXPECT_TRUE(opened.empty());
    // A script address is refused just like an empty one. The final comparison with a one-entry
    // list also shows that neither of the two earlier attempts left anything behind.
    v->urlPage = "javascript:alert(1)";
    v->OnFB();
    EXPECT_TRUE(opened.empty());
    v->urlPage = "https://social.example.com/kestrafel";
    v->OnFB();
    EXPECT_EQ(opened, std::vector<std::string>{"https://social.example.com/kestrafel"});
}

TEST_F(SettingViewTest, BalancesFollowTheWalletWhileShownAndVersionIsShown) {
    DataManager::I().AddGold(250, "cheat");
    SettingView* v = Open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->txtCoin->text, "250");
    EXPECT_EQ(v->txtVersion->text, "v." + engine::Platform::applicationVersion());
    // Added while the dialog is open, and the label is right without a step or a reopening, so it
    // follows the wallet's change at once. The gold above was there before opening and tests the
    // first fill instead.
    DataManager::I().AddDiamond(40, "cheat");
    EXPECT_EQ(v->txtGem->text, "40");
    DialogManager::Hide();
    Step(2);
    // The wallet now holds 255, but a hidden dialog no longer listens, so its label keeps the old
    // 250.
    DataManager::I().AddGold(5, "cheat");
    EXPECT_EQ(v->txtCoin->text, "250");  // no refresh once it has walked out
}

}  // namespace
}  // namespace kf::test
