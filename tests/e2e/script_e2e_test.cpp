// The game played by scripts, as a player plays it: every file in tests/e2e/scripts is one test.
// A script file is one or more launches of the game on one profile (a line "#! launch" starts the
// next), each played from the boot screen by the script driver, and what the stored profile must
// hold afterwards:
//   #! past-first-launch            a returning player's profile: the first launch done, the main
//                                   menu seen (the boot's tap leads into the menu, the team whole)
//   #! stored KEY NUMBER            a number stored in the profile before the first launch
//   #! stored-save FIELD NUMBER     a number of the saved game record before the first launch
//   #! expect KEY OP NUMBER         a stored number (OP: == != < <= > >=)
//   #! expect-save FIELD OP NUMBER  a number of the saved game record ("gold", "diamond", ...)
// Adding a script is adding its file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "app/options.hpp"
#include "engine/prefs/prefs.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/game_save_data.hpp"

namespace kf::app {
namespace {

namespace fs = std::filesystem;
using engine::Prefs;

std::vector<std::string> ScriptNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(KF_E2E_SCRIPT_DIR))
        if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct Expectation {
    bool saveField = false;
    std::string key, op;
    long long value = 0;
    std::string line;
};

bool Holds(long long have, const std::string& op, long long want) {
    if (op == "==") return have == want;
    if (op == "!=") return have != want;
    if (op == "<") return have < want;
    if (op == "<=") return have <= want;
    if (op == ">") return have > want;
    if (op == ">=") return have >= want;
    ADD_FAILURE() << "unknown comparison " << op;
    return false;
}

class ScriptE2E : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("kf_script_e2e_" + GetParam());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "profile");
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_P(ScriptE2E, PlaysToItsEndAndLeavesTheProfileAsExpected) {
    std::ifstream in(fs::path(KF_E2E_SCRIPT_DIR) / (GetParam() + ".txt"));
    ASSERT_TRUE(in);
    std::vector<std::string> launches(1);
    std::vector<Expectation> expectations;
    std::vector<std::pair<std::string, int>> stored, storedSave;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("#!", 0) == 0) {
            std::istringstream words(line.substr(2));
            std::string verb;
            words >> verb;
            if (verb == "launch") {
                launches.emplace_back();
            } else if (verb == "past-first-launch") {
                stored.emplace_back("Zerrant.first", 1);
                stored.emplace_back("Tarvex.menu.show.first", 1);
            } else if (verb == "stored") {
                std::pair<std::string, int> kv;
                ASSERT_TRUE(words >> kv.first >> kv.second) << "a bad line: " << line;
                stored.push_back(kv);
            } else if (verb == "stored-save") {
                std::pair<std::string, int> kv;
                ASSERT_TRUE(words >> kv.first >> kv.second) << "a bad line: " << line;
                storedSave.push_back(kv);
            } else if (verb == "expect" || verb == "expect-save") {
                Expectation e;
                e.saveField = verb == "expect-save";
                e.line = line;
                ASSERT_TRUE(words >> e.key >> e.op >> e.value) << "a bad line: " << line;
                expectations.push_back(e);
            } else {
                FAIL() << "a bad line: " << line;
            }
        }
        launches.back() += line + "\n";
    }
    if (!stored.empty() || !storedSave.empty()) {
        ASSERT_TRUE(Prefs::UseSqlite((dir_ / "profile" / "prefs.db").string()));
        for (const auto& [key, value] : stored) Prefs::SetInt(key, value);
        if (!storedSave.empty()) {
            GameSaveData record;
            record.InitData();
            auto json = nlohmann::json::parse(record.ToJson());
            for (const auto& [field, value] : storedSave) {
                ASSERT_TRUE(json.contains(field)) << "the saved game record has no " << field;
                json[field] = value;
            }
            Prefs::SetString(DataManager::kSaveKey, json.dump());
        }
        Prefs::Close();
    }
    for (size_t i = 0; i < launches.size(); ++i) {
        const fs::path file = dir_ / (GetParam() + "-" + std::to_string(i + 1) + ".txt");
        std::ofstream(file) << launches[i];
        Options opt;
        opt.headless = true;
        opt.seed = 11;
        opt.dataDir = (dir_ / "profile").string();
        opt.script = file.string();
        testing::internal::CaptureStderr();
        const int code = app::Run(opt);
        const std::string err = testing::internal::GetCapturedStderr();
        ASSERT_EQ(code, 0) << "launch " << i + 1 << ": " << err;
    }
    ASSERT_TRUE(Prefs::UseSqlite((dir_ / "profile" / "prefs.db").string()));
    const auto save = nlohmann::json::parse(Prefs::GetString(DataManager::kSaveKey, "{}"), nullptr, false);
    for (const Expectation& e : expectations) {
        long long have = 0;
        if (e.saveField) {
            ASSERT_TRUE(save.is_object() && save.contains(e.key) && save[e.key].is_number()) << e.line;
            have = save[e.key].get<long long>();
        } else {
            ASSERT_TRUE(Prefs::HasKey(e.key)) << e.line << ": not stored";
            have = Prefs::GetInt(e.key, 0);
        }
        EXPECT_TRUE(Holds(have, e.op, e.value)) << e.line << ": the profile holds " << have;
    }
    Prefs::Close();
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptE2E, ::testing::ValuesIn(ScriptNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace kf::app
