#pragma once
// The conversion dialog: tab 0 turns 5 fragments of hero A into 3 of hero B, for coins (priced by
// B's rank) or for a rewarded video; tabs 1 and 2 merge and split soul stones. The spend, the
// source fragments and the target fragments are written in one transaction; the single-reward
// dialog then shows the 3 fragments and offers to double them. A first guided conversion is free.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/rect_transform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/toggle_group.hpp"
#include "foundation/base_dialog.hpp"
#include "foundation/card_convert.hpp"

namespace kf {

class CardHero;
class MergeSplitStone;
class TutorialView1;

class PopupConvert : public BaseDialog {
public:
    static constexpr const char* kLocation = "PopupConvert";
    static constexpr const char* kGuideKey = "PopupConvert";
    static constexpr int kFragmentsIn = 5;
    static constexpr int kFragmentsOut = 3;

    // The tab to open with (0 conversion, 1 merge, 2 split); every set-up puts it back to 0.
    inline static int idTab = 0;

    std::vector<engine::Ref<CardHero>> cardHero;
    engine::Ref<engine::Button> btnBack, btnConvertVideo, btnConvertGold;
    CardConvert cardConvert1, cardConvert2;
    engine::Ref<engine::Button> btnSlot1, btnSlot2;
    engine::Ref<engine::Text> txtNote;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Text> txtCoinConvert;
    int idSelected = -1;
    engine::Ref<engine::GameObject> panelBlock;
    engine::Ref<engine::GameObject> objX2;
    bool isCardConvertTarget = false;
    engine::Ref<TutorialView1> tutorialView;
    std::vector<std::string> nameTab{"Convert.Title", "Other.Merge", "Other.Split"};
    std::vector<engine::Ref<engine::Toggle>> toggles;
    engine::Ref<engine::Text> txtTitle;
    int startingPanel = 0;
    int targetPanel = 0;
    engine::Ref<engine::GameObject> objFragment;
    engine::Ref<MergeSplitStone> mergeSplit;

    void Setup(std::shared_ptr<DialogParams> dialogParams) override;
    void WalkIn() override;
    void WalkOut() override;
    bool IsTutorial() override;
    void GoToPanel(int panelNumber);
    void OnSwitchTarget(bool target);
    void OnRefreshItem();
    void OnSelectCardConvert(bool target);
    void OnSelectCard(int id);
    int coinConvert() const;
    void OnShowNotes();
    void OnShowCoinPacks();
    void OnShowGemPacks();
    void OnShowChest();
    void OnConvertGold();
    void OnConvertVideo();
    // Removes A's 5 fragments and credits B's 3 (with `spend` coins, 0 for free), in one
    // transaction, then shows them. False, changing nothing, when A lacks the fragments.
    bool OnConvertSuccess(int spend);
    void OnShowDialog(const std::string& note);
    void Update() override;
    void OnDisable() override;

    // Price for a target hero of that rank.
    static int PriceForRank(int rank);
    bool videoPending() const { return videoPending_; }

private:
    void ShowTab(int tab);
    void ApplyToggles(int on);
    void AdvanceGuide();
    bool GuideRuns();
    void FragmentsShort();
    bool SlotsReady();
    int itemListener_ = 0;
    bool videoPending_ = false;
    unsigned showing_ = 0;
};

}  // namespace kf
