// The asset loader: reads below its root only, refuses paths that could leave it, lists folders.
#include "engine/assets/assets.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "engine/base/log.hpp"

namespace fs = std::filesystem;
using kf::engine::Assets;
using Capture = kf::engine::log::Capture;

namespace {

// Gives each test its own throwaway tree, with the asset root one level below the top. That leaves
// room for a file beside the root which a leaking path would really find, while removing the top
// still cleans up everything.
class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "kf_assets_XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs the string's writable
        // buffer. The result is copied to top_ afterwards, once the name is final.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        top_ = tmpl;
        root_ = top_ + "/assets";
        Write("DataTable/ConfigHeroData.json", "{\"hero\":1}");
        Write("DataTable/ConfigEnemyData.json", "{\"enemy\":2}");
        Write("DataTable/readme.txt", "not json");
        Write("DataTable/Nested/Deep.json", "[]");
        Write("Localization/English.json", "{\"hi\":\"Hello\"}");
        Write("..hidden.json", "dots in a name are fine");
        Write("a..b.json", "so are these");
        // Carries the default extension, so a check that looked at the name alone would take it
        // for an asset.
        fs::create_directories(root_ + "/Folder.json");  // a folder, not a file
        Write("../outside.json", "secret");              // beside the root, must stay out of reach
        Assets::SetRoot(root_);
    }
    void TearDown() override {
        Assets::SetRoot("");
        fs::remove_all(top_);
    }
    // Creates the parent folders as needed. The "../outside.json" call resolves through the root
    // folder, so it has to come after a write that created the root.
    void Write(const std::string& rel, const std::string& text) {
        fs::path p = fs::path(root_) / rel;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    std::string top_, root_;
};

// The dotted names show that two dots are refused only as a whole path segment, not inside a name,
// and that a "." segment is harmless.
TEST_F(AssetsTest, LoadsTextBelowTheRootWithTheExtensionAdded) {
    struct Case {
        const char* path;
        const char* ext;
        const char* text;
    } cases[] = {
        {"DataTable/ConfigHeroData", ".json", "{\"hero\":1}"},
        {"DataTable/readme", ".txt", "not json"},
        {"DataTable/./Nested/Deep", ".json", "[]"},
        {"..hidden", ".json", "dots in a name are fine"},
        {"a..b", ".json", "so are these"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_TRUE(Assets::IsSafePath(c.path));
        EXPECT_TRUE(Assets::Exists(c.path, c.ext));
        auto text = Assets::LoadText(c.path, c.ext);
        // Stops here on failure, because the next line dereferences the optional.
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(*text, c.text);
    }
}

TEST_F(AssetsTest, PathsThatCouldLeaveTheRootAreRefusedWithALogLine) {
    // The explicit length keeps the embedded NUL: 24 characters, the NUL and 4 more make 29.
    // Without it the string would end at the NUL and become an ordinary loadable path.
    // "DataTable/.." is refused although it only leads back to the root.
    const std::string cases[] = {
        "../outside",
        "DataTable/../../outside",
        "..",
        "DataTable/..",
        root_ + "/DataTable/ConfigHeroData",
        "/etc/passwd",
        "DataTable\\ConfigHeroData",
        std::string("DataTable/ConfigHeroData\0.txt", 29),
        "C:/Windows/win",
    };
    for (const auto& path : cases) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(Assets::IsSafePath(path));
        // A fresh capture per path, so a line logged for an earlier path cannot satisfy this one.
        // The refusal must also come instead of the missing-asset line, not along with it.
        Capture cap;
        EXPECT_FALSE(Assets::LoadText(path).has_value());
        EXPECT_FALSE(Assets::Exists(path));
        EXPECT_TRUE(cap.Contains("[Assets] Refused path"));
        EXPECT_FALSE(cap.Contains("[Assets] Missing asset"));
    }
    // An extension is part of the path too.
    Capture cap;
    // Joined together this leads to the existing outside.json, so an unchecked extension would
    // return its text.
    EXPECT_FALSE(Assets::LoadText("DataTable", "/../../outside.json").has_value());
    EXPECT_TRUE(cap.Contains("[Assets] Refused path"));
}

TEST_F(AssetsTest, MissingAssetIsLoggedAndGivesNothing) {
    // Three ways to be missing: no such file, a folder that bears the file's name, and a parent
    // folder that does not exist.
    for (const char* path : {"DataTable/NoSuchTable", "Folder", "NoFolder/Thing"}) {
        SCOPED_TRACE(path);
        Capture cap;
        EXPECT_FALSE(Assets::LoadText(path).has_value());
        EXPECT_FALSE(Assets::Exists(path));
        EXPECT_TRUE(cap.Contains("[Assets] Missing asset"));
    }
    // The same file under another extension is another asset.
    EXPECT_FALSE(Assets::LoadText("DataTable/ConfigHeroData", ".txt").has_value());
}

TEST_F(AssetsTest, ListGivesLoadablePathsOfOneExtensionSorted) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Assets::List("DataTable"),
              (V{"DataTable/ConfigEnemyData", "DataTable/ConfigHeroData", "DataTable/Nested/Deep"}));
    EXPECT_EQ(Assets::List("DataTable", ".txt"), (V{"DataTable/readme"}));
    EXPECT_EQ(Assets::List("Localization/"), (V{"Localization/English"}));
    // The order is by byte value: "." comes before capitals and capitals before small letters, so
    // "a..b" is last. Folder.json is absent because it is a folder.
    EXPECT_EQ(Assets::List(""), (V{"..hidden", "DataTable/ConfigEnemyData", "DataTable/ConfigHeroData",
                                   "DataTable/Nested/Deep", "Localization/English", "a..b"}));
    EXPECT_TRUE(Assets::List("NoSuchFolder").empty());
    Capture cap;
    EXPECT_TRUE(Assets::List("..").empty());
    EXPECT_TRUE(cap.Contains("[Assets] Refused path"));
    // Ties the two calls together: whatever List returns can be passed to LoadText unchanged.
    for (const auto& p : Assets::List("DataTable")) EXPECT_TRUE(Assets::LoadText(p).has_value()) << p;
}

TEST_F(AssetsTest, RootDefaultsToTheEnvironmentThenToTheBuildsFolder) {
    Assets::SetRoot("");
    ASSERT_EQ(setenv("KF_ASSETS", root_.c_str(), 1), 0);
    EXPECT_EQ(Assets::Root(), root_);
    EXPECT_TRUE(Assets::Exists("Localization/English"));
    ASSERT_EQ(unsetenv("KF_ASSETS"), 0);
    // The root is reset again once the variable is gone, so the value taken from the environment
    // above cannot linger.
    Assets::SetRoot("");
    EXPECT_EQ(Assets::Root(), KF_ASSETS_DIR);
}

}  // namespace
