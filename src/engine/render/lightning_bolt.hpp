#pragma once
// A lightning bolt between two points: a jagged line re-randomised every few frames, drawn as a
// white-hot core inside a coloured additive glow. Jitter uses the cosmetic random stream.
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/animated_renderer.hpp"

namespace kf::engine {

class LightningBolt : public AnimatedRenderer {
public:
    // Ends in world space; when a target is set its position is used instead.
    Vector2 start{0, 0}, end{1, 0};
    Ref<Transform> startTarget, endTarget;
    int segments = 12;
    // Largest sideways offset, as a fraction of the bolt's length.
    float jaggedness = 0.12f;
    int framesPerShape = 3;
    float coreWidth = 0.05f;
    float glowWidth = 0.3f;
    Color coreColor = Color::white();
    Color glowColor{0.45f, 0.7f, 1.0f, 0.6f};
    // Extra short forks off the main bolt.
    int branches = 2;

    void Simulate(float dt) override;
    void Draw(DrawList& list) override;
    // Makes a new jagged shape now.
    void Reshape();
    const std::vector<Vector2>& shape() const { return points_; }

private:
    Vector2 StartPoint() const;
    Vector2 EndPoint() const;
    std::vector<Vector2> points_;  // in units along (x) and across (y) the bolt, x from 0 to 1
    std::vector<std::vector<Vector2>> forks_;
    int framesLeft_ = 0;
};

}  // namespace kf::engine
