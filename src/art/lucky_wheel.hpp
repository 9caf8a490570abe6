#pragma once
// The lucky wheel's face: eight wedges in alternating warm colours, a studded gold rim with a
// light on every wedge border, and a hub. Segment i is centred 45·i degrees from the top; the
// pictures and amounts of the segments are children of the wheel's object. The pointer is a
// separate widget that stays at the top while the wheel turns.
#include "engine/ui/graphic.hpp"

namespace kf::art {

class LuckyWheel : public engine::Graphic {
public:
    static constexpr int kSegments = 8;
    void Draw(engine::DrawList& list, float alpha) override;
    // Where segment i's picture sits in the wheel's local space for a wheel of that radius.
    static engine::Vector2 SegmentCentre(int i, float radius, float fraction);
};

// The pointer above the wheel: a gold arrow pointing down with a dark outline.
class LuckyWheelPointer : public engine::Graphic {
public:
    void Draw(engine::DrawList& list, float alpha) override;
};

}  // namespace kf::art
