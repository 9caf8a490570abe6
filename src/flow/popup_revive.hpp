#pragma once
// The popup that stops a fight when the player's whole team is down and a revival is still
// allowed. Time stands still while it is open; a 10-second real-time countdown runs. The player
// revives free (the very first time, or with a stored free revival), for 100 gems or by a video;
// declining or the countdown running out loses the battle. One choice per showing: a second tap
// or a late video answer does nothing.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "foundation/localize_mono.hpp"
#include "foundation/view_manager.hpp"

namespace kf::engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace kf::engine

namespace kf {

class PopupRevive : public engine::Component, public IResultPopup {
public:
    static constexpr const char* kLocation = "PopupRevive";
    static constexpr const char* kTutorialKey = "revive.tut";
    static constexpr int kGemPrice = 100;
    static constexpr float kSeconds = 10.0f;

    // Where the rewarded video is asked for; the ad service when not set (tests script it).
    inline static std::function<void(const std::string&, std::function<void(bool)>)> videoRequest;
    engine::Ref<engine::Image> imgProgress;
    engine::Ref<engine::Button> btnNoThank;
    engine::Ref<engine::Button> btnRevive;     // video
    engine::Ref<engine::Button> btnReviveGem;  // 100 gems
    engine::Ref<engine::Text> txtGem;
    engine::Ref<engine::Button> btnFree;  // the first-time panel's free revival
    engine::Ref<engine::GameObject> objTutorial;
    engine::Ref<engine::GameObject> objNormal;
    engine::Ref<engine::Text> txtFreeRevival;
    engine::Ref<engine::GameObject> btnFreeRevival;
    float timer = kSeconds;
    bool isPause = false;
    bool isInit = false;
    engine::Ref<engine::Text> txtDesc, txtTitle;
    std::vector<LocalizeMono> localizeMonos;  // the fixed labels, refreshed on show

    // "30%" with the recovery talent unlearned: (talent + 0.3) x 100, rounded to a whole percent.
    static std::string RevivePercent(float recoverTalent);

    void OnShow() override;
    void OnFreeRevival();
    void OnFree();
    void OnGem();
    void OnVideo();
    void OnDecline();

    // What this showing came to.
    enum class Outcome { Open, Revived, Lost };
    Outcome outcome() const { return outcome_; }

    void Update() override;
    void OnDisable() override;

    // "ui/Popup/PopupRevive", registered unless one is there already.
    static void RegisterTemplate();

private:
    engine::Routine IEStart();
    void Revival();
    void Lose();
    bool Open() const { return outcome_ == Outcome::Open && !videoPending_; }

    Outcome outcome_ = Outcome::Lost;
    bool videoPending_ = false;
    int showing_ = 0;
};

}  // namespace kf
