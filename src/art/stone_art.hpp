#pragma once
// Soul-stone icons: seven faceted crystals, one hue per stone kind (0 … 6).
#include "engine/base/math.hpp"
#include "engine/render/draw_list.hpp"

namespace kf::art {

class StoneArt {
public:
    static constexpr int kStoneCount = 7;
    // Hue of a stone kind (clamped into the range).
    static engine::Color Color(int stone);
    // The crystal filling `r` (y down).
    static void Draw(engine::DrawList& list, engine::Rect r, int stone);
};

}  // namespace kf::art
