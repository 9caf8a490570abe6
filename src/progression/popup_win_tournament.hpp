#pragma once
// The popup over the battle when the player wins a tournament fight: coins by the round just won and
// the chapter reached, credited whole as it opens (the flying coins only show them), doubled once by
// a video, and the way back to the bracket, which is told the fight was won.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/localize_mono.hpp"
#include "foundation/view_manager.hpp"

namespace kf {

class PopupWinTournament : public engine::Component, public IResultPopup {
public:
    static constexpr const char* kLocation = "PopupWinTournament";
    static constexpr const char* kVideoPlacement = "X2_WinTournament";

    std::array<int, 4> rewards{1000, 2000, 3000, 4000};  // coins by the round won
    std::vector<LocalizeMono> localizeMonos;
    engine::Ref<engine::Text> txtCoinReward;
    engine::Ref<engine::Image> imgCoin;
    engine::Ref<engine::GameObject> objX2;
    engine::Ref<engine::GameObject> objNOThank;
    engine::Ref<engine::GameObject> objNext;
    engine::Ref<engine::Button> btnX2;
    int coinReward = 0;

    // The coins of a win with the round counter already past the round won, at chapter mapCurrent.
    static int CoinsFor(const std::array<int, 4>& rewards, int roundCurrent, int mapCurrent);

    void Show() override;
    void OnX2();
    void OnNext();
    void ShowNoThank();
    void ShowReward();
    void Localize();

    bool videoRunning() const { return videoRunning_; }

    static void RegisterTemplate();
    static engine::GameObject* Build(engine::Transform* parent);
    // Where the rewarded video is asked for (tests answer it themselves); the advert manager when empty.
    inline static std::function<void(const std::string&, std::function<void(bool)>)> videoRequest;

private:
    void Credit(int coins);
    int showing_ = 0;  // counts the showings, so a late video answer finds its own
    bool videoRunning_ = false;
    bool doubled_ = false;
    bool left_ = false;
};

}  // namespace kf
