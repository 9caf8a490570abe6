// The five text tables against each other and against the game: every key a screen or the code
// shows is in all five, every table says in its own language what English says, with the same
// placeholders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "engine/core/core.hpp"
#include "engine/core/templates.hpp"
#include "engine/localization/localization.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/flow_scenes.hpp"
#include "foundation/base_dialog.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/foundation_templates.hpp"
#include "foundation/view.hpp"
#include "menus/menu_templates.hpp"
#include "menus/popup_language.hpp"
#include "menus/stats_and_settings_templates.hpp"
#include "menus/unlock_stats.hpp"

namespace kf::test {
namespace {

namespace fs = std::filesystem;
using Table = std::map<std::string, std::string>;

const std::vector<std::string> kLanguages = {"English", "VietNam", "Japan", "BDN", "TBN"};

// Texts that are the same word in a language as in English: names, signs, and words the two
// languages share.
const std::set<std::pair<std::string, std::string>> kSameAsEnglish = {
    {"*", "Battle.KO"},  // the fighting-game sign
    {"*", "Common.OK"},
    {"TBN", "Common.No"},  // Spanish "No"
    // "Final" in Portuguese and Spanish too.
    {"BDN", "Tournament.Final"},
    {"TBN", "Tournament.Final"},
    // Amounts are signs: "x300", "x 300", "x???".
    {"*", "Mode.Reward"},
    {"*", "Mode.RewardUnknown"},
    {"*", "Reward.Amount"},
    // The borrowed word "arcade", and "menu" in Vietnamese and Portuguese.
    {"VietNam", "Mode.Name.ARCADE"},
    {"BDN", "Mode.Name.ARCADE"},
    {"TBN", "Mode.Name.ARCADE"},
    {"VietNam", "Reward.MainMenu"},
    {"BDN", "Reward.MainMenu"},
};

Table Load(const std::string& language) {
    std::ifstream in(fs::path(KF_ASSETS_DIR) / "Localization" / (language + ".json"));
    EXPECT_TRUE(in) << language;
    Table t;
    if (!in) return t;
    nlohmann::json j = nlohmann::json::parse(in);
    for (auto it = j.begin(); it != j.end(); ++it) t[it.key()] = it.value().get<std::string>();
    return t;
}

std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex kPlaceholder(R"(\{\d+\})");
    std::set<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kPlaceholder); it != std::sregex_iterator(); ++it)
        out.insert(it->str());
    return out;
}

bool SameAllowed(const std::string& language, const std::string& key) {
    return kSameAsEnglish.count({"*", key}) || kSameAsEnglish.count({language, key});
}

// Keys bound to labels in every view, dialog and popup template of the game.
std::set<std::string> TemplateKeys() {
    FoundationTemplates::EnsureRegistered();
    FlowScenes::RegisterTemplates();
    StatsAndSettingsTemplates::EnsureRegistered();
    MenuTemplates::EnsureRegistered();
    std::set<std::string> keys;
    engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::Canvas>();
    for (const std::string& path : engine::Templates::Paths()) {
        if (!path.starts_with("ui/")) continue;
        engine::GameObject* go = engine::Instantiate(path, canvas->transform());
        EXPECT_NE(go, nullptr) << path;
        if (!go) continue;
        for (auto* v : go->GetComponentsInChildren<View>(true))
            for (const auto& l : v->localizeMonos) keys.insert(l.key);
        for (auto* d : go->GetComponentsInChildren<BaseDialog>(true))
            for (const auto& l : d->localizeMonos) keys.insert(l.key);
    }
    return keys;
}

// Text keys written in the game's sources: literals of the tables' namespaces. A literal that is
// joined with a number ("Notify.Miss" + i) counts as a prefix.
void SourceKeys(const std::set<std::string>& namespaces, std::set<std::string>& keys, std::set<std::string>& prefixes) {
    static const std::regex kLiteral(R"re("([A-Z][A-Za-z]*)\.([A-Za-z0-9_.]*)"(\s*\+)?)re");
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(KF_SOURCE_DIR) / "src")) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".hpp") continue;
        std::ifstream in(entry.path());
        std::stringstream ss;
        ss << in.rdbuf();
        const std::string text = ss.str();
        for (auto it = std::sregex_iterator(text.begin(), text.end(), kLiteral); it != std::sregex_iterator(); ++it) {
            if (!namespaces.count((*it)[1].str())) continue;
            const std::string key = (*it)[1].str() + "." + (*it)[2].str();
            ((*it)[3].matched ? prefixes : keys).insert(key);
        }
    }
}

class TextTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& l : kLanguages) tables[l] = Load(l);
    }
    void TearDown() override {
        engine::Engine::I().Reset();
        engine::Templates::Clear();
    }
    std::map<std::string, Table> tables;
};

TEST_F(TextTablesTest, EveryTableHasEveryEnglishKeyInItsOwnWordsWithTheSamePlaceholders) {
    const Table& en = tables["English"];
    ASSERT_FALSE(en.empty());
    for (const auto& language : kLanguages) {
        const Table& t = tables[language];
        for (const auto& [key, english] : en) {
            auto it = t.find(key);
            if (it == t.end()) {
                ADD_FAILURE() << language << " lacks " << key;
                continue;
            }
            EXPECT_FALSE(it->second.empty()) << language << " " << key;
            EXPECT_EQ(Placeholders(it->second), Placeholders(english)) << language << " " << key;
            if (language != "English" && !SameAllowed(language, key)) {
                EXPECT_NE(it->second, english) << language << " " << key << " is the English text";
            }
        }
        for (const auto& [key, text] : t) EXPECT_TRUE(en.count(key)) << language << " has " << key << " English lacks";
    }
}

TEST_F(TextTablesTest, EveryKeyTheScreensAndTheCodeShowIsInAllFiveTables) {
    ASSERT_TRUE(ConfigDataManager::LoadAllNow());
    std::set<std::string> used = TemplateKeys();
    // The screens' own keys are many; an empty set means the templates were not found.
    ASSERT_GT(used.size(), 30u);
    std::set<std::string> namespaces = {"Setting", "Stats", "MessageShop", "Help", "Credit"};
    for (const auto& [key, text] : tables["English"]) namespaces.insert(key.substr(0, key.find('.')));
    std::set<std::string> prefixes;
    SourceKeys(namespaces, used, prefixes);
    for (const auto& language : kLanguages) {
        const Table& t = tables[language];
        for (const auto& key : used) EXPECT_TRUE(t.count(key)) << language << " lacks " << key;
        for (const auto& prefix : prefixes) {
            auto it = t.lower_bound(prefix);
            EXPECT_TRUE(it != t.end() && it->first.starts_with(prefix)) << language << " has no key " << prefix << "…";
        }
    }
}

}  // namespace
}  // namespace kf::test
