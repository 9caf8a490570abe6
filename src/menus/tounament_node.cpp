/*
 * Paints one bracket slot by choosing its frame sprite, its portrait and whether its winner line
 * shows, from the slot's data or from its round alone.
 */
#include "menus/tounament_node.hpp"

#include "art/sprites.hpp"
#include "engine/core/game_object.hpp"
#include "flow/game_manager.hpp"

namespace kf {

namespace {
// An index past the end leaves the current sprite in place.
void SetSprite(engine::Image* img, const std::vector<engine::Sprite>& sprites, size_t i) {
    if (img && i < sprites.size()) img->SetSprite(sprites[i]);
}
}  // namespace

void TounamentNode::OnShowUnlocked(const std::vector<engine::Sprite>&, const engine::Sprite& sprite_player,
                                   const TournamentNodeData& nodeData) {
    engine::Image* icon = imgIcon.Get();
    if (icon) icon->gameObject()->SetActive(true);
    SetSprite(imgBg.Get(), spriteBgs, nodeData.CharId < 0 ? 0 : 1);
    // The player's slot is tested first, so it gets the filled frame and the player's portrait
    // whatever its CharId says. For the others a negative CharId means an empty slot.
    if (nodeData.isUser) {
        SetSprite(imgBg.Get(), spriteBgs, 1);
        if (icon) icon->SetSprite(sprite_player);
    } else if (nodeData.CharId < 0) {
        if (icon) icon->gameObject()->SetActive(false);
    } else if (icon && GameManager::IsInstanceValid()) {
        const auto& chars = GameManager::I().spriteChars;
        if (nodeData.CharId < static_cast<int>(chars.size()))
            icon->SetSprite(art::Sprites::Get(chars[static_cast<size_t>(nodeData.CharId)]));
    }
    if (engine::Image* line = imgLine.Get()) line->gameObject()->SetActive(nodeData.isWin);
}

void TounamentNode::OnShowLocked(const std::vector<engine::Sprite>& spriteDefault) {
    if (engine::Image* icon = imgIcon.Get()) icon->gameObject()->SetActive(false);
    // The round number is the index here, so the list needs one sprite per round.
    SetSprite(imgBg.Get(), spriteDefault, static_cast<size_t>(eround));
    if (engine::Image* line = imgLine.Get()) line->gameObject()->SetActive(false);
}

}  // namespace kf
