#pragma once
// The lives dialog: 30 lives at once for 50 gems or, three times a day, for a rewarded video, and
// the time to the next life (or that the lives are full). The lives are credited with their
// payment; the flying lives only show them arriving.
#include <functional>
#include <string>

#include "engine/core/transform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "foundation/base_dialog.hpp"

namespace kf {

class PopupLife : public BaseDialog {
public:
    static constexpr const char* kRemainingKey = "remainning.life";
    static constexpr int kVideosPerDay = 3;
    static constexpr int kRefill = 30;
    static constexpr int kGemPrice = 50;
    static constexpr const char* kVideoPlacement = "";
    static constexpr const char* kLocation = "PopupLife";
    // Replaces the ads service's rewarded video (tests).
    inline static std::function<void(const std::string&, std::function<void(bool)>)> videoRequest;

    engine::Ref<engine::Text> txtDesc;
    engine::Ref<engine::Transform> tfDogtag;
    engine::Ref<engine::Text> txtRemaining;
    engine::Ref<engine::Button> btnGem, btnFree, btnBack;

    void WalkIn() override;
    void WalkOut() override;
    void OnRefresh();
    void OnGem();
    void OnFree();
    void OnBack();

    // Video refills taken today.
    static int VideosToday();
    // While unlimited lives run, refills would be lost: both are refused.
    static bool UnlimitedLives();
    bool videoPending() const { return videoPending_; }

    void Setup(std::shared_ptr<DialogParams> dialogParams) override;
    void Update() override { OnRefresh(); }
    void OnDisable() override;

private:
    void OnVideoResult(bool rewarded);
    void FlyLives();
    bool videoPending_ = false;
    unsigned showing_ = 0;
};

}  // namespace kf
