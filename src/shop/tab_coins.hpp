#pragma once
// The store's coin panel: coin packs for gems (bigger packs give more coins per gem), free coins
// for a rewarded video every three hours (more for every chapter reached), and one casino ticket
// exchanged for 8000 coins. Each grant is credited with its payment, then shown by the
// single-reward dialog.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/render/textures.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace kf {

class PopupIAP;

class TabCoins : public engine::Component {
public:
    static constexpr const char* kVideoPlacement = "IAPCoin";
    static constexpr const char* kLocation = "TabCoins";
    static constexpr int kTicketCoins = 8000;

    engine::Ref<engine::Button> btnFreeCoinVideo;
    engine::Ref<engine::Image> img_bg_btnFreeVideo;
    engine::Ref<engine::Text> txt_btnFreeVideo;
    engine::Sprite sprite_bg_normal;
    engine::Sprite sprite_bg_hightlight;
    engine::Ref<engine::Text> txtFreeCoinVideo;
    engine::Ref<engine::GameObject> objDongHo2;
    engine::Ref<engine::GameObject> objNoteFree;
    engine::Ref<PopupIAP> popup;
    int coin_rewardvideo = 0;
    // The packs: coins and gem price by pack number.
    std::vector<int> coinsPack;
    std::vector<int> costGem;

    // Free coins for the video: 5000, and 1250 more for every chapter reached.
    static int FreeCoinAmount(int mapCurrent);

    void OnBuyCoin(int idPack);
    void CoinPack(int idpack);
    void OnFreeCoinVideo();
    void ExchangeTicket();
    // The free-video button for the timer.
    void OnReset();

    bool videoPending() const { return videoPending_; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { OnReset(); }

private:
    void OnVideoResult(bool rewarded);
    static void ShowCoins(int coins);
    bool videoPending_ = false;
    unsigned showing_ = 0;
};

}  // namespace kf
