// Local notifications: the shared schedule rules, the desktop backend's kept file, the fake.
#include "engine/platform/notifications.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/base/log.hpp"
#include "engine/platform/desktop_notifications.hpp"
#include "engine/platform/fake_notifications.hpp"

namespace fs = std::filesystem;
using namespace kf::engine;
using Capture = kf::engine::log::Capture;

namespace {

// Puts every time on one fixed day. The result of From is dereferenced unchecked, so hour and
// minute must form a valid time; minute 60 would not.
DateTime At(int hour, int minute = 0) { return *DateTime::From(2026, 5, 1, hour, minute); }

std::vector<int> Ids(const std::vector<LocalNotification>& list) {
    std::vector<int> out;
    for (const auto& n : list) out.push_back(n.id);
    return out;
}

class NotificationsTest : public ::testing::Test {
protected:
    // Gives each test its own folder and stops the clock at 10:00, so earlier times count as past
    // and later ones as pending.
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "kf_notify_XXXXXX").string();
        // mkdtemp replaces the six X characters inside the string itself, so the buffer must be
        // writable and dir_ is copied from it afterwards.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        file_ = dir_ + "/notifications.json";
        DeviceClock::SetFake(At(10));
    }
    void TearDown() override {
        // The fake clock is global and would otherwise carry on into later tests.
        DeviceClock::ClearFake();
        fs::remove_all(dir_);
    }
    // The order matters: game_channel0 is registered first, and it is the channel the tests expect
    // for a reminder that names none.
    static void AddChannels(Notifications& n) {
        for (const char* id : {"game_channel0", "reminder_channel1"}) {
            NotificationChannel c;
            c.id = id;
            c.name = std::string(id) + " name";
            n.RegisterChannel(c);
        }
    }
    std::string dir_, file_;
};

TEST_F(NotificationsTest, ScheduleKeepsOnePerIdEarliestFirstOnTheDefaultChannel) {
    FakeNotifications n;
    AddChannels(n);
    n.Schedule(3, "Chest", "Your chest is ready", At(12));
    n.Schedule(1, "Lives", "Lives are full", At(11), "reminder_channel1");
    n.Schedule(2, "Gift", "Free gems", At(13));
    // Moves reminder 3 from 12:00 to 14:00. By time the ids are now 1, 2, 3; with the old entry
    // kept, 3 would stand before 2.
    n.Schedule(3, "Chest", "Moved later", At(14));  // same id: replaces
    EXPECT_EQ(Ids(n.Scheduled()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(n.Scheduled()[0].channel, "reminder_channel1");
    EXPECT_EQ(n.Scheduled()[1].channel, "game_channel0");
    EXPECT_EQ(n.Scheduled()[2].body, "Moved later");
    n.Cancel(2);
    // Cancelling an unknown id must leave the others alone.
    n.Cancel(99);
    EXPECT_EQ(Ids(n.Scheduled()), (std::vector<int>{1, 3}));
    n.CancelAll();
    EXPECT_TRUE(n.Scheduled().empty());
}

TEST_F(NotificationsTest, PollDeliversWhatFellDueAndTellsTheGameOnlyInTheForeground) {
    FakeNotifications n;
    AddChannels(n);
    std::vector<int> heard;
    n.SetDeliveredListener([&](const LocalNotification& d) { heard.push_back(d.id); });
    n.Schedule(1, "a", "a", At(10, 30));
    n.Schedule(2, "b", "b", At(11));
    n.Schedule(3, "c", "c", At(12));
    // At 10:00 the earliest reminder is still half an hour away, so this poll has nothing to
    // deliver.
    n.Poll();
    EXPECT_TRUE(n.delivered().empty());
    DeviceClock::SetFake(At(11));  // exactly due counts
    n.Poll();
    EXPECT_EQ(Ids(n.delivered()), (std::vector<int>{1, 2}));
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    EXPECT_EQ(Ids(n.Displayed()), (std::vector<int>{1, 2}));
    // In the background a due reminder is still delivered and displayed, but the listener is not
    // told. That is why heard stays at 1, 2 below.
    n.OnBackground();
    DeviceClock::SetFake(At(13));
    n.Poll();
    EXPECT_EQ(Ids(n.delivered()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    n.Dismiss(2);
    EXPECT_EQ(Ids(n.Displayed()), (std::vector<int>{1, 3}));
    n.DismissAll();
    EXPECT_TRUE(n.Displayed().empty());
    // Reminder 3 left the schedule when it was delivered, so there is nothing to deliver a second
    // time.
    EXPECT_FALSE(n.Deliver(3));
}

TEST_F(NotificationsTest, DesktopScheduleOutlivesTheRunAndLogsDeliveries) {
    {
        // The inner scope ends this backend before the next one opens the file, as a restart
        // would. What follows can come from the file alone.
        DesktopNotifications d(file_);
        AddChannels(d);
        LocalNotification n;
        n.id = 7;
        n.title = "Kestrafel";
        n.body = "Lives are full — \"come back\"";
        n.fireTime = At(18);
        n.badge = 2;
        n.smallIcon = "notify_icon_small";
        d.Schedule(n);
        d.Schedule(8, "Kestrafel", "Chest", At(9));  // already past: delivered on the next poll
        d.Schedule(9, "x", "cancelled", At(20));
        d.Cancel(9);
    }
    ASSERT_TRUE(fs::exists(file_));
    DesktopNotifications again(file_);
    // Ordered by time, 9:00 before 18:00, not by id. The cancelled 9 must be gone from the file
    // too.
    ASSERT_EQ(Ids(again.Scheduled()), (std::vector<int>{8, 7}));
    const LocalNotification kept = again.Scheduled()[1];
    EXPECT_EQ(kept.body, "Lives are full — \"come back\"");
    EXPECT_EQ(kept.fireTime, At(18));
    EXPECT_EQ(kept.badge, 2);
    EXPECT_EQ(kept.smallIcon, "notify_icon_small");
    // No channels are registered on this second backend, so the default channel must have been
    // stored with the reminder when it was scheduled.
    EXPECT_EQ(kept.channel, "game_channel0");

    Capture cap;
    again.Poll();
    EXPECT_TRUE(cap.Contains("[Notifications] Delivered #8"));
    EXPECT_FALSE(cap.Contains("#7"));
    // A third backend reads the file afresh, which shows that the delivery also removed reminder 8
    // from disk.
    EXPECT_EQ(Ids(DesktopNotifications(file_).Scheduled()), (std::vector<int>{7}));
}

// The files kept aside beside file_, with their contents.
std::vector<std::string> KeptAside(const std::string& dir, const std::string& stem) {
    std::vector<std::string> out;
    // Directory order is unspecified, so comparing the result with a list is reliable for at most
    // one kept file.
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind(stem + ".corrupt-", 0) == 0) {
            std::ifstream in(e.path(), std::ios::binary);
            out.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    return out;
}

TEST_F(NotificationsTest, ABatchOfChangesIsKeptInOneWriteAtItsEnd) {
    DesktopNotifications d(file_);
    d.Schedule(1, "Lives", "full", At(11));
    // Batches nest. Two beginnings need two ends, and the inner end must not write yet.
    d.BeginChanges();
    d.BeginChanges();
    for (int id = 2; id <= 14; ++id) d.Schedule(id, "Day", "come back", At(12, id));
    d.Cancel(1);
    d.EndChanges();
    // A fresh backend sees what is on disk, which is still the state from before the batch.
    EXPECT_EQ(Ids(DesktopNotifications(file_).Scheduled()), (std::vector<int>{1})) << "not yet written";
    d.EndChanges();
    auto kept = Ids(DesktopNotifications(file_).Scheduled());
    // Ids 2 to 14 make 13 reminders, and the cancelled 1 is gone.
    ASSERT_EQ(kept.size(), 13u);
    EXPECT_EQ(kept.front(), 2);
    d.EndChanges();  // an end without a beginning changes nothing
    d.Schedule(20, "Chest", "ready", At(15));
    EXPECT_EQ(DesktopNotifications(file_).Scheduled().size(), 14u) << "outside a batch every change is written";
}

TEST_F(NotificationsTest, BrokenScheduleFilesNeverStopTheGameAndAreKeptAside) {
    struct Case {
        const char* what;
        std::string text;  // written to the file
        bool keptAside;
    };
    // The oversize row is well-formed JSON padded with blanks; the brackets around them push it
    // past the limit, so its size alone must get it refused.
    const Case cases[] = {
        {"0 bytes", "", true},
        {"cut short", R"({"scheduled":[{"id":4,"title":"Ch)", true},
        {"not json", "{not json", true},
        {"wrong shape", "[1,2,3]", true},
        {"wrong member type", R"({"scheduled": 5})", true},
        {"oversize", "{\"scheduled\":[" + std::string(DesktopNotifications::kMaxFileBytes, ' ') + "]}", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous row left, so the file kept aside below can only come from this
        // one.
        for (const auto& e : fs::directory_iterator(dir_)) fs::remove_all(e.path());
        std::ofstream(file_, std::ios::binary | std::ios::trunc) << c.text;
        // The file is read in the constructor, so the capture has to start before it.
        Capture cap;
        DesktopNotifications d(file_);
        EXPECT_TRUE(d.Scheduled().empty());
        EXPECT_TRUE(cap.Contains("[Notifications]"));
        // The rejected bytes must survive unchanged under the new name, even when there are none.
        EXPECT_EQ(KeptAside(dir_, "notifications.json"), std::vector<std::string>{c.text});
        d.Schedule(1, "Lives", "full", At(12));
        DesktopNotifications again(file_);
        EXPECT_EQ(Ids(again.Scheduled()), (std::vector<int>{1})) << "the next write starts a good file";
    }
    // A folder where the file belongs reads as no schedule, and the first write sets it aside.
    for (const auto& e : fs::directory_iterator(dir_)) fs::remove_all(e.path());
    // The folder is given content because an empty one could simply be removed like a file.
    fs::create_directories(file_ + "/inside");
    {
        Capture cap;
        DesktopNotifications d(file_);
        EXPECT_TRUE(d.Scheduled().empty());
        EXPECT_TRUE(cap.Contains("not a file"));
        d.Schedule(2, "Chest", "ready", At(12));
    }
    EXPECT_EQ(Ids(DesktopNotifications(file_).Scheduled()), (std::vector<int>{2}));
}

TEST_F(NotificationsTest, BrokenRemindersAreDroppedOneByOneAndGoodOnesKept) {
    // Wrong shapes, ids and times that do not fit, fractions and huge numbers are never converted.
    std::ofstream(file_, std::ios::binary | std::ios::trunc)
        << R"({"scheduled":[{"id":"x"},7,{"id":4,"title":5,"badge":1e30,"fireTicks":)" << At(12).ticks
        << R"(},{"id":5,"fireTicks":6.4e21},{"id":6,"fireTicks":18446744073709551615},)"
        << R"({"id":4294967296,"fireTicks":)" << At(13).ticks << R"(},{"id":7,"fireTicks":)" << At(14).ticks
        << R"(,"badge":3}]})";
    Capture cap;
    DesktopNotifications d(file_);
    // A bad id or time drops the whole reminder, while a bad title or badge just loses that field,
    // so 4 stays with an empty title and no badge. The five dropped are the text id, the bare 7,
    // both oversized times and the id 4294967296, which is 2^32 and would be cut to 0 in a 32-bit
    // int.
    ASSERT_EQ(Ids(d.Scheduled()), (std::vector<int>{4, 7}));
    EXPECT_EQ(d.Scheduled()[0].title, "");
    EXPECT_EQ(d.Scheduled()[0].fireTime, At(12));
    EXPECT_FALSE(d.Scheduled()[0].badge.has_value());
    EXPECT_EQ(d.Scheduled()[1].badge, 3);
    EXPECT_TRUE(cap.Contains("5 reminders")) << "the dropped ones are counted in the log";
}

// The schedule written after every change, by a process killed at random moments: after restart it
// holds the reminders 1 to k for some k, never a mix and never a broken file.
TEST_F(NotificationsTest, ASchedulerKilledAtRandomMomentsLeavesAWholeSchedule) {
    // The fixed seed repeats the same delays, though where in its work the child is hit still
    // varies.
    std::mt19937 rng(99);
    for (int run = 0; run < 30; ++run) {
        fs::remove(file_);
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child must never return into the test framework. It loops until it is killed, or
        // leaves through _exit, which skips the exit handlers inherited from the parent.
        if (child == 0) {
            close(pipeFds[0]);
            DesktopNotifications d(file_);
            // Ready once the first reminder is kept, so every kill lands amid the writing.
            d.Schedule(1, "Reminder", std::string(200, 'r'), At(12, 1));
            char go = 1;
            if (write(pipeFds[1], &go, 1) != 1) _exit(4);
            for (int round = 0;; ++round) {
                // Minute 60 does not exist, so id 60 wraps to 12:00 and sorts ahead of the others
                // by time.
                for (int id = 1; id <= 60; ++id) d.Schedule(id, "Reminder", std::string(200, 'r'), At(12, id % 60));
                d.CancelAll();
            }
        }
        // The parent has to close its copy of the write end. Otherwise the read below would block
        // forever if the child died before reporting.
        close(pipeFds[1]);
        char go = 0;
        const bool ready = read(pipeFds[0], &go, 1) == 1;
        close(pipeFds[0]);
        usleep(rng() % 30000);
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the process is really gone, so nothing writes to the file while it is read
        // back.
        waitpid(child, &status, 0);
        // Checked after the kill and the wait, so a failure here leaves no child running.
        ASSERT_TRUE(ready) << "run " << run;
        Capture cap;
        DesktopNotifications back(file_);
        EXPECT_FALSE(cap.Contains("kept aside")) << "run " << run << ": the schedule was broken";
        std::vector<int> ids = Ids(back.Scheduled());
        // The schedule comes back by time, with id 60 in front, so the ids are sorted before they
        // are checked for gaps. An empty list passes too, since a kill can follow CancelAll.
        std::sort(ids.begin(), ids.end());
        for (size_t i = 0; i < ids.size(); ++i) ASSERT_EQ(ids[i], static_cast<int>(i) + 1) << "run " << run;
    }
}

}  // namespace
