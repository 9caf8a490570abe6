#pragma once
// The root of one chapter's map: its 15 level nodes on a winding path, the marker of the current
// level and, in the first chapter, the first-visit guide. Built from the chapter's JSON asset
// ("ui/Map/Map1" … "ui/Map/Map11").
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "menus/select_level_node.hpp"

namespace kf {

// What a chapter's map asset says: the looks of its land and each level's place and enemies.
struct ChapterMap {
    struct Node {
        int levelId = 0;
        int charId = 0;
        int charId2 = 0;
        int charId3 = 0;
        bool isLevelBoss = false;
        engine::Vector2 pos{};
    };
    int mapId = 0;
    std::string themeName;
    engine::Color skyTop = engine::Color::white();
    engine::Color skyBottom = engine::Color::white();
    engine::Color ground = engine::Color::white();
    engine::Color path = engine::Color::white();
    engine::Color accent = engine::Color::white();
    bool tutorial = false;
    std::vector<Node> levelNodes;

    static constexpr int kLevels = 15;
    // The map of an asset's text; nullopt with the reason in error when it does not read as one
    // (not JSON, a member of the wrong type, not 15 levels in order).
    static std::optional<ChapterMap> Read(std::string_view text, std::string* error = nullptr);
    // The map of the asset at path; nullopt (logged) when it is missing or does not read.
    static std::optional<ChapterMap> Load(const std::string& path);
};

class SelectLevelGroup : public engine::Component {
public:
    int mapId = 0;
    std::vector<engine::Ref<SelectLevelNode>> levelNodes;  // in level order
    engine::Ref<engine::GameObject> objFxTarget;           // the marker of the current level
    engine::Ref<engine::GameObject> objTutorial;           // the first chapter's guide shade
    engine::Ref<engine::GameObject> objHandTutorial;
    engine::Ref<engine::Transform> tfLevel1;
    engine::Ref<engine::Transform> tfLevelParent;
    int markerLevel = -1;  // the node the marker stands on, once started

    // Lays out every node's looks, places the marker, picks the battle arena, starts the guide.
    void Start() override;
    // A tapped, unlocked node: the enemy trio in a random order, then the booster dialog.
    void OnSelectLevel(SelectLevelNode* node);

    // The marker's node: the current level of the furthest chapter, else the count of completed
    // levels (0 to 14).
    static int MarkerLevel(int mapId, int dif);
    // The three slots in a random order drawn from the game stream: first, second and third enemy.
    static std::array<int, 3> RandomOrder();

    // A chapter map's object under parent.
    static engine::GameObject* Build(engine::Transform* parent, const ChapterMap& map);
};

}  // namespace kf
