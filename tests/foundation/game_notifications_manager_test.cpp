/*
 * Drives the notification manager against a fake platform scheduler and a fake device clock, so
 * expected fire times can be compared exactly. A reminder enters through SendNotification or a
 * reward timer's reset and, depending on the mode, goes to the platform at once or waits in
 * PendingNotifications until OnBackgrounding. The tests then compare the manager's queue with what
 * fake_ holds after focus changes, clock advances and a change of the player's setting. Kept
 * reminders also pass through a file in the test's own folder, which one test damages in several
 * ways. Initialize has to precede the sending calls, and ReadyNotifications() supplies a manager
 * past that point.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/base/log.hpp"
#include "engine/localization/localization.hpp"
#include "progress_fixture.hpp"
#include "support/engine_test.hpp"

namespace kf {
namespace {

using engine::DateTime;
using engine::DeviceClock;
using GNM = GameNotificationsManager;

class GameNotificationsTest : public test::ProgressTest {};

// A plain TEST under a different suite name, because googletest does not allow TEST and TEST_F to
// share one suite.
TEST(GameNotificationsManager, TextHashesArePinnedAndIdsStayClearOfTheFixedRanges) {
    // FNV-1a: the same numbers on every run and build, so a reminder replaces its own earlier copy.
    EXPECT_EQ(GNM::StableHash(""), -2128831035);
    // The 32-bit hash is 0xE40C292C, or 3826002220 unsigned; read as a signed int it is 3826002220
    // - 4294967296 = -468965076.
    EXPECT_EQ(GNM::StableHash("a"), -468965076);
    EXPECT_EQ(LifeSystemTask::NotificationId(), -397991634);
    // An id made from text may be negative or at least kFixedIdLimit. Anything from 0 up to the
    // limit belongs to the fixed ids, and a hash landing there could replace one of those
    // reminders.
    for (const char* text : {"", "a", "Kestrafel", LifeSystemTask::kFullLivesBody}) {
        int id = GNM::IdForText(text);
        EXPECT_FALSE(id >= 0 && id < GNM::kFixedIdLimit) << text;
    }
    // A set drops duplicates, so a size of four proves that the four ids differ.
    std::set<int> reward = {GNM::kEpicChestReminderId, GNM::kCommonChestReminderId, GNM::kFreeCoinReminderId,
                            GNM::kFreeGemReminderId};
    EXPECT_EQ(reward.size(), 4u);
    // The daily series uses the day number as its id, so reward ids must lie above the last day or
    // the two would overwrite each other.
    for (int id : reward) EXPECT_GT(id, GNM::kDailySeriesDays);
}

TEST_F(GameNotificationsTest, TheDailySeriesIsLaidOutThreeSecondsAfterEveryStart) {
    auto* go = engine::GameObject::Create("Notifications");
    go->AddComponent<GNM>();
    // These 60 steps still fall inside the start delay, so nothing may be set up yet; the 150
    // steps further down carry the manager past it.
    test::Step(60);
    EXPECT_FALSE(GNM::Initialized());
    EXPECT_TRUE(fake_->Scheduled().empty());
    test::Step(150);
    ASSERT_TRUE(GNM::Initialized());
    auto channels = fake_->Channels();
    ASSERT_EQ(channels.size(), 3u);
    EXPECT_EQ(channels[0].id, "game_channel0");
    EXPECT_EQ(channels[1].id, "news_channel2");
    EXPECT_EQ(channels[2].id, "reminder_channel1");

    std::set<std::string> texts;
    // The body may be any of the nine localized texts, so the test collects them all and asks only
    // for membership instead of fixing one choice per day.
    for (int i = 0; i < 9; ++i) texts.insert(*engine::Localization::Find("English", "Notify.Miss" + std::to_string(i)));
    // Read after the steps, yet compared for equality with the fire times. This works only while
    // stepping frames leaves the fake device clock where it is.
    DateTime start = DeviceClock::Now();
    for (int day = 1; day <= 14; ++day) {
        const auto* n = Waiting(day);
        ASSERT_NE(n, nullptr) << day;
        EXPECT_EQ(n->title, "Kestrafel");
        EXPECT_TRUE(texts.count(n->body)) << n->body;
        EXPECT_EQ(n->fireTime, start.AddDays(day));
        EXPECT_EQ(n->channel, "game_channel0");  // sent with no channel name
        EXPECT_EQ(n->smallIcon, "notify_icon_small");
        EXPECT_EQ(n->largeIcon, "notify_large_icon");
        EXPECT_FALSE(n->badge);
    }
    // Fourteen in total means that nothing was scheduled beyond ids 1 to 14.
    EXPECT_EQ(fake_->Scheduled().size(), 14u);

    // The next start lays the series out again from that start, replacing the old one.
    Restart(3600, false);
    engine::GameObject::Create("Notifications")->AddComponent<GNM>();
    test::Step(200);
    // The second start uses ids 1 to 14 again, so the count stays at 14 instead of growing to 28.
    // The fire time of day 1 then shows that the entry was really renewed and not just left in
    // place.
    EXPECT_EQ(fake_->Scheduled().size(), 14u);
    EXPECT_EQ(Waiting(1)->fireTime, DeviceClock::Now().AddDays(1));
}

TEST_F(GameNotificationsTest, SwitchingOffCancelsEverythingAndSendsNothingNew) {
    auto& m = ReadyNotifications();
    // No frame is stepped before the count is taken, so the routine has to lay out the whole
    // series within StartRoutine.
    m.StartRoutine(m.IMissYouNotification());
    StartClock();
    CurrentUser::main()->_CommonChestSchedule->OnResetTimer();
    // Fourteen daily reminders plus the one for the common chest.
    ASSERT_EQ(fake_->Scheduled().size(), 15u);

    // One call has three effects, each checked below: the setting is stored in DataManager, the
    // platform's reminders are cancelled, and the manager's own list is emptied.
    m.SetEnableNotification(false);
    EXPECT_FALSE(DataManager::I().isNotification());
    EXPECT_TRUE(fake_->Scheduled().empty());
    EXPECT_TRUE(m.PendingNotifications.empty());

    // While off, a reset starts its countdown without a reminder, and switching on brings none back.
    auto coins = CurrentUser::main()->_freeCoinSchedule;
    // Clearing the expiry first leaves no running countdown, so the IsCountDown check afterwards
    // proves that this reset took effect and the empty schedule is not just the result of a reset
    // that did nothing.
    coins->ExpiredTime.reset();
    coins->OnResetTimer();
    EXPECT_TRUE(coins->IsCountDown());
    m.SendNotification(3, "t", "b", DeviceClock::Now().AddHours(1), std::nullopt, true, "", "", "");
    EXPECT_TRUE(fake_->Scheduled().empty());
    m.SetEnableNotification(true);
    EXPECT_TRUE(fake_->Scheduled().empty());
    // The series returns only when its routine runs again; changing the setting does not lay it
    // out.
    m.StartRoutine(m.IMissYouNotification());
    EXPECT_EQ(fake_->Scheduled().size(), 14u);
}

TEST_F(GameNotificationsTest, TheSeriesNeverReplacesAWaitingRewardReminder) {
    auto& m = ReadyNotifications();
    StartClock();
    auto u = CurrentUser::main();
    // With no expiry left over, the resets below start these countdowns anew from the current
    // time.
    u->_EpicChestSchedule->ExpiredTime.reset();
    u->_freeCoinSchedule->ExpiredTime.reset();
    u->_freeGemSchedule->ExpiredTime.reset();
    u->_CommonChestSchedule->OnResetTimer();
    u->_EpicChestSchedule->OnResetTimer();
    u->_freeCoinSchedule->OnResetTimer();
    u->_freeGemSchedule->OnResetTimer();
    m.StartRoutine(m.IMissYouNotification());
    // 14 daily reminders + 4 reward reminders = 18. If a series id matched a reward id, one would
    // replace the other and the count would drop.
    EXPECT_EQ(fake_->Scheduled().size(), 18u);
    struct Case {
        int id;
        const char* title;
        const char* body;
        double hours;
    };
    // The last column is the wait in hours between the reset and the reminder: 3 for the common
    // chest, 72 for the epic chest and 6 for each free currency.
    const Case cases[] = {
        {GNM::kCommonChestReminderId, "Common Chest FREE!",
         "Brave hero, you've got 1 hour to collect Comoon Chest FREE. Come on!", 3},
        {GNM::kEpicChestReminderId, "Epic Chest FREE!",
         "Brave hero, you've got 1 hour to collect Epic Chest FREE. Come on!", 72},
        {GNM::kFreeCoinReminderId, "Free coins is ready!", "Come back and get FREE coins!", 6},
        {GNM::kFreeGemReminderId, "Free gems is ready!", "Come back and get FREE gems!", 6},
    };
    for (const auto& c : cases) {
        const auto* n = Waiting(c.id);
        ASSERT_NE(n, nullptr) << c.title;
        EXPECT_EQ(n->title, c.title);
        EXPECT_EQ(n->body, c.body);
        // Timed by the device clock from the reset.
        EXPECT_EQ(n->fireTime, DeviceClock::Now().AddHours(c.hours)) << c.title;
    }
}

TEST_F(GameNotificationsTest, CallsBeforeInitialisationAreRefusedWithALogLine) {
    // No frame is stepped after the component is added, so its own delayed start has not yet
    // initialised it.
    auto* m = engine::GameObject::Create("Notifications")->AddComponent<GNM>();
    engine::log::Capture cap;
    m->CancelNotification(3);
    EXPECT_FALSE(m->CreateNotification());
    EXPECT_EQ(m->ScheduleNotification({}), nullptr);
    // One line for each of the three refused calls above. Each refusal also has its own harmless
    // result: nothing, an empty value or a null pointer.
    EXPECT_EQ(cap.Count("Must call Initialize() first."), 3);
    EXPECT_TRUE(m->Initialize(GNM::DefaultChannels()));
    // A second Initialize is refused and logged, so the first set of channels stays in force.
    EXPECT_FALSE(m->Initialize(GNM::DefaultChannels()));
    EXPECT_TRUE(cap.Contains("NotificationsManager already initialized."));
}

TEST_F(GameNotificationsTest, QueuedRemindersGoOutWithBadgesInTheBackgroundAndComeBackAfterClearing) {
    auto& m = ReadyNotifications();
    m.mode = OperatingMode::QueueClearAndReschedule;
    DateTime now = DeviceClock::Now();
    m.SendNotification(50, "soon", "b", now.AddSeconds(1), std::nullopt, true, "", "", "");
    m.SendNotification(51, "later", "b", now.AddHours(2), std::nullopt, true, "", "", "");
    // Sent out of time order on purpose: 51 is due in two hours and 52 in one. The sixth argument
    // is the reschedule mark, which is false for 52 alone.
    m.SendNotification(52, "first", "b", now.AddHours(1), std::nullopt, false, "", "", "");
    EXPECT_TRUE(fake_->Scheduled().empty());  // queued while in the foreground

    m.OnBackgrounding();
    auto out = fake_->Scheduled();
    ASSERT_EQ(out.size(), 2u);  // the one due within two seconds is dropped
    // Sorted by delivery time before the badges are given out, so 52 comes first with badge 1 and
    // 51 follows with badge 2, although 51 was sent earlier.
    EXPECT_EQ(out[0].id, 52);
    EXPECT_EQ(out[0].badge, 1);
    EXPECT_EQ(out[1].id, 51);
    EXPECT_EQ(out[1].badge, 2);
    // The badge numbers go out with the scheduled reminders but do not stay on the queue's own
    // entries.
    for (const auto& p : m.PendingNotifications) EXPECT_FALSE(p.notification.badgeNumber);

    // Back in the foreground everything is cleared and only the reminder marked for it returns.
    static_cast<engine::Component&>(m).OnApplicationFocus(true);
    out = fake_->Scheduled();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].id, 51);
    // The manager's list has to agree with the platform: 52 was not marked for rescheduling, so it
    // is gone from both.
    ASSERT_EQ(m.PendingNotifications.size(), 1u);
    EXPECT_TRUE(m.PendingNotifications[0].Reschedule);
}

TEST_F(GameNotificationsTest, DeliveriesInTheForegroundAndPassedQueuedRemindersAreReported) {
    auto& m = ReadyNotifications();
    std::vector<int> delivered, expired;
    m.LocalNotificationDelivered.push_back(
        [&](const PendingNotification& p) { delivered.push_back(*p.notification.id); });
    m.LocalNotificationExpired.push_back([&](const PendingNotification& p) { expired.push_back(*p.notification.id); });
    const DateTime now = DeviceClock::Now();
    m.SendNotification(40, "t", "b", now.AddMinutes(5), std::nullopt, true, "", "", "");
    m.SendNotification(41, "t", "b", now.AddMinutes(5), std::nullopt, true, "", "", "");
    ASSERT_TRUE(fake_->Deliver(40));
    EXPECT_EQ(delivered, std::vector<int>{40});
    m.OnBackgrounding();
    // Deliver returning true shows that the platform did hold 41, so the unchanged list below
    // comes from the background rule and not from an unknown id.
    ASSERT_TRUE(fake_->Deliver(41));  // told while in the background: ignored
    EXPECT_EQ(delivered, std::vector<int>{40});

    // The flag is set directly instead of through a focus event, so none of the clearing and
    // rescheduling tied to a focus change runs here.
    m.inForeground = true;
    m.mode = OperatingMode::Queue;
    m.SendNotification(42, "t", "b", now.AddSeconds(30), std::nullopt, true, "", "", "");
    test::Step(1);
    EXPECT_TRUE(expired.empty());
    // Reminder 42 is due after 30 seconds, so 31 takes the clock just past it. Moving the clock
    // reports nothing by itself; the next frame step finds the passed reminder.
    DeviceClock::AdvanceFake(31);
    test::Step(1);
    EXPECT_EQ(expired, std::vector<int>{42});
    EXPECT_EQ(Waiting(42), nullptr);  // queued, never handed over
}

TEST_F(GameNotificationsTest, BrokenKeptFilesAreKeptAsideAndGoodOnesComeBack) {
    namespace fs = std::filesystem;
    const fs::path kept = dir_ / GNM::DefaultFilename;
    GameNotification good;
    good.id = 51;
    good.title = "later";
    good.deliveryTime = DeviceClock::Now().AddHours(2);
    good.scheduled = true;
    struct Case {
        const char* what;
        std::string text;  // empty with folder: a folder in its place
        bool folder;
        bool keptAside;
        size_t back;  // reminders scheduled again
    };
    // An unreadable file is moved aside, while well-formed JSON with unusable values is not. Both
    // times in the huge numbers row exceed the signed 64-bit range, so neither entry may be
    // scheduled. The oversize row is one byte over the limit, and the cut short row ends in the
    // middle of the JSON.
    const Case cases[] = {
        {"missing", "", false, false, 0},
        {"0 bytes", "", false, true, 0},
        {"cut short", GNM::FormatKept({good}).substr(0, 20), false, true, 0},
        {"a folder", "", true, false, 0},
        {"oversize", std::string(GNM::kMaxKeptBytes + 1, ' '), false, true, 0},
        {"huge numbers", R"([{"id":51,"time":6.4e21,"scheduled":true},{"id":52,"time":18446744073709551615}])", false,
         false, 0},
        {"good", GNM::FormatKept({good}), false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts from nothing: the scene, the manager's static state, the folder and the
        // fake scheduler are all cleared, or a reminder from the previous row could be counted in
        // this one.
        engine::Engine::I().Reset();
        GNM::ResetState();
        for (const auto& e : fs::directory_iterator(dir_)) fs::remove_all(e.path());
        // The folder gets an entry of its own, so it is not empty and a plain filesystem remove
        // cannot delete it. The write at the end of the row must still succeed.
        if (c.folder)
            fs::create_directories(kept / "x");
        else if (std::string(c.what) != "missing")
            std::ofstream(kept, std::ios::binary) << c.text;
        fake_->CancelAll();
        auto& m = ReadyNotifications();  // reads the kept file as it comes to the foreground
        m.mode = OperatingMode::QueueClearAndReschedule;
        static_cast<engine::Component&>(m).OnApplicationFocus(true);
        EXPECT_EQ(fake_->Scheduled().size(), c.back);
        bool aside = false;
        // Finding the prefix at position 0 is a starts-with test; whatever follows ".corrupt-" in
        // the name is left open.
        for (const auto& e : fs::directory_iterator(dir_))
            aside |= e.path().filename().string().rfind(std::string(GNM::DefaultFilename) + ".corrupt-", 0) == 0;
        EXPECT_EQ(aside, c.keptAside);
        // Going to the background writes a good file again.
        m.SendNotification(60, "t", "b", DeviceClock::Now().AddHours(3), std::nullopt, true, "", "", "");
        m.OnBackgrounding();
        std::ifstream in(kept, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Checked for every row, so no kind of damage may stop later reminders from being kept.
        EXPECT_NE(text.find("\"id\":60"), std::string::npos) << text;
    }
}

TEST(GameNotificationsManager, KeptNotificationsReadBackAndDamagedTextsAreSkipped) {
    GameNotification n;
    n.id = 7;
    n.title = "t";
    n.body = "b";
    n.group = "game_channel0";
    n.deliveryTime = DateTime{638'000'000'000'000'000LL};
    n.scheduled = true;
    // A notification with nothing set must come back equal, so unset members have to stay unset
    // and not turn into zeros or empty values.
    GameNotification bare;
    auto back = GNM::ParseKept(GNM::FormatKept({n, bare}));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0], n);
    EXPECT_EQ(back[1], bare);
    // Damaged text may yield no entries or entries without usable members; the loop accepts both.
    // What it rules out is an invented id or time: 99999999999 does not fit a 32-bit int and must
    // not come back cut down to one.
    for (const char* bad :
         {"", "nonsense", "{}", "[1,2]", "[{\"id\":\"x\",\"time\":true}]", "[{\"id\":99999999999}]"}) {
        auto r = GNM::ParseKept(bad);
        for (const auto& k : r) {
            EXPECT_FALSE(k.id);
            EXPECT_FALSE(k.deliveryTime);
        }
    }
}

}  // namespace
}  // namespace kf
