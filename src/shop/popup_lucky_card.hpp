#pragma once
// The lucky cards after a first win of a boss level: three face-down cards over the battle scene,
// one coins, one gems, one a hero's fragments. The first card is free, every further one costs a
// rewarded video; closing turns the untaken cards face up before the popup goes. The battle HUD
// shows it by switching it on and goes on to the win popup when it switches itself off.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/skeleton_graphic.hpp"
#include "engine/base/random.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "foundation/callback_list.hpp"
#include "shop/card_item.hpp"

namespace kf::Popup::LuckyCard {

class PopupLuckyCard : public engine::Component {
public:
    static constexpr float kRevealSeconds = 1.5f;
    static constexpr float kPlainCloseSeconds = 0.1f;
    static constexpr const char* kTemplate = "ui/Popup/PopupLuckyCard";
    static constexpr const char* kVideoPlacement = "Lucky_Card";

    // Where the rewarded video is asked for; the ad service when not set (tests script it).
    inline static std::function<void(const std::string&, std::function<void(bool)>)> videoRequest;

    std::vector<engine::Ref<CardItem>> cardItems;
    CallbackList OnOpenCard;
    engine::Ref<engine::Text> txtNote;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Text> txtBest;
    std::vector<engine::Ref<engine::Text>> txtOpen;
    // The chest beside the cards: it drops in as the popup shows and bursts open when tapped.
    engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
    std::string animStart = "start", animOpen = "open", animEnd = "end";

    // The amounts of one dealing. An unset chapter (-1) counts as chapter 0.
    struct Deal {
        int coins = 0;
        int gems = 0;
        int hero = 0;
        int fragments = 0;
    };
    // Coins, gems, the hero (pickHero) and its fragments, drawn in that order, for a level that is
    // or is not a final boss, in chapter `map`.
    static Deal DealAmounts(bool final, int map, const std::function<int()>& pickHero, engine::Random& rng);

    // Deals the three rewards for the selected story level.
    void OnShow();
    // A card was taken: the free ones lock behind a video; with all three taken the note says so.
    void OnOpenCardEvent();
    engine::Routine IEClose();
    void OpenChest();
    // Asks for a rewarded video; done(true) once it was watched to the end.
    static void AskVideo(std::function<void(bool)> done);
    // The showing this popup is in (a late video answer from an earlier one is ignored).
    int showing() const { return showing_; }
    bool closing() const { return closing_; }

    void OnEnable() override;
    void OnDisable() override;

    static engine::GameObject* Build(engine::Transform* parent);
    static void RegisterTemplate();

private:
    CallbackList::Id openListener_ = 0;
    int showing_ = 0;
    bool closing_ = false;
};

}  // namespace kf::Popup::LuckyCard
