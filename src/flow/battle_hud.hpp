#pragma once
// The battle HUD's pieces around the fighters' status panels: the "fight" and knock-out banners,
// the win and lose images, the side bars drawn from the status panels, the fight clock, the device
// back key during a battle, and the result of the fight once it has ended: its stars, the story win
// record, the talent slot of a first win, and which result popup opens after the end shots.
#include <array>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "foundation/singleton_mono.hpp"

namespace kf::engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace kf::engine

namespace kf {

enum class GameMode;
enum class MenuSoundIndex;

// Where the end of a battle leads once the end shots have played.
enum class EndRoute {
    None,
    TournamentWin,      // the tournament win popup
    LuckyCardsThenWin,  // a first boss win: the lucky cards, then the win popup
    Win,                // the win popup
    TournamentLose,     // an interstitial, then back to the tournament view
    Lose,               // the lose popup
    FreeSpinThenLose,   // the free-spin offer, then the lose popup
    Nothing,            // other modes: the popups of those modes take over
};

class BattleHud : public SingletonMono<BattleHud> {
public:
    // The templates of the two draw panels, laid on the HUD canvas by the battle scene.
    static constexpr const char* kLuckyCardTemplate = "ui/Popup/PopupLuckyCard";
    static constexpr const char* kFreeSpinTemplate = "ui/Popup/PopupFreeSpin";
    engine::Ref<engine::Text> skePlay;  // the banner: "fight" at the start, the knock-out at the end
    engine::Ref<engine::GameObject> winImg;
    engine::Ref<engine::GameObject> loseImg;
    engine::Ref<engine::GameObject> objLuckyCard;
    engine::Ref<engine::GameObject> objFreeSpin;
    std::vector<engine::Ref<engine::RectTransform>> tfControlLeft;
    std::vector<engine::Ref<engine::RectTransform>> tfControlRight;
    engine::Ref<engine::RectTransform> tfControl;
    engine::Ref<engine::Image> p1Hp, p1Ki, p2Hp, p2Ki;
    engine::Ref<engine::Text> p1KiText, p2KiText, p1Name, p2Name, txtTime;
    engine::Ref<engine::Image> p1Avatar, p2Avatar;

    // The three stars of a won fight: always the first; the second under 180 s of live fight (or in
    // the tutorial); the third when every member of the player's team is alive (the win popup's own
    // test, so the stored win record holds what the popup shows).
    static std::array<bool, 3> FightStars(float fightTime, bool tutorial, bool allRight);
    // Which popup a fight's end opens. `roll1` and `roll2` are the two draws of a story loss,
    // `firstWin` whether the story level was not yet completed at this difficulty.
    struct EndFacts {
        GameMode mode;
        bool isWin = false;
        bool tutorial = false;
        bool firstWin = false;
        bool bossLevel = false;
        bool hasLuckyCards = false;
        bool hasFreeSpin = false;
        int freeSpinsToday = 0;
        float roll1 = 0, roll2 = 0;
    };
    static EndRoute RouteFor(const EndFacts& facts);

    void ReadyFX();
    void WinFX();
    void LoseFX();
    // The end of the battle as the match controller reports it: stars, win record, talent slot; then
    // once the end shots have played, the result popup of the mode.
    void OnBattleEnd(bool isPlayerWin);
    // Hides the win and lose images.
    void HideAll();
    // Opens the pause view unless the tutorial runs.
    void OnPause();

    EndRoute lastRoute() const { return route_; }
    std::array<bool, 3> lastStars() const { return stars_; }
    // The device back key as the battle takes it; false lets the pause view (when open) take it.
    bool OnBackKey();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::Routine IEReadyFX();
    engine::Routine IEEndFX(bool win);
    engine::Routine IERoute(bool win);
    void Banner(const char* key, bool on);
    void Play(MenuSoundIndex sound);

    EndRoute route_ = EndRoute::None;
    std::array<bool, 3> stars_{false, false, false};
    int backHandler_ = 0;
    bool insetDone_ = false;
    int shownAvatar_[2] = {-2, -2};
};

}  // namespace kf
