/*
 * Runs the soul-stone exchange, from picking a stone tile to paying out the result. A tapped tile
 * reports its kind through a static listener list, and the enabled panel answers by writing that
 * kind into its preview tiles. OnMerge and OnSplit read the kind back from the preview, so the
 * tiles' ID fields are the panel's only record of the selection. Merge and Split make their checks
 * first, then spend and credit in one transaction and keep the reward for showing. AfterExchange
 * then renews or clears the preview.
 */
#include "progression/merge_split_stone.hpp"

#include "art/sprites.hpp"
#include "engine/base/log.hpp"
#include "engine/localization/localization.hpp"
#include "engine/prefs/prefs.hpp"
#include "flow/game_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/infor_hero.hpp"
#include "progression/gift_reward.hpp"

namespace kf {

namespace {
void PlaySound(MenuSoundIndex s) {
    if (AudioManager::IsInstanceValid()) AudioManager::I().PlaySound(s);
}
// Valid kinds run from 0 to 6; -1 marks an empty tile.
bool KnownKind(int id) { return id >= 0 && id < MergeSplitStone::kKinds; }
}  // namespace

// ---- ItemStone ----

void ItemStone::ShowKind(int id) {
    // OnReset hides these two pictures, so they are switched back on here, even for a kind that is
    // then rejected below.
    if (auto* img = imgAvatar.Get()) img->gameObject()->SetActive(true);
    if (auto* img = imgStar.Get()) img->gameObject()->SetActive(true);
    if (!KnownKind(id)) return;
    GameManager& gm = GameManager::I();
    // Card backgrounds and rank names sit two places above the stone kinds: kind 0 uses entry 2
    // and kind 6 uses entry 8.
    const size_t bg = static_cast<size_t>(id + 2);
    if (auto* img = imgBackground.Get(); img && bg < gm.spriteBluprintCardBg.size())
        img->SetSprite(art::Sprites::Get(gm.spriteBluprintCardBg[bg]));
    if (auto* img = imgAvatar.Get(); img && static_cast<size_t>(id) < gm.spritesStone.size())
        img->SetSprite(art::Sprites::Get(gm.spritesStone[static_cast<size_t>(id)]));
    if (auto* t = txtName.Get())
        t->SetText(engine::Localization::Get("Other.Soul") + " " + hero_looks::RankName(id + 2));
}

void ItemStone::OnShow() {
    ShowKind(ID);
    const int count = DataManager::I().GetStone(ID);
    if (auto* t = txtValue.Get()) t->SetText(std::to_string(count));
    // A count of zero keeps the tile visible; just a negative count hides it.
    gameObject()->SetActive(count >= 0);
}

// Preview form: the value is printed as given, not read from the inventory. The stored ID is what
// a later merge or split will use.
void ItemStone::OnShow(int id, int value) {
    ID = id;
    ShowKind(id);
    if (auto* t = txtValue.Get()) t->SetText(std::to_string(value));
}

void ItemStone::OnReset() {
    // With -1 in the input tile, Merge and Split refuse with the "choose a soul" message.
    ID = -1;
    if (auto* t = txtValue.Get()) t->SetText("");
    if (auto* t = txtName.Get()) t->SetText("");
    if (auto* img = imgAvatar.Get()) img->gameObject()->SetActive(false);
    if (auto* img = imgStar.Get()) img->gameObject()->SetActive(false);
    if (auto* img = imgBackground.Get(); img && !spriteReset.empty()) img->SetSprite(art::Sprites::Get(spriteReset));
}

void ItemStone::OnSelectedCard(bool isSelected) {
    if (auto* o = objSelect.Get()) o->SetActive(isSelected);
}

void ItemStone::OnClickButton() {
    PlaySound(MenuSoundIndex::CLICK);
    // The static list spares the tile a reference to its panel.
    MergeSplitStone::OnSelected(ID);
}

// ---- MergeSplitStone ----

std::string MergeSplitStone::MinimumWarningKey() {
    // The key carries the information separator between its two words.
    return "Other.WarningSoul\x1d"
           "Minimum";
}

void MergeSplitStone::OnSelected(int id) {
    auto listeners = onSelected_;  // a listener may unsubscribe
    for (auto& [key, fn] : listeners)
        if (fn) fn(id);
}

// The counts and a cleared preview are drawn first, then the panel subscribes. An id of 0 means
// not subscribed, so the two checks below keep a repeated call from registering twice.
void MergeSplitStone::OnEnable() {
    OnRefreshStone();
    OnShow(isMerge);
    engine::Ref<MergeSplitStone> self = this;
    if (itemListener_ == 0)
        itemListener_ = DataManager::I().OnItemChange.Add([self] {
            if (auto* p = self.Get()) p->OnRefreshStone();
        });
    if (selectListener_ == 0) {
        // Incremented before use, so the first id is 1 and 0 stays free to mean none.
        selectListener_ = ++nextSelectListener_;
        onSelected_[selectListener_] = [self](int id) {
            if (auto* p = self.Get()) p->OnSelectStone(id);
        };
    }
}

void MergeSplitStone::OnDisable() {
    // The data manager may already be gone when the panel is disabled, so it is tested before
    // removing the listener.
    if (itemListener_ != 0 && DataManager::IsInstanceValid()) DataManager::I().OnItemChange.Remove(itemListener_);
    itemListener_ = 0;
    // Erasing key 0 does nothing, because no listener is ever stored under it.
    onSelected_.erase(selectListener_);
    selectListener_ = 0;
}

void MergeSplitStone::OnRefreshStone() {
    for (auto& ref : itemStones)
        if (ItemStone* tile = ref.Get()) tile->OnShow();
}

// Loops the animation on track 0, replacing what played there; without a skeleton state the call
// does nothing.
void MergeSplitStone::Play(engine::SkeletonGraphic* sg, const char* animation) {
    if (sg && sg->state()) sg->state()->SetAnimation(0, animation, true);
}

// Switches the mode and drops the selection. The tiles of both modes are reset, so no ID from the
// other mode survives the switch.
void MergeSplitStone::OnShow(bool merge) {
    gameObject()->SetActive(true);
    isMerge = merge;
    if (groupObjects.size() > 0)
        if (auto* g = groupObjects[0].Get()) g->SetActive(merge);
    if (groupObjects.size() > 1)
        if (auto* g = groupObjects[1].Get()) g->SetActive(!merge);
    for (auto& ref : itemStones)
        if (ItemStone* tile = ref.Get()) tile->OnSelectedCard(false);
    for (auto& ref : mergeItems)
        if (ItemStone* tile = ref.Get()) tile->OnReset();
    if (ItemStone* tile = mergeItemTarget.Get()) tile->OnReset();
    if (ItemStone* tile = splitItem.Get()) tile->OnReset();
    for (auto& ref : splitItemsTarget)
        if (ItemStone* tile = ref.Get()) tile->OnReset();
    if (auto* t = txtGemMerge.Get()) t->SetText("");
    if (auto* t = txtGemSplit.Get()) t->SetText("");
    Play(merge ? skeletonMerge.Get() : skeletonSplit.Get(), "off");
    if (auto* t = txtDescMerge.Get()) t->SetText(engine::Localization::Get("Other.TipMerge"));
    if (auto* t = txtDescSplit.Get()) t->SetText(engine::Localization::Get("Other.TipSplit"));
}

void MergeSplitStone::OnSelectStone(int id) {
    // The highlight moves before the kind is checked, and a tile that does not match loses its
    // mark.
    for (auto& ref : itemStones)
        if (ItemStone* tile = ref.Get()) tile->OnSelectedCard(tile->ID == id);
    if (!KnownKind(id)) return;
    const int owned = DataManager::I().GetStone(id);
    if (isMerge) {
        Play(skeletonMerge.Get(), "update");
        // Counts how many of the two inputs the player can cover: owning 1 shows 1 and 0, owning 5
        // shows 1 and 1. The preview appears even when stones are short; Merge does the refusing.
        const int a = std::min(2, owned);
        // Kinds 0 to 5 have a next rank. For kind 2 at the default base the price shown is 30 + 20
        // = 50 gems.
        if (id < kKinds - 1) {
            if (auto* t = txtGemMerge.Get()) t->SetText(std::to_string(Price(id)));
            if (mergeItems.size() > 0)
                if (ItemStone* tile = mergeItems[0].Get()) tile->OnShow(id, a > 0 ? 1 : 0);
            if (mergeItems.size() > 1)
                if (ItemStone* tile = mergeItems[1].Get()) tile->OnShow(id, a > 1 ? 1 : 0);
            if (ItemStone* tile = mergeItemTarget.Get()) tile->OnShow(id + 1, 1);
        } else {
            // Kind 6 cannot merge, so the animation started above is turned off again and the
            // tiles are emptied. Their ID of -1 keeps a following OnMerge from using an earlier
            // selection.
            Play(skeletonMerge.Get(), "off");
            for (auto& ref : mergeItems)
                if (ItemStone* tile = ref.Get()) tile->OnReset();
            if (ItemStone* tile = mergeItemTarget.Get()) tile->OnReset();
            if (auto* t = txtGemMerge.Get()) t->SetText("");
            OnShowDialog(engine::Localization::Get("Other.WarningSoulMaximum"));
        }
    } else {
        Play(skeletonSplit.Get(), "update");
        const int a = std::min(1, owned);
        // Kind 0 has no lower rank. Other kinds show one input and one stone of kind id - 1 in
        // each output tile.
        if (id > 0) {
            if (auto* t = txtGemSplit.Get()) t->SetText(std::to_string(Price(id)));
            if (ItemStone* tile = splitItem.Get()) tile->OnShow(id, a);
            for (auto& ref : splitItemsTarget)
                if (ItemStone* tile = ref.Get()) tile->OnShow(id - 1, 1);
        } else {
            Play(skeletonSplit.Get(), "off");
            if (ItemStone* tile = splitItem.Get()) tile->OnReset();
            for (auto& ref : splitItemsTarget)
                if (ItemStone* tile = ref.Get()) tile->OnReset();
            if (auto* t = txtGemSplit.Get()) t->SetText("");
            OnShowDialog(engine::Localization::Get(MinimumWarningKey()));
        }
    }
}

bool MergeSplitStone::Merge(int s, std::string* refusal) {
    DataManager& data = DataManager::I();
    // The caller may pass no refusal string; the result is then just false.
    auto refuse = [&](const char* key) {
        if (refusal) *refusal = key;
        return false;
    };
    if (s < 0) return refuse("Other.ChooseSoul");
    // The highest kind has nothing to merge into, whatever the preview shows.
    if (s >= kKinds - 1) return refuse("Other.WarningSoulMaximum");
    // Stones are checked before gems, so a player short of both is told about the stones.
    if (data.GetStone(s) < 2) return refuse("Other.NotEnoughSoul");
    const int price = Price(s);
    if (data.diamond() < price) return refuse("Other.NotEnoughGem");
    const std::string location = "Merge_Stone_" + std::to_string(s);
    // Merging kind 2 takes two stones of kind 2 and 50 gems at the default base, and gives one
    // stone of kind 3.
    GiftReward reward = GiftReward::Stones(s + 1, 1, "Merge_Stone_" + std::to_string(s + 1), false);
    {
        // The checks above have passed by now, so nothing is spent on a refusal. The mission
        // progress belongs to the same transaction as the spend and the reward.
        engine::Prefs::Transaction tx;
        data.SpendDiamond(price, location);
        data.SpendStone(s, 2, location);
        data.UpdateDailyMission(ConfigDailyMissionRecord::TypeMission::MERGE, 1);
        reward.Credit();
        tx.Commit();
    }
    // Kept after the commit so that OnMerge can show it.
    lastReward_ = reward;
    return true;
}

bool MergeSplitStone::Split(int s, std::string* refusal) {
    DataManager& data = DataManager::I();
    auto refuse = [&](const char* key) {
        if (refusal) *refusal = key;
        return false;
    };
    // No selection, an unknown kind and the lowest kind share one message here.
    if (s < 0) return refuse("Other.ChooseSoul");
    if (s >= kKinds) return refuse("Other.ChooseSoul");
    // The lowest kind has nothing below it.
    if (s == 0) return refuse("Other.ChooseSoul");
    if (data.GetStone(s) < 1) return refuse("Other.NotEnoughSoul");
    const int price = Price(s);
    if (data.diamond() < price) return refuse("Other.NotEnoughGem");
    const std::string location = "Split_Stone_" + std::to_string(s);
    // Splitting kind 3 takes one stone and 60 gems at the default base, and gives two stones of
    // kind 2.
    GiftReward reward = GiftReward::Stones(s - 1, 2, "Split_Stone_" + std::to_string(s - 1), false);
    {
        engine::Prefs::Transaction tx;
        data.SpendDiamond(price, location);
        data.SpendStone(s, 1, location);
        data.UpdateDailyMission(ConfigDailyMissionRecord::TypeMission::SPLIT, 1);
        reward.Credit();
        tx.Commit();
    }
    lastReward_ = reward;
    return true;
}

void MergeSplitStone::OnMerge() {
    // Both inputs hold the same kind, so the first one is enough. A missing tile counts as no
    // selection.
    const int s = mergeItems.empty() || !mergeItems[0].Get() ? -1 : mergeItems[0]->ID;
    std::string refusal;
    if (!Merge(s, &refusal)) {
        PlaySound(MenuSoundIndex::CLICK);
        OnShowDialog(engine::Localization::Get(refusal));
        return;
    }
    PlaySound(MenuSoundIndex::OPEN_CARD);
    // The reward must be shown before AfterExchange, which hooks onto the dialog that is current
    // at that moment.
    lastReward_.Show();
    AfterExchange(true, s);
}

void MergeSplitStone::OnSplit() {
    const int s = splitItem.Get() ? splitItem->ID : -1;
    std::string refusal;
    if (!Split(s, &refusal)) {
        PlaySound(MenuSoundIndex::CLICK);
        OnShowDialog(engine::Localization::Get(refusal));
        return;
    }
    PlaySound(MenuSoundIndex::OPEN_CARD);
    lastReward_.Show();
    AfterExchange(false, s);
}

void MergeSplitStone::AfterExchange(bool merge, int s) {
    // When the reward dialog closes: a fresh preview if the kind can go again, else a clear one.
    engine::Ref<MergeSplitStone> self = this;
    // This may run long after the exchange, so the panel is looked up again and the stock is read
    // at that time.
    auto after = [self, merge, s] {
        MergeSplitStone* p = self.Get();
        if (!p) return;
        const int left = DataManager::I().GetStone(s);
        // Another merge needs 2 stones and another split needs 1. Gems are not considered here;
        // the next exchange checks them.
        if (left >= (merge ? 2 : 1)) {
            p->OnSelectStone(s);
            return;
        }
        if (merge) {
            for (auto& ref : p->mergeItems)
                if (ItemStone* tile = ref.Get()) tile->OnReset();
            if (ItemStone* tile = p->mergeItemTarget.Get()) tile->OnReset();
            p->Play(p->skeletonMerge.Get(), "off");
        } else {
            if (ItemStone* tile = p->splitItem.Get()) tile->OnReset();
            for (auto& ref : p->splitItemsTarget)
                if (ItemStone* tile = ref.Get()) tile->OnReset();
            p->Play(p->skeletonSplit.Get(), "off");
        }
    };
    BaseDialog* shown = DialogManager::CurrentDialog();
    // With no such dialog in front there is no close to wait for, so the preview is updated at
    // once.
    if (shown && shown->dialogID == DialogIndex::BuyGoldDialog)
        shown->AddOnClose(after);
    else
        after();
}

// Takes finished text, not a localization key; callers translate first.
void MergeSplitStone::OnShowDialog(const std::string& note) {
    auto p = std::make_shared<MessageDialogParams>();
    p->msg = note;
    DialogManager::Show(DialogIndex::MessageDialog, p);
}

}  // namespace kf
