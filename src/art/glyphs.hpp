#pragma once
// Bold badge lettering and small symbols drawn from strokes, for rank badges and icons (no font
// needed, so the badges look the same everywhere).
#include <string_view>

#include "engine/base/math.hpp"
#include "engine/render/draw_list.hpp"

namespace kf::art {

class Glyphs {
public:
    // The letters (A, B, C, D, L, S, V, d) fitted and centred in `box` (y down), with an ink outline and
    // a drop shadow.
    static void Word(engine::DrawList& list, std::string_view text, engine::Rect box, engine::Color fill,
                     engine::Color ink, engine::Color shadow);
    // A padlock filling `r`.
    static void Lock(engine::DrawList& list, engine::Rect r, engine::Color fill, engine::Color ink);
    // Five-pointed star.
    static void Star(engine::DrawList& list, engine::Vector2 centre, float radius, engine::Color fill,
                     engine::Color ink);
};

}  // namespace kf::art
