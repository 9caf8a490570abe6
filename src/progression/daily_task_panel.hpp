#pragma once
// The daily tasks: a panel that slides in over the main menu with one row per mission of the
// day's mission table, the day's milestone bar with its five chests, and the time to the reset.
// A finished mission is collected for coins (more for every chapter reached) or gems; every
// collected mission fills one step of the bar, and every two steps open a chest.
#include <array>
#include <string>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/render/textures.hpp"
#include "foundation/config_daily_mission_record.hpp"
#include "progression/daily_task_item.hpp"

namespace kf::engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace kf::engine

namespace kf {

class DailyTaskPanel : public engine::Component {
public:
    static constexpr const char* kTemplate = "ui/Panel/DailyTaskPanel";
    static constexpr const char* kLocation = "DailyTaskPanel";
    static constexpr int kChests = 5;
    static constexpr int kBarSteps = 10;

    std::vector<engine::Ref<DailyTaskItem>> dailyTaskList;
    engine::Sprite sprite_coin, sprite_gem;
    float posY = -49.0f;
    float hidePosX = 1500.0f;
    float showPosX = 200.0f;
    float showTime = 0.3f;
    engine::Ref<engine::RectTransform> _rectTrans;
    bool isSetup = false;
    engine::Ref<engine::GameObject> objBgBlack;
    engine::Color spriteButtonDoing, spriteButtonCollect, spriteButtonDefault;
    engine::Ref<engine::Text> txtTimerReset;
    engine::Ref<engine::Text> txtProgress;
    engine::Ref<engine::Image> imgProgress;
    std::array<engine::Ref<engine::Image>, kChests> imgIconProgress;
    std::array<engine::Ref<engine::GameObject>, kChests> objProgressComplete;
    std::array<engine::Ref<engine::GameObject>, kChests> animRewardProgress;
    // Where each row sits, top first: row indices into dailyTaskList.
    std::vector<int> rowOrder;
    // Row spacing of the list, top row at y = 0 of its parent.
    float rowHeight = 96.0f;

    // Main-menu set-up: parks the panel off screen, wires the rows once, refreshes; true when a
    // mission waits to be collected.
    bool CheckDailyTask();
    // The same without parking (the menu calls it on every mission change).
    bool ReCheckDailyTask();
    void Open();
    void Close();
    bool IsOpen() const { return open_; }
    bool LoadDailyTaskData();
    void OnShowProgressToday();
    // Collects milestone chest idReward (0 to 4) when it is reached and not yet collected.
    void OnGetRewardProgress(int idReward);
    // A row's button: the go-to while the mission runs, the collect when it is done.
    void OnClaim(int taskIndex);
    void SettupDailyTaskList();
    void OnLocallize();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Coins grow with the chapter reached: reward × (1 + chapter index); gems stay as they are.
    static int RowReward(const ConfigDailyMissionRecord& record);
    // Chests reached with the day's collected missions: min(collected ÷ 2, 5).
    static int ReachableChests(int missionsCollected);
    static bool ChestClaimed(int id);
    // The rows of the day's table (empty with a log line when the table is not loaded).
    static const std::vector<ConfigDailyMissionRecord>& Records();
    // Builds the panel: the rows of the mission table, the bar, the chests and the dimming layer.
    static engine::GameObject* Build(engine::Transform* parent);
    static void RegisterTemplate();

private:
    void GoTo(ConfigDailyMissionRecord::EView target);
    void PlaceRows();
    bool open_ = false;
    int languageListener_ = 0;
    int questListener_ = 0;
};

// The conversion dialog as the daily tasks open it.
namespace daily_task_goto {
// The conversion dialog on its tab (0 conversion, 1 merge, 2 split).
void ShowConvert(int tab);
}  // namespace daily_task_goto

}  // namespace kf
