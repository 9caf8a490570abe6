#include "foundation/save_game_manager.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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

}  // namespace
}  // namespace kf
