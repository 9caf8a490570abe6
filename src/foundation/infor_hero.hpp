#pragma once
// The stats panel of the hero shop: HP, speed, damage and KI with the gain of the next level, rank,
// level and fragment progress of one hero. A plain record embedded in the shop, its widgets wired
// by the screen that holds it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace kf {

// A hero's combat numbers at one level (counted from 0), as the panel shows them.
struct HeroNumbers {
    int maxHP = 0;
    int damage = 0;
    int moveSpeed = 0;
    float maxKI = 0;
};

// The ranks' looks, indexed by rank: colour, badge picture and card background.
struct RankLooks {
    std::vector<engine::Color> colors;
    std::vector<std::string> badges;
    std::vector<std::string> cardBackgrounds;
};

// What the panels read from the game above them: the heroes' combat numbers (from the combat data)
// and the ranks' looks (kept by the game manager). The game registers both before any screen runs;
// while one is missing the panel says so once in the log and shows nothing new.
struct HeroPanelSources {
    std::function<std::optional<HeroNumbers>(int id, int level)> numbers;
    std::function<RankLooks()> rankLooks;
    static HeroPanelSources& I();
};

struct InforHero {
    engine::Ref<engine::Text> txtPower;  // not written here
    engine::Ref<engine::Text> txtHp;
    engine::Ref<engine::Text> txtSpeed;
    engine::Ref<engine::Text> txtAttack;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Text> txtRank;
    engine::Ref<engine::Text> txtKI;
    engine::Ref<engine::Text> txtHpTitle;
    engine::Ref<engine::Text> txtSpeedTitle;
    engine::Ref<engine::Text> txtAttackTitle;
    engine::Ref<engine::Text> txtKITitle;
    engine::Ref<engine::Image> imgRank;
    std::vector<engine::Ref<engine::GameObject>> objEffect;  // highlight effects of the panel
    std::vector<std::string> sprite_progress;                // [0] full bar, [1] bar in progress
    engine::Ref<engine::Text> txt_progress;
    engine::Ref<engine::Image> img_progressFragment;

    // Fills the panel for hero id; keeps what it showed when the hero or its combat data is missing.
    void OnShowInfor(int id);

    // "<color=#00e4fe>value</color> <color=#75FA59>gain</color>".
    static std::string StatText(int value, const std::string& gain);
    // "<color=#00e4fe>title</color> <color=#RRGGBBAA>rank name</color>".
    static std::string RankText(const std::string& title, const engine::Color& color, int rank);
    // Fragments owned against the need; a need of 0 or less counts as met.
    static float FragmentFill(int have, int need);
};

// Shared looks of the panels: the rank's name, colour and pictures (safe for any rank number).
namespace hero_looks {
std::string RankName(int rank);
// 8 hex digits, upper case, as rich text colour tags take them.
std::string HexRGBA(const engine::Color& c);
engine::Color RankColor(int rank);
std::string RankBadge(int rank);
std::string CardBackground(int rank);
// The sprite of a name given to procedural art; none shown for an empty name.
void ShowSprite(engine::Image* image, const std::string& name);
// A float in its shortest form: 5, not 5.0.
std::string ShortNumber(float v);
}  // namespace hero_looks

}  // namespace kf
