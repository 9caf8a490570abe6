#pragma once
// One slot of the tournament bracket: the portrait of the slot's team on its frame, and the line
// drawn on from a winner. A slot of a round the bracket has not come to shows that round's look.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/render/textures.hpp"
#include "engine/ui/image.hpp"
#include "foundation/tournament_data.hpp"

namespace kf {

class TounamentNode : public engine::Component {
public:
    ETounamentRound eround = ETounamentRound::Round_1_16;
    engine::Ref<engine::Image> imgBg;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Image> imgLine;     // optional
    std::vector<engine::Sprite> spriteBgs;  // 0: empty slot, 1: filled slot

    // A slot of a round reached: the player's portrait in the player's slot, the first fighter's
    // portrait in another filled slot, nothing in an empty one; the line when the slot won.
    void OnShowUnlocked(const std::vector<engine::Sprite>& spriteDefault, const engine::Sprite& sprite_player,
                        const TournamentNodeData& nodeData);
    // A slot of a round not come to: no portrait, the round's look.
    void OnShowLocked(const std::vector<engine::Sprite>& spriteDefault);
};

}  // namespace kf
