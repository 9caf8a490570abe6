#include "engine/ui/ui.hpp"

#include <algorithm>

#include "engine/base/log.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/event_system_detail.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/snap_scroll_list.hpp"
#ifdef KF_UI_HAS_RENDER
#include "engine/render/draw_list.hpp"
#endif
#if defined(KF_UI_HAS_RENDER) && __has_include("engine/render/render_system.hpp")
#include "engine/render/render_system.hpp"
#define KF_UI_HAS_OVERLAY 1
#endif

namespace kf::engine {
namespace {

using Affine = Transform::Affine;

constexpr int kScriptedPointer = 9000;

void LayoutNode(Transform* t) {
    GameObject* g = t->gameObject();
    if (!g->activeSelf()) return;
    for (auto* f : g->GetComponents<ContentSizeFitter>())
        if (f->enabled()) f->SetLayoutNow();
    if (auto* rt = dynamic_cast<RectTransform*>(t)) rt->SyncLayout();
    for (auto* lg : g->GetComponents<LayoutGroup>())
        if (lg->enabled()) lg->SetLayoutNow();
    if (auto* snap = g->GetComponent<SnapScrollList>(); snap && snap->enabled()) snap->LayoutItems();
    for (Transform* ch : t->children()) LayoutNode(ch);
}

// A nested canvas that sorts on its own order is drawn and hit-tested as a layer of its own.
bool IsSeparateLayer(GameObject* g, GameObject* layerRoot) {
    if (g == layerRoot) return false;
    auto* c = g->GetComponent<Canvas>();
    return c && c->enabled() && c->overrideSorting;
}

Rect Bounds(const Affine& m, Rect r) {
    Vector2 pts[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}), m.Apply({r.x + r.width, r.y + r.height}),
                      m.Apply({r.x, r.y + r.height})};
    Vector2 lo = pts[0], hi = pts[0];
    for (auto& p : pts) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

struct HitWalk {
    Vector2 point;  // canvas units
    std::vector<GameObject*>* hits;
    GameObject* layerRoot;

    void Visit(Transform* t, const Affine& parent, bool blocked, bool clippedOut) {
        GameObject* g = t->gameObject();
        if (!g->activeSelf() || IsSeparateLayer(g, layerRoot)) return;
        for (auto* cg : g->GetComponents<CanvasGroup>()) {
            if (!cg->enabled()) continue;
            blocked = cg->ignoreParentGroups ? !cg->blocksRaycasts : (blocked || !cg->blocksRaycasts);
        }
        Affine m = parent * t->LocalAffine();
        if (!blocked && !clippedOut) {
            bool haveLocal = false;
            Vector2 local;
            for (auto& c : g->components()) {
                auto* gr = dynamic_cast<Graphic*>(c.get());
                if (!gr || !gr->raycastTarget || !gr->enabled() || gr->IsDestroyPending()) continue;
                if (!haveLocal) {
                    local = m.Inverse().Apply(point);
                    haveLocal = true;
                }
                if (gr->HitTest(local)) {
                    hits->push_back(g);
                    break;
                }
            }
        }
        if (auto* mask = g->GetComponent<RectMask>(); mask && mask->enabled() && !clippedOut) {
            if (auto* rt = g->rectTransform()) {
                Rect r = rt->rect();
                float s = mask->softness;
                Rect b = Bounds(m, {r.x - s, r.y - s, r.width + 2 * s, r.height + 2 * s});
                if (!b.Contains(point)) clippedOut = true;
            }
        }
        // a whole masked-out branch cannot be hit; nothing below needs visiting
        if (clippedOut) return;
        for (Transform* ch : t->children()) Visit(ch, m, blocked, clippedOut);
    }
};

// Affine of everything above t up to (not including) t, within its root canvas.
Affine ParentCanvasAffine(const Transform* t) { return t->parent() ? UI::CanvasAffine(t->parent()) : Affine{}; }

bool BlockedAbove(const Transform* t) { return t->parent() && !CanvasGroup::AllowsRaycasts(t->parent()); }

void CollectHits(Vector2 screenPx, std::vector<GameObject*>& hits) {
    Vector2 p = Canvas::ScreenToCanvas(screenPx);
    for (Canvas* c : Canvas::SortedCanvases()) {
        HitWalk w{p, &hits, c->gameObject()};
        Transform* t = c->transform();
        bool outside = false;
        // a nested layer still obeys the masks above it
        for (Transform* a = t->parent(); a && !c->isRootCanvas(); a = a->parent()) {
            auto* mask = a->gameObject()->GetComponent<RectMask>();
            auto* rt = a->gameObject()->rectTransform();
            if (mask && mask->enabled() && rt && !Bounds(UI::CanvasAffine(a), rt->rect()).Contains(p)) outside = true;
            if (a->gameObject()->GetComponent<Canvas>() && a->gameObject()->GetComponent<Canvas>()->isRootCanvas())
                break;
        }
        w.Visit(t, c->isRootCanvas() ? Affine{} : ParentCanvasAffine(t), !c->isRootCanvas() && BlockedAbove(t),
                outside);
    }
}

#ifdef KF_UI_HAS_RENDER
struct DrawWalk {
    DrawList* list;
    GameObject* layerRoot;

    void Visit(Transform* t, float alpha) {
        GameObject* g = t->gameObject();
        if (!g->activeSelf() || IsSeparateLayer(g, layerRoot)) return;
        for (auto* cg : g->GetComponents<CanvasGroup>()) {
            if (!cg->enabled()) continue;
            alpha = cg->ignoreParentGroups ? cg->alpha : alpha * cg->alpha;
        }
        if (alpha <= 0.001f) return;
        list->PushTransform(t->LocalAffine());
        for (auto& c : g->components()) {
            auto* gr = dynamic_cast<Graphic*>(c.get());
            if (gr && gr->enabled() && !gr->IsDestroyPending()) gr->Draw(*list, alpha);
        }
        bool clip = false;
        if (auto* mask = g->GetComponent<RectMask>(); mask && mask->enabled()) {
            if (auto* rt = g->rectTransform()) {
                Rect r = rt->rect();
                float s = mask->softness;
                list->PushClip({r.x - s, r.y - s, r.width + 2 * s, r.height + 2 * s});
                clip = true;
            }
        }
        for (Transform* ch : t->children()) Visit(ch, alpha);
        if (clip) list->PopClip();
        list->PopTransform();
    }
};
#endif

}  // namespace

Affine UI::CanvasAffine(const Transform* t) {
    Affine m;
    for (const Transform* p = t; p; p = p->parent()) {
        m = p->LocalAffine() * m;
        if (auto* c = p->gameObject()->GetComponent<Canvas>(); c && c->isRootCanvas()) break;
    }
    return m;
}

Vector2 UI::ScreenToLocal(const Transform* t, Vector2 screenPx) {
    return CanvasAffine(t).Inverse().Apply(Canvas::ScreenToCanvas(screenPx));
}

Vector2 UI::LocalToScreen(const Transform* t, Vector2 local) {
    return Canvas::CanvasToScreen(CanvasAffine(t).Apply(local));
}

void UI::UpdateLayout() {
    RectTransform::SetRootSize(Canvas::canvasSize());
    for (Canvas* c : Canvas::SortedCanvases()) {
        if (!c->isRootCanvas()) continue;
        c->UpdatePlacement();
        LayoutNode(c->transform());
    }
}

GameObject* UI::Raycast(Vector2 screenPx, bool layoutFirst) {
    if (layoutFirst) UpdateLayout();
    std::vector<GameObject*> hits;
    CollectHits(screenPx, hits);
    return hits.empty() ? nullptr : hits.back();
}

std::vector<GameObject*> UI::RaycastAll(Vector2 screenPx, bool layoutFirst) {
    if (layoutFirst) UpdateLayout();
    std::vector<GameObject*> hits;
    CollectHits(screenPx, hits);
    std::reverse(hits.begin(), hits.end());
    return hits;
}

#ifdef KF_UI_HAS_RENDER
void UI::Draw(DrawList& list, Vector2 screenSize) {
    Canvas::SetScreenSize(screenSize);
    UpdateLayout();
    float s = Canvas::scaleFactor();
    Affine toScreen{s, 0, 0, -s, 0, Canvas::screenSize().y};
    for (Canvas* c : Canvas::SortedCanvases()) {
        Transform* t = c->transform();
        float alpha = CanvasGroup::EffectiveAlpha(t->parent() && !c->isRootCanvas() ? t->parent() : nullptr);
        list.PushTransform(toScreen * (c->isRootCanvas() ? Affine{} : ParentCanvasAffine(t)));
        DrawWalk w{&list, c->gameObject()};
        w.Visit(t, alpha);
        list.PopTransform();
    }
}
#else
void UI::Draw(DrawList&, Vector2 screenSize) {
    Canvas::SetScreenSize(screenSize);
    UpdateLayout();
}
#endif

void UI::InstallOverlay() {
#ifdef KF_UI_HAS_OVERLAY
    // the render system forgets its overlays when it shuts down, so register afresh each time
    static int id = 0;
    if (id) RenderSystem::RemoveOverlay(id);
    id = RenderSystem::AddOverlay([](DrawList& list, Vector2 screenSize) { UI::Draw(list, screenSize); }, 0);
#endif
}

GameObject* UI::Find(std::string_view path) {
    if (path.empty()) return nullptr;
    if (GameObject* g = GameObject::Find(path)) return g;
    // a path below a canvas, the canvas's own name left out
    for (Canvas* c : Canvas::SortedCanvases()) {
        if (!c->isRootCanvas()) continue;
        if (Transform* t = c->transform()->Find(path); t && t->gameObject()->activeInHierarchy())
            return t->gameObject();
    }
    return nullptr;
}

Vector2 UI::ScreenCenterOf(GameObject* widget) {
    if (!widget) return {};
    UpdateLayout();
    auto* rt = widget->rectTransform();
    Vector2 local = rt ? rt->rect().center() : Vector2{};
    return LocalToScreen(widget->transform(), local);
}

bool UI::Click(std::string_view path) {
    GameObject* g = Find(path);
    if (!g) {
        log::Warnf("[UI] Click: nothing at '{}'", path);
        return false;
    }
    return Click(g);
}

bool UI::Click(GameObject* widget) {
    if (!widget || !widget->activeInHierarchy()) return false;
    Vector2 at = ScreenCenterOf(widget);
    GameObject* hit = Raycast(at);
    bool inside = hit && hit->transform()->IsChildOf(widget->transform());
    auto& rec = detail::LastClick();
    rec = {};
    EventSystem::FeedPointer(kScriptedPointer, at, PointerPhase::Down);
    EventSystem::FeedPointer(kScriptedPointer, at, PointerPhase::Up);
    GameObject* clicked = rec.target.Get();
    // the click went to the widget itself, something inside it, or a parent it bubbled up to
    bool reached = clicked && (clicked->transform()->IsChildOf(widget->transform()) ||
                               widget->transform()->IsChildOf(clicked->transform()));
    return inside && reached && rec.taken;
}

}  // namespace kf::engine
