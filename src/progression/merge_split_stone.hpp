#pragma once
// The soul-stone exchange of the conversion dialog: merging turns 2 stones of a kind into 1 of the
// next rank, splitting turns 1 stone into 2 of the rank below, both for gems (30 + 10 per kind).
// The player picks a kind from the inventory tiles; the panel previews the exchange; the spend and
// the new stones are written in one transaction, and the single-reward dialog shows the stones.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_graphic.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/callback_list.hpp"
#include "progression/gift_reward.hpp"

namespace kf {

// One stone tile: an inventory kind with its count, or a preview input or output.
class ItemStone : public engine::Component {
public:
    int ID = -1;
    engine::Ref<engine::Image> imgAvatar;
    engine::Ref<engine::Image> imgBackground;
    engine::Ref<engine::Text> txtValue;
    engine::Ref<engine::GameObject> objSelect;
    std::string spriteReset;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Image> imgStar;
    engine::Ref<engine::Button> btnSelect;

    void OnShow();
    void OnShow(int id, int value);
    void OnReset();
    void OnSelectedCard(bool isSelected);
    void OnClickButton();

private:
    void ShowKind(int id);
};

class MergeSplitStone : public engine::Component {
public:
    static constexpr int kKinds = 7;

    bool isMerge = true;
    // Raised by a tile with its stone kind; the enabled panel listens.
    static void OnSelected(int id);

    std::vector<engine::Ref<ItemStone>> itemStones;
    std::vector<engine::Ref<engine::GameObject>> groupObjects;  // [0] merge, [1] split
    std::vector<engine::Ref<ItemStone>> mergeItems;             // the two inputs
    engine::Ref<ItemStone> mergeItemTarget;
    engine::Ref<engine::Text> txtGemMerge, txtDescMerge;
    engine::Ref<engine::SkeletonGraphic> skeletonMerge;
    engine::Ref<ItemStone> splitItem;
    std::vector<engine::Ref<ItemStone>> splitItemsTarget;  // the two outputs
    engine::Ref<engine::Text> txtGemSplit, txtDescSplit;
    engine::Ref<engine::SkeletonGraphic> skeletonSplit;
    int baseGem = 30;
    engine::Ref<engine::Button> btnMerge, btnSplit;

    // Gems for one exchange with stone kind s as the input, either way.
    int Price(int s) const { return baseGem + 10 * s; }
    // The warning key for a split of the lowest kind: the words Other.WarningSoul and Minimum joined
    // by the information separator U+001D.
    static std::string MinimumWarningKey();

    void OnShow(bool merge);
    void OnRefreshStone();
    void OnSelectStone(int id);
    void OnMerge();
    void OnSplit();
    void OnShowDialog(const std::string& note);

    // Performs the exchange of `s` (the checks included); false, with the message's key in
    // `refusal`, when it is refused. Nothing is shown.
    bool Merge(int s, std::string* refusal);
    bool Split(int s, std::string* refusal);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Play(engine::SkeletonGraphic* sg, const char* animation);
    void AfterExchange(bool merge, int s);
    GiftReward lastReward_;
    CallbackList::Id itemListener_ = 0;
    int selectListener_ = 0;
    inline static std::map<int, std::function<void(int)>> onSelected_;
    inline static int nextSelectListener_ = 0;
};

}  // namespace kf
