#pragma once
// One playable hero: authored data (names, combat data names, skins, portraits, rank ladder, caps,
// level features). The hero's id is its row position in the hero table; its progress lives in the
// preference store under keys built from saveKey.
#include <string>
#include <string_view>
#include <vector>

#include "foundation/bn_data_table.hpp"
#include "foundation/game_enums.hpp"

namespace kf {

struct HeroDataRecord {
    enum class Option { Ultimate_Skill = 0, Damge = 1, HP = 2, Speed = 3, KI = 4 };

    struct FeatureAtLevel {
        std::string feature;
        Option idOption = Option::Damge;
        float percent = 0;
        bool isAllHeroes = false;
        int Level_Require = 0;  // displayed level (stored level + 1) from which it applies
    };

    struct ButtonSkillSprite {
        std::string normal;
        std::string locked;
        std::string locked_LV;
    };

    struct Rankup {
        std::vector<int> MAX_LEVELUP{30, 40, 50, 50, 50};
        std::vector<int> MAX_KI{150, 200, 250, 300, 350};
        std::vector<int> StoneRequire{10, 20, 30, 40, 50};
    };

    std::string name;
    std::string saveKey;
    std::string levelData;
    std::vector<std::string> skin_name;
    bool useLevelDataWithRank = false;
    std::vector<std::string> levelDataWithRanks;
    std::vector<FeatureAtLevel> feature_atlevel;
    std::string spriteLocked;
    std::string spriteLocked2;
    std::vector<std::string> sprite_avatar;
    std::vector<std::string> sprite_avatar2;
    ButtonSkillSprite btnUltimateSprite;
    ButtonSkillSprite btnUltraSprite;
    bool useIconSkillWithRank = false;
    std::vector<ButtonSkillSprite> btnUltimateSprites;
    std::vector<ButtonSkillSprite> btnUltraSprites;
    std::vector<ERank> ranks;
    int MaxLevel = 0;
    int MaxLevel_UpRank = 0;
    bool isUnockDefault = false;
    Rankup rankup;

    // Progress, read from the preference store on every call. Indexes into the authored arrays that
    // fall outside them (a short array, a rank-up past the ladder) answer the nearest entry with a
    // log line instead of reading past the end.
    int getRank_Upped() const;
    int getMaxRank_Upped() const;
    bool getUnlocked() const;
    void setUnlocked() const;
    // The stored level; during the tutorial, MaxLevel_UpRank.
    int getLevel() const;
    void AddLevel() const;
    void OnUpRank() const;
    bool isShowUpgrade() const;
    bool isShowRankup() const;
    int getMaxLevel_1() const { return MaxLevel + 1; }
    int getMaxLevel_RankCurrent() const;
    int getMaxLevel_RankNext() const;

    ERank getRank() const;
    ERank getRankNext() const;
    ERank getMaxRank() const;
    std::string getSkin() const;
    std::string getLevelData() const;
    std::string getSprite(bool isSkipLock) const;
    std::string getSprite2(bool isSkipLock) const;
    // Empty when the array is too short.
    std::string OnGetAvatarRankCurrent() const;
    std::string OnGetAvatarRankNext() const;
    int GetKI_RankCurrent() const;
    int GetKI_RankNext() const;
    // The soul-stone kind (0..6) and count the next rank-up needs.
    int IDStoneRequire() const;
    int ValueStoneRequire() const;

    std::string RankUpedKey() const { return saveKey + ".rankuped"; }
    std::string UnlockKey() const { return saveKey + "unlock"; }
    std::string LevelKey() const { return saveKey + "level"; }

    static KeyReader<HeroDataRecord> KeyField(std::string_view field);
};

using ConfigHeroData = BNDataTable<HeroDataRecord>;

}  // namespace kf
