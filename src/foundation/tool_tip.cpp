/*
 * Places a bubble at a given position, fills its texts and closes it by button, by timer or by a
 * direct call. All three ways meet in OnClose, which runs the callback stored by the last Show.
 * Button and timer hold a Ref and look it up before calling.
 */
#include "foundation/tool_tip.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"

namespace kf {

void ToolTip::Awake() {
    if (!rtfToolTip) rtfToolTip = gameObject()->rectTransform();
    if (auto* b = btnClose.Get()) {
        engine::Ref<ToolTip> self = this;
        b->onClick.AddListener([self] {
            if (auto* t = self.Get()) t->OnClose();
        });
    }
}

void ToolTip::Show(engine::Vector3 pos, const std::string& title, const std::string& info, std::function<void()> hide,
                   float hideTime) {
    onHide = std::move(hide);
    if (auto* t = txtTitle.Get()) t->SetText(title);
    if (auto* t = txtInfo.Get()) t->SetText(info);
    transform()->SetPosition(pos);

    if (auto* rt = rtfToolTip.Get()) {
        rt->SyncLayout();
        engine::Vector2 p = rt->anchoredPosition;
        const float halfLayer = layerWidth / 2.0f;
        const float bgWidth = rtfBg ? rtfBg->size().x : 0.0f;
        // A background 400 wide in a layer 1280 wide gives a = 180 and keeps x within -460 to 460.
        // One wider than the layer plus 40 puts lo above hi, which std::clamp does not allow, so x
        // becomes 0.
        const float a = bgWidth / 2.0f - 20.0f;
        const float lo = a - halfLayer, hi = halfLayer - a;
        p.x = lo <= hi ? std::clamp(p.x, lo, hi) : 0.0f;
        if (p.y < 0) {
            rt->anchoredPosition = {p.x, p.y + 100.0f};
            if (auto* bg = rtfBg.Get()) {
                bg->SetLocalScale({1, 1, 1});
                bg->anchoredPosition = {0, -25};
            }
        } else {
            rt->anchoredPosition = {p.x, p.y - 80.0f};
            if (auto* bg = rtfBg.Get()) {
                bg->SetLocalScale({1, -1, 1});
                bg->anchoredPosition = {0, -10};
            }
        }
        rt->SyncLayout();
    }
    if (hideTime > 0) {
        engine::Ref<ToolTip> self = this;
        Invoke(
            [self] {
                if (auto* t = self.Get()) t->OnClose();
            },
            hideTime, kCloseKey);
    }
    gameObject()->SetActive(true);
}

void ToolTip::OnClose() {
    // Drops a pending timer, which could otherwise close a bubble shown again later.
    CancelInvoke(kCloseKey);
    gameObject()->SetActive(false);
    if (onHide) {
        // The callback may call Show and replace onHide while it runs, so a copy is called.
        auto hide = onHide;
        hide();
    }
}

}  // namespace kf
