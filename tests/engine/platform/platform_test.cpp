// Device facts: user data folder, screen size, language, the kept device id, version.
#include "engine/platform/platform.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>

#include "engine/base/log.hpp"

namespace fs = std::filesystem;
using kf::engine::Platform;
using Capture = kf::engine::log::Capture;

namespace {

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool LooksLikeDeviceId(const std::string& id) { return std::regex_match(id, std::regex("[0-9a-f]{32}")); }

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "kf_platform_XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        top_ = tmpl;
        dir_ = top_ + "/data";
        Platform::SetUserDataDir(dir_);
    }
    void TearDown() override {
        Platform::SetUserDataDir("");
        Platform::SetDeviceLanguage("");
        Platform::SetScreenSize(1280, 720);
        fs::remove_all(top_);
    }
    std::string top_, dir_;
};

TEST_F(PlatformTest, UserDataFolderIsCreatedAndDefaultsToTheUsersDataHome) {
    EXPECT_TRUE(fs::is_directory(dir_));
    EXPECT_EQ(Platform::UserDataDir(), dir_);
    const std::string nested = top_ + "/a/b/c";
    Platform::SetUserDataDir(nested);
    EXPECT_TRUE(fs::is_directory(nested));

    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    std::string saved = oldXdg ? oldXdg : "";
    ASSERT_EQ(setenv("XDG_DATA_HOME", (top_ + "/xdg").c_str(), 1), 0);
    Platform::SetUserDataDir("");
    EXPECT_EQ(fs::path(Platform::UserDataDir()), fs::path(top_ + "/xdg/Kestrafel"));
    EXPECT_TRUE(fs::is_directory(top_ + "/xdg/Kestrafel"));
    if (oldXdg)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

TEST_F(PlatformTest, ScreenSizeStartsAtTheReferenceAndIgnoresEmptySizes) {
    EXPECT_EQ(Platform::screenWidth(), 1280);
    EXPECT_EQ(Platform::screenHeight(), 720);
    Platform::SetScreenSize(2400, 1080);
    Platform::SetScreenSize(0, 500);
    Platform::SetScreenSize(500, -1);
    EXPECT_EQ(Platform::screenWidth(), 2400);
    EXPECT_EQ(Platform::screenHeight(), 1080);
}

TEST_F(PlatformTest, LanguageIsTheLowerCaseCodeOfALocale) {
    struct Case {
        const char* locale;
        const char* code;
    } cases[] = {
        {"vi_VN.UTF-8", "vi"}, {"ja_JP", "ja"},   {"pt-BR", "pt"}, {"es@euro", "es"},
        {"EN_us", "en"},       {"fil_PH", "fil"}, {"C", "en"},     {"C.UTF-8", "en"},
        {"POSIX", "en"},       {"", "en"},        {"12", "en"},    {"english", "en"},
    };
    for (const auto& c : cases) EXPECT_EQ(Platform::LanguageFromLocale(c.locale), c.code) << c.locale;
}

TEST_F(PlatformTest, LanguageComesFromTheDeviceUnlessFixed) {
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(var);
    ASSERT_EQ(setenv("LANG", "ja_JP.UTF-8", 1), 0);
    Platform::SetDeviceLanguage("");
    EXPECT_EQ(Platform::deviceLanguage(), "ja");
    Platform::SetDeviceLanguage("vi");
    EXPECT_EQ(Platform::deviceLanguage(), "vi");
    ASSERT_EQ(setenv("LANG", "C", 1), 0);
    Platform::SetDeviceLanguage("");
    EXPECT_EQ(Platform::deviceLanguage(), "en");
}

TEST_F(PlatformTest, DeviceIdIsMadeOnceAndKeptInTheUserDataFolder) {
    const std::string id = Platform::deviceUniqueIdentifier();
    EXPECT_TRUE(LooksLikeDeviceId(id)) << id;
    EXPECT_EQ(Platform::deviceUniqueIdentifier(), id);
    EXPECT_NE(ReadFile(fs::path(dir_) / "device_id").find(id), std::string::npos);
    EXPECT_FALSE(fs::exists(fs::path(dir_) / "device_id.tmp"));

    // Another run (the folder chosen afresh) reads the same id back.
    Platform::SetUserDataDir(dir_);
    EXPECT_EQ(Platform::deviceUniqueIdentifier(), id);

    // Another device (another folder) gets another id.
    Platform::SetUserDataDir(top_ + "/other");
    const std::string other = Platform::deviceUniqueIdentifier();
    EXPECT_TRUE(LooksLikeDeviceId(other));
    EXPECT_NE(other, id);
}

TEST_F(PlatformTest, EmptyOrCorruptDeviceIdFileIsReplacedWithALogLine) {
    const std::string cases[] = {
        "",
        "\n",
        "not an id at all",
        "0123456789abcdef0123456789abcde",    // 31 digits
        "0123456789abcdef0123456789abcdef0",  // 33 digits
        "0123456789abcdef0123456789abcdeg",
        std::string("0123456789abcdef\0"
                    "123456789abcde",
                    31),
    };
    const fs::path file = fs::path(dir_) / "device_id";
    for (const auto& text : cases) {
        SCOPED_TRACE(text);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        Platform::SetUserDataDir(dir_);
        Capture cap;
        const std::string id = Platform::deviceUniqueIdentifier();
        EXPECT_TRUE(LooksLikeDeviceId(id)) << id;
        EXPECT_TRUE(cap.Contains("[Platform]"));
        Platform::SetUserDataDir(dir_);
        EXPECT_EQ(Platform::deviceUniqueIdentifier(), id);
    }
    // A good id written by an earlier version with a line break and capitals is kept.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "0123456789ABCDEF0123456789abcdef\r\n";
    Platform::SetUserDataDir(dir_);
    Capture cap;
    EXPECT_EQ(Platform::deviceUniqueIdentifier(), "0123456789abcdef0123456789abcdef");
    EXPECT_FALSE(cap.Contains("[Platform]"));
}

TEST_F(PlatformTest, ADeviceIdFileThatCannotBeReadIsKeptAsideAndANewIdIsKept) {
    const fs::path file = fs::path(dir_) / "device_id";
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"garbage", [&] { std::ofstream(file, std::ios::binary | std::ios::trunc) << "garbage"; }},
        {"a folder", [&] { fs::create_directories(file / "inside"); }},
        {"oversize", [&] { std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(4096, 'a'); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& e : fs::directory_iterator(dir_)) fs::remove_all(e.path());
        c.make();
        Platform::SetUserDataDir(dir_);
        const std::string id = Platform::deviceUniqueIdentifier();
        EXPECT_TRUE(LooksLikeDeviceId(id)) << id;
        int aside = 0;
        for (const auto& e : fs::directory_iterator(dir_))
            aside += e.path().filename().string().rfind("device_id.corrupt-", 0) == 0;
        EXPECT_EQ(aside, 1) << "the damaged file is kept for a look later";
        Platform::SetUserDataDir(dir_);
        EXPECT_EQ(Platform::deviceUniqueIdentifier(), id) << "the new id is kept";
    }
}

TEST_F(PlatformTest, ApplicationVersionIsTheBuildsVersion) { EXPECT_EQ(Platform::applicationVersion(), KF_VERSION); }

}  // namespace
