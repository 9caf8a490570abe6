#pragma once
// The dialog that reveals one won hero card: the hero, "x" and the fragments, and the hero's
// fragment bar. The fragments are in the profile before it opens (the payer credits them with what
// won them); a card whose parameters say otherwise is credited once as it opens. A watched doubling
// video credits the same amount once more, at the video's result; a result after the showing ended
// grants nothing. The close button and the back key wait for the reveal.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "foundation/base_dialog.hpp"
#include "foundation/dialog_params.hpp"

namespace kf::engine {
class Button;
class GameObject;
class Transform;
}  // namespace kf::engine

namespace kf::Popup::ShowReward {
class CardItem;
}

namespace kf {

class PopupShowCardHeroParams : public DialogParams {
public:
    int ID = 0;               // hero id
    int value = 0;            // fragments
    bool isX2 = false;        // offer doubling by video
    bool isCredited = false;  // the fragments are in the profile already
};

class PopupShowCardHero : public BaseDialog {
public:
    static constexpr const char* kLocation = "PopupShowReward";

    // Where the rewarded video is asked for; the ad service when not set (tests script it).
    inline static std::function<void(const std::string&, std::function<void(bool)>)> videoRequest;
    engine::Ref<Popup::ShowReward::CardItem> cardItem;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnVideoX2;
    engine::Ref<engine::GameObject> objTaptap;
    std::shared_ptr<PopupShowCardHeroParams> _params;
    bool isReadyClose = false;

    void Setup(std::shared_ptr<DialogParams> dialogParams) override;
    void WalkIn() override;
    void WalkOut() override;
    void OnShowCard();
    void ItemComplete();
    void OnX2();
    void OnBack();

    bool doubled() const { return doubled_; }

    // "ui/Dialog/PopupShowCardHero", registered unless one is there already.
    static void RegisterTemplate();
    static engine::GameObject* Build(engine::Transform* parent);

private:
    engine::Routine WaitTaptap();
    int showing_ = 0;
    bool videoPending_ = false;
    bool doubled_ = false;
    bool complete_ = false;
};

}  // namespace kf
