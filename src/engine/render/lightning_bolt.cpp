/*
 * Builds a random jagged line in the bolt's own units and maps it onto the two ends each time it
 * is drawn. Simulate counts frames and calls Reshape when a shape has had its time; Draw calls it
 * too when no shape exists yet. The stored shape holds no world positions, so the bolt follows
 * moving targets between reshapes.
 */
#include "engine/render/lightning_bolt.hpp"

#include <algorithm>
#include <cmath>

#include "engine/base/random.hpp"

namespace kf::engine {

Vector2 LightningBolt::StartPoint() const {
    if (Transform* t = startTarget.Get()) return t->position();
    return start;
}

Vector2 LightningBolt::EndPoint() const {
    if (Transform* t = endTarget.Get()) return t->position();
    return end;
}

void LightningBolt::Reshape() {
    auto& rng = Random::Cosmetic();
    int n = std::max(2, segments);
    points_.assign(static_cast<size_t>(n) + 1, {});
    // Midpoint displacement keeps the bolt's big bends bigger than its small ones.
    points_.front() = {0, 0};
    points_.back() = {1, 0};
    std::vector<bool> set(points_.size(), false);
    set.front() = set.back() = true;
    // With n = 12 the steps are 12, 6 and 3, with amplitudes of 1, 1/2 and 1/4 of jaggedness. They
    // set point 6, then 3 and 9, then 1, 4, 7 and 10.
    for (int step = n; step > 1; step /= 2) {
        float amp = jaggedness * static_cast<float>(step) / n;
        for (int i = 0; i + step <= n; i += step) {
            int mid = i + step / 2;
            if (set[mid]) continue;
            points_[mid] = {static_cast<float>(mid) / n,
                            (points_[i].y + points_[i + step].y) / 2 + rng.Range(-amp, amp)};
            set[mid] = true;
        }
    }
    // Halving an odd step leaves points out, for n = 12 these are 2, 5, 8 and 11. They take the
    // mean of their neighbours plus a smaller offset.
    for (int i = 1; i < n; ++i)
        if (!set[i]) {
            int a = i - 1, b = i + 1;
            points_[i] = {static_cast<float>(i) / n,
                          (points_[a].y + points_[b].y) / 2 + rng.Range(-jaggedness, jaggedness) * 0.3f};
        }
    forks_.clear();
    for (int f = 0; f < branches; ++f) {
        int from = rng.Range(1, n);
        std::vector<Vector2> fork{points_[from]};
        // One side per fork, so it keeps drifting away from the point where it left the bolt.
        float side = rng.value() < 0.5f ? -1.0f : 1.0f;
        Vector2 p = points_[from];
        int len = rng.Range(2, 5);
        for (int k = 0; k < len; ++k) {
            p += Vector2{0.6f / n, side * rng.Range(0.2f, 1.0f) * jaggedness};
            fork.push_back(p);
        }
        forks_.push_back(std::move(fork));
    }
    framesLeft_ = std::max(1, framesPerShape);
}

void LightningBolt::Simulate(float) {
    // With framesPerShape = 3 a shape is replaced on the third call after it was made, whatever
    // the time step.
    if (points_.empty() || --framesLeft_ <= 0) Reshape();
}

void LightningBolt::Draw(DrawList& list) {
    if (points_.empty()) Reshape();
    Vector2 a = StartPoint(), b = EndPoint();
    Vector2 axis = b - a;
    float len = axis.magnitude();
    // Ends that coincide give no direction, and the divisions below need a length above zero.
    if (len < 1e-5f) return;
    Vector2 across{-axis.y / len, axis.x / len};
    // On a bolt from (0, 0) to (10, 0) the shape point (0.5, 0.1) lands on (5, 1).
    auto toWorld = [&](Vector2 p) { return a + axis * p.x + across * (p.y * len); };
    std::vector<Vector2> world;
    world.reserve(points_.size());
    for (Vector2 p : points_) world.push_back(toWorld(p));
    const float glowW[1] = {glowWidth};
    const Color glowC[1] = {glowColor};
    const float coreW[1] = {coreWidth};
    const Color coreC[1] = {coreColor};
    // The streak's middle column: full across the centre, fading to the sides.
    list.AddRibbon(world, glowW, glowC, Textures::Streak(), 0.5f, 0, BlendMode::Additive);
    list.AddRibbon(world, coreW, coreC, Textures::kWhite, 0, 0, BlendMode::Additive);
    for (const auto& fork : forks_) {
        std::vector<Vector2> fw;
        for (Vector2 p : fork) fw.push_back(toWorld(p));
        const float w[1] = {coreWidth * 0.6f};
        const float gw[1] = {glowWidth * 0.5f};
        list.AddRibbon(fw, gw, glowC, Textures::Streak(), 0.5f, 0, BlendMode::Additive);
        list.AddRibbon(fw, w, coreC, Textures::kWhite, 0, 0, BlendMode::Additive);
    }
    list.AddRadialGlow(a, glowWidth, glowColor, glowColor.WithAlpha(0));
    list.AddRadialGlow(b, glowWidth * 1.2f, glowColor, glowColor.WithAlpha(0));
}

}  // namespace kf::engine
