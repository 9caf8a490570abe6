/*
 * Plays the reveal of one reward on a skeleton and fills in its content when the open event
 * arrives. OnShow stores the record, picks the skin and two clips and starts them; the listener
 * added by Listen hands animation events to HandleEvent, which branches by item type into the
 * money, stone or hero display. Those displays turn the content layer on, write the texts and
 * images, and run OnShowComplete last. OnShow clears that callback, so it has to be assigned after
 * OnShow returns.
 */
#include "progression/card_item.hpp"

#include <algorithm>

#include "art/rank_art.hpp"
#include "art/sprites.hpp"
#include "engine/base/log.hpp"
#include "engine/core/game_object.hpp"
#include "engine/localization/localization.hpp"
#include "engine/localization/unicode_case.hpp"
#include "flow/game_manager.hpp"
#include "flow/tutorial_scene.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/data_manager.hpp"

namespace kf::Popup::ShowReward {

namespace {
// The icon at its native shape, scaled to the card's icon size (the art kit bakes icons small).
void FitIcon(engine::Image* img) {
    // Both sides are scaled by one factor taken from the longer side, so the shape is kept: 75 x
    // 50 gets factor 2 and becomes 150 x 100. A size of zero is left alone, which avoids dividing
    // by it.
    constexpr float kIconSize = 150.0f;
    auto* rt = img->rectTransform();
    if (!rt) return;
    const float longest = std::max(rt->sizeDelta.x, rt->sizeDelta.y);
    if (longest > 0) rt->sizeDelta = rt->sizeDelta * (kIconSize / longest);
}
void SetActive(const engine::Ref<engine::GameObject>& o, bool on) {
    if (auto* go = o.Get()) go->SetActive(on);
}
void Put(const engine::Ref<engine::Text>& t, std::string s) {
    if (auto* text = t.Get()) text->SetText(std::move(s));
}
// Null when the hero table is not there, so callers have to check the result before reading name,
// rank or sprite.
const HeroDataRecord* Hero(int id) {
    const auto& table = ConfigDataManager::configHeroData;
    return table ? table->At(id, "CardItem") : nullptr;
}
std::string Upper(const char* key) { return engine::unicode::ToUpper(engine::Localization::Get(key)); }
}  // namespace

engine::Sprite CardItem::ItemSprite(ItemType type) {
    switch (type) {
        case ItemType::COIN:
            return art::Sprites::Get("icon/coin");
        case ItemType::GEM:
            return art::Sprites::Get("icon/gem");
        case ItemType::EPIC_KEY:
            return art::Sprites::Get("icon/key_epic");
        case ItemType::COMMON_KEY:
            return art::Sprites::Get("icon/key_common");
        case ItemType::TICKET_SPIN:
            return art::Sprites::Get("icon/spin_ticket");
        default:
            // Stones and heroes land here too and get the fragment icon.
            return art::Sprites::Get("icon/fragment");
    }
}

std::string CardItem::ItemName(ItemType type, int id) {
    switch (type) {
        case ItemType::COIN:
            return Upper("Heroes.Coin");
        case ItemType::GEM:
            return Upper("Heroes.Gem");
        case ItemType::EPIC_KEY:
            return Upper("Other.EpicKey");
        case ItemType::COMMON_KEY:
            return Upper("Other.CommonKey");
        case ItemType::TICKET_SPIN:
            return Upper("Heroes.TicketSpin");
        case ItemType::STONE:
            // Stone kinds count from 0 while their rank names start two further on: stone 1 takes
            // the name of rank 3.
            return Upper("Other.Soul") + " " + art::RankArt::Name(id + 2);
        case ItemType::HERO:
            if (const HeroDataRecord* h = Hero(id)) return h->name;
            return "";
    }
    return "";
}

// Awake and Start both try to subscribe, and OnShow tries once more. Listen returns early when it
// already listens to the current state, so the repeats add no second listener.
void CardItem::Awake() { Listen(); }

void CardItem::Start() { Listen(); }

void CardItem::Listen() {
    auto* sg = skeletonGraphic.Get();
    if (!sg) return;
    if (!sg->valid()) sg->Initialize(false);
    engine::AnimationState* state = sg->state();
    // The state's address tells whether this card has subscribed already. If the skeleton gets a
    // new state object, the addresses differ and the card subscribes again; without this test each
    // call would add a listener and one event would be handled several times.
    if (!state || state == listenedState_) return;
    listenedState_ = state;
    // The listener keeps a Ref instead of the bare pointer and asks it on each event, because the
    // animation state may still fire when the card is gone.
    engine::Ref<CardItem> self = this;
    eventListener_ = state->onEvent.Add([self](engine::TrackEntry&, const engine::AnimationEvent& e) {
        if (auto* card = self.Get()) card->HandleEvent(e);
    });
    OnShowContent(false);
}

void CardItem::OnShow(ItemType type, int idHero, int value) {
    itemType = type;
    IDHero = idHero;
    addValue = value;
    isShow = true;
    OnShowComplete = nullptr;
    gameObject()->SetActive(true);
    Listen();
    OnShowContent(false);
    // The portrait stays off until ShowHeroProgress enables it, so a former hero does not show
    // through on a reused card.
    if (auto* icon = imgIcon.Get()) icon->SetEnabled(false);
    SetActive(objCoin, type != ItemType::HERO);
    SetActive(objHero, type == ItemType::HERO);

    auto skinAt = [this](int i) -> std::string {
        // An index outside the list takes the nearest skin: with 7 skins, 9 gives the last one and
        // -1 the first. An empty list gives an empty name.
        if (skinsRank.empty()) return {};
        return skinsRank[static_cast<size_t>(std::clamp(i, 0, static_cast<int>(skinsRank.size()) - 1))];
    };
    auto anim = [this](AnimationName n) -> std::string {
        size_t i = static_cast<size_t>(n);
        return i < anims.size() ? anims[i] : std::string();
    };
    std::string skin, first, loop;
    if (type == ItemType::HERO) {
        // Rank 1 stands during the tutorial and for a hero that the table does not have.
        int rank = 1;
        if (!TutorialScene::isTutorial)
            if (const HeroDataRecord* h = Hero(idHero)) rank = static_cast<int>(h->getRank());
        skin = skinAt(rank);
        first = anim(rank <= 3 ? AnimationName::OPEN : AnimationName::OPEN_SL);
        loop = anim(AnimationName::OPEN_SHOW);
    } else {
        // A stone's skin is its kind plus one; the other items share the skin before the last.
        // With 7 skins that is index 5; with a single skin the index is -1, which skinAt raises to
        // 0.
        skin = skinAt(type == ItemType::STONE ? idHero + 1 : static_cast<int>(skinsRank.size()) - 2);
        first = anim(AnimationName::OPEN_COIN);
        loop = anim(AnimationName::OPEN_SHOW_COIN);
    }
    auto* sg = skeletonGraphic.Get();
    if (!sg || !sg->valid()) {
        // Without its animation the card opens at once.
        engine::log::Warn("[CardItem] The card has no skeleton; showing its content at once");
        engine::AnimationEvent open;
        open.name = open_card;
        // isShow is already true here, so the content appears within this very call, before OnShow
        // returns.
        HandleEvent(open);
        return;
    }
    sg->skeleton()->SetSkin(skin);
    // The opening clip plays once on track 0 and the looping clip is queued behind it on the same
    // track.
    sg->state()->SetAnimation(0, first, false);
    sg->state()->AddAnimation(0, loop, true, 0);
    sg->SetToSetupPoseAndApply();
}

// isShow lets a showing display its content once: a repeated open event finds it false and does
// nothing. An event of another name clears it as well, so the open event has to be the first one
// that the clips fire.
void CardItem::HandleEvent(const engine::AnimationEvent& e) {
    if (e.name == open_card && isShow) {
        switch (itemType) {
            case ItemType::HERO:
                OnShowHeroProfile(IDHero, addValue);
                laterSameHero = 0;  // it belongs to this showing only
                break;
            case ItemType::STONE:
                OnShowStoneUI(addValue, IDHero);
                break;
            default: {
                // The card's own item images; the art kit's when the layout left one out.
                const engine::Sprite* own = itemType == ItemType::COIN         ? &spriteCoin
                                            : itemType == ItemType::GEM        ? &spriteGem
                                            : itemType == ItemType::EPIC_KEY   ? &spriteEpicKey
                                            : itemType == ItemType::COMMON_KEY ? &spriteCommonKey
                                                                               : &spriteTicketSpin;
                const engine::Sprite sprite = own->texture != engine::Textures::kWhite ? *own : ItemSprite(itemType);
                OnShowMoneyUI(itemType, sprite, addValue, ItemName(itemType, IDHero));
                break;
            }
        }
    }
    isShow = false;
}

void CardItem::OnShowMoneyUI(ItemType, const engine::Sprite& sprite, int AddValue, const std::string& name_item) {
    OnShowContent(true);
    if (auto* img = imgCoin.Get()) {
        img->SetSprite(sprite);
        // The native size has to be set before FitIcon, which reads the current size to work out
        // its factor.
        img->SetNativeSize();
        FitIcon(img);
    }
    Put(txtName, name_item);
    Put(txtAddValue, "x" + std::to_string(AddValue));
    // The callback is copied before the call, so it may replace or clear OnShowComplete while it
    // runs.
    if (auto done = OnShowComplete) done();
}

void CardItem::OnShowStoneUI(int AddValue, int ID) {
    // The art kit's image for a kind from 0 to 6 is the fallback; the game state's entry replaces
    // it when the manager exists and its list covers the ID.
    engine::Sprite stone = art::Sprites::Get("stone_" + std::to_string(std::clamp(ID, 0, 6)));
    if (GameManager::IsInstanceValid()) {
        const auto& stones = GameManager::I().spritesStone;
        if (ID >= 0 && ID < static_cast<int>(stones.size())) stone = art::Sprites::Get(stones[static_cast<size_t>(ID)]);
    }
    OnShowMoneyUI(ItemType::STONE, stone, AddValue, ItemName(ItemType::STONE, ID));
}

// Fills the bar, count, arrow, portrait and name. With 50 fragments in the profile, 10 from this
// record and 15 from later ones, oldValue is 25 and sum 35; against a target of 40 the text reads
// "35/40", the bar fills to 0.875 and the arrow is hidden.
void CardItem::ShowHeroProgress(int id, int AddValue) {
    const HeroDataRecord* h = Hero(id);
    // Everything of the list is in the profile already: the bar starts where it stood before this
    // record and the later ones of the same hero.
    oldValue = std::max(0, DataManager::I().GetFragment(id) - AddValue - laterSameHero);
    int target = 1;
    if (TutorialScene::isTutorial) {
        target = 1;
    } else if (const auto& up = ConfigDataManager::configHeroUpgrade; up && !up->records.empty()) {
        const ConfigUpgradeHeroRecord& r = up->records.front();
        // An unlocked hero counts towards its upgrade, a locked or unknown one towards its
        // unlocking; both costs come from the first upgrade record.
        target = h && h->getUnlocked() ? r.GetFragmentUpgrade(id) : r.GetFragmentUnlock(id).value;
    }
    // At least 1, since the fill below divides by the target.
    target = std::max(1, target);
    const int sum = oldValue + AddValue;
    const bool shortOf = sum < target;
    SetActive(objArrow, !shortOf);
    if (auto* bar = imgProgress.Get()) {
        if (spritesProgress.size() >= 2) bar->SetSprite(spritesProgress[shortOf ? 1 : 0]);
        bar->SetFillAmount(std::min(1.0f, static_cast<float>(sum) / static_cast<float>(target)));
    }
    Put(txtPogress, std::to_string(sum) + "/" + std::to_string(target));
    if (auto* icon = imgIcon.Get()) {
        icon->SetEnabled(true);
        if (h) icon->SetSprite(art::Sprites::Get(h->getSprite2(true)));
    }
    Put(txtName, h ? h->name : std::string());
}

void CardItem::OnShowHeroProfile(int id, int AddValue) {
    OnShowContent(true);
    ShowHeroProgress(id, AddValue);
    Put(txtAddValue, "x" + std::to_string(AddValue));
    if (auto done = OnShowComplete) done();
}

void CardItem::OnShowHeroProfile2(int id, int AddValue) {
    OnShowContent(true);
    ShowHeroProgress(id, AddValue);
    Put(txtAddValue, "x" + std::to_string(AddValue * 2));
    if (auto done = OnShowComplete) done();
}

void CardItem::OnShowContent(bool on) { SetActive(objContent, on); }

}  // namespace kf::Popup::ShowReward
