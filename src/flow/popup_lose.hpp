#pragma once
// The popup over the battle scene after a lost story fight. It writes no progress: it offers a
// replay through the booster dialog and the ways to get stronger first (hero shop, casino, card
// conversion, talents), with red dots where something can be done now, and arms the upgrade
// guide once when the hero who lost can be upgraded right away. The first way out taken wins.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "foundation/localize_mono.hpp"
#include "foundation/view_manager.hpp"

namespace kf::engine {
class GameObject;
class Image;
}  // namespace kf::engine

namespace kf {

class TutorialView1;

class PopupLose : public engine::Component, public IResultPopup {
public:
    std::vector<LocalizeMono> localizeMonos;
    engine::Ref<TutorialView1> tutorialView;  // the upgrade guide; its flag is under its viewname
    engine::Ref<engine::GameObject> noteSpin;
    engine::Ref<engine::GameObject> noteUpgrade;
    engine::Ref<engine::Image> imgTalent;

    // The guide's flag while no hero shop is built for it.
    static constexpr const char* kGuideKey = "PopupLose";

    // Whether the hero who lost can take the next upgrade now (fragments and coins or gems).
    static bool CanUpgradeNow(int hero);
    // Talents open after the first five story levels.
    static bool TalentsOpen(int totalLevel) { return totalLevel > 4; }

    void Show() override;
    void OnHome();
    void OnReplay();
    void OnSpine();
    void OnUpgrade();
    void OnConvert();
    void OnTalents();
    void OnShowCoinPacks();
    void OnShowGemPacks();
    // The device back key: the guide's next step, else the shown dialog closes, else home.
    void OnBackKey();

    bool leaving() const { return leaving_; }

    void OnEnable() override;
    void OnDisable() override;

    // "ui/Popup/PopupLose", registered unless one is there already.
    static void RegisterTemplate();

private:
    void Localize();
    void Off();
    bool TakeWayOut();
    void Leave(ViewIndex to, bool interstitial);

    bool leaving_ = false;  // a way out has been taken in this showing
    int backHandler_ = 0;
};

}  // namespace kf
