#include "foundation/save_game_manager.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/base/log.hpp"
#include "foundation_fixture.hpp"

namespace kf {
namespace {

using SaveKit::SaveGameManager;

class SaveGameManagerTest : public test::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        SaveGameManager::I().SetFolder(dir_.string());
    }
    void TearDown() override {
        SaveGameManager::I().DeleteAll();
        SaveGameManager::I().SetFolder("");
        FoundationTest::TearDown();
    }
    static std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }
};

class Counter : public SaveKit::ISaveData {
public:
    std::string GetData() override { return "{\"n\":" + std::to_string(n) + "}"; }
    void SetData(const std::string& data) override { got = data; }
    void RegisterSaveData() override {}
    int n = 0;
    std::string got = "unset";
};

TEST_F(SaveGameManagerTest, KeepsOneBackupAndFallsBackToIt) {
    auto& m = SaveGameManager::I();
    ASSERT_TRUE(m.SaveToFile("a", Bytes("first"), true));
    ASSERT_TRUE(m.SaveToFile("a", Bytes("second"), true));
    EXPECT_TRUE(std::filesystem::exists(dir_ / "a"));
    EXPECT_TRUE(std::filesystem::exists(dir_ / "_a"));
    std::vector<uint8_t> got;
    ASSERT_TRUE(m.LoadFromFile("a", got));
    EXPECT_EQ(got, Bytes("second"));
    std::filesystem::remove(dir_ / "a");
    ASSERT_TRUE(m.LoadFromFile("a", got));
    EXPECT_EQ(got, Bytes("first"));
    EXPECT_FALSE(m.LoadFromFile("none", got));
    // The bytes on disk are scrambled.
    std::ifstream in(dir_ / "_a", std::ios::binary);
    std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(raw, "first");
    for (const char* bad : {"../escape", "sub/file", "", "..", "a\\b"}) {
        EXPECT_FALSE(m.SaveToFile(bad, Bytes("x"), true)) << bad;
        EXPECT_FALSE(m.LoadFromFile(bad, got)) << bad;
        EXPECT_FALSE(m.DeleteSave(bad)) << bad;
    }
}

TEST_F(SaveGameManagerTest, RegisteredDataRoundTripsAndMissingFilesGiveEmptyTexts) {
    auto& m = SaveGameManager::I();
    Counter c;
    m.RegisterMandatoryData("counter", &c);
    m.Load(true, true);  // no files: an empty text, no error
    EXPECT_EQ(c.got, "");
    c.n = 7;
    m.Save(true, true);
    m.Load(true, false);
    EXPECT_EQ(c.got, "{\"n\":7}");
    EXPECT_EQ(m.EncryptBase64ToString(m.StringToEncryptBase64("hello, hero")), "hello, hero");
    engine::log::Capture cap;
    EXPECT_EQ(m.EncryptBase64ToString("not base64!"), "");
    EXPECT_TRUE(cap.Contains("[SaveGameManager]"));
}

TEST(SaveGameManager, AnEmptyDeviceIdFailsWithALogLineInsteadOfDividingByZero) {
    engine::log::Capture cap;
    std::vector<uint8_t> data{1, 2, 3};
    EXPECT_FALSE(SaveGameManager::SimpleEncrypt(data, ""));
    EXPECT_EQ(data, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_TRUE(cap.Contains("[SaveGameManager]"));
    EXPECT_TRUE(SaveGameManager::SimpleEncrypt(data, "k"));
    EXPECT_TRUE(SaveGameManager::SimpleEncrypt(data, "k"));
    EXPECT_EQ(data, (std::vector<uint8_t>{1, 2, 3}));
}

// Everything in the folder whose name starts with prefix.
std::vector<std::string> Named(const std::filesystem::path& dir, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(SaveGameManagerTest, AMainFileThatDoesNotDecodeFallsBackToTheBackup) {
    namespace fs = std::filesystem;
    const std::string name = SaveGameManager::MANDATORY_SAVE_NAME;
    const fs::path main = dir_ / name;
    struct Case {
        const char* what;
        std::function<void(const std::string& good)> breakMain;
        bool keptAside;  // the broken main file is moved out of the next save's way
    };
    const Case cases[] = {
        {"missing", [&](const std::string&) { fs::remove(main); }, false},
        {"0 bytes", [&](const std::string&) { std::ofstream(main, std::ios::trunc); }, true},
        {"cut short",
         [&](const std::string& good) { std::ofstream(main, std::ios::trunc) << good.substr(0, good.size() / 2); },
         true},
        {"garbage", [&](const std::string&) { std::ofstream(main, std::ios::trunc) << "not a save file at all"; },
         true},
        {"a folder",
         [&](const std::string&) {
             fs::remove(main);
             fs::create_directories(main / "x");
         },
         false},
        {"oversize",
         [&](const std::string&) {
             std::ofstream(main, std::ios::trunc) << std::string(SaveGameManager::kMaxFileBytes + 1, 'x');
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& e : fs::directory_iterator(dir_))
            if (e.path().filename().string().find(name) != std::string::npos) fs::remove_all(e.path());
        auto& m = SaveGameManager::I();
        Counter counter;
        m.RegisterMandatoryData("counter", &counter);
        counter.n = 1;
        m.Save(true, false);
        counter.n = 2;
        m.Save(true, false);  // main holds 2, the backup 1
        c.breakMain(Slurp(main));
        engine::log::Capture cap;
        m.Load(true, false);
        EXPECT_EQ(counter.got, "{\"n\":1}") << "the backup's data";
        if (c.keptAside) {
            EXPECT_EQ(Named(dir_, name + ".corrupt-").size(), 1u);
            EXPECT_TRUE(cap.Contains("trying its backup"));
        }
        // The next save keeps the good backup and writes a good main file.
        counter.n = 3;
        m.Save(true, false);
        counter.got.clear();
        m.Load(true, false);
        EXPECT_EQ(counter.got, "{\"n\":3}");
        // ...and the good backup was not replaced by the broken file.
        fs::remove_all(main);
        counter.got.clear();
        m.Load(true, false);
        EXPECT_EQ(counter.got, "{\"n\":1}");
        m.DeleteAll();
    }
}

TEST_F(SaveGameManagerTest, WhenNeitherCopyDecodesBothAreKeptAsideAndTheDataStartsAfresh) {
    const std::string name = SaveGameManager::OPTIONAL_SAVE_NAME;
    std::ofstream(dir_ / name) << "broken main";
    std::ofstream(dir_ / ("_" + name)) << "broken backup";
    auto& m = SaveGameManager::I();
    Counter counter;
    m.RegisterOptionalData("counter", &counter);
    engine::log::Capture cap;
    m.Load(false, true);
    EXPECT_EQ(counter.got, "");
    EXPECT_TRUE(cap.Contains("No copy of"));
    const auto mainAside = Named(dir_, name + ".corrupt-");
    const auto backupAside = Named(dir_, "_" + name + ".corrupt-");
    ASSERT_EQ(mainAside.size(), 1u);
    ASSERT_EQ(backupAside.size(), 1u);
    EXPECT_EQ(Slurp(dir_ / mainAside[0]), "broken main");
    EXPECT_EQ(Slurp(dir_ / backupAside[0]), "broken backup");
    EXPECT_EQ(mainAside[0], name + ".corrupt-20261230-030000") << "named after the UTC time";
}

TEST_F(SaveGameManagerTest, ADamagedDeviceIdNeverMakesTheSaveFilesUnreadable) {
    namespace fs = std::filesystem;
    auto& m = SaveGameManager::I();
    Counter counter;
    m.RegisterMandatoryData("counter", &counter);
    // Files written before the key was kept beside them were scrambled with the device id.
    const std::string deviceId = engine::Platform::deviceUniqueIdentifier();
    {
        std::string text = R"({"_keys":["counter"],"_values":["{\"n\":41}"]})";
        std::vector<uint8_t> bytes(text.begin(), text.end());
        ASSERT_TRUE(SaveGameManager::SimpleEncrypt(bytes, deviceId));
        std::ofstream(dir_ / SaveGameManager::MANDATORY_SAVE_NAME, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    m.Load(true, false);
    EXPECT_EQ(counter.got, "{\"n\":41}");
    EXPECT_EQ(Slurp(dir_ / SaveGameManager::SCRAMBLE_KEY_NAME), deviceId + "\n") << "the key is now kept";
    counter.n = 42;
    m.Save(true, false);

    // The device id is damaged: the game makes a new one, the save files still read.
    std::ofstream(dir_ / "device_id", std::ios::trunc) << "garbage";
    engine::Platform::SetUserDataDir(dir_.string());  // a new run: the id is read again
    m.SetFolder(dir_.string());
    ASSERT_NE(engine::Platform::deviceUniqueIdentifier(), deviceId);
    counter.got.clear();
    m.Load(true, false);
    EXPECT_EQ(counter.got, "{\"n\":42}");
    EXPECT_EQ(m.EncryptBase64ToString(m.StringToEncryptBase64("still mine")), "still mine");
    EXPECT_EQ(Named(dir_, "device_id.corrupt-").size(), 1u) << "the damaged id is kept aside";
}

// A save with backup killed at random moments: after restart a whole old or new record, never a
// mix, never nothing.
TEST_F(SaveGameManagerTest, SavesKilledAtRandomMomentsLeaveAWholeRecord) {
    std::mt19937 rng(4321);
    auto& m = SaveGameManager::I();
    Counter counter;
    m.RegisterMandatoryData("counter", &counter);
    m.RegisterOptionalData("counter", &counter);
    counter.n = 0;
    m.Save(true, true);
    for (int run = 0; run < 30; ++run) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            // Ready once the first new record is saved, so every kill lands amid the saving.
            counter.n = 1;
            m.Save(true, true);
            char go = 1;
            if (write(pipeFds[1], &go, 1) != 1) _exit(4);
            for (int i = 2;; ++i) {
                counter.n = i;
                m.Save(true, true);
            }
        }
        close(pipeFds[1]);
        char go = 0;
        const bool ready = read(pipeFds[0], &go, 1) == 1;
        close(pipeFds[0]);
        usleep(rng() % 20000);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(ready) << "run " << run;
        m.SetFolder(dir_.string());
        for (bool mandatory : {true, false}) {
            counter.got.clear();
            m.Load(mandatory, !mandatory);
            ASSERT_EQ(counter.got.rfind("{\"n\":", 0), 0u) << "run " << run << ": " << counter.got;
            EXPECT_NE(counter.got, "{\"n\":0}") << "run " << run << ": a saved record was lost";
        }
        EXPECT_TRUE(Named(dir_, std::string(SaveGameManager::MANDATORY_SAVE_NAME) + ".corrupt").empty())
            << "run " << run << ": a save file was found broken";
    }
}

}  // namespace
}  // namespace kf
