#pragma once
// One talent of the talent screen: its picture, its level (shown as level + 1, or a lock while the
// talent is not learned), the highlight the roulette runs over, and a tooltip with the talent's
// current effect.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/game_enums.hpp"

namespace kf {

class TalentNode : public engine::Component {
public:
    ETalent talent = ETalent::STRENGTH;
    engine::Ref<engine::Button> btnTalent;
    engine::Color spBgNormal = engine::Color::Hex(0x2b3a6b);
    engine::Color spBgClick = engine::Color::Hex(0xffb23f);
    std::string spIconNormal;  // art kit sprite names
    std::string spIconLock;
    engine::Ref<engine::Image> imgBg;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::GameObject> objLock;

    // The tooltip's title and info keys of a talent.
    static const char* TitleKey(ETalent talent);
    static const char* InfoKey(ETalent talent);
    // The number a talent's effect is told by at value v, shared by the tooltip and the result
    // panel: int(v) for strength and energy, percentages (v × 100, plus 30 for the HP ones and 20
    // for the damage booster), 10 − v and 5 − v seconds for the two cooldowns. Rounded to two
    // decimals and written without trailing zeros, so a float's noise never shows.
    static std::string Caption(ETalent talent, float v);
    // A plain decimal rounded to two places: 30, 2.5, 0.07.
    static std::string FormatNumber(float v);
    // The tooltip's info text at value v, upper-cased.
    static std::string ToolTipInfo(ETalent talent, float v);

    // Draws the node from the profile's level.
    void Show();
    // The tooltip with the talent's current effect, at the node.
    void OnClick();
    // Highlight (scale > 1) or not; the node tweens to that scale.
    void OnScale(float scale, float time);
    // The level gain as the player sees it: the level already stored is drawn and its text pops.
    // It writes nothing: the gain is stored when the draw is paid.
    void OnUpgrade();

    // Binds the node's button to OnClick (done when the node is made).
    void BindButton();
};

}  // namespace kf
