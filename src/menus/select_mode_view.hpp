#pragma once
// The game modes as a row of buttons with the chosen mode's name, rule and difficulty, the balances
// and a go button. Only the story can be chosen (the other modes are coming); go leads to the
// chapter map. No screen switches here yet; the first battle's tutorial arms its guide.
#include <memory>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/text.hpp"
#include "flow/game_manager.hpp"
#include "foundation/view.hpp"

namespace kf {

class TutorialView1;

class SelectModeView : public View {
public:
    static constexpr const char* kGuideKey = "SelectModeView";

    engine::Ref<engine::Text> txtCoin, txtGem;
    engine::Ref<engine::Text> LBL_MODE_NAME, LBL_REWARD, LBL_DIFFICULT, LBL_RULE;
    std::vector<engine::Ref<engine::Button>> BTN_MODES;
    GameMode currentGameMode = GameMode::VERSUS;
    GameDifficult currentDifficult = GameDifficult::EASY;
    std::vector<engine::Ref<engine::GameObject>> imgActives;  // index = GameMode value
    engine::Ref<engine::Transform> tfContent;
    engine::Ref<engine::LayoutGroup> horizontal;
    engine::Ref<engine::RectTransform> tfButtonBack, tfCoin;
    engine::Ref<TutorialView1> tutorialView;

    void Setup(std::shared_ptr<ViewParams> viewParams) override;
    bool PreWalkIn() override;
    void WalkedIn() override;
    void WalkedOut() override;
    // The device back key and the back button: a running guide advances first.
    void OnBack() override;

    void ShowMode();
    void OnRefreshItem();
    void OnSelectMode(int mode);
    void OnDifficultChange();
    void OnGo();
    void GoBack();

    static engine::GameObject* Build(engine::Transform* parent);

private:
    void NextGuideStep();
    int itemListener_ = 0;
    bool listening_ = false;
};

}  // namespace kf
