/*
 * Each layout pass walks the root canvases from parent to child, settling sizes and positions and
 * recording raycast targets in one shared hit list. Raycasts read that list, so their geometry is
 * as fresh as the last pass. Drawing sets the screen size, runs a pass, then walks the tree again
 * once per layer. Screen points go through canvas units (y up) to reach a widget's local space.
 * Click and Drag find a widget's centre, feed scripted pointer events there and judge the outcome
 * by what was hit.
 */
#include "engine/ui/ui.hpp"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <typeinfo>
#include <unordered_map>

#include "engine/base/log.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/event_system_detail.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/snap_scroll_list.hpp"

namespace kf::engine {
namespace {

using Affine = Transform::Affine;

// Pointer ids from here up belong to scripted input: Click uses 9000 plus its nesting depth and
// Drag uses 9100, so a click made by a listener during a drag gets a different id.
constexpr int kScriptedPointer = 9000;

// What a component is, for the walks over the tree: the casts are done once per component type
// and remembered as pointer adjustments, since a cast per kind per component per pass is what
// would otherwise dominate a pass over a big screen.
enum Kind : uint32_t {
    // The bit position of each value must equal the index given to Learn in InfoOf, since As turns
    // the value back into an index: kSelectable is 256, bit 8, so offset[8]. A new kind needs a
    // value here, a Learn call and a larger kKinds.
    kGraphic = 1,
    kCanvasGroup = 2,
    kRectMask = 4,
    kCanvas = 8,
    kLayoutGroup = 16,
    kFitter = 32,
    kSnapList = 64,
    kRect = 128,
    kSelectable = 256,
};
constexpr int kKinds = 9;

struct KindInfo {
    uint32_t kinds = 0;
    // Bytes from the Component pointer to the part of the object that is each kind; meaningful
    // only where the matching bit in kinds is set.
    std::ptrdiff_t offset[kKinds] = {};
};

template <class X>
void Learn(KindInfo& info, Component* c, int bit) {
    // The distance is the same in every object of one dynamic type, because the layout of a
    // complete object is fixed, so a single cast per type is enough.
    if (X* x = dynamic_cast<X*>(c)) {
        info.kinds |= 1u << bit;
        info.offset[bit] = reinterpret_cast<char*>(x) - reinterpret_cast<char*>(c);
    }
}

// The returned reference holds only until an unseen type makes the vector grow, so callers read
// what they need at once and don't keep it.
const KindInfo& InfoOf(Component* c) {
    // a game has a few dozen component types: a flat list beats hashing
    static std::vector<std::pair<const std::type_info*, KindInfo>> cache;
    const std::type_info* t = &typeid(*c);
    for (auto& [type, info] : cache)
        if (type == t) return info;
    KindInfo info;
    Learn<Graphic>(info, c, 0);
    Learn<CanvasGroup>(info, c, 1);
    Learn<RectMask>(info, c, 2);
    Learn<Canvas>(info, c, 3);
    Learn<LayoutGroup>(info, c, 4);
    Learn<ContentSizeFitter>(info, c, 5);
    Learn<SnapScrollList>(info, c, 6);
    Learn<RectTransform>(info, c, 7);
    Learn<Selectable>(info, c, 8);
    cache.emplace_back(t, info);
    return cache.back().second;
}

template <class X>
X* As(Component* c, Kind k) {
    const KindInfo& info = InfoOf(c);
    if (!(info.kinds & k)) return nullptr;
    return reinterpret_cast<X*>(reinterpret_cast<char*>(c) + info.offset[std::countr_zero(static_cast<uint32_t>(k))]);
}

// Kinds present on an object (enabled components only).
uint32_t KindsOn(GameObject* g) {
    uint32_t k = 0;
    for (auto& c : g->components())
        if (c->enabled() && !c->IsDestroyPending()) k |= InfoOf(c.get()).kinds;
    return k;
}

// The transform's local map, without the trigonometry for the usual unrotated element.
Affine LocalOf(const Transform* t) {
    if (t->localRotationZ() != 0.0f) return t->LocalAffine();
    Vector3 p = t->localPosition(), s = t->localScale();
    return {s.x, 0, 0, s.y, p.x, p.y};
}

// First enabled component of a kind on the object.
template <class X>
X* First(GameObject* g, Kind k) {
    for (auto& c : g->components())
        if (c->enabled() && !c->IsDestroyPending())
            if (X* x = As<X>(c.get(), k)) return x;
    return nullptr;
}

// Smallest upright rectangle around r after the map. For a turned r it is larger than the shape: a
// unit square at 45 degrees gives a box about 1.41 wide. The hit clip of a rotated mask is
// therefore this box, not the turned rectangle.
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

// Rectangles that don't overlap give a zero size, never a negative one: x spans of 0 to 10 and 20
// to 30 give x0 = 20, x1 = 10 and width 0.
Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// One raycast target as the last layout pass left it, in the order targets are drawn.
struct HitEntry {
    Ref<Graphic> graphic;
    // Plain pointer, used only after graphic has been found still alive.
    GameObject* object;
    Affine toLocal;  // canvas units -> the widget's local space
    Rect rect;       // the widget's rectangle in its local space
    bool clipped;
    Rect clip;  // canvas units; the intersection of the masks above
};

struct HitCache {
    std::vector<HitEntry> entries;  // bottom first
    bool built = false;
};

HitCache& Hits() {
    static HitCache h;
    return h;
}

// State carried down the tree by the layout pass.
struct WalkState {
    Affine m;
    bool blocked = false;
    bool clipped = false;
    Rect clip{};
    std::vector<HitEntry>* bucket = nullptr;
    bool parentIsRect = false;
    Rect parentRect{};  // the parent's rectangle, when parentIsRect
};

struct LayoutWalk {
    std::unordered_map<Canvas*, std::vector<HitEntry>>* buckets;

    // st is a copy, so what a node adds to the map, clip, blocking or bucket reaches its
    // descendants but not its siblings. The order matters: fitters settle the size, the rectangle
    // is then synced to its parent's, layout groups place the children from that, and the children
    // are visited last.
    void Visit(Transform* t, WalkState st) {
        GameObject* g = t->gameObject();
        if (!g->activeSelf()) return;
        uint32_t kinds = KindsOn(g);
        if (kinds & kCanvas) {
            // From here down, targets go to the sorted canvas's own bucket, to be merged at its
            // place in the sort order. The pointer stays good as more canvases are added, since an
            // unordered_map doesn't move its values when it grows.
            auto* c = First<Canvas>(g, kCanvas);
            if (c && c->overrideSorting) st.bucket = &(*buckets)[c];
        }
        if (kinds & kFitter)
            for (auto& c : g->components())
                if (auto* f = As<ContentSizeFitter>(c.get(), kFitter); f && f->enabled()) f->SetLayoutNow();
        auto* rt = As<RectTransform>(t, kRect);
        if (rt && st.parentIsRect) rt->SyncLayoutIn(st.parentRect);
        if (kinds & kLayoutGroup)
            for (auto& c : g->components())
                if (auto* lg = As<LayoutGroup>(c.get(), kLayoutGroup); lg && lg->enabled()) lg->SetLayoutNow();
        if (kinds & kSnapList)
            if (auto* snap = First<SnapScrollList>(g, kSnapList)) snap->LayoutItems();

        // A group that ignores its parents sets the state from its own flag alone; otherwise one
        // blocking group above is enough. Under a blocking parent, a child group that allows
        // raycasts has targets only if it sets ignoreParentGroups.
        if (kinds & kCanvasGroup)
            for (auto& c : g->components())
                if (auto* cg = As<CanvasGroup>(c.get(), kCanvasGroup); cg && cg->enabled())
                    st.blocked = cg->ignoreParentGroups ? !cg->blocksRaycasts : (st.blocked || !cg->blocksRaycasts);
        st.m = st.m * LocalOf(t);
        Rect r = rt ? (st.parentIsRect ? rt->RectIn({st.parentRect.width, st.parentRect.height}) : rt->rect()) : Rect{};
        if ((kinds & kGraphic) && !st.blocked && st.bucket) {
            // Inverted once per object and stored, so a later hit test maps its point without
            // walking up the tree.
            Affine inv = st.m.Inverse();
            for (auto& c : g->components()) {
                auto* gr = As<Graphic>(c.get(), kGraphic);
                if (gr && gr->enabled() && gr->raycastTarget && !gr->IsDestroyPending())
                    st.bucket->push_back({Ref<Graphic>(gr), g, inv, r, st.clipped, st.clip});
            }
        }
        // Done after the object's own graphics are recorded, so a mask limits its descendants and
        // not itself. Softness widens the area on every side: 10 turns a 100 by 50 rectangle into
        // 120 by 70. Nested masks can only narrow the clip.
        if ((kinds & kRectMask) && rt) {
            auto* mask = First<RectMask>(g, kRectMask);
            float s = mask->softness;
            Rect b = Bounds(st.m, {r.x - s, r.y - s, r.width + 2 * s, r.height + 2 * s});
            st.clip = st.clipped ? Intersect(st.clip, b) : b;
            st.clipped = true;
        }
        // A plain transform breaks the chain: rectangles directly below it are not synced by this
        // walk and use rect() instead.
        st.parentIsRect = rt != nullptr;
        st.parentRect = r;
        for (Transform* ch : t->children()) Visit(ch, st);
    }
};

struct DrawWalk {
    DrawList* list;
    GameObject* layerRoot;

    void Visit(Transform* t, float alpha) {
        GameObject* g = t->gameObject();
        if (!g->activeSelf()) return;
        uint32_t kinds = KindsOn(g);
        // The layer's own root is exempt, or a sorted canvas would skip itself when its turn comes
        // and never be drawn.
        if ((kinds & kCanvas) && g != layerRoot) {
            auto* c = First<Canvas>(g, kCanvas);
            if (c && c->overrideSorting) return;  // drawn as a layer of its own
        }
        if (kinds & kCanvasGroup)
            for (auto& c : g->components())
                if (auto* cg = As<CanvasGroup>(c.get(), kCanvasGroup); cg && cg->enabled())
                    alpha = cg->ignoreParentGroups ? cg->alpha : alpha * cg->alpha;
        // Ends the whole branch, including a group further down that ignores its parents. The
        // layout walk doesn't look at alpha, so targets in a faded branch are still recorded.
        if (alpha <= 0.001f) return;
        Affine local = LocalOf(t);
        // The shift is multiplied on the left, so it applies after the widget's own scale and is
        // measured in the parent's units, downwards because y runs up. Children move along with
        // it. The layout walk leaves it out, so the hit area stays where it was.
        if (kinds & kSelectable)
            if (auto* sel = First<Selectable>(g, kSelectable); sel && sel->drawDrop() != 0.0f)
                local = Affine{1, 0, 0, 1, 0, -sel->drawDrop()} * local;
        list->PushTransform(local);
        if (kinds & kGraphic)
            for (auto& c : g->components()) {
                auto* gr = As<Graphic>(c.get(), kGraphic);
                if (gr && gr->enabled() && !gr->IsDestroyPending()) gr->Draw(*list, alpha);
            }
        bool clip = false;
        // Pushed after the object's own graphics and before its children, in local units, since
        // the list already carries this object's transform.
        if (kinds & kRectMask) {
            if (auto* rt = As<RectTransform>(t, kRect)) {
                auto* mask = First<RectMask>(g, kRectMask);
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

// Affine of everything above t up to (not including) t, within its root canvas.
Affine ParentCanvasAffine(const Transform* t) { return t->parent() ? UI::CanvasAffine(t->parent()) : Affine{}; }

// Appends hits bottom first. Position, clip and blocking come from the last layout pass, while the
// target's existence, raycastTarget and enabled state are read now, because they may have changed
// since.
void CollectHits(Vector2 screenPx, std::vector<GameObject*>& hits) {
    Vector2 p = Canvas::ScreenToCanvas(screenPx);
    for (const HitEntry& e : Hits().entries) {
        if (e.clipped && !e.clip.Contains(p)) continue;
        Graphic* g = e.graphic.Get();
        if (!g || !g->raycastTarget || !g->enabled()) continue;
        if (g->HitTest(e.toLocal.Apply(p), e.rect)) hits.push_back(e.object);
    }
}

}  // namespace

Affine UI::CanvasAffine(const Transform* t) {
    Affine m;
    for (const Transform* p = t; p; p = p->parent()) {
        // Each ancestor's map goes on the left, so the local one applies first. The root canvas's
        // own map is included before the loop stops, as it is in the layout walk, which keeps the
        // two in the same space.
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
    // The root size comes first because the rectangles below are worked out from it.
    RectTransform::SetRootSize(Canvas::canvasSize());
    std::vector<Canvas*> layers = Canvas::SortedCanvases();
    std::unordered_map<Canvas*, std::vector<HitEntry>> buckets;
    LayoutWalk walk{&buckets};
    for (Canvas* c : layers) {
        // Nested canvases are reached from their root's walk, which gives them the right parent
        // map, clip and blocking; starting at them here would lose those.
        if (!c->isRootCanvas()) continue;
        c->UpdatePlacement();
        WalkState st;
        st.bucket = &buckets[c];
        walk.Visit(c->transform(), st);
    }
    // targets in draw order: layers by sort order, each in tree order
    HitCache& h = Hits();
    h.entries.clear();
    // Walk order alone would be wrong for a sorted canvas nested in another: its targets have to
    // follow all those of the lower layer, even siblings that come after it in the tree.
    for (Canvas* c : layers)
        if (auto it = buckets.find(c); it != buckets.end())
            h.entries.insert(h.entries.end(), it->second.begin(), it->second.end());
    h.built = true;
}

GameObject* UI::Raycast(Vector2 screenPx, bool layoutFirst) {
    // Without layoutFirst the stored list is reused, which spares a pass when nothing has moved;
    // the first call has no list yet and runs one anyway.
    if (layoutFirst || !Hits().built) UpdateLayout();
    std::vector<GameObject*> hits;
    CollectHits(screenPx, hits);
    // The list is bottom first, so the last hit is the one on top.
    return hits.empty() ? nullptr : hits.back();
}

std::vector<GameObject*> UI::RaycastAll(Vector2 screenPx, bool layoutFirst) {
    if (layoutFirst || !Hits().built) UpdateLayout();
    std::vector<GameObject*> hits;
    CollectHits(screenPx, hits);
    std::reverse(hits.begin(), hits.end());
    return hits;
}

void UI::Draw(DrawList& list, Vector2 screenSize) {
    // Must precede the layout and the scale below, which both depend on the screen size.
    Canvas::SetScreenSize(screenSize);
    UpdateLayout();
    float s = Canvas::scaleFactor();
    // Scales canvas units to pixels and flips y. With a scale of 2 on a screen 1080 high, canvas
    // point (10, 20) lands at pixel (20, 1040).
    Affine toScreen{s, 0, 0, -s, 0, Canvas::screenSize().y};
    for (Canvas* c : Canvas::SortedCanvases()) {
        Transform* t = c->transform();
        // A nested layer is drawn from its own root, so the alpha of the groups above it and,
        // below, the map of its ancestors have to be supplied here. The layer's own transform is
        // left out of that map because Visit pushes it.
        float alpha = CanvasGroup::EffectiveAlpha(t->parent() && !c->isRootCanvas() ? t->parent() : nullptr);
        list.PushTransform(toScreen * (c->isRootCanvas() ? Affine{} : ParentCanvasAffine(t)));
        DrawWalk w{&list, c->gameObject()};
        w.Visit(t, alpha);
        list.PopTransform();
    }
}

void UI::InstallOverlay() {
    // the render system forgets its overlays when it shuts down, so register afresh each time
    static int id = 0;
    // Dropping the earlier registration keeps a repeated call from drawing the UI twice.
    if (id) RenderSystem::RemoveOverlay(id);
    id = RenderSystem::AddOverlay([](DrawList& list, Vector2 screenSize) { UI::Draw(list, screenSize); }, 0,
                                  [](Vector2 screenSize) {
                                      // an undrawn frame still lays the screens out: the game reads sizes
                                      Canvas::SetScreenSize(screenSize);
                                      UpdateLayout();
                                  });
}

void UI::ConnectInput() {
    // Phases other than Down and Up are passed on as Move.
    Input::SetPointerSink([](int id, Vector2 position, PointerPhase phase) {
        EventSystem::FeedPointer(id, position,
                                 phase == PointerPhase::Down ? PointerAction::Down
                                 : phase == PointerPhase::Up ? PointerAction::Up
                                                             : PointerAction::Move);
    });
    // after the input step (order -100) has read this frame's keys; hook ids are never reused, so
    // dropping an old one that a reset already removed is harmless
    static Engine::HookId hook = 0;
    if (hook) Engine::I().RemoveHook(hook);
    hook = Engine::I().AddHook(FrameStep::Input, [] {
        if (Input::GetButtonDown("Back")) EventSystem::FeedBack();
    });
}

GameObject* UI::Find(std::string_view path) {
    if (path.empty()) return nullptr;
    // A full path from a root wins; the search below the canvases is only a fallback, and the
    // first match in sort order is taken.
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
    // Brings the rectangle up to date first, so a widget just created or moved gives its new
    // place. One without a rectangle gives its origin.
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
    // Taken before the events are fed, because a listener may move, cover or destroy things.
    GameObject* hit = Raycast(at);
    bool inside = hit && hit->transform()->IsChildOf(widget->transform());
    // a listener may click something itself: each nested click gets a pointer of its own
    static int depth = 0;
    // The outermost click uses 9000, one made from its listener 9001.
    int pointer = kScriptedPointer + depth;
    auto& rec = detail::LastClick();
    // Cleared so that a click nobody receives can't be judged by the record of an earlier one.
    rec = {};
    ++depth;
    EventSystem::FeedPointer(pointer, at, PointerAction::Down);
    EventSystem::FeedPointer(pointer, at, PointerAction::Up);
    --depth;
    GameObject* clicked = rec.target.Get();
    // the click went to the widget itself, something inside it, or a parent it bubbled up to
    bool reached = clicked && (clicked->transform()->IsChildOf(widget->transform()) ||
                               widget->transform()->IsChildOf(clicked->transform()));
    // All three are needed: nothing else lay on top at the centre, the click ended on the widget
    // or on a relative of it, and the receiver took it. Clicking an icon that is a raycast target
    // inside a button passes, since the click bubbles up to the button.
    return inside && reached && rec.taken;
}

bool UI::Drag(std::string_view path, Vector2 canvasDelta, int frames) {
    GameObject* g = Find(path);
    if (!g) {
        log::Warnf("[UI] Drag: nothing at '{}'", path);
        return false;
    }
    return Drag(g, canvasDelta, frames);
}

bool UI::Drag(GameObject* widget, Vector2 canvasDelta, int frames) {
    if (!widget || !widget->activeInHierarchy()) return false;
    // The frames run below may destroy the widget, so its survival is tracked by a reference.
    Ref<GameObject> keep(widget);
    Vector2 from = ScreenCenterOf(widget);
    GameObject* hit = Raycast(from);
    bool inside = hit && hit->transform()->IsChildOf(widget->transform());
    // canvas units to pixels: y runs the other way on the screen
    float s = Canvas::scaleFactor();
    // With a scale of 2, a delta of (100, 50) becomes (200, -100) pixels.
    Vector2 to = from + Vector2{canvasDelta.x * s, -canvasDelta.y * s};
    int pointer = kScriptedPointer + 100;
    EventSystem::FeedPointer(pointer, from, PointerAction::Down);
    int steps = std::max(frames, 1);
    for (int i = 1; i <= steps; ++i) {
        // The frame runs before the move, so the press gets a frame of its own and the release
        // follows the last move directly. With 4 frames the moves reach 25, 50, 75 and 100
        // percent; with 0 there is a single full move and no frame.
        if (frames > 0) Engine::I().RunFrames(1);
        EventSystem::FeedPointer(pointer, from + (to - from) * (float(i) / steps), PointerAction::Move);
    }
    EventSystem::FeedPointer(pointer, to, PointerAction::Up);
    // Also false when the widget was destroyed along the way.
    return inside && keep;
}

}  // namespace kf::engine
