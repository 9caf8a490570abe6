#pragma once
// The rank badge beside a fighter: plays the badge animation of a rank, looping.
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace kf {

class FxHero : public engine::Component {
public:
    engine::Ref<engine::SkeletonAnimation> skeleton;  // optional
    std::vector<std::string> anim_rank;               // animation per rank

    // Plays the rank's animation; a rank past the list plays the last one.
    void OnShow(int rank);
    int shownRank() const { return shownRank_; }

private:
    int shownRank_ = -1;
};

}  // namespace kf
