/*
 * Loops the animation of a rank on track 0, storing the requested rank even when nothing can be
 * played.
 */
#include "combat/fx_hero.hpp"

#include <algorithm>

namespace kf {

void FxHero::OnShow(int rank) {
    shownRank_ = rank;
    engine::SkeletonAnimation* s = skeleton.Get();
    if (!s || anim_rank.empty()) return;
    // With three entries, rank 7 gives index 2 and rank -1 gives index 0.
    const size_t i = static_cast<size_t>(std::clamp(rank, 0, static_cast<int>(anim_rank.size()) - 1));
    s->SetAnimation(0, anim_rank[i], true);
}

}  // namespace kf
