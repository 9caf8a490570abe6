#pragma once
// One row of the daily-task panel: the mission's text and progress, its reward and the button
// that either leads to where the mission is done or collects the finished mission.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace kf::engine {
class Text;
class Image;
class Button;
}  // namespace kf::engine

namespace kf {

class DailyTaskItem : public engine::Component {
public:
    engine::Ref<engine::Text> LBL_TASK_DESCRIPTION;
    engine::Ref<engine::Text> LBL_TASK_PROGRESS;
    engine::Ref<engine::Image> imgProgress;
    engine::Ref<engine::Text> LBL_REWARD;
    engine::Ref<engine::Image> img_Reward;
    engine::Ref<engine::Text> LBL_CLAIM;
    engine::Ref<engine::Button> BTN_CLAIM;
    engine::Ref<engine::Text> txtClaim;
    engine::Ref<engine::Image> imgButton;
};

}  // namespace kf
