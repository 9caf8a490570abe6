/*
 * Keeps the screen size and a list of enabled canvases, and converts between screen pixels and
 * canvas units. SetScreenSize stores the size and passes the matching canvas size on as the root
 * size for rectangles; the scale and both conversions read the stored value. Canvases join the
 * list in OnEnable and leave it in OnDisable, and SortedCanvases turns it into the drawing order.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>

#include "engine/base/log.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/ui.hpp"

namespace kf::engine {
namespace {
Vector2 gScreen{1280, 720};
std::vector<Ref<Canvas>> gCanvases;
uint64_t gSerial = 0;
}  // namespace

void Canvas::SetScreenSize(Vector2 pixels) {
    // Keeps the last good size when given less than one pixel, so scaleFactor stays above zero and
    // the conversions can divide by it.
    if (pixels.x < 1 || pixels.y < 1) return;
    gScreen = pixels;
    RectTransform::SetRootSize(CanvasSizeFor(pixels));
}
Vector2 Canvas::screenSize() { return gScreen; }

Vector2 Canvas::CanvasSizeFor(Vector2 screenPx) {
    if (screenPx.y < 1) return {kReferenceWidth, kReferenceHeight};
    // A 1920 x 1080 screen gives 720 * 1920 / 1080 = 1280 units of width.
    return {kReferenceHeight * screenPx.x / screenPx.y, kReferenceHeight};
}

float Canvas::scaleFactor() { return gScreen.y / kReferenceHeight; }

Vector2 Canvas::ScreenToCanvas(Vector2 p) {
    float s = scaleFactor();
    // On a screen 1080 pixels high s is 1.5, so pixel (300, 180) becomes (200, 600).
    return {p.x / s, (gScreen.y - p.y) / s};
}

Vector2 Canvas::CanvasToScreen(Vector2 c) {
    float s = scaleFactor();
    return {c.x * s, gScreen.y - c.y * s};
}

RectTransform* Canvas::rectTransform() const { return gameObject()->rectTransform(); }

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* top = const_cast<Canvas*>(this);
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) top = c;
    return top;
}

int Canvas::effectiveSortOrder() const {
    if (overrideSorting || isRootCanvas()) return sortOrder;
    // The nearest canvas above answers, and the recursion ends at the first one that is a root or
    // overrides sorting.
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) return c->effectiveSortOrder();
    return sortOrder;
}

void Canvas::UpdatePlacement() {
    RectTransform* rt = rectTransform();
    if (!rt || !isRootCanvas()) return;
    Vector2 size = canvasSize();
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = size;
    // The pivot is the centre, so half the size puts the bottom left corner at the origin.
    rt->anchoredPosition = size / 2;
    rt->SetLocalPosition({size.x / 2, size.y / 2, 0});
    rt->SetLocalScale({1, 1, 1});
    rt->SetLocalRotationZ(0);
}

void Canvas::Awake() {
    if (!rectTransform()) log::Warnf("[Canvas] '{}' has no RectTransform; make it with GameObject::CreateUI", name());
    UpdatePlacement();
}

void Canvas::OnEnable() {
    // A new serial on every enable puts a canvas that is switched on again above others of equal
    // order.
    enableSerial_ = ++gSerial;
    gCanvases.emplace_back(this);
    UpdatePlacement();
    UI::InstallOverlay();
    UI::ConnectInput();
}

void Canvas::OnDisable() {
    std::erase_if(gCanvases, [this](const Ref<Canvas>& r) { return !r || r.Get() == this; });
}

void Canvas::OnDestroy() { OnDisable(); }

std::vector<Canvas*> Canvas::SortedCanvases() {
    std::vector<Canvas*> out;
    // Must come before the loop, which uses r.Get() without a null check.
    std::erase_if(gCanvases, [](const Ref<Canvas>& r) { return !r; });
    for (auto& r : gCanvases) {
        Canvas* c = r.Get();
        if (!c->isActiveAndEnabled() || !c->rectTransform()) continue;
        if (c->isRootCanvas() || c->overrideSorting) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        int sa = a->effectiveSortOrder(), sb = b->effectiveSortOrder();
        if (sa != sb) return sa < sb;
        // a canvas nested in another draws over it on the same order
        bool aInB = a->transform()->IsChildOf(b->transform()), bInA = b->transform()->IsChildOf(a->transform());
        // Unrelated canvases give false for both, and the serial decides.
        if (aInB != bInA) return bInA;
        return a->enableSerial_ < b->enableSerial_;
    });
    return out;
}

}  // namespace kf::engine
