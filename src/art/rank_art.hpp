#pragma once
// The nine ranks' look: their colour (auras, trails, the hero's glowing marks), badge, card
// background and hero-tile backgrounds. Ranks are ERank values: dd 0, D 1, C 2, B 3, A 4, AA 5,
// S 6, SS 7, SSS 8.
#include <string>

#include "engine/base/math.hpp"
#include "engine/render/draw_list.hpp"

namespace kf::art {

class RankArt {
public:
    static constexpr int kRankCount = 9;
    // "dd", "D" … "SSS"; "?" outside the range.
    static const char* Name(int rank);
    // Clamped into the range.
    static engine::Color Color(int rank);
    // The badge: a shield in the rank colour with the rank's letters, filling `r` (screen space, y down).
    static void DrawBadge(engine::DrawList& list, engine::Rect r, int rank);
    // Card background of a hero or reward card.
    static void DrawCardBackground(engine::DrawList& list, engine::Rect r, int rank);
    // Hero tile background; the locked look is grey and dim.
    static void DrawTileBackground(engine::DrawList& list, engine::Rect r, int rank, bool locked, int variant);
};

}  // namespace kf::art
