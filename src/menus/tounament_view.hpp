#pragma once
// The tournament screen: the knock-out bracket of sixteen teams drawn from the stored record, the
// next fight started through the booster dialog for a ticket, the outcome (the winner's portrait or
// "YOU LOSE"), the winner's prize, paid once per won tournament and doubled by a video, and a new
// tournament on request.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "art/ui_skin.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "engine/render/textures.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/tournament_data.hpp"
#include "foundation/view.hpp"
#include "menus/tounament_node.hpp"

namespace kf {

// Handed to the screen after a tournament fight.
class TournamentViewParams : public ViewParams {
public:
    bool isWin = false;  // the fight just ended was won
};

struct TounamentRoundUI {
    std::vector<engine::Ref<TounamentNode>> nodes;
};

class TounamentView : public View {
public:
    static constexpr const char* kLocation = "TournamentView";
    static constexpr const char* kFirstVisitKey = "firt.tournament";
    static constexpr int kMaxTickets = 5;

    engine::Ref<engine::Image> iconWiner;
    engine::Ref<engine::Image> bgWiner;
    std::vector<engine::Sprite> spriteBgWiners;
    std::array<TounamentRoundUI, 4> tounaments;
    std::vector<engine::Sprite> icon_default;  // by round
    engine::Ref<engine::Button> btnPlay, btnRestart;
    engine::Ref<engine::GameObject> objBlock;
    ETounamentRound eRound = ETounamentRound::Round_1_16;
    engine::Ref<engine::Text> txtRound;
    std::array<std::string, 4> nameRound{"Tournament.Round", "Tournament.Quarter", "Tournament.Semi",
                                         "Tournament.Final"};
    engine::Ref<engine::Transform> tfContent2;
    engine::Ref<engine::GameObject> objWin;
    engine::Ref<engine::GameObject> objNoThanks;
    engine::Ref<engine::Button> btnX2Reward, btnNoThanks;
    engine::Ref<engine::Text> txtValueHero, txtValueGem, txtValueStone;
    engine::Ref<engine::Image> imgStone, imgHero;
    int IDHero = 0;
    int IDStone = 0;
    engine::Ref<engine::GameObject> objPopupHelp;
    engine::Ref<engine::Button> btnHep;
    engine::Ref<engine::Transform> tfGem;
    engine::Ref<engine::Image> imgGemReward;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtTournamentTicket;
    engine::Ref<art::SkinButton> imgBtnFight;  // drawn grey and still without tickets
    int _tournamentTicket = 0;

    void Setup(std::shared_ptr<ViewParams> viewParams) override;
    void WalkedIn() override;
    void WalkedOut() override;
    // The device back key and the back button: the prize is taken when its panel is up, the help
    // closed when open, else the screen left for the main menu.
    void OnBack() override;

    void OnPlay();
    void OnRestart();
    void OnX2Reward();
    void OnNoThank();
    void OnShowHelp();
    void OnShopHero();
    void LoadTournamentSprite();
    void TournamentChecking();

    bool videoRunning() const { return videoRunning_; }

    static engine::GameObject* Build(engine::Transform* parent);
    // Where the rewarded video is asked for (tests answer it themselves); the advert manager when empty.
    inline static std::function<void(const std::string&, std::function<void(bool)>)> videoRequest;

private:
    engine::Routine IEShowWin();
    engine::Routine OnDisableWin();
    // Pays the prize (plain or doubled) with its mark in one transaction; false when it was paid.
    bool TakePrize(int gems, int fragments, int stones);
    // Takes the prize first when its panel is up (leaving, restarting).
    void SettlePrize();
    bool PanelShown() const;
    void SetCaption(int round);
    bool videoRunning_ = false;
};

}  // namespace kf
