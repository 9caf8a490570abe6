/*
 * Runs a step-by-step guide over a screen as a chain of short routines: OnShow starts the first
 * one when the stored flag is pending, and each OnNextTutorial call starts another through
 * NextTutorial. IEStep carries out a step: it sends the other elements home, pauses, lifts the
 * current element and moves idTutorial on. PutBack restores from tfShowTutParrents and
 * indexTransform, so RememberHomes or OnShowTutIndex0 must have filled them before a step runs.
 * OnDisable undoes the subscription and the layout freeze.
 */
#include "flow/tutorial_view1.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/rect_transform.hpp"
#include "engine/prefs/prefs.hpp"

namespace kf {

namespace {
// Gives null for an index outside the list as well as for an empty entry, so the message, hand and
// parent lists may be shorter than the list of steps.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].Get() : nullptr;
}
}  // namespace

// A missing entry counts as 0 and is raised to kMinDelay: 0.5 stays 0.5, while 0.02 or no entry
// gives 0.1. Index stepCount() is valid here and holds the closing pause.
float TutorialView1::GetTimeDelay() const {
    const float d = idTutorial >= 0 && idTutorial < static_cast<int>(timeDelay.size())
                        ? timeDelay[static_cast<size_t>(idTutorial)]
                        : 0.0f;
    return d > kMinDelay ? d : kMinDelay;
}

void TutorialView1::RememberHomes() {
    tfShowTutParrents.clear();
    indexTransform.clear();
    for (const auto& ref : tfShowTuts) {
        engine::Transform* t = ref.Get();
        // An empty entry still gets a null parent and index 0, which keeps the three lists aligned
        // by step.
        tfShowTutParrents.push_back(t ? t->parent() : nullptr);
        indexTransform.push_back(t ? t->GetSiblingIndex() : 0);
    }
}

void TutorialView1::Subscribe() {
    // One listener at most: a second would start two routines for a single invocation and skip a
    // step.
    if (nextListener_) return;
    engine::Ref<TutorialView1> self = this;
    nextListener_ = OnNextTutorial.Add([self] {
        if (TutorialView1* t = self.Get()) t->NextTutorial();
    });
}

void TutorialView1::OnShow() {
    // The screen may be set up again while its guide runs (a dialog shown over it and closed).
    if (isTutorialRunning) return;
    if (engine::Prefs::GetInt(viewname, 0) != kPending) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    if (!imgRoot) imgRoot = GetComponent<engine::Image>();
    Subscribe();
    isTutorialRunning = true;
    // A live layout group would rearrange the remaining children once an element is lifted out of
    // it.
    for (const auto& l : layouts)
        if (engine::LayoutGroup* g = l.Get()) g->SetEnabled(false);
    StartRoutine(IEStep());
}

void TutorialView1::NextTutorial() {
    // Invocations that arrive while the overlay is hidden are dropped and do not advance the
    // guide.
    if (!gameObject()->activeInHierarchy()) return;
    StartRoutine(IEStep());
}

// The element goes in front of the dimming image where it stands on screen (its place made current
// first: a parent may have been shown this frame, before the UI laid it out); what it had under its
// home is kept for putting it back.
void TutorialView1::Lift(int i) {
    engine::Transform* element = At(tfShowTuts, i);
    engine::Transform* lift = tfParent.Get();
    // An element already lifted is left alone, otherwise its lifted placement would overwrite the
    // one recorded under its home.
    if (!element || !lift || element->parent() == lift) return;
    if (placements_.size() < tfShowTuts.size()) placements_.resize(tfShowTuts.size());
    Placement& p = placements_[static_cast<size_t>(i)];
    auto* rt = dynamic_cast<engine::RectTransform*>(element);
    if (rt) rt->SyncChain();
    if (auto* l = dynamic_cast<engine::RectTransform*>(lift)) l->SyncChain();
    p = {true, element->localPosition(), element->localScale(), rt ? rt->anchoredPosition : engine::Vector2{}};
    element->SetParent(lift, true);
}

void TutorialView1::PutBack(int i) {
    // The hand goes back under its message first, so it is hidden with the message and does not
    // travel home with the element.
    if (isHandChild)
        if (engine::Transform* hand = At(tfhands, i))
            if (engine::GameObject* msg = At(objMessages, i)) hand->SetParent(msg->transform(), false);
    if (engine::GameObject* msg = At(objMessages, i)) msg->SetActive(false);
    engine::Transform* element = At(tfShowTuts, i);
    engine::Transform* home = At(tfShowTutParrents, i);
    if (element && home) {
        // Must be read before SetParent, after which the parent is home in either case. Steps that
        // were never lifted also pass through here, and their placement must not be touched.
        const bool away = element->parent() != home;
        element->SetParent(home, false);
        if (away && i < static_cast<int>(placements_.size()) && placements_[static_cast<size_t>(i)].lifted) {
            Placement& p = placements_[static_cast<size_t>(i)];
            element->SetLocalPosition(p.local);
            element->SetLocalScale(p.scale);
            if (auto* rt = dynamic_cast<engine::RectTransform*>(element)) rt->anchoredPosition = p.anchored;
            p.lifted = false;
        }
        // The sibling index counts among the children of home, so it can only be set once the
        // element is back there.
        if (i < static_cast<int>(indexTransform.size()))
            element->SetSiblingIndex(indexTransform[static_cast<size_t>(i)]);
    }
}

engine::Routine TutorialView1::IEStep() {
    // The previous step is cleared before the pause, so its element and message do not linger
    // while the screen is undimmed.
    for (int i = 0; i < stepCount(); ++i)
        if (i != idTutorial) PutBack(i);
    if (engine::Image* dim = imgRoot.Get()) dim->SetEnabled(false);
    co_await engine::Wait::Seconds(GetTimeDelay());
    if (engine::Image* dim = imgRoot.Get()) dim->SetEnabled(true);
    // From the first step on the guide counts as done, even if the player leaves the screen.
    engine::Prefs::SetInt(viewname, kDone);
    for (int i = 0; i < stepCount(); ++i) {
        if (i != idTutorial) {
            PutBack(i);
            continue;
        }
        Lift(i);
        if (engine::GameObject* msg = At(objMessages, i)) msg->SetActive(true);
        if (isHandChild)
            if (engine::Transform* hand = At(tfhands, i))
                if (engine::Transform* element = At(tfShowTuts, i)) {
                    hand->SetParent(element, false);
                    if (auto* rt = dynamic_cast<engine::RectTransform*>(hand)) {
                        // Only x is reset, which lines the hand up with its anchor on the element;
                        // its own height offset is kept.
                        engine::Vector2 p = rt->anchoredPosition;
                        p.x = 0;
                        rt->anchoredPosition = p;
                    }
                }
    }
    // With 2 steps, the first two runs lift elements 0 and 1 and leave idTutorial at 2. The third
    // run matches no step, so it only puts everything back, raises idTutorial to 3 and completes
    // the guide.
    ++idTutorial;
    if (idTutorial > stepCount()) OnTutorialComplete();
}

void TutorialView1::OnTutorialComplete() {
    engine::Prefs::SetInt(viewname, kDone);
    for (int i = 0; i < stepCount(); ++i) PutBack(i);
    if (isHandChild)
        for (const auto& h : tfhands)
            if (engine::Transform* hand = h.Get()) hand->gameObject()->SetActive(false);
    // Comes last because it leads to OnDisable, which turns the layout groups on again; by then
    // the elements are home.
    gameObject()->SetActive(false);
}

void TutorialView1::OnShowTutIndex0(engine::Transform* tf0) {
    if (!tf0 || tf0->childCount() == 0) return;
    engine::Transform* first = tf0->GetChild(0);
    // Grows the lists only when they are empty, so the entries of later steps survive. Element,
    // parent and index are replaced together because PutBack uses all three.
    if (tfShowTuts.empty()) tfShowTuts.resize(1);
    tfShowTuts[0] = first;
    if (tfShowTutParrents.empty()) tfShowTutParrents.resize(1);
    tfShowTutParrents[0] = tf0;
    if (indexTransform.empty()) indexTransform.resize(1);
    indexTransform[0] = first->GetSiblingIndex();
}

void TutorialView1::OnDisable() {
    // Clearing the id as well lets a later OnShow subscribe again, since Subscribe returns early
    // while one is held.
    if (nextListener_) OnNextTutorial.Remove(nextListener_);
    nextListener_ = 0;
    isTutorialRunning = false;
    for (const auto& l : layouts)
        if (engine::LayoutGroup* g = l.Get()) g->SetEnabled(true);
}

}  // namespace kf
