/*
 * Keeps the tweens and a visit number in a shared record that callbacks and the fighter's guard
 * hold only weakly. EndVisit, the destructor and the guard all end a visit through the same End,
 * which raises the number and kills the tweens. The next visit begins right there, without a start
 * call.
 */
#include "combat/state_scope.hpp"

#include <algorithm>

#include "combat/base_character.hpp"
#include "engine/core/game_object.hpp"
#include "engine/tween/tween.hpp"

namespace kf {

struct StateScope::Shared {
    uint64_t visit = 1;
    std::vector<engine::TweenHandle> tweens;
    // The number rises before any tween is killed, so older callbacks already count as stale. The
    // list is moved out first, so a change to tweens during a kill cannot disturb the loop.
    void End() {
        ++visit;
        auto live = std::move(tweens);
        tweens.clear();
        for (auto& t : live) t.Kill();
    }
};

StateScope::StateScope(BaseCharacter& fighter) : fighter_(fighter), shared_(std::make_shared<Shared>()) {}

StateScope::~StateScope() { shared_->End(); }

engine::TweenHandle StateScope::Own(engine::TweenHandle tween) {
    // A tween that has already finished is handed back without being recorded.
    if (!tween.IsActive()) return tween;
    if (engine::GameObject* go = fighter_.gameObject()) {
        auto* guard = go->GetComponent<StateScopeGuard>();
        if (!guard) guard = go->AddComponent<StateScopeGuard>();
        guard->Watch(shared_);
    }
    auto& list = shared_->tweens;
    // Finished handles are dropped on each add, which keeps the list short in a long visit.
    list.erase(std::remove_if(list.begin(), list.end(), [](const engine::TweenHandle& t) { return !t.IsActive(); }),
               list.end());
    list.push_back(tween);
    return tween;
}

void StateScope::DelayedCall(float delay, std::function<void()> fn) {
    std::weak_ptr<Shared> weak = shared_;
    const uint64_t visit = shared_->visit;
    engine::Ref<BaseCharacter> fighter = &fighter_;
    Own(engine::Tweens::DelayedCall(
        delay,
        [weak, visit, fighter, fn = std::move(fn)] {
            auto s = weak.lock();
            BaseCharacter* f = fighter.Get();
            // A call made in visit 3 finds visit 4 after EndVisit and returns without running fn.
            if (!s || s->visit != visit || !f || !f->gameObject()->activeInHierarchy()) return;
            fn();
        },
        fighter_.gameObject()));
}

void StateScope::EndVisit() { shared_->End(); }

void StateScope::KillFighterTweens(BaseCharacter& fighter) {
    engine::Tweens::Kill(fighter.transform());
    // DelayedCall passes this object along with its timer, so pending calls go as well.
    engine::Tweens::Kill(fighter.gameObject());
}

int StateScope::PendingCount() const {
    return static_cast<int>(std::count_if(shared_->tweens.begin(), shared_->tweens.end(),
                                          [](const engine::TweenHandle& t) { return t.IsActive(); }));
}

void StateScopeGuard::Watch(const std::shared_ptr<StateScope::Shared>& scope) {
    for (auto& w : scopes_)
        if (w.lock() == scope) return;
    scopes_.push_back(scope);
}

void StateScopeGuard::EndAll() {
    for (auto& w : scopes_)
        if (auto s = w.lock()) s->End();
    // Only scopes that no longer exist are removed; live ones stay watched for the fighter's next
    // use.
    scopes_.erase(std::remove_if(scopes_.begin(), scopes_.end(), [](const auto& w) { return w.expired(); }),
                  scopes_.end());
}

void StateScopeGuard::OnDisable() { EndAll(); }
void StateScopeGuard::OnDestroy() { EndAll(); }

}  // namespace kf
