#pragma once
// The home screen. Every mode and store screen is reached from it. Each time it is shown it brings
// the profile up to date (new day, version migration, a story win whose popup never closed),
// counts the day's login, shows the team of three with their rank badges, lights the notes on the
// buttons whose feature has something to collect and opens the daily gift or a guide when due.
#include <array>
#include <memory>

#include "engine/core/object.hpp"
#include "engine/core/rect_transform.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/view.hpp"

namespace kf {

class HeroUIManager;
class TutorialView1;

class MenuView : public View {
public:
    static constexpr const char* kVersionKey = "version_2.2.71";
    static constexpr const char* kFirstShowKey = "Tarvex.menu.show.first";
    static constexpr const char* kShopGuideKey = "MenuView";
    static constexpr const char* kTalentsGuideKey = "TutorialTalents";
    static constexpr const char* kEpicKeyGuideKey = "epic_key_tutorial";
    static constexpr int kTestBalance = 99999999;
    static constexpr int kTestFragments = 99999;
    // Set by a review run that opens a screen of its own: the day's calendar is not shown over it
    // at the hub's set-up (nothing is stored; the next start shows it as usual).
    inline static bool holdDailyGiftAtSetUp = false;

    engine::Ref<engine::Image> menuRank1, menuRank2, menuRank3;
    engine::Ref<HeroUIManager> heroUI, heroUI2, heroUI3;
    engine::Ref<engine::GameObject> objChestNote, objOnlineRewardNote, objTalentNote, objUpgradeHeroNote, objSpinNote;
    engine::Ref<engine::GameObject> objShop, objTalent, objConvert, objChest, objTounament;
    engine::Ref<engine::GameObject> OBJ_DAILY_TASK_NOTE;
    engine::Ref<engine::Text> txtDailyGift;
    engine::Ref<engine::GameObject> OBJ_DAILY_LOGIN_NOTE;
    engine::Ref<engine::Image> imgTalent, imgTalent2;
    bool dailyTaskPanelOpen = false;
    engine::Ref<engine::RectTransform> tfShop, tfSetting;
    engine::Ref<TutorialView1> tutorialView, tutorialKey, tutorialTalents;
    engine::Ref<engine::RectTransform> tfHandTut1, tfHandTut2;
    engine::Ref<engine::Image> skeletonTournament, imgTournament;
    engine::Ref<engine::RectTransform> tfTournament, tfTalent;
    // The locked look of the talent and tournament buttons themselves, beside their pictures.
    engine::Ref<engine::Graphic> btnTalentFace, btnTournamentFace;

    void Setup(std::shared_ptr<ViewParams> viewParams) override;
    void Refresh() override;
    bool PreWalkIn() override;
    void WalkedIn() override;
    void WalkedOut() override;
    void OnShowChest() override;
    // The device back key, once no dialog took it: a running guide, the daily-task panel, the exit.
    void OnBack() override;

    void OnStartGame();
    void OnStartTournament();
    void OnShop();
    void OnHowToPlay();
    void OnSetting();
    void OnCasino();
    void OnDailyMission();
    void OnDailyLoginReward();
    void OnAdsAchievement();
    void OnNoelGift();
    void OnConvert();
    void OnShowConvert();
    void OnTalent();
    void OnRefreshItem();

    void Start() override;
    void Update() override;
    void OnDisable() override;

    // Whether some hero can be upgraded or unlocked now (the hero-shop note and guide).
    static bool HeroShopHasWork();
    // The version migration: hero 2 unlocked when it has levels, else swapped for hero 14 in the team.
    static void MigrateVersion();
    // Completes a story win whose popup never closed: stars, next position, completion, one commit.
    static void CheckWinCache();
    // A test build's balances, topped up to the test amounts (never added on top).
    static void TopUpTestBalances();

    int dailyQuestSubscriptions() const { return dailyQuestListener_ != 0 ? 1 : 0; }
    int itemSubscriptions() const { return itemListener_ != 0 ? 1 : 0; }

    static engine::GameObject* Build(engine::Transform* parent);

private:
    void ShowTeam();
    void LockLooks();
    void DropSubscriptions();
    bool AnyGuideRunning() const;
    engine::Ref<engine::GameObject> topBar_;  // the top bar, scaled down where the screen is narrow
    engine::Ref<engine::GameObject> title_;   // the game's name, left out where the bar needs its room
    int dailyQuestListener_ = 0;
    int itemListener_ = 0;
};

}  // namespace kf
