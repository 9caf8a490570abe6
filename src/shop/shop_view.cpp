/*
 * Runs the hero shop: it builds the screen, shows the selected hero and carries out unlocks and
 * level-ups with their payment. Build creates the parts, Start fits them to the screen's shape,
 * Setup scrolls to the current player, and WalkedIn subscribes the listeners that WalkedOut
 * removes. The roster's selected index is the shared state, serving as tile index, record index
 * and hero id alike. A purchase made on the screen first passes its checks, then pays and saves
 * inside one Prefs transaction, redraws through Refresh and plays an effect behind a panel that
 * blocks taps.
 */
#include "shop/shop_view.hpp"

#include <fmt/format.h>

#include "art/icons_registry.hpp"
#include "art/sprites.hpp"
#include "art/ui_skin.hpp"
#include "art/upgrade_fx_rig.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/clip.hpp"
#include "engine/anim/skeleton_library.hpp"
#include "engine/base/log.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/localization/localization.hpp"
#include "engine/localization/unicode_case.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/flow_widgets.hpp"
#include "flow/game_manager.hpp"
#include "flow/global_gui.hpp"
#include "flow/tutorial_view1.hpp"
#include "flow/ui_2d_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/load_ui_view.hpp"
#include "foundation/this_platform.hpp"
#include "foundation/view_manager.hpp"
#include "menus/hero_ui_manager.hpp"
#include "menus/infor_rank_dialog.hpp"
#include "menus/message_shop_view_dialog.hpp"
#include "menus/unlock_stats.hpp"
#include "progression/popup_rankup.hpp"
#include "progression/team_slots.hpp"
#include "shop/casino_view.hpp"
#include "shop/shop_item.hpp"

namespace kf {

namespace {
// An art-kit picture by name (made on first use); none for an empty name.
void ArtPicture(engine::Image* image, const std::string& name) {
    if (!image) return;
    if (name.empty())
        image->ClearSprite();
    else
        image->SetSprite(art::Sprites::Get(name));
}
}  // namespace

using engine::Localization;
using engine::Prefs;

namespace {
// The first record holds the costs of all heroes, asked by hero id. Null when the table is missing
// or empty, so callers give up before any payment.
const ConfigUpgradeHeroRecord* Costs() {
    const auto& t = ConfigDataManager::configHeroUpgrade;
    if (!t || t->records.empty()) return nullptr;
    return &t->records.front();
}

// A currency not listed here counts as 0, so any positive price in it looks too high. Fragments
// are among these; they are kept per hero and read through GetFragment.
int Balance(CurrencyType currency) {
    const DataManager& d = DataManager::I();
    switch (currency) {
        case CurrencyType::GOLD:
            return d.gold();
        case CurrencyType::GEM:
            return d.diamond();
        case CurrencyType::TICKET_SPIN:
            return d.ticket_spin();
        default:
            return 0;
    }
}

void Show(const engine::Ref<engine::Button>& b, bool on) {
    if (engine::Button* button = b.Get()) button->gameObject()->SetActive(on);
}

// Old listeners go first because WalkedIn binds again on each visit; without that, a second visit
// would make one tap run the purchase twice. It also drops listeners that others added to the
// button.
void Bind(const engine::Ref<engine::Button>& b, std::function<void()> fn) {
    engine::Button* button = b.Get();
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(fn));
}
}  // namespace

// Turns a level number counted from 0 into a label with 14 levels to a block, both parts counted
// from 1. So 0 gives "1.1", 13 gives "1.14", 14 gives "2.1" and 30 gives "3.3" (30 / 14 = 2, 30 -
// 28 = 2, each plus 1).
std::string ShopView::LevelLabel(int levelRequire) {
    const int c = levelRequire / 14 + 1;
    const int l = levelRequire - 14 * (levelRequire / 14) + 1;
    return std::to_string(c) + "." + std::to_string(l);
}

std::string ShopView::NotiValue(const std::string& nameKey) {
    std::string text = Localization::Get("Heroes.NotiValue", Localization::Get(nameKey));
    // The localized text may hold a line break as a backslash and an n, two characters. Each pair
    // becomes one real newline, and the search goes on right behind it.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

// Arms the guide only when its upgrade step can be paid for: hero 0 is unlocked and has the
// fragments, and the gold or gem price is covered. It has to run before the guide's OnShow, as
// WalkedIn does.
void ShopView::ArmGuide() {
    const auto& heroes = ConfigDataManager::configHeroData;
    const ConfigUpgradeHeroRecord* costs = Costs();
    if (!heroes || heroes->records.empty() || !costs) return;
    if (!heroes->records.front().getUnlocked()) return;
    if (DataManager::I().GetFragment(0) < costs->GetFragmentUpgrade(0)) return;
    const Cost price = costs->GetCostUpgrade(0).GetCoin();
    if (price.currencyType != CurrencyType::GOLD && price.currencyType != CurrencyType::GEM) return;
    if (Balance(price.currencyType) < price.value) return;
    // Only a value of 0 is changed, so a guide that is already pending, or has stored any other
    // state under this key, is not armed again.
    if (Prefs::GetInt(kGuideKey, 0) == 0) Prefs::SetInt(kGuideKey, TutorialView1::kPending);
}

// Falls back to 0 when there is no list. The index is not checked against the hero table here;
// SelectedHero and Refresh do that themselves.
int ShopView::selected() const {
    const engine::SnapScrollList* list = magnetic.Get();
    return list ? list->selectedIndex() : 0;
}

// Null for an index outside the table, which includes the empty table, where even index 0 fails
// the upper check.
const HeroDataRecord* ShopView::SelectedHero() const {
    const int s = selected();
    const auto& heroes = ConfigDataManager::configHeroData;
    if (!heroes || s < 0 || s >= static_cast<int>(heroes->records.size())) return nullptr;
    return &heroes->records[static_cast<size_t>(s)];
}

void ShopView::Start() {
    // Layout for the screen's shape: a 4:3 screen narrows the panels, a tall phone widens the margin.
    auto* back = tfButtonBack.Get();
    auto* infor = tfInfor.Get();
    float panelX = infor ? infor->anchoredPosition.x : 0;
    if (ThisPlatform::IsTablet()) {
        if (engine::SnapScrollList* list = magnetic.Get()) PlaceLikeTablet(list->gameObject()->rectTransform());
        if (auto* s = stats.Get()) {
            // The stats row is scaled relative to its present size, 0.5 from Build, so it ends at
            // 0.45; the panel's scale below is set outright.
            const auto k = s->transform()->localScale();
            s->transform()->SetLocalScale({k.x * 0.9f, k.y * 0.9f, 1});
        }
        if (infor) infor->SetLocalScale({0.8f, 0.8f, 1});
        if (auto* h = handTutorial.Get()) h->anchoredPosition = {-383, 130};
        panelX = kTabletPanelX;
    }
    float backX = 48;
    // Comes after the tablet case, so if both tests hold, the tall phone's scale and position win.
    if (ThisPlatform::IsIphoneX()) {
        if (infor) infor->SetLocalScale({1, 1, 1});
        panelX = kTallPanelX;
        backX = 100;
    }
    if (back) back->anchoredPosition.x = backX;
    // The hero's side keeps the same margin from the edge as the back button.
    if (auto* side = tfLeft.Get(); side && ThisPlatform::IsIphoneX()) side->anchoredPosition.x += backX - 48;
    if (infor && (ThisPlatform::IsTablet() || ThisPlatform::IsIphoneX())) {
        // The panel's old position is kept before it is overwritten, because the buttons' offsets
        // are measured from it.
        const engine::Vector2 home = infor->anchoredPosition;
        const float scale = infor->localScale().x;
        infor->anchoredPosition.x = panelX;
        for (const auto& ref : panelButtons_)
            if (engine::RectTransform* b = ref.Get()) {
                // The buttons are not children of the panel, so its move and scale are repeated
                // for them by hand. Build leaves the panel at -340, 0 and the upgrade button at
                // -470, -132; at scale 0.8 the offset of -130, -132 becomes -104, -105.6, which is
                // added to the panel's new x and its old y.
                b->anchoredPosition = {panelX + (b->anchoredPosition.x - home.x) * scale,
                                       home.y + (b->anchoredPosition.y - home.y) * scale};
                b->SetLocalScale({scale, scale, 1});
            }
    }
}

void ShopView::PlaceLikeTablet(engine::RectTransform* list) const {
    const engine::RectTransform* ref = magnetic43.Get();
    if (!list || !ref) return;
    // The list takes the reference's scale, its top and bottom edges and its right edge; its left
    // edge stays where it is.
    auto offsets = [](const engine::RectTransform& rt) {
        // Takes a rectangle's lower left and upper right corners from position, size and pivot.
        // With a pivot of 0.5, a centre at y -282 and a height of 150 give -357 and -207.
        const engine::Vector2 lo{rt.anchoredPosition.x - rt.sizeDelta.x * rt.pivot.x,
                                 rt.anchoredPosition.y - rt.sizeDelta.y * rt.pivot.y};
        const engine::Vector2 hi{lo.x + rt.sizeDelta.x, lo.y + rt.sizeDelta.y};
        return std::pair{lo, hi};
    };
    auto [lo, hi] = offsets(*list);
    const auto [refLo, refHi] = offsets(*ref);
    lo.y = refLo.y;
    hi.y = refHi.y;
    hi.x = refHi.x;
    // The right edge is measured from the right anchor, so that anchor must be copied along with
    // the corner. The left anchor stays, as the left edge does.
    list->anchorMax.x = ref->anchorMax.x;
    list->sizeDelta = {hi.x - lo.x, hi.y - lo.y};
    // The reverse of the corner calculation: the position is the lower left corner plus the size
    // times the pivot. The size has to be set first, since it is read here.
    list->anchoredPosition = {lo.x + list->sizeDelta.x * list->pivot.x, lo.y + list->sizeDelta.y * list->pivot.y};
    list->SetLocalScale(ref->localScale());
}

void ShopView::Setup(std::shared_ptr<ViewParams> viewParams) {
    View::Setup(std::move(viewParams));
    if (const auto& heroes = ConfigDataManager::configHeroData) fighterDataList = heroes->records;
    engine::SnapScrollList* list = magnetic.Get();
    if (!list) return;
    // Setup may run more than once for the same view; the stored handle keeps it from adding a
    // second listener, which would refresh and play the sound twice.
    if (!selectListener_) {
        engine::Ref<ShopView> self = this;
        selectListener_ = list->onSettled.AddListener([self](int index) {
            if (ShopView* v = self.Get()) v->OnSelectItem(index);
        });
    }
    // Opens on the hero in play, without the scrolling that a tap on a tile shows. An index
    // outside the roster leaves the list where it is.
    const int active = GameManager::I().player();
    if (active >= 0 && active < list->itemCount()) list->ScrollToIndex(active, false);
}

bool ShopView::PreWalkIn() {
    if (UI2DManager::IsInstanceValid()) UI2DManager::I().ShowUI(UI2DManager::UI2D::SHOP);
    return true;
}

void ShopView::WalkedIn() {
    View::WalkedIn();
    // An effect cut short by leaving must not keep the shop blocked.
    if (auto* panel = objBlackPanel.Get()) panel->SetActive(false);
    // Clears what an earlier entry may have left, so walking in twice without walking out does not
    // double the listeners.
    Unsubscribe();
    engine::Ref<ShopView> self = this;
    // The effect's listeners drive the end of a purchase: completion takes the black panel down,
    // and an event in the animation redraws the portrait. Without a skeleton state they are not
    // added, and PlayFx copes with that case.
    if (engine::SkeletonGraphic* fx = fxUpgrade.Get(); fx && fx->state()) {
        fxCompleteListener_ = fx->state()->onComplete.Add([self](engine::TrackEntry& e) {
            if (ShopView* v = self.Get(); v && e.animation) v->OnComplete(e.animation->name());
        });
        fxEventListener_ = fx->state()->onEvent.Add([self](engine::TrackEntry&, const engine::AnimationEvent&) {
            if (ShopView* v = self.Get()) v->OnEventFxUpgrade();
        });
    }
    if (GlobalGUI::IsInstanceValid())
        if (LoadUIView* cover = GlobalGUI::I().loadUIView.Get(); cover && cover->gameObject()->activeSelf())
            cover->EndLoadView(nullptr);
    Refresh();
    // Handles changes of the player's items while the shop is open. The handle is kept together
    // with subscribed_, so that Unsubscribe removes exactly this listener.
    itemListener_ = DataManager::I().OnItemChange.Add([self] {
        if (ShopView* v = self.Get()) v->OnRefreshItem();
    });
    subscribed_ = true;
    // Wraps an action so that the view is looked up again at the tap; if it is gone by then,
    // nothing happens.
    auto call = [self](auto fn) {
        return [self, fn] {
            if (ShopView* v = self.Get()) fn(*v);
        };
    };
    // The three unlock buttons share one method and differ only in the currency passed, which
    // selects the checks and the payment.
    Bind(btnBuy, call([](ShopView& v) { v.UnlocFighter(CurrencyType::GEM); }));
    Bind(btnBuyFragment, call([](ShopView& v) { v.UnlocFighter(CurrencyType::FRAGMENT); }));
    Bind(btnUnlockTicket, call([](ShopView& v) { v.UnlocFighter(CurrencyType::TICKET_SPIN); }));
    Bind(btnUpgrade, call([](ShopView& v) { v.OnUpgradeHero(); }));
    Bind(btnRankup, call([](ShopView& v) { v.OnRankup(); }));
    // The guide must be armed before OnShow is called, because both work with the key Build stored
    // as the guide's viewname.
    ArmGuide();
    if (TutorialView1* guide = tutorialView.Get()) guide->OnShow();
}

void ShopView::WalkedOut() {
    View::WalkedOut();
    Unsubscribe();
}

void ShopView::Unsubscribe() {
    // The flag keeps Remove from being called with a handle that was never handed out, as on the
    // first WalkedIn, which unsubscribes before anything is added.
    if (subscribed_) DataManager::I().OnItemChange.Remove(itemListener_);
    subscribed_ = false;
    if (engine::SkeletonGraphic* fx = fxUpgrade.Get(); fx && fx->state()) {
        fx->state()->onComplete.Remove(fxCompleteListener_);
        fx->state()->onEvent.Remove(fxEventListener_);
    }
    // Back to 0, so that old handles are not used again on the next pass. The roster's settle
    // listener is left alone, since Setup adds it only once.
    fxCompleteListener_ = fxEventListener_ = 0;
}

// Redraws the whole screen from stored data and keeps nothing between calls, so it can follow any
// change. The tiles come first, then the selected hero's side and panel; with no valid selection
// only the tiles are drawn.
void ShopView::Refresh() {
    const int s = selected();
    for (size_t i = 0; i < shopItems.size(); ++i)
        if (ShopItem* item = shopItems[i].Get()) {
            item->OnShow(static_cast<int>(i));
            if (static_cast<int>(i) == s)
                item->OnSelectedCard();
            else
                item->OnUnSelectedCard();
        }
    // Covers an empty roster, where selected() may still give 0 although there is no tile 0.
    if (s < 0 || s >= static_cast<int>(shopItems.size()) || !shopItems[static_cast<size_t>(s)]) return;
    const HeroDataRecord* hero = SelectedHero();
    const ConfigUpgradeHeroRecord* costs = Costs();
    if (!hero || !costs) return;
    DataManager& data = DataManager::I();
    const bool unlocked = hero->getUnlocked();

    // Fragments towards the unlock.
    const int have = data.GetFragment(s);
    const Cost fragmentUnlock = costs->GetFragmentUnlock(s);
    const float fill = InforHero::FragmentFill(have, fragmentUnlock.value);
    if (auto* bar = img_progressFragment.Get()) {
        bar->SetFillAmount(fill);
        // Colour 0 stands for a full bar and colour 1 for one still filling, the order Build
        // stores them in.
        if (sprite_progress.size() >= 2) bar->color = sprite_progress[fill >= 1.0f ? 0 : 1];
    }
    if (auto* t = txt_fragment.Get()) t->SetText(std::to_string(have) + "/" + std::to_string(fragmentUnlock.value));

    // Unlock buttons.
    const Cost gemUnlock = costs->GetGemUnlock(s);
    // A hero whose gem price is given in spin tickets can be unlocked with tickets only: the gem
    // and fragment buttons are hidden for it, and UnlocFighter turns those currencies away as
    // well.
    const bool byTicket = gemUnlock.currencyType == CurrencyType::TICKET_SPIN;
    Show(btnUnlockTicket, !unlocked && byTicket);
    if (auto* o = obj_fragment.Get()) o->SetActive(!unlocked && !byTicket);
    Show(btnBuy, !unlocked && !byTicket);
    Show(btnBuyFragment, !unlocked && !byTicket);
    Show(btnUpgrade, hero->isShowUpgrade());
    Show(btnRankup, hero->isShowRankup());

    // The fragment unlock's label: the level it waits for, or the unlock itself.
    const CostUpgrade upgrade = costs->GetCostUpgrade(s);
    const Cost price = upgrade.GetCoin();
    const std::string label = LevelLabel(unlocked ? price.LevelRequire : fragmentUnlock.LevelRequire);
    // Compares the total level with what the fragment unlock needs. With 28 needed and 20 reached,
    // the button reads the word for level followed by "3.1" in the waiting colour; from 28 on it
    // offers the unlock.
    const bool early = GameManager::I().GetTotalLevel() < fragmentUnlock.LevelRequire;
    if (auto* t = txtButtonUnlockFragment.Get())
        t->SetText(early ? engine::unicode::ToUpper(Localization::Get("Heroes.Level")) + " " + label
                         : engine::unicode::ToUpper(Localization::Get("Heroes.Unlock")));
    if (auto* img = imgButtonUnlockFragment.Get()) img->color = early ? sprite_unlock_default : sprite_unlock_highlight;

    // The next level's price.
    if (auto* t = txtCostUpgrade.Get()) {
        t->SetText(std::to_string(price.value));
        // Any price not in gold is treated as gems, here and for the icon below, as OnUpgradeHero
        // does when it pays. The amount turns red when the balance is short.
        const CurrencyType c = price.currencyType == CurrencyType::GOLD ? CurrencyType::GOLD : CurrencyType::GEM;
        t->color = Balance(c) < price.value ? engine::Color::Hex(0xff4a4a) : engine::Color::white();
    }
    if (auto* img = imgUpgradeCurrency.Get(); img && iconCurrencys.size() >= 2)
        img->SetSprite(art::ArtSprites::Get(iconCurrencys[price.currencyType == CurrencyType::GOLD ? 0 : 1]));

    if (auto* t = txtGemUnlock.Get()) t->SetText(std::to_string(gemUnlock.value));
    if (auto* t = ticketPrice_.Get()) t->SetText(std::to_string(gemUnlock.value));
    if (auto* t = txtName.Get()) t->SetText(hero->name);
    inforHero.OnShowInfor(s);
    const auto& ranks = GameManager::I().spriteRanks;
    if (const int rank = static_cast<int>(hero->getRank()); rank >= 0 && rank < static_cast<int>(ranks.size()))
        ArtPicture(inforHero.imgRank.Get(), ranks[static_cast<size_t>(rank)]);
    if (HeroUIManager* portrait = heroUI.Get()) portrait->OnShow(s, true);
    if (UnlockStats* row = stats.Get()) row->OnShow(s);

    // Soul stones towards the next rank-up; at the top rank there is none left to save for.
    const bool topRank = hero->getRank_Upped() >= hero->getMaxRank_Upped();
    if (topRank) {
        // Nothing more to count at the top rank: the text says so, the bar is full and the stone
        // icon is hidden. The method ends here, so anything that must run for every hero belongs
        // above this block.
        if (auto* t = txtStoneRankUp.Get()) t->SetText(engine::unicode::ToUpper(Localization::Get("Heroes.MaxRank")));
        if (auto* img = imgStoneIcon.Get()) img->gameObject()->SetActive(false);
        if (auto* bar = imgStoneProgress.Get()) bar->SetFillAmount(1.0f);
        return;
    }
    const int k = hero->IDStoneRequire();
    const int owned = data.GetStone(k);
    const int need = hero->ValueStoneRequire();
    if (auto* t = txtStoneRankUp.Get()) t->SetText(std::to_string(owned) + "/" + std::to_string(need));
    const auto& stones = GameManager::I().spritesStone;
    if (auto* img = imgStoneIcon.Get(); img && k >= 0 && k < static_cast<int>(stones.size())) {
        // Switched on again on purpose, since the hero shown before may have been at the top rank,
        // where the icon is hidden.
        img->gameObject()->SetActive(true);
        ArtPicture(img, stones[static_cast<size_t>(k)]);
    }
    if (auto* bar = imgStoneProgress.Get()) bar->SetFillAmount(InforHero::FragmentFill(owned, need));
}

// The settled index is not needed, because Refresh reads the selection from the list itself.
void ShopView::OnSelectItem(int) {
    AudioManager::I().PlaySound(MenuSoundIndex::CHAR_SELECTED);
    Refresh();
}

// Tells the player what is missing and offers a way to get it. The option runs later, after this
// call has returned, so it must not capture locals by reference.
void ShopView::ShowShortage(const std::string& nameKey, std::function<void()> option) {
    auto p = std::make_shared<MessageWithOptionDialogParams>();
    p->msg = NotiValue(nameKey);
    p->option = Localization::Get("Heroes.Go");
    p->OnOptionButton = std::move(option);
    DialogManager::Show(DialogIndex::MessageWithOptionDialog, p);
}

void ShopView::ShowNotiLevel(int levelRequire, const std::string& optionKey, bool) {
    const HeroDataRecord* hero = SelectedHero();
    auto p = std::make_shared<MessageWithOptionDialogParams>();
    // The required level is shown in the roster's label form, so 15 reads "2.2". Without a
    // selected hero the name is left empty. The last parameter is not used.
    p->msg = Localization::Get("Heroes.NotiLevel", LevelLabel(levelRequire), Localization::Get("Other.StoryMode"),
                               hero ? hero->name : std::string());
    p->option = Localization::Get(optionKey);
    engine::Ref<ShopView> self = this;
    p->OnOptionButton = [self] {
        if (ShopView* v = self.Get()) v->ToView(ViewIndex::SelectMapView);
    };
    DialogManager::Show(DialogIndex::MessageWithOptionDialog, p);
}

void ShopView::ToView(ViewIndex view) {
    // With a loading cover the switch waits in its callback, which holds the view index by value
    // because it may run after this method ends. Without a cover the switch is made at once.
    LoadUIView* cover = GlobalGUI::IsInstanceValid() ? GlobalGUI::I().loadUIView.Get() : nullptr;
    if (!cover) {
        ViewManager::SwitchView(view);
        return;
    }
    cover->StartoadView([view] { ViewManager::SwitchView(view); });
}

// Unlocks the selected hero with the given currency. Every refusal returns false before anything
// is spent, some after a dialog that explains it; true means that the payment and the unlock are
// done.
bool ShopView::UnlocFighter(CurrencyType currency) {
    const HeroDataRecord* hero = SelectedHero();
    const ConfigUpgradeHeroRecord* costs = Costs();
    if (!hero || !costs) return false;
    const int s = selected();
    if (hero->getUnlocked()) {
        engine::log::Warnf("[ShopView] {} is unlocked already; nothing is spent", hero->name);
        return false;
    }
    const Cost g = costs->GetGemUnlock(s);
    const Cost u = costs->GetFragmentUnlock(s);
    DataManager& data = DataManager::I();
    engine::Ref<ShopView> self = this;
    const std::string location = "ShopView_Unlock_" + std::to_string(s);
    // Each case only prepares the payment; it is run further down inside the transaction. The
    // lambdas capture by reference, which holds because pay is called before this method returns.
    // The dialog callbacks live longer and therefore capture self and s by value.
    std::function<void()> pay;
    switch (currency) {
        case CurrencyType::TICKET_SPIN:
            // Tickets are accepted only if the hero's price is in tickets; the other two cases
            // refuse exactly these heroes.
            if (g.currencyType != CurrencyType::TICKET_SPIN) return false;
            if (data.ticket_spin() < g.value) {
                ShowShortage("Heroes.TicketSpin", [self, s] {
                    ShopView* v = self.Get();
                    if (!v) return;
                    CasinoView::IdFromShop = s;  // the casino features this hero
                    v->ToView(ViewIndex::CasinoView);
                });
                return false;
            }
            pay = [&] { data.SpendTicketSpin(g.value, location); };
            break;
        case CurrencyType::GEM:
            if (g.currencyType == CurrencyType::TICKET_SPIN) return false;
            if (data.diamond() < g.value) {
                ShowShortage("Heroes.Gem", [self] {
                    if (ShopView* v = self.Get()) v->OnShowGemPacks();
                });
                return false;
            }
            pay = [&] { data.SpendDiamond(g.value, location); };
            break;
        case CurrencyType::FRAGMENT:
            if (g.currencyType == CurrencyType::TICKET_SPIN) return false;
            // The check shows its own dialog when the level or the fragments fall short, so
            // nothing more is said here.
            if (!CheckFragmentUnlock(s)) return false;
            pay = [&] { data.AddFragment(s, -u.value, "ShopView"); };
            break;
        default:
            return false;
    }
    AudioManager::I().PlaySound(MenuSoundIndex::UNLOCK);
    // Raised before the purchase, so no second tap gets in until the effect ends. Every way on
    // from here has to reach PlayFx, which leads to the panel being hidden again.
    if (auto* panel = objBlackPanel.Get()) panel->SetActive(true);
    {
        // Payment, unlock, team change and mission progress belong together, so they are written
        // in one transaction with Commit last. Return early only before this block, where nothing
        // has been spent yet.
        Prefs::Transaction tx;
        pay();
        hero->setUnlocked();
        data.SaveGameData();
        TeamSlots::SetActive(s);
        data.UpdateDailyMission(ConfigDailyMissionRecord::TypeMission::UNLOCK_HERO, 1);
        tx.Commit();
    }
    Refresh();
    PlayFx("uprank");
    return true;
}

// Tests the level first and the fragments second, and shows a dialog for the first one that fails.
// It spends nothing and leaves the question of whether the hero is already unlocked to its
// callers.
bool ShopView::CheckFragmentUnlock(int s) {
    const auto& heroes = ConfigDataManager::configHeroData;
    const HeroDataRecord* hero = heroes ? heroes->At(s, "ShopView") : nullptr;
    const ConfigUpgradeHeroRecord* costs = Costs();
    if (!hero || !costs) return false;
    const Cost u = costs->GetFragmentUnlock(s);
    DataManager& data = DataManager::I();
    if (GameManager::I().GetTotalLevel() < u.LevelRequire) {
        auto p = std::make_shared<MessageWithOptionDialogParams>();
        p->msg = Localization::Get("Heroes.NotiLevel", LevelLabel(u.LevelRequire), Localization::Get("Other.StoryMode"),
                                   hero->name);
        p->option = Localization::Get("Heroes.Play");
        // The callback captures nothing and repeats the steps of ToView itself, so it does not
        // need a living shop view.
        p->OnOptionButton = [] {
            LoadUIView* cover = GlobalGUI::IsInstanceValid() ? GlobalGUI::I().loadUIView.Get() : nullptr;
            if (!cover) {
                ViewManager::SwitchView(ViewIndex::SelectMapView);
                return;
            }
            cover->StartoadView([] { ViewManager::SwitchView(ViewIndex::SelectMapView); });
        };
        DialogManager::Show(DialogIndex::MessageWithOptionDialog, p);
        return false;
    }
    // Having exactly the needed number is enough: 30 of 30 passes, while 29 of 30 opens the
    // dialog, which is given both numbers.
    if (data.GetFragment(s) < u.value) {
        DialogManager::Show(
            DialogIndex::MessageShopViewDialog,
            std::make_shared<MessageShopViewDialogParams>(data.GetFragment(s), u.value, NotiValue("Heroes.Fragment")));
        return false;
    }
    return true;
}

// The fragment unlock for a hero given by id instead of by the roster's selection. It makes the
// same checks and writes as UnlocFighter but raises no panel, plays no effect and does not redraw,
// so a caller with a screen has to refresh it.
bool ShopView::UnlockWithFragments(int s) {
    const auto& heroes = ConfigDataManager::configHeroData;
    const HeroDataRecord* hero = heroes ? heroes->At(s, "ShopView") : nullptr;
    if (!hero || hero->getUnlocked()) return false;
    const ConfigUpgradeHeroRecord* costs = Costs();
    if (!costs || costs->GetGemUnlock(s).currencyType == CurrencyType::TICKET_SPIN) return false;
    if (!CheckFragmentUnlock(s)) return false;
    DataManager& data = DataManager::I();
    AudioManager::I().PlaySound(MenuSoundIndex::UNLOCK);
    Prefs::Transaction tx;
    // AddFragment takes a signed amount, so the price goes in as a negative number.
    // CheckFragmentUnlock has already made sure that the balance covers it.
    data.AddFragment(s, -costs->GetFragmentUnlock(s).value, "ShopView");
    hero->setUnlocked();
    data.SaveGameData();
    TeamSlots::SetActive(s);
    data.UpdateDailyMission(ConfigDailyMissionRecord::TypeMission::UNLOCK_HERO, 1);
    tx.Commit();
    return true;
}

bool ShopView::OnUpgradeHero() {
    // The guide moves on at the tap itself, ahead of the checks below.
    if (TutorialView1* guide = tutorialView.Get(); guide && guide->isTutorialRunning) guide->OnNextTutorial.Invoke();
    const HeroDataRecord* hero = SelectedHero();
    const ConfigUpgradeHeroRecord* costs = Costs();
    if (!hero || !costs) return false;
    const int s = selected();
    if (!hero->isShowUpgrade()) {
        engine::log::Warnf("[ShopView] {} cannot be upgraded now; nothing is spent", hero->name);
        return false;
    }
    engine::Ref<ShopView> self = this;
    // One step below the rank's cap, the player is sent to the rank-up first if that is on offer.
    // With a cap of 10, level 9 opens this dialog and spends nothing, while level 8 goes on to the
    // normal upgrade.
    if (hero->getLevel() + 1 >= hero->getMaxLevel_RankCurrent() && hero->isShowRankup()) {
        auto p = std::make_shared<MessageWithOptionDialogParams>();
        p->msg = Localization::Get("Other.WarningEvolve");
        p->option = Localization::Get("Other.Evolve");
        p->OnOptionButton = [self] {
            if (ShopView* v = self.Get()) v->OnRankup();
        };
        DialogManager::Show(DialogIndex::MessageWithOptionDialog, p);
        return false;
    }
    const CostUpgrade c = costs->GetCostUpgrade(s);
    // The checks run in the order level, fragments, money. Each one that fails opens its own
    // dialog and returns, so the player sees one reason at a time.
    if (GameManager::I().GetTotalLevel() < c.LevelRequire()) {
        ShowNotiLevel(c.LevelRequire(), "Heroes.Go", false);
        return false;
    }
    DataManager& data = DataManager::I();
    const int fragments = costs->GetFragmentUpgrade(s);
    if (data.GetFragment(s) < fragments) {
        DialogManager::Show(DialogIndex::MessageShopViewDialog,
                            std::make_shared<MessageShopViewDialogParams>(data.GetFragment(s), fragments,
                                                                          NotiValue("Heroes.Fragment")));
        return false;
    }
    const Cost p = c.GetCoin();
    // Any currency other than gold is checked against the gems and paid from them below, so both
    // places must use this same flag.
    const bool gold = p.currencyType == CurrencyType::GOLD;
    if (gold ? data.gold() < p.value : data.diamond() < p.value) {
        ShowShortage(gold ? "Heroes.Coin" : "Heroes.Gem", [self, gold] {
            ShopView* v = self.Get();
            if (!v) return;
            if (gold)
                v->OnShowCoinPacks();
            else
                v->OnShowGemPacks();
        });
        return false;
    }
    AudioManager::I().PlaySound(MenuSoundIndex::UPGRADE);
    if (auto* panel = objBlackPanel.Get()) panel->SetActive(true);
    {
        Prefs::Transaction tx;
        const std::string location = "ShopView_Upgrade_" + std::to_string(s);
        if (gold)
            data.SpendGold(p.value, location);
        else
            data.SpendDiamond(p.value, location);
        data.UpdateDailyMission(ConfigDailyMissionRecord::TypeMission::UPGRADE_HERO, 1);
        data.AddFragment(s, -fragments, "ShopView");
        data.SaveGameData();
        // The level must rise before OnCheckFeature is called, because that call takes the new
        // level. Both stay inside the transaction with the payment.
        hero->AddLevel();
        OnCheckFeature(s, hero->getLevel());
        tx.Commit();
    }
    Refresh();
    if (HeroUIManager* portrait = heroUI.Get()) portrait->OnShow(s, true);
    PlayFx("update");
    return true;
}

// Sets a stored flag for each feature that the new level brings. A feature counts when its
// required level is one above the level passed in: reaching 4 flags a feature with a Level_Require
// of 5. The features come from the selected hero, so id has to be that hero's.
void ShopView::OnCheckFeature(int id, int level) {
    const HeroDataRecord* hero = SelectedHero();
    if (!hero) return;
    for (size_t i = 0; i < hero->feature_atlevel.size(); ++i)
        if (level + 1 == hero->feature_atlevel[i].Level_Require)
            Prefs::SetInt(UnlockStats::FeatureKey(id, static_cast<int>(i)), 1);
}

void ShopView::PlayFx(const char* animation) {
    engine::SkeletonGraphic* fx = fxUpgrade.Get();
    if (!fx || !fx->state()) {
        // Without a playable effect no "end" animation would ever complete, so the black panel is
        // taken down here; otherwise it would go on blocking the shop.
        if (auto* panel = objBlackPanel.Get()) panel->SetActive(false);
        return;
    }
    fx->gameObject()->SetActive(true);
    // The named animation plays once on track 0, with "end" queued behind it on the same track.
    // OnComplete waits for "end", so each effect started here has to be followed by it.
    fx->state()->SetAnimation(0, animation, false);
    fx->state()->AddAnimation(0, "end", false, 0);
}

// Redraws the portrait at the moment the animation marks with an event, while the effect is still
// running.
void ShopView::OnEventFxUpgrade() {
    if (HeroUIManager* portrait = heroUI.Get()) portrait->OnShow(selected(), true);
}

void ShopView::OnComplete(const std::string& animation) {
    // The first animation reports its completion too; lowering the panel then would allow taps
    // while "end" is still playing.
    if (animation != "end") return;
    if (auto* panel = objBlackPanel.Get()) panel->SetActive(false);
}

void ShopView::OnRankup() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    auto p = std::make_shared<PopupRankupParams>();
    p->idHero = selected();
    DialogManager::Show(DialogIndex::PopupRankup, p);
    // The popup may not be the current dialog after Show, so its type is tested before the close
    // callback is attached. Closing it redraws the shop, because rank, stones and buttons may have
    // changed.
    if (BaseDialog* d = DialogManager::CurrentDialog(); d && dynamic_cast<PopupRankup*>(d)) {
        engine::Ref<ShopView> self = this;
        d->AddOnClose([self] {
            if (ShopView* v = self.Get()) v->Refresh();
        });
    }
}

void ShopView::OnShowInfoRank() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    auto p = std::make_shared<InforRankParams>();
    p->ID = selected();
    DialogManager::Show(DialogIndex::PopupInforRank, p);
}

bool ShopView::OnSelectHero() {
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    // Refresh follows whether or not the change succeeded, so the tiles' active marks agree with
    // the current player either way.
    const bool done = TeamSlots::SetActive(selected());
    Refresh();
    return done;
}

// The id is the slot's number from 0 to 2, as Build passes it; the selected hero is put into that
// slot.
bool ShopView::OnSelectSlot(int id) {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    const bool done = TeamSlots::Put(id, selected());
    Refresh();
    return done;
}

void ShopView::OnBack() {
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
    if (TutorialView1* guide = tutorialView.Get(); guide && guide->isTutorialRunning) {
        // While the guide runs, the back button is one of its steps: it advances the guide and
        // leads to the map instead of the previous view. The game mode is set before the switch,
        // so that it is in place when the map opens.
        guide->OnNextTutorial.Invoke();
        GameManager::I().gameMode = GameMode::VERSUS;
        ToView(ViewIndex::SelectMapView);
        return;
    }
    LoadUIView* cover = GlobalGUI::IsInstanceValid() ? GlobalGUI::I().loadUIView.Get() : nullptr;
    if (!cover) {
        ViewManager::SwitchPrevious(ViewIndex::SelectLevelView);
        return;
    }
    cover->StartoadView([] { ViewManager::SwitchPrevious(ViewIndex::SelectLevelView); });
}

// ---- layout -----------------------------------------------------------------------------------

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

LocalizeMono Key(engine::Text* t, const char* key, TypeText type = TypeText::ABC) {
    LocalizeMono l;
    l.textsLocalize = t;
    l.key = key;
    l.typeText = type;
    return l;
}

engine::Image* Icon(const std::string& name, Transform* parent, Vector2 size, Vector2 pos, const char* sprite) {
    GameObject* go = flowui::Node(name, parent, size, pos);
    auto* img = go->AddComponent<engine::Image>();
    if (sprite) img->SetSprite(art::ArtSprites::Get(sprite));
    img->preserveAspect = true;
    img->raycastTarget = false;
    return img;
}

// Unlike a helper that also tints, this one leaves the text's colour alone and returns the same
// text for chaining.
engine::Text* Outlined(engine::Text* t) {
    t->outline = true;
    t->outlineColor = Color::Hex(0x10131f);
    t->outlineWidth = 3;
    return t;
}

// Adds a listener without clearing the old ones, which suits buttons wired once in Build. The
// purchase buttons are wired by Bind instead, and Bind would remove anything added here.
template <class F>
void OnClick(engine::Button* b, engine::Ref<ShopView> v, F fn) {
    b->onClick.AddListener([v, fn] {
        if (ShopView* view = v.Get()) fn(*view);
    });
}

// A stat line of the panel: its title and value.
void StatRow(ShopView* v, Transform* panel, float y, engine::Ref<engine::Text>& title,
             engine::Ref<engine::Text>& value) {
    // The title's box runs from -250 to -50 and the value's from -40 to 260, so two left-aligned
    // columns form with a gap of 10. Both texts stay empty and are reached later through the
    // references.
    engine::Text* t = flowui::Label("Title", panel, {200, 40}, {-150, y}, 26.0f, true);
    t->alignment = engine::TextAnchor::MiddleLeft;
    t->color = Color::Hex(0x9fb4e8);
    title = t;
    engine::Text* val = Outlined(flowui::Label("Value", panel, {300, 40}, {110, y}, 26.0f, true));
    val->alignment = engine::TextAnchor::MiddleLeft;
    value = val;
    (void)v;
}

// A price button: the label above, the icon and the amount below.
engine::Button* PriceButton(const std::string& name, Transform* parent, Vector2 pos, bool warm, const char* key,
                            const char* icon, ShopView* v, engine::Ref<engine::Text>* price, engine::Image** iconOut) {
    engine::Text* label = nullptr;
    engine::Button* b = flowui::MakeButton(name, parent, pos, warm, &label, {230, 84});
    label->rectTransform()->anchoredPosition = {0, 14};
    label->fontSize = 24.0f;
    if (key) v->localizeMonos.push_back(Key(label, key));
    // Without a price reference the button gets no icon and no amount, as for the rank-up.
    // Otherwise the new text is stored through the pointer, so that Refresh can write the amount.
    if (price) {
        engine::Image* img = Icon("Icon", b->transform(), {30, 30}, {-36, -18}, icon);
        if (iconOut) *iconOut = img;
        engine::Text* amount = Outlined(flowui::Label("Price", b->transform(), {120, 30}, {20, -18}, 24.0f, true));
        *price = amount;
    }
    return b;
}
}  // namespace

GameObject* ShopView::Build(Transform* parent) {
    // Has to come before the effect's skeleton is fetched by its path below.
    art::UpgradeFxRig::Install();
    GameObject* root = flowui::FullSizeNode("ShopView", parent);
    auto* bg = flowui::AddColourImage(root, Color::Hex(0x1b2444));
    bg->useGradient = true;
    bg->gradientTop = Color::Hex(0x32407a);
    bg->gradientBottom = Color::Hex(0x0b0f1c);
    auto* v = root->AddComponent<ShopView>();
    engine::Ref<ShopView> ref = v;
    Transform* r = root->transform();

    // Back, top left.
    engine::Text* backLabel = nullptr;
    engine::Button* back = flowui::MakeButton("BtnBack", r, {}, false, &backLabel, {96, 72});
    backLabel->SetText("<");
    back->gameObject()->rectTransform()->SetAnchor({0, 1});
    back->gameObject()->rectTransform()->anchoredPosition = {70, -52};
    v->tfButtonBack = back->gameObject()->rectTransform();
    OnClick(back, ref, [](ShopView& s) { s.OnBack(); });

    // The hero's side, kept to the left edge: name plate, portrait, team column, progress bars.
    GameObject* leftGo = flowui::Node("Left", r, {620, 640}, {310, 0});
    // Anchored to the middle of the left edge, so positions count from there and the column stays
    // at the edge on wider screens.
    leftGo->rectTransform()->SetAnchor({0, 0.5f});
    Transform* left = leftGo->transform();
    v->tfLeft = leftGo->rectTransform();
    GameObject* name = flowui::Node("RectName", left, {400, 62}, {50, 300});
    flowui::AddColourImage(name, Color{0, 0, 0, 0.35f}, 14)->raycastTarget = false;
    engine::Text* nameText = Outlined(flowui::Label("TxtName", name->transform(), {380, 58}, {}, 38.0f, true));
    nameText->bestFit = true;
    v->txtName = nameText;
    v->rectName = name->rectTransform();

    GameObject* stage = flowui::Node("Stage", left, {360, 360}, {0, 80});
    auto* halo = flowui::AddColourImage(stage, Color{0.45f, 0.6f, 1.0f, 0.10f}, 180);
    halo->raycastTarget = false;
    GameObject* portrait = flowui::Node("Portrait", stage->transform(), {360, 360});
    auto* graphic = portrait->AddComponent<engine::SkeletonGraphic>();
    graphic->pixelsPerUnit = 78;
    graphic->offset = {0, -170};
    auto* hero = portrait->AddComponent<HeroUIManager>();
    hero->skeleton = graphic;
    hero->UseArtKitNames();
    v->heroUI = hero;

    GameObject* fx = flowui::Node("FxUpgrade", stage->transform(), {360, 360});
    auto* fxg = fx->AddComponent<engine::SkeletonGraphic>();
    fxg->skeletonDataAsset = engine::SkeletonLibrary::Get(art::UpgradeFxRig::kPath);
    fxg->pixelsPerUnit = 110;
    // The asset must be set first. PlayFx and WalkedIn need the state() that a set-up graphic
    // offers, and they skip the effect when it is null.
    fxg->Initialize(true);
    fxg->raycastTarget = false;
    v->fxUpgrade = fxg;

    // Team column, left of the portrait: active hero and the three slots.
    GameObject* team = flowui::Node("Team", left, {150, 330}, {-226, 90});
    engine::Text* teamTitle = Outlined(flowui::Label("Title", team->transform(), {170, 36}, {0, 150}, 24.0f, true));
    v->localizeMonos.push_back(Key(teamTitle, "Heroes.Team"));
    for (int k = 0; k < 3; ++k) {
        engine::Text* n = nullptr;
        engine::Button* b = flowui::MakeButton("BtnSlot" + std::to_string(k), team->transform(), {0, 90.0f - 80.0f * k},
                                               k == 0, &n, {130, 66});
        n->SetText(std::to_string(k + 1));
        // The loop number is captured by value, so each button keeps its own slot. The buttons
        // show 1 to 3 for the slots 0 to 2 and stand at heights 90, 10 and -70.
        OnClick(b, ref, [k](ShopView& s) { s.OnSelectSlot(k); });
    }
    engine::Text* choose = nullptr;
    engine::Button* select = flowui::MakeButton("BtnSelect", team->transform(), {0, -160}, true, &choose, {150, 66});
    v->localizeMonos.push_back(Key(choose, "Heroes.Choose"));
    OnClick(select, ref, [](ShopView& s) { s.OnSelectHero(); });

    // Fragment and stone bars under the portrait.
    GameObject* frag = flowui::Node("Fragment", left, {340, 30}, {0, -118});
    Icon("Icon", frag->transform(), {34, 34}, {-190, 0}, "icon/fragment");
    v->img_progressFragment = flowui::Bar("Bar", frag->transform(), {320, 26}, {}, Color::Hex(0x5ec8ff));
    v->txt_fragment = Outlined(flowui::Label("Text", frag->transform(), {320, 26}, {}, 20.0f, true));
    v->obj_fragment = frag;
    // The order matters to Refresh: first the colour of a full bar, then that of one still
    // filling.
    v->sprite_progress = {Color::Hex(0x6fee55), Color::Hex(0x5ec8ff)};
    GameObject* stone = flowui::Node("Stone", left, {340, 30}, {0, -156});
    v->imgStoneIcon = Icon("Icon", stone->transform(), {34, 34}, {-190, 0}, "icon/soul_stone");
    v->imgStoneProgress = flowui::Bar("Bar", stone->transform(), {320, 26}, {}, Color::Hex(0xc48bff));
    v->txtStoneRankUp = Outlined(flowui::Label("Text", stone->transform(), {320, 26}, {}, 20.0f, true));

    // The panel, kept to the right edge: stats, level features and the purchase buttons.
    GameObject* inforGo = flowui::Node("Infor", r, {620, 560}, {-340, 0});
    inforGo->rectTransform()->SetAnchor({1, 0.5f});
    v->tfInfor = inforGo->rectTransform();
    Transform* right = inforGo->transform();
    GameObject* infor = flowui::Node("Stats", right, {600, 250}, {0, 190});
    infor->AddComponent<art::SkinPanel>();
    Transform* ip = infor->transform();
    engine::Text* lvl = Outlined(flowui::Label("TxtLevel", ip, {260, 40}, {-130, 90}, 28.0f, true));
    v->inforHero.txtLevel = lvl;
    engine::Text* rank = flowui::Label("TxtRank", ip, {220, 40}, {110, 90}, 28.0f, true);
    v->inforHero.txtRank = rank;
    GameObject* rankIcon = flowui::Node("ImgRank", ip, {60, 60}, {250, 90});
    auto* ri = rankIcon->AddComponent<engine::Image>();
    ri->preserveAspect = true;
    auto* info = rankIcon->AddComponent<engine::Button>();
    info->transition = engine::SelectionTransition::Scale;
    OnClick(info, ref, [](ShopView& s) { s.OnShowInfoRank(); });
    v->inforHero.imgRank = ri;
    StatRow(v, ip, 40, v->inforHero.txtHpTitle, v->inforHero.txtHp);
    StatRow(v, ip, 0, v->inforHero.txtAttackTitle, v->inforHero.txtAttack);
    StatRow(v, ip, -40, v->inforHero.txtSpeedTitle, v->inforHero.txtSpeed);
    StatRow(v, ip, -80, v->inforHero.txtKITitle, v->inforHero.txtKI);

    // Level features.
    if (GameObject* row = engine::Instantiate(UnlockStats::kTemplate, right)) {
        // If the template cannot be made, stats stays unset, and Start and Refresh skip the row.
        row->rectTransform()->anchoredPosition = {0, -2};
        row->transform()->SetLocalScale({0.5f, 0.5f, 1});
        v->stats = row->GetComponent<UnlockStats>();
    }

    // The purchase buttons.
    engine::Image* currency = nullptr;
    // Index 0 is gold and index 1 gems; Refresh picks the upgrade button's icon by this order.
    v->iconCurrencys = {"icon/coin", "icon/gem"};
    // Upgrade and gem unlock share one place, as do rank-up and fragment unlock, since the unlocks
    // show only while the hero is locked. The ticket unlock stands alone in the middle. Refresh
    // decides which of them are visible.
    v->btnUpgrade = PriceButton("BtnUpgrade", r, {-130, -132}, true, "Heroes.Upgrade", "icon/coin", v,
                                &v->txtCostUpgrade, &currency);
    v->imgUpgradeCurrency = currency;
    v->btnRankup = PriceButton("BtnRankup", r, {130, -132}, false, "Heroes.Rankup", nullptr, v, nullptr, nullptr);
    v->btnBuy = PriceButton("BtnBuy", r, {-130, -132}, true, "Heroes.Unlock", "icon/gem", v, &v->txtGemUnlock, nullptr);
    engine::Text* fragLabel = nullptr;
    engine::Button* byFragment = flowui::MakeButton("BtnBuyFragment", r, {130, -132}, false, &fragLabel, {230, 84});
    fragLabel->wrap = false;
    v->btnBuyFragment = byFragment;
    v->txtButtonUnlockFragment = fragLabel;
    v->imgButtonUnlockFragment = byFragment->GetComponent<engine::Image>();
    engine::Ref<engine::Text> ticketPrice;
    v->btnUnlockTicket = PriceButton("BtnUnlockTicket", r, {0, -132}, true, "Heroes.Unlock", "icon/spin_ticket", v,
                                     &ticketPrice, nullptr);
    v->ticketPrice_ = ticketPrice;
    // The buttons stand on the view itself, where the guide lifts them without moving them, but
    // they are placed and sized with the panel, keeping to the same right edge.
    for (engine::Button* b : {v->btnUpgrade.Get(), v->btnRankup.Get(), v->btnBuy.Get(), v->btnBuyFragment.Get(),
                              v->btnUnlockTicket.Get()}) {
        engine::RectTransform* rt = b->gameObject()->rectTransform();
        rt->SetAnchor({1, 0.5f});
        // Turns a position relative to the panel into one relative to the right edge: -130 plus
        // the panel's -340 gives -470. Start uses the list filled here to move the buttons along
        // with the panel.
        rt->anchoredPosition.x += inforGo->rectTransform()->anchoredPosition.x;
        v->panelButtons_.push_back(rt);
    }

    // The roster.
    GameObject* listGo = flowui::Node("Magnetic", r, {1280, 172}, {0, -270});
    flowui::AddColourImage(listGo, Color{0, 0, 0, 0.3f})->raycastTarget = true;
    listGo->rectTransform()->SetAnchors({0, 0.5f}, {1, 0.5f});
    // Set after the anchors: with both side edges stretched, a width of 0 means the full width of
    // the parent. The height of 172 leaves room for a selected card, 156 * 1.08 = 168.48.
    listGo->rectTransform()->sizeDelta = {0, 172};
    listGo->AddComponent<engine::RectMask>();
    auto* list = listGo->AddComponent<engine::SnapScrollList>();
    GameObject* content = flowui::Node("Content", listGo->transform(), {1280, 160});
    list->SetContent(content->rectTransform());
    list->spacing = 14;
    v->magnetic = list;
    const int count =
        ConfigDataManager::configHeroData ? static_cast<int>(ConfigDataManager::configHeroData->records.size()) : 0;
    // One tile per record in table order, so the tile's index equals the hero id. Refresh,
    // selected() and ShopItem::Jump rely on that, so sorting or leaving out heroes here would show
    // and charge the wrong one.
    for (int i = 0; i < count; ++i) v->shopItems.push_back(ShopItem::Build(content->transform(), i, list));
    list->LayoutItems();
    // Where the list stands on a 4:3 screen: a little smaller and lower, so that the narrower
    // screen keeps the purchase buttons clear.
    GameObject* list43 = flowui::Node("Magnetic43", r, {0, 150}, {0, -282});
    list43->rectTransform()->SetAnchors({0, 0.5f}, {1, 0.5f});
    list43->rectTransform()->sizeDelta = {0, 150};
    list43->transform()->SetLocalScale({0.9f, 0.9f, 1});
    // Stays inactive, as only its rectangle and scale are read by PlaceLikeTablet.
    list43->SetActive(false);
    v->magnetic43 = list43->rectTransform();
    GameObject* mark = flowui::Node("TfSelect", listGo->transform(), {132, 166});
    auto* frame = flowui::AddColourImage(mark, Color{1.0f, 0.85f, 0.3f, 0.10f}, 12);
    frame->outlineWidth = 4;
    frame->outlineColor = Color::Hex(0xffd45a);
    frame->raycastTarget = false;
    v->tfSelect = mark->rectTransform();

    // The guide: the upgrade button, then back to the story.
    GameObject* guideGo = flowui::FullSizeNode("Tutorial", r);
    auto* dim = guideGo->AddComponent<engine::Image>();
    dim->color = Color{0, 0, 0, 0.72f};
    auto* guide = guideGo->AddComponent<TutorialView1>();
    // The same key that ArmGuide sets to pending.
    guide->viewname = kGuideKey;
    guide->imgRoot = dim;
    GameObject* lift = flowui::FullSizeNode("Lift", guideGo->transform());
    guide->tfParent = lift->transform();
    struct Step {
        engine::Transform* element;
        const char* key;
        Vector2 at;
    } steps[] = {{v->btnUpgrade->transform(), "Tutorial.Shop.Upgrade", {-250, 40}},
                 {back->transform(), "Tutorial.Shop.Back", {-330, 200}}};
    for (const Step& st : steps) {
        // tfShowTuts, objMessages and tfhands run in parallel: entry i of each belongs to step i,
        // so a new step needs an entry in all three.
        guide->tfShowTuts.push_back(st.element);
        GameObject* msg = flowui::Node("Msg", lift->transform(), {420, 120}, st.at);
        msg->AddComponent<art::SkinPanel>();
        engine::Text* t = flowui::Label("Text", msg->transform(), {390, 100}, {}, 26.0f, true);
        v->localizeMonos.push_back(Key(t, st.key, TypeText::Abc));
        msg->SetActive(false);
        guide->objMessages.push_back(msg);
    }
    // A pointing hand rides on each lifted element: above the upgrade button pointing down, below
    // the back button pointing up.
    guide->isHandChild = true;
    for (size_t i = 0; i < guide->objMessages.size(); ++i) {
        const bool above = i == 0;
        GameObject* hand = flowui::PointingHand(guide->objMessages[i]->transform(), above, above ? 130.0f : -130.0f);
        guide->tfhands.push_back(hand->transform());
        // Only the first hand is remembered, because Start moves it on a tablet.
        if (i == 0) v->handTutorial = hand->rectTransform();
    }
    guide->timeDelay = {0.3f, 0.1f, 0.1f};
    // Called after the lists are filled and before any element is lifted, while each still stands
    // in its own place.
    guide->RememberHomes();
    guideGo->SetActive(false);
    v->tutorialView = guide;

    // Blocks every tap while the effect plays.
    GameObject* black = flowui::FullSizeNode("BlackPanel", r);
    // Almost invisible at an alpha of 0.01, but unlike the decorative images it keeps its
    // raycastTarget. It is added last so that it lies over everything it has to block.
    flowui::AddColourImage(black, Color{0, 0, 0, 0.01f});
    black->SetActive(false);
    v->objBlackPanel = black;
    return root;
}

}  // namespace kf
