#pragma once
// The level bar and the level features of one hero in the hero view: each feature (the ultimate
// skill, bonuses to damage, HP, speed and energy) unlocks at a shown level, explains itself in a
// tooltip, and is celebrated once the first time it is drawn unlocked.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/render/textures.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/hero_data_record.hpp"
#include "menus/level_stats.hpp"

namespace kf {

class UnlockStats : public engine::Component {
public:
    static constexpr const char* kTemplate = "ui/Panel/UnlockStats";
    static constexpr const char* kGreen = "#6FEE55";

    std::vector<engine::Sprite> spriteBG;  // [0] locked row, [1] unlocked row
    engine::Sprite sprHp;
    engine::Sprite sprSpeed;
    engine::Sprite sprKi;
    engine::Sprite sprDamage;
    engine::Ref<engine::GameObject> objFeatureUnlock;
    engine::Ref<engine::Image> imgIconFeatureUnlock;
    engine::Ref<engine::Text> txtTitleFeatureUnlock;
    engine::Ref<engine::Text> txtInfoFeatureUnlock;
    engine::Ref<engine::Image> imgProgress;
    engine::Ref<engine::Text> txtProgress;
    std::vector<LevelStats> levelStats;
    int idHero = 0;

    void OnShow(int idHero);
    void OnShow() { OnShow(idHero); }
    // Bound to row id's button: the feature's tooltip for two seconds.
    void OnBtnFeature(int id);
    void OnShowUnlockFeature(int idHero, int idFeature);
    engine::Sprite GetFeatureIcon(int idHero, HeroDataRecord::Option option) const;

    // The preference key of a feature's celebration: 1 unlocked and not celebrated, 2 celebrated.
    static std::string FeatureKey(int idHero, int idFeature);
    // The feature's title ("Ultimate skill", "Increase Damage" ...), localized; empty for others.
    static std::string FeatureTitle(HeroDataRecord::Option option);
    // A fraction as a percent in plain decimal form: 0.15 -> "15", 0.125 -> "12.5".
    static std::string PercentText(float fraction);
    // "+15%" in green, then " all hero" when the bonus is for every hero.
    static std::string BonusText(const HeroDataRecord::FeatureAtLevel& feature);
    // Whether a feature is still locked for a hero at stored level v.
    static bool IsLocked(const HeroDataRecord& hero, const HeroDataRecord::FeatureAtLevel& feature, int v);

    // Shows the panel's hero when nothing showed one before it came on.
    void Start() override;

    static engine::GameObject* Build(engine::Transform* parent);

private:
    bool shown_ = false;
};

}  // namespace kf
