#pragma once
// The hero shop: the roster in a snapping list of tiles, the selected hero's portrait, stats, level
// features, fragment and soul-stone progress, and the buttons that unlock it (gems, fragments or
// casino tickets), raise its level, open its rank-up, make it the active hero or put it in a team
// slot. Every purchase takes its price and gives what it buys in one stored commit, after every
// check has passed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_graphic.hpp"
#include "engine/core/object.hpp"
#include "engine/core/rect_transform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/snap_scroll_list.hpp"
#include "engine/ui/text.hpp"
#include "foundation/game_enums.hpp"
#include "foundation/hero_data_record.hpp"
#include "foundation/infor_hero.hpp"
#include "foundation/view.hpp"

namespace kf {

class HeroUIManager;
class ShopItem;
class TutorialView1;
class UnlockStats;

class ShopView : public View {
public:
    static constexpr const char* kGuideKey = "ShopView";
    // The right-hand panel's distance from the right edge on a 4:3 screen and on a tall phone.
    static constexpr float kTabletPanelX = -252;
    static constexpr float kTallPanelX = -317;

    engine::Ref<engine::RectTransform> tfButtonBack;
    engine::Ref<engine::RectTransform> tfInfor;
    engine::Ref<engine::Text> txtGemUnlock;
    std::vector<HeroDataRecord> fighterDataList;
    engine::Ref<engine::Text> txt_fragment;
    engine::Ref<engine::Image> img_progressFragment;
    engine::Ref<engine::GameObject> obj_fragment;
    std::vector<engine::Color> sprite_progress;  // bar look: 0 enough, 1 not enough
    engine::Ref<engine::Button> btnBuyFragment;
    engine::Ref<engine::Button> btnBuy;
    engine::Ref<engine::Button> btnUpgrade;
    engine::Ref<engine::Button> btnRankup;
    engine::Ref<engine::Button> btnUnlockTicket;
    engine::Ref<engine::Text> txtButtonUnlockFragment;
    engine::Ref<engine::Image> imgButtonUnlockFragment;
    engine::Color sprite_unlock_default = engine::Color::Hex(0x8a93b8);
    engine::Color sprite_unlock_highlight = engine::Color::white();
    engine::Ref<engine::Text> txtCostUpgrade;
    engine::Ref<engine::Text> txtStoneRankUp;
    engine::Ref<engine::Image> imgStoneIcon;
    engine::Ref<engine::Image> imgStoneProgress;
    InforHero inforHero;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::SkeletonGraphic> fxUpgrade;
    engine::Ref<HeroUIManager> heroUI;
    engine::Ref<UnlockStats> stats;
    engine::Ref<engine::Image> imgUpgradeCurrency;
    std::vector<std::string> iconCurrencys;  // 0 coin, 1 gem
    engine::Ref<engine::SnapScrollList> magnetic;
    std::vector<engine::Ref<ShopItem>> shopItems;
    engine::Ref<TutorialView1> tutorialView;
    engine::Ref<engine::GameObject> objBlackPanel;
    engine::Ref<engine::RectTransform> tfSelect;
    engine::Ref<engine::RectTransform> magnetic43;
    engine::Ref<engine::RectTransform> handTutorial;
    engine::Ref<engine::RectTransform> rectName;
    engine::Ref<engine::RectTransform> tfLeft;  // the hero's side: name, portrait, team, bars

    void Start() override;
    void Setup(std::shared_ptr<ViewParams> viewParams) override;
    bool PreWalkIn() override;
    void WalkedIn() override;
    void WalkedOut() override;
    void Refresh() override;
    void OnBack() override;

    // The purchases and choices; each returns whether it went through (false: a message was shown,
    // or the choice was refused, and nothing was spent or written).
    bool UnlocFighter(CurrencyType currency);
    bool OnUpgradeHero();
    void OnRankup();
    void OnShowInfoRank();
    bool OnSelectHero();
    bool OnSelectSlot(int id);
    void OnShowPopupConvert() {}
    void OnShowSlotIcon() {}

    void OnSelectItem(int index);
    void OnRefreshItem() { Refresh(); }
    void OnEventFxUpgrade();
    void OnComplete(const std::string& animation);

    int selected() const;
    // A required story progress as the map and level it stands for: 13 -> "1.14", 14 -> "2.1".
    static std::string LevelLabel(int levelRequire);
    // The shortage message's text for a currency's name key ("Heroes.Gem" ...).
    static std::string NotiValue(const std::string& nameKey);
    // Arms the shop guide once the first hero can be upgraded (its flag 0 -> 1).
    static void ArmGuide();

    static engine::GameObject* Build(engine::Transform* parent);

private:
    const HeroDataRecord* SelectedHero() const;
    // Puts the roster list where magnetic43 stands (4:3 screens).
    void PlaceLikeTablet(engine::RectTransform* list) const;
    void OnCheckFeature(int id, int level);
    void PlayFx(const char* animation);
    void ShowShortage(const std::string& nameKey, std::function<void()> option);
    void ShowNotiLevel(int levelRequire, const std::string& optionKey, bool literalPlay);
    void ToView(ViewIndex view);
    void Unsubscribe();

    engine::Ref<engine::Text> ticketPrice_;
    std::vector<engine::Ref<engine::RectTransform>>
        panelButtons_;  // placed with tfInfor  // the ticket button's price (the same unlock price)
    int selectListener_ = 0;
    int itemListener_ = 0;
    int fxCompleteListener_ = 0;
    int fxEventListener_ = 0;
    bool subscribed_ = false;
};

}  // namespace kf
