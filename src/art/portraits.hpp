#pragma once
// Portraits drawn from the fighters themselves: the menu rig posed head-and-shoulders over a
// background in the rank colour. All functions draw into `r` in a y-down space (UI or texture).
#include <memory>

#include "engine/anim/skeleton_data.hpp"
#include "engine/render/draw_list.hpp"

namespace kf::art {

class Portraits {
public:
    // Small square bust (HUD avatar, team slots). Locked: a dark silhouette on grey.
    static void DrawHeroAvatar(engine::DrawList& list, engine::Rect r, int heroId, int form, bool locked);
    // Tall card with the fighter down to the waist (hero lists, shop).
    static void DrawHeroCard(engine::DrawList& list, engine::Rect r, int heroId, int form, bool locked);
    // Enemy bust by roster id.
    static void DrawEnemyAvatar(engine::DrawList& list, engine::Rect r, int rosterId);
    // The versus intro's enemy picture: the enemy down to the waist on a dark red card.
    static void DrawEnemyIntro(engine::DrawList& list, engine::Rect r, int rosterId);
    // Round skill button: the hero's face beside a burst of its energy. lock 0 open, 1 locked,
    // 2 locked by level.
    static void DrawSkillButton(engine::DrawList& list, engine::Rect r, int heroId, int form, bool ultra, int lock);

    // Menu-scale rigs, built once and kept.
    static std::shared_ptr<const engine::SkeletonData> HeroRig(int heroId);
    static std::shared_ptr<const engine::SkeletonData> EnemyRig(int rosterId);
};

}  // namespace kf::art
