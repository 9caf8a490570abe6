#pragma once
// The result of a single fight (arcade, versus, survival, training) as a full screen: win or lose
// artwork, the coin reward and bonus, a revival (by video or for coins) after a loss, doubling by
// video, and the ways out (the menus, the mode's next screen, a rematch). The coins are paid when
// the player leaves, once. Shown in the battle scene by a caller that switches to it after a fight.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/game_enums.hpp"
#include "foundation/view.hpp"

namespace kf {

class RewardView : public View {
public:
    // Coins the coin revival costs.
    static constexpr int kRebornPrice = 200;

    // The result as the set-up reads it.
    struct Facts {
        bool isWin = false;
        bool perfectWin = false;
        bool survival = false;
        bool buffGold = false;   // doubled gold
        int goldReward = 0;      // the mode's reward (GameManager::GetGoldReward)
        int totalBonus = 0;      // the bonus gathered in the fight
        bool canRevive = false;  // the one revival is still unused
        int bonusWhenLose = 0;
    };
    enum class Layout { Win, Lose };
    // What the set-up shows and will pay.
    struct Outcome {
        Layout layout = Layout::Lose;
        int reward = 0, bonus = 0;
        bool mainMenu = true, continueOn = false, rematch = false, x2 = false, revive = false;
        bool x2LoseOffer = false;  // the doubling offer reads "GET {0} COIN"
    };
    static Outcome Decide(const Facts& facts);
    // Where continue leads after a fight of this mode.
    static ViewIndex ContinueTarget(GameMode mode, bool tutorial);
    // Whether a win with this rating counter asks for a rating (the counter then counts up to 12).
    static bool AsksRating(int ratingCounter) { return ratingCounter <= 11 && ratingCounter % 3 == 0; }

    // The end of a single fight switches here instead of opening its result popup (a review option).
    inline static bool showAfterBattle = false;
    // Tests and reviews: how rewarded videos and the return to the menus are asked.
    inline static std::function<void(const std::string&, std::function<void(bool)>)> videoRequest;
    inline static std::function<void()> leaveBattle;

    engine::Color spriteBgWin = engine::Color::Hex(0x3a2a08), spriteTopWin = engine::Color::Hex(0xffc24a);
    engine::Color spriteBgLose = engine::Color::Hex(0x141a2a), spriteTopLose = engine::Color::Hex(0x6a7a9a);
    std::string spriteTxtWin = "Battle.YouWin", spriteTxtLose = "Battle.YouLose";
    engine::Ref<engine::Image> imgBg, imgTop;
    engine::Ref<engine::Text> imgTxt;
    engine::Ref<engine::Text> txtCoin, txtGem;
    engine::Ref<engine::Text> LBL_REWARD, LBL_BONUS;
    engine::Ref<engine::Button> BTN_MAIN_MENU, BTN_CONTINUE, BTN_REMATCH;
    engine::Ref<engine::Button> BTN_REBORN, BTN_REBORN_DIAMOND;
    engine::Ref<engine::Button> BTN_X2;
    engine::Ref<engine::Text> txtX2;
    engine::Ref<engine::Text> txtRebornPrice;
    int bonusWhenLose = 50;
    int reward = 0;
    int bonus = 0;
    bool changeScene = false;

    void Setup(std::shared_ptr<ViewParams> viewParams) override;
    void WalkedIn() override;
    void WalkedOut() override;
    void OnEnable() override;

    void OnMainMenu();
    void OnContinue();
    void OnReplay();
    void OnReborn();
    void OnRebornDiamond();
    void X2();
    void OnClaim();
    void OnAdsRefresh(bool ready);
    void OnItemRefresh();

    Layout layout() const { return outcome_.layout; }
    bool videoRunning() const { return videoRunning_; }

    static void RegisterTemplate();
    static engine::GameObject* Build(engine::Transform* parent);

private:
    void Show(const Outcome& o);
    void ShowLabels();
    void AskVideo(const std::string& placement, std::function<void(bool)> done);
    // Pays, then leaves for the menus once the interstitial has closed.
    void Leave(std::function<void()> beforeScene);
    Outcome outcome_;
    bool videoRunning_ = false;
    int itemListener_ = 0;
    bool listening_ = false;
};

}  // namespace kf
