#pragma once
// The celebration of a hero just unlocked or ranked up: a burst over the hero's figure, then the
// name line, rank, level range and stats slide in, and the close button comes once the burst has
// ended (the back key waits for it too). The unlock form performs the unlock itself as it opens —
// unlocked, saved and made the active hero with the team's slot swap — so closing early, or the
// game ending mid-effect, keeps it. The rank-up form only shows the rank its caller recorded.
//
//     auto p = std::make_shared<PopupUnlockParams>();
//     p->ID = hero;            // the hero table's id
//     p->isRankup = false;     // unlock form
//     DialogManager::Show(DialogIndex::PopupUnlock, p);
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_graphic.hpp"
#include "engine/core/object.hpp"
#include "engine/core/rect_transform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/base_dialog.hpp"
#include "foundation/dialog_params.hpp"
#include "foundation/hero_data_record.hpp"

namespace kf {

class HeroUIManager;

class PopupUnlockParams : public DialogParams {
public:
    int ID = 0;
    bool isRankup = false;
};

class PopupUnlock : public BaseDialog {
public:
    // The info panel's slide-in: from where entry puts it to its resting place, showing the name.
    struct ShowInfoClip {
        engine::Vector2 to{300, 8};
        float seconds = 0.45f;
    };

    std::vector<std::string> spriteRank;  // by ERank
    engine::Ref<HeroUIManager> heroUI;
    engine::Ref<engine::SkeletonGraphic> skeletonFx;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Button> btnBack;
    ShowInfoClip anim_showinfo;
    engine::Ref<engine::RectTransform> tfChar;
    engine::Ref<engine::RectTransform> tfInfo;
    engine::Ref<engine::Text> txtDmg;
    engine::Ref<engine::Text> txtHp;
    engine::Ref<engine::Text> txtKI;
    engine::Ref<engine::Text> txtSpeed;
    engine::Ref<engine::Text> txtRank;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Image> imgRank;
    int ID = -1;
    bool isRankup = false;

    void Setup(std::shared_ptr<DialogParams> dialogParams) override;
    void WalkIn() override;
    void WalkOut() override;
    void OnShowUnlock(const HeroDataRecord& heroData);
    void OnShowRankup(const HeroDataRecord& heroData);
    void OnEventFxUpgrade();
    void OnComplete(const std::string& animation);
    void OnBack();
    void PlayShowInfo();

    // "<color=#00e4fe>Rank</color> <color=#75FA59> SS </color>" (the word from the text tables).
    static std::string RankLine(int rank);

    static engine::GameObject* Build(engine::Transform* parent);

private:
    void Unsubscribe();
    int completeListener_ = 0;
    int eventListener_ = 0;
};

}  // namespace kf
