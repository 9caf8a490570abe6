#pragma once
// The store's gem panel: 50 free gems for a rewarded video every three hours, credited when the
// video has been watched and shown by the single-reward dialog.
#include "engine/core/component.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/textures.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace kf {

class TabGems : public engine::Component {
public:
    static constexpr const char* kVideoPlacement = "IAPGem";
    static constexpr const char* kLocation = "TabGems_Free";
    static constexpr int kFreeGems = 50;

    engine::Ref<engine::Button> btnFreeGemVideo;
    engine::Ref<engine::Image> img_bg_btnFreeVideo;
    engine::Ref<engine::Text> txt_btnFreeVideo;
    engine::Sprite sprite_bg_normal;
    engine::Sprite sprite_bg_hightlight;
    engine::Ref<engine::GameObject> objDongHo2;
    engine::Ref<engine::GameObject> objNoteFree;
    engine::Ref<engine::Transform> tfGem;

    void OnFreeGemVideo();
    void OnReset();

    bool videoPending() const { return videoPending_; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { OnReset(); }

private:
    void OnVideoResult(bool rewarded);
    bool videoPending_ = false;
    unsigned showing_ = 0;
};

}  // namespace kf
