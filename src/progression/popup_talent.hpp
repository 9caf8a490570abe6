#pragma once
// The talent screen: nine talents around a roulette. An upgrade is not chosen but drawn: the tap
// pays the coins (nothing during the first-time guide), draws the talent and stores its new level
// in one commit; then a highlight runs round the nodes, slows down and stops on the drawn talent,
// and the result panel shows its old and new effect. Upgrades are limited by the slots earned by
// winning story levels. Close and the back key wait for the roulette.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/rect_transform.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/base_dialog.hpp"
#include "foundation/game_enums.hpp"
#include "progression/talent_node.hpp"

namespace kf {

class TutorialView1;

class PopupTalent : public BaseDialog {
public:
    // The guide's flag: the main menu writes 1 when an upgrade is possible and none was done yet.
    static constexpr const char* kGuideKey = "PopupTalent";
    static constexpr const char* kSpendLocation = "PopupTalent_ButtonUpgrade";

    engine::Ref<engine::RectTransform> tfButtonBack;
    engine::Ref<engine::RectTransform> tfContent;
    engine::Ref<engine::Button> btnUpgrade;
    engine::Ref<engine::GameObject> objCoin;
    engine::Ref<engine::Text> txtCoinUpgrade;
    engine::Ref<engine::Text> txtUpgradeNoti;
    engine::Ref<engine::Image> skgBtnUpgrade;  // the glow that pulses round the button while it can be used
    engine::Ref<engine::Graphic> btnUpgradeFace;

    // The result panel.
    engine::Ref<engine::GameObject> objTalentUpgrade;
    engine::Ref<engine::Image> imgBGTalentUpgrade;
    engine::Ref<engine::Image> imgIconTalentUpgrade;
    engine::Ref<engine::Text> txtTitleTalentUpgrade;
    engine::Ref<engine::Text> txtLevelTalentUpgrade;
    engine::Ref<engine::Text> txtInfoTalentUpgrade;
    engine::Ref<engine::Text> txtOldValueTalentUpgrade;
    engine::Ref<engine::Text> txtValueTalentUpgrade;

    std::vector<engine::Ref<TalentNode>> talentNodes;  // index = talent
    float spinMaxTime = 0.5f;
    float spinMinTime = 0.12f;
    int maxRound = 5;
    engine::Ref<TutorialView1> tutorial;
    int _targetId = -1;
    bool isSpin = false;
    int _idFx = 0;
    float _oldTime = 0;
    bool _startFx = false;

    // One beat of the roulette: the node lit (or put out) and the wait after it.
    struct RouletteStep {
        int node = 0;
        bool lit = true;
        float wait = 0;
    };
    // The whole roulette for n nodes stopping on target: speed-up from node 0, `rounds` laps at
    // full speed (the last ends on the target), a slow-down lap back to the target, then a blink.
    static std::vector<RouletteStep> Roulette(int n, int target, float tMax, float tMin, int rounds);
    // Some talent can still gain a level.
    static bool AnyTalentCanRise();
    // The result panel's value text of a talent at value v ("30%", "9.8s", "400").
    static std::string ResultValue(ETalent talent, float v);
    // The result panel's fixed line about a talent (a localization key).
    static const char* ResultInfoKey(ETalent talent);

    // What a tap on the upgrade button led to.
    enum class Upgrade { Ignored, Drawn, FreeDrawn, Store, NoSlot, AllMax };

    void Setup(std::shared_ptr<DialogParams> dialogParams) override;
    void LoadUpgrade();
    void WalkIn() override;
    void WalkOut() override;
    Upgrade OnUpgrade();
    // Pays (unless free), draws and stores the talent in one commit, then starts the roulette.
    // False (nothing paid) when no talent can rise.
    bool OnRandomTalent(bool pay);
    void ShowTalentUpgrade(int talentId);
    void ActiveButtonTalentNodes(bool active);
    void OnScaleNode(int id, bool up);
    void Close();
    void ResetFx();

    static engine::GameObject* Build(engine::Transform* parent);
    // "ui/Dialog/PopupTalent", registered unless one is there already.
    static void RegisterTemplate();

private:
    engine::Routine IESpin();
    engine::Routine PlaySounSpin();
    void ToolTipAtButton(const std::string& title, const std::string& info);
    int lit_ = -1;
};

}  // namespace kf
