/*
 * Runs the tournament screen: paints the bracket from the saved tournament, starts the next fight
 * and pays the champion's prize. Build creates the objects, Setup binds buttons, reads the tickets
 * and paints the slots, and WalkedIn calls TournamentChecking to show a running, lost or won
 * tournament. A win with an unpaid prize opens the prize panel. Both ways of taking it end in
 * TakePrize, where the saved prizeTaken flag allows one payment. Leaving, restarting or going to
 * the shop settles an open, unpaid panel first.
 */
#include "menus/tounament_view.hpp"

#include <memory>

#include "art/icons_registry.hpp"
#include "art/sprites.hpp"
#include "engine/base/log.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/rect_transform.hpp"
#include "engine/localization/localization.hpp"
#include "engine/localization/unicode_case.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/flow_widgets.hpp"
#include "flow/game_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/this_platform.hpp"
#include "foundation/view_manager.hpp"
#include "menus/menu_road.hpp"
#include "menus/top_ui_menu.hpp"
#include "progression/card_data.hpp"
#include "progression/reward_grant.hpp"
#include "services/ads_manager.hpp"

namespace kf {

namespace {
// A videoRequest that has been set takes the place of the ads manager. Either way the answer
// arrives through done, possibly after the view has gone, so callers must not capture a bare
// pointer to it.
void AskVideo(const std::string& placement, std::function<void(bool)> done) {
    if (TounamentView::videoRequest)
        TounamentView::videoRequest(placement, std::move(done));
    else
        AdsManager::I().ShowRewardBasedVideo(placement, std::move(done));
}
}  // namespace

namespace Wait = engine::Wait;
using Popup::ShowReward::CardData;
using Popup::ShowReward::ItemType;

namespace {
void SetActive(const engine::Ref<engine::GameObject>& ref, bool on) {
    if (engine::GameObject* go = ref.Get()) go->SetActive(on);
}
template <class T>
void SetActiveOf(const engine::Ref<T>& ref, bool on) {
    if (T* c = ref.Get()) c->gameObject()->SetActive(on);
}
void SetText(const engine::Ref<engine::Text>& ref, const std::string& text) {
    if (engine::Text* t = ref.Get()) t->SetText(text);
}
void Bind(const engine::Ref<engine::Button>& ref, std::function<void()> fn) {
    if (engine::Button* b = ref.Get()) {
        // Old listeners go first, so running Setup again, or binding a button that Build has bound
        // already, does not make one press act twice.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(std::move(fn));
    }
}
// Null when the hero table is not loaded, so callers test the record before asking it for a
// sprite.
const HeroDataRecord* Hero(int id) {
    const auto& table = ConfigDataManager::configHeroData;
    return table ? table->At(id, "TounamentView") : nullptr;
}
}  // namespace

void TounamentView::Setup(std::shared_ptr<ViewParams> viewParams) {
    View::Setup(std::move(viewParams));
    SetActive(objWin, false);
    engine::Ref<TounamentView> self = this;
    // Turns a member function into a callback that looks the view up at the moment of the press
    // and does nothing if it no longer exists.
    auto call = [self](void (TounamentView::*fn)()) {
        return [self, fn] {
            if (TounamentView* v = self.Get()) (v->*fn)();
        };
    };
    Bind(btnPlay, call(&TounamentView::OnPlay));
    Bind(btnRestart, call(&TounamentView::OnRestart));
    Bind(btnX2Reward, call(&TounamentView::OnX2Reward));
    Bind(btnNoThanks, call(&TounamentView::OnNoThank));
    Bind(btnHep, call(&TounamentView::OnShowHelp));
    if (ThisPlatform::IsTablet()) {
        if (engine::Transform* t = tfContent2.Get()) t->SetLocalScale({0.8f, 0.8f, 1});
        SetActiveOf(txtTitle, false);
    }
    DataManager& dm = DataManager::I();
    dm.SaveTournamentData();
    LoadTournamentSprite();

    // OnPlay tests this copy and not the profile, so the label, the locked face and the check for
    // a fight agree with one another.
    _tournamentTicket = dm.TournamentTicket();
    SetText(txtTournamentTicket, engine::unicode::ToUpper(engine::Localization::Get("Other.Remaining")) + " " +
                                     std::to_string(_tournamentTicket) + "/" + std::to_string(kMaxTickets));
    if (art::SkinButton* face = imgBtnFight.Get()) {
        engine::Transform* t = face->transform();
        // The pulse loops without end. Without stopping the old one and resetting the scale, a
        // second Setup would start a new pulse from whatever size the last one had reached.
        engine::Tweens::Kill(t);
        t->SetLocalScale({1, 1, 1});
        face->locked = _tournamentTicket <= 0;
        if (_tournamentTicket > 0)
            engine::Tweens::Scale(t, 1.06f, 0.55f)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetEase(engine::Ease::InOutQuad);
    }
}

void TounamentView::LoadTournamentSprite() {
    const TournamentData& data = DataManager::I().tournamentData;
    eRound = data.ERoundCurrent();
    engine::Sprite player{};
    // If the hero has no record, the sprite stays blank and is passed on as such.
    if (const HeroDataRecord* h = Hero(GameManager::I().player())) player = art::Sprites::Get(h->getSprite2(false));
    for (size_t i = 0; i < tounaments.size(); ++i) {
        for (size_t j = 0; j < tounaments[i].nodes.size(); ++j) {
            TounamentNode* node = tounaments[i].nodes[j].Get();
            if (!node) continue;
            // Rounds after the current one show only their locked look. With eRound at 1, rows 0
            // and 1 are painted from the data and rows 2 and 3 are locked. A reached slot that has
            // no entry in the data is left untouched.
            if (static_cast<int>(i) > static_cast<int>(eRound))
                node->OnShowLocked(icon_default);
            else if (i < data.rounds.size() && j < data.rounds[i].nodes.size())
                node->OnShowUnlocked(icon_default, player, data.rounds[i].nodes[j]);
        }
    }
}

void TounamentView::WalkedIn() {
    View::WalkedIn();
    AudioManager::I().PlayMusic(MusicIndex::TOURNAMENT);
    menuroad::LiftCurtain();
    // The key is written as the help opens, so the panel comes up by itself on the first visit
    // only; later it takes the help button.
    if (engine::Prefs::GetInt(kFirstVisitKey, 0) == 0) {
        engine::Prefs::SetInt(kFirstVisitKey, 1);
        SetActive(objPopupHelp, true);
    }
    TournamentChecking();
}

void TounamentView::WalkedOut() {
    // Leaving with the prize panel open and unpaid pays the plain prize, and does so before the
    // base class ends the visit.
    SettlePrize();
    View::WalkedOut();
    AudioManager::I().StopMusic();
}

void TounamentView::SetCaption(int round) {
    // A round outside the list of names leaves the caption unchanged, which also protects the
    // index below.
    if (round < 0 || round >= static_cast<int>(nameRound.size())) return;
    SetText(txtRound, engine::unicode::ToUpper(engine::Localization::Get(nameRound[static_cast<size_t>(round)])));
}

void TounamentView::TournamentChecking() {
    const TournamentData& data = DataManager::I().tournamentData;
    const int round = data.roundCurrent;
    // Shows a finalist as champion. The slot is an index into the final, rounds[3]: OnPlay takes
    // the opponent from nodes[1], so a loss passes 1 and a win passes 0.
    auto showWinner = [&](int slot) {
        SetActiveOf(iconWiner, true);
        const TournamentNodeData* n = nullptr;
        // If the data does not hold four rounds with a final of two, the portrait is switched on
        // but its picture and frame stay as they were.
        if (data.rounds.size() == 4 && data.rounds[3].nodes.size() == 2)
            n = &data.rounds[3].nodes[static_cast<size_t>(slot)];
        engine::Image* icon = iconWiner.Get();
        if (!icon || !n) return;
        if (n->isUser) {
            if (const HeroDataRecord* h = Hero(GameManager::I().player()))
                icon->SetSprite(art::Sprites::Get(h->getSprite2(false)));
        } else if (n->CharId >= 0 && n->CharId < static_cast<int>(GameManager::I().spriteChars.size())) {
            icon->SetSprite(art::Sprites::Get(GameManager::I().spriteChars[static_cast<size_t>(n->CharId)]));
        }
        if (engine::Image* bg = bgWiner.Get(); bg && spriteBgWiners.size() >= 2)
            bg->SetSprite(spriteBgWiners[n->isUser ? 1 : 0]);
    };
    // roundCurrent holds the outcome as well as the round: two of its values mean the tournament
    // has ended, and they swap the play button for restart and cover the bracket.
    const bool over =
        round == static_cast<int>(ETounamentRound::Lose) || round == static_cast<int>(ETounamentRound::Completed);
    SetActiveOf(btnPlay, !over);
    SetActiveOf(btnRestart, over);
    SetActive(objBlock, over);
    if (round == static_cast<int>(ETounamentRound::Lose)) {
        showWinner(1);
        SetText(txtRound, engine::Localization::Get("YOU LOSE"));
    } else if (round == static_cast<int>(ETounamentRound::Completed)) {
        showWinner(0);
        SetText(txtRound, engine::unicode::ToUpper(engine::Localization::Get("Tournament.Champion")));
        // The prize is paid once per won tournament: later visits show the champion only.
        if (!data.prizeTaken) StartRoutine(IEShowWin());
    } else {
        SetActiveOf(iconWiner, false);
        SetCaption(round);
    }
}

// Draws the prize hero and stone and fills the panel. The two ids are kept in the view because
// TakePrize reads them later, so the panel pays exactly what it shows. They are not saved here: if
// the prize is still unpaid on a later visit, a new pair is drawn.
engine::Routine TounamentView::IEShowWin() {
    SetActive(objWin, true);
    GameManager& gm = GameManager::I();
    IDHero = gm.RandomHero();
    IDStone = gm.RandomStoneEpic();
    SetActive(objNoThanks, false);
    // OnX2Reward hides both buttons after a payment, so they are switched on again for each new
    // panel.
    SetActiveOf(btnX2Reward, true);
    SetActiveOf(btnNoThanks, true);
    if (engine::Button* b = btnX2Reward.Get()) b->SetInteractable(true);
    // These captions are separate literals and have to match the amounts OnNoThank passes to
    // TakePrize: 50 gems, 10 fragments and 1 stone.
    SetText(txtValueHero, "x10");
    SetText(txtValueGem, "x50");
    SetText(txtValueStone, "x1");
    if (engine::Image* img = imgHero.Get())
        if (const HeroDataRecord* h = Hero(IDHero)) img->SetSprite(art::Sprites::Get(h->getSprite2(true)));
    if (engine::Image* img = imgStone.Get(); img && IDStone >= 0 && IDStone < static_cast<int>(gm.spritesStone.size()))
        img->SetSprite(art::Sprites::Get(gm.spritesStone[static_cast<size_t>(IDStone)]));
    // For two seconds the video offer stands without the refusal button. The back key still works
    // in that time, as OnBack goes straight to OnNoThank.
    co_await Wait::Seconds(2.0f);
    SetActive(objNoThanks, true);
}

bool TounamentView::PanelShown() const {
    const engine::GameObject* w = objWin.Get();
    // Reads the panel's own switch and not its parents', so an open panel still counts if the
    // screen around it is inactive.
    return w && w->activeSelf();
}

// Pays the prize once and reports whether it did. Both the plain and the doubled offer come
// through here, so the flag test at the top is what stops a second payment.
bool TounamentView::TakePrize(int gems, int fragments, int stones) {
    DataManager& dm = DataManager::I();
    if (dm.tournamentData.prizeTaken) return false;
    std::vector<CardData> prize{CardData::Of(ItemType::GEM, 0, gems), CardData::Of(ItemType::HERO, IDHero, fragments),
                                CardData::Of(ItemType::STONE, IDStone, stones)};
    {
        // The rewards, the flag and the tournament data are committed together. If the rewards
        // were stored without the flag, the next visit would offer the prize again.
        engine::Prefs::Transaction tx;
        GrantRewards(prize, kLocation);
        dm.tournamentData.prizeTaken = true;
        dm.SaveTournamentData();
        tx.Commit();
    }
    // The gems are in the balance already: the flight only shows them arrive.
    if (DialogManager::IsInstanceValid())
        if (engine::Image* from = imgGemReward.Get()) {
            // The manager's gem target is only a fallback; the gem icon on this screen's own bar
            // replaces it when it is there.
            engine::Vector3 to = DialogManager::I().vtTargetDiamond;
            if (engine::Transform* t = tfGem.Get()) to = t->position();
            // The number handed to the flight is capped at 10, so 50 and 100 gems look the same;
            // the balance has the full amount.
            DialogManager::I().OnFlyDiamond(std::min(gems, 10), from->transform()->position(), to, nullptr, nullptr);
        }
    return true;
}

// Safe to call repeatedly: after a payment the flag is set, and with no open panel there is
// nothing to settle. OnShopHero relies on this, since WalkedOut calls it again.
void TounamentView::SettlePrize() {
    if (PanelShown() && !DataManager::I().tournamentData.prizeTaken) OnNoThank();
}

// Pays the plain prize if it is still due and closes the panel in either case. With the prize
// already taken it only closes, without a click sound.
void TounamentView::OnNoThank() {
    if (!DataManager::I().tournamentData.prizeTaken) {
        AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
        TakePrize(50, 10, 1);
    }
    SetActive(objWin, false);
}

void TounamentView::OnX2Reward() {
    // One request at a time: the running flag holds off another press until the answer comes, and
    // a paid prize ends the offer.
    if (videoRunning_ || DataManager::I().tournamentData.prizeTaken) return;
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    videoRunning_ = true;
    if (engine::Button* b = btnX2Reward.Get()) b->SetInteractable(false);
    engine::Ref<TounamentView> self = this;
    AskVideo(kLocation, [self](bool watched) {
        TounamentView* v = self.Get();
        if (!v) return;
        // Reset before the result is looked at, so that a video that was not watched leaves the
        // button usable for another try.
        v->videoRunning_ = false;
        if (engine::Button* b = v->btnX2Reward.Get()) b->SetInteractable(true);
        // The prize may have been taken while the video was pending, for example through the back
        // key, so the flag is tested again before the captions change.
        if (!watched || DataManager::I().tournamentData.prizeTaken) return;
        SetActiveOf(v->btnX2Reward, false);
        SetActiveOf(v->btnNoThanks, false);
        SetText(v->txtValueHero, "x20");
        SetText(v->txtValueGem, "x100");
        SetText(v->txtValueStone, "x2");
        // Twice the plain amounts, matching the three captions set just above.
        v->TakePrize(100, 20, 2);
        // The delayed close is started only while the view is active. Otherwise the panel stays on
        // until the next Setup, which switches it off.
        if (v->gameObject()->activeInHierarchy()) v->StartRoutine(v->OnDisableWin());
    });
}

engine::Routine TounamentView::OnDisableWin() {
    // Leaves the doubled numbers readable for a second before the panel goes. The prize is already
    // stored, so leaving during the wait loses nothing.
    co_await Wait::Seconds(1.0f);
    SetActive(objWin, false);
}

void TounamentView::OnShowHelp() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    SetActive(objPopupHelp, true);
}

void TounamentView::OnPlay() {
    if (_tournamentTicket <= 0) return;
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    const TournamentData& data = DataManager::I().tournamentData;
    // Searches from the last round back for the furthest one that is unlocked and has a pair. With
    // rounds 0 and 1 unlocked, r passes 3 and 2 and stops at 1. If none fits, nothing opens.
    for (int r = static_cast<int>(data.rounds.size()) - 1; r >= 0; --r) {
        const TournamentRoundData& round = data.rounds[static_cast<size_t>(r)];
        if (!round.unlock || round.nodes.size() < 2) continue;
        GameManager& gm = GameManager::I();
        gm.gameMode = GameMode::TOURNAMENT;
        // The opponent's three fighters and the game mode are set before the dialog opens, so they
        // are in place for whatever follows it. No ticket is taken here.
        gm.npc = round.nodes[1].CharId;
        gm.npc2 = round.nodes[1].CharId2;
        gm.npc3 = round.nodes[1].CharId3;
        DialogManager::Show(DialogIndex::BoosterDialog);
        return;
    }
}

void TounamentView::OnRestart() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    // Must come before the clearing below: the prize belongs to the tournament that is about to be
    // replaced, and its flag is read from that data.
    SettlePrize();
    DataManager& dm = DataManager::I();
    {
        // Clearing, loading and saving share one transaction, so the step from the old tournament
        // to the new one is committed as a whole.
        engine::Prefs::Transaction tx;
        dm.OnClearTour();
        dm.LoadTournamentData();
        dm.SaveTournamentData();
        tx.Commit();
    }
    // Puts the middle of the screen by hand into the state TournamentChecking gives a running
    // tournament, with the first round's caption, and then repaints the slots from the new data.
    SetActiveOf(iconWiner, false);
    SetActiveOf(btnPlay, true);
    SetActiveOf(btnRestart, false);
    SetActive(objBlock, false);
    SetCaption(0);
    LoadTournamentSprite();
}

// Closes the topmost thing first: the prize panel, then the help, and only then the screen. Back
// on the prize panel counts as refusing the video, so an unpaid prize is paid. The help panel's
// close button comes here too.
void TounamentView::OnBack() {
    if (PanelShown()) {
        OnNoThank();
        return;
    }
    if (engine::GameObject* help = objPopupHelp.Get(); help && help->activeSelf()) {
        AudioManager::I().PlaySound(MenuSoundIndex::BACK);
        help->SetActive(false);
        return;
    }
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
    menuroad::ThroughCurtain([] { ViewManager::BackEmptyWithView(ViewIndex::MenuView, nullptr, nullptr); });
}

void TounamentView::OnShopHero() {
    // Settled before the switch, while the panel and its drawn hero and stone are still in place.
    SettlePrize();
    AudioManager::I().PlayMusic(MusicIndex::MENU);
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    menuroad::SwitchThroughCurtain(ViewIndex::ShopView);
}

}  // namespace kf

// ---- layout -----------------------------------------------------------------------------------

namespace kf {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

engine::Image* Picture(const std::string& name, Transform* parent, Vector2 size, Vector2 pos, engine::Sprite sprite) {
    GameObject* go = flowui::Node(name, parent, size, pos);
    auto* img = go->AddComponent<engine::Image>();
    img->SetSprite(sprite);
    img->preserveAspect = true;
    // Pictures take no touches, so one that lies on a button, such as the video icon, does not
    // block it.
    img->raycastTarget = false;
    return img;
}

engine::Text* Bold(const std::string& name, Transform* parent, Vector2 size, Vector2 pos, float fontSize,
                   Color color = Color::white()) {
    engine::Text* t = flowui::Label(name, parent, size, pos, fontSize, true);
    t->color = color;
    t->outline = true;
    t->outlineColor = Color::Hex(0x10131f);
    t->outlineWidth = 3;
    return t;
}

// Where slot j of round r stands: the first half of a round on the left, the second on the right,
// each round a step nearer the middle, each slot between the two it came from.
Vector2 SlotAt(int r, int j) {
    static constexpr int kSlots[] = {16, 8, 4, 2};
    // Traced: round 0, slot 9 is on the right with k = 1, step 70 and top 210, giving (560, 140).
    // Round 1, slot 0 has step 140 and top 175, midway between 210 and 140, the heights of the two
    // slots it came from. The final has step 560 and top -35, at x = -140 and 140. r must be 0 to
    // 3.
    const int half = kSlots[r] / 2;
    const bool right = j >= half;
    const int k = right ? j - half : j;
    const float step = 70.0f * static_cast<float>(1 << r);
    const float top = 210.0f - (step - 70.0f) / 2.0f;
    const float x = 560.0f - 140.0f * static_cast<float>(r);
    return {right ? x : -x, top - step * static_cast<float>(k)};
}

TounamentNode* BuildNode(Transform* parent, int r, int j, const std::vector<engine::Sprite>& bgs) {
    const Vector2 at = SlotAt(r, j);
    GameObject* go = flowui::Node("Node" + std::to_string(r) + "_" + std::to_string(j), parent, {60, 60}, at);
    auto* node = go->AddComponent<TounamentNode>();
    // The bracket row doubles as the round value, which OnShowLocked later uses as an index.
    node->eround = static_cast<ETounamentRound>(r);
    node->spriteBgs = bgs;
    // The line from a winner towards the next round, drawn under the frame.
    const float dir = at.x < 0 ? 1.0f : -1.0f;
    // The line points to the middle of the screen. It is 84 long and centred 66 out, so it runs
    // from 24 to 108; its first 6 units lie under the frame, whose half width is 30, and leave no
    // gap.
    GameObject* line = flowui::Node("Line", go->transform(), {84, 6}, {dir * 66, 0});
    auto* lineImg = flowui::AddColourImage(line, Color::Hex(0xffc83a), 3);
    lineImg->raycastTarget = false;
    node->imgLine = lineImg;
    GameObject* bg = flowui::Node("Bg", go->transform(), {60, 60});
    auto* bgImg = bg->AddComponent<engine::Image>();
    bgImg->raycastTarget = false;
    node->imgBg = bgImg;
    node->imgIcon = Picture("Icon", go->transform(), {50, 50}, {}, engine::Sprite{});
    return node;
}
}  // namespace

GameObject* TounamentView::Build(Transform* parent) {
    GameObject* root = flowui::FullSizeNode("TounamentView", parent);
    auto* bg = flowui::AddColourImage(root, Color::Hex(0x1b2444));
    bg->useGradient = true;
    bg->gradientTop = Color::Hex(0x3a2a5c);
    bg->gradientBottom = Color::Hex(0x0b0f1c);
    auto* v = root->AddComponent<TounamentView>();
    engine::Ref<TounamentView> ref = v;
    // Used for the back, play, heroes and close buttons. Restart, help and the two prize buttons
    // get their listeners from Setup, so they do nothing until it has run.
    auto bind = [ref](engine::Button* b, void (TounamentView::*fn)()) {
        b->onClick.AddListener([ref, fn] {
            if (TounamentView* t = ref.Get()) (t->*fn)();
        });
    };
    Transform* tf = root->transform();
    auto key = [v](engine::Text* t, const char* k, TypeText type) {
        v->localizeMonos.push_back(LocalizeMono::Key(t, k, type));
    };

    // The bracket.
    GameObject* content = flowui::FullSizeNode("Content2", tf);
    v->tfContent2 = content->transform();
    const std::vector<engine::Sprite> slotBgs{art::ArtSprites::Get("ui/panel_dark"), art::ArtSprites::Get("ui/frame")};
    // One look per round, indexed by the slot's round; all four are the same sprite here.
    v->icon_default = {art::ArtSprites::Get("ui/tab_off"), art::ArtSprites::Get("ui/tab_off"),
                       art::ArtSprites::Get("ui/tab_off"), art::ArtSprites::Get("ui/tab_off")};
    // The same counts as in SlotAt, and the two must stay equal. Slots are added in order, so
    // index j here is index j in the saved round's nodes.
    static constexpr int kSlots[] = {16, 8, 4, 2};
    for (int r = 0; r < 4; ++r)
        for (int j = 0; j < kSlots[r]; ++j)
            v->tounaments[static_cast<size_t>(r)].nodes.push_back(BuildNode(content->transform(), r, j, slotBgs));

    // The cover over the bracket once the tournament is over.
    GameObject* block = flowui::FullSizeNode("Block", tf);
    // The cover darkens the bracket but lets touches pass.
    flowui::AddColourImage(block, Color{0.02f, 0.03f, 0.08f, 0.55f})->raycastTarget = false;
    v->objBlock = block;

    // The middle: caption, champion, play or restart, tickets.
    v->txtRound = Bold("TxtRound", tf, {420, 50}, {0, 240}, 34.0f, Color::Hex(0xffe26a));
    GameObject* winner = flowui::Node("Winner", tf, {150, 150}, {0, 95});
    auto* winnerBg = winner->AddComponent<engine::Image>();
    winnerBg->SetSprite(art::ArtSprites::Get("ui/frame"));
    winnerBg->raycastTarget = false;
    v->bgWiner = winnerBg;
    v->spriteBgWiners = {art::ArtSprites::Get("ui/frame_dead"), art::ArtSprites::Get("ui/frame")};
    v->iconWiner = Picture("IconWiner", winner->transform(), {128, 128}, {}, engine::Sprite{});
    Picture("Trophy", winner->transform(), {48, 48}, {0, 78}, art::ArtSprites::Get("icon/star"));
    // The winner's frame shows and hides with the portrait.
    winner->transform()->Find("IconWiner")->SetParent(tf);
    // Swaps parent and child: the portrait has just been moved out to the root, and only then can
    // the frame go under it. In the other order each would be inside the other. Both positions are
    // set again afterwards because their parents have changed.
    winner->transform()->SetParent(v->iconWiner.Get()->transform());
    v->iconWiner.Get()->rectTransform()->anchoredPosition = {0, 95};
    winner->rectTransform()->anchoredPosition = {0, 0};
    winner->transform()->SetAsFirstSibling();

    engine::Text* playLabel = nullptr;
    engine::Button* play = flowui::MakeButton("BtnPlay", tf, {0, -110}, true, &playLabel, {240, 84});
    key(playLabel, "Tournament.Fight", TypeText::ABC);
    bind(play, &TounamentView::OnPlay);
    v->btnPlay = play;
    v->imgBtnFight = play->GetComponent<art::SkinButton>();
    engine::Text* restartLabel = nullptr;
    // Stands in the same place as the play button; TournamentChecking and OnRestart show one of
    // the two at a time.
    engine::Button* restart = flowui::MakeButton("BtnRestart", tf, {0, -110}, false, &restartLabel, {330, 84});
    key(restartLabel, "Tournament.Restart", TypeText::ABC);
    restartLabel->fontSize = 26.0f;
    restartLabel->rectTransform()->sizeDelta = {310, 60};
    v->btnRestart = restart;
    GameObject* tickets = flowui::Node("Tickets", tf, {300, 44}, {0, -190});
    tickets->AddComponent<art::SkinPanel>()->style = art::UiSkin::DarkPanel();
    Picture("Icon", tickets->transform(), {36, 36}, {-122, 0}, art::ArtSprites::Get("icon/spin_ticket"));
    v->txtTournamentTicket = Bold("TxtTournamentTicket", tickets->transform(), {240, 36}, {16, 0}, 22.0f);

    // Title, back, help and the heroes.
    engine::Text* x = nullptr;
    engine::Button* back = flowui::MakeButton("BtnBack", tf, {0, 0}, false, &x, {84, 72});
    x->SetText("<");
    back->gameObject()->rectTransform()->SetAnchor({0, 1});
    back->gameObject()->rectTransform()->anchoredPosition = {54, -52};
    bind(back, &TounamentView::OnBack);
    engine::Text* title = Bold("TxtTitle", tf, {320, 60}, {0, 0}, 40.0f);
    title->gameObject()->rectTransform()->SetAnchor({0, 1});
    title->gameObject()->rectTransform()->anchoredPosition = {270, -52};
    key(title, "Tournament.Title", TypeText::ABC);
    v->txtTitle = title;
    engine::Text* helpLabel = nullptr;
    engine::Button* help = flowui::MakeButton("BtnHelp", tf, {0, 0}, false, &helpLabel, {64, 64});
    helpLabel->SetText("?");
    help->gameObject()->rectTransform()->SetAnchor({0, 1});
    help->gameObject()->rectTransform()->anchoredPosition = {470, -52};
    v->btnHep = help;
    engine::Text* heroesLabel = nullptr;
    engine::Button* heroes = flowui::MakeButton("BtnShopHero", tf, {0, -290}, false, &heroesLabel, {220, 64});
    key(heroesLabel, "Tournament.Heroes", TypeText::ABC);
    bind(heroes, &TounamentView::OnShopHero);
    // Built before the prize and help panels, so these later siblings are drawn over it.
    GameObject* bar = TopUIMenu::Build(tf, false);
    if (auto* top = bar->GetComponent<TopUIMenu>())
        if (engine::RectTransform* gem = top->vtGem.Get()) v->tfGem = gem;

    // The champion's prize.
    GameObject* win = flowui::FullSizeNode("ObjWin", tf);
    flowui::AddColourImage(win, Color{0, 0, 0, 0.72f});
    GameObject* panel = flowui::Node("Panel", win->transform(), {720, 460});
    panel->AddComponent<art::SkinPanel>();
    Transform* p = panel->transform();
    key(Bold("Title", p, {640, 64}, {0, 170}, 44.0f, Color::Hex(0xffe26a)), "Tournament.Champion", TypeText::ABC);
    key(Bold("Subtitle", p, {640, 40}, {0, 116}, 24.0f, Color::Hex(0xc8d2f0)), "Tournament.Prize", TypeText::Abc);
    // Each row carries the addresses of the view's references, so one loop builds the three boxes
    // and fills those fields. The gem picture goes through a local first; the hero and stone icons
    // are placeholders until IEShowWin sets the drawn ones.
    struct Item {
        const char* name;
        float x;
        const char* icon;
        engine::Ref<engine::Image>* image;
        engine::Ref<engine::Text>* text;
    };
    engine::Ref<engine::Image> gemImage;
    const Item items[] = {{"Hero", -200, "icon/fragment", &v->imgHero, &v->txtValueHero},
                          {"Gem", 0, "icon/gem", &gemImage, &v->txtValueGem},
                          {"Stone", 200, "icon/soul_stone", &v->imgStone, &v->txtValueStone}};
    for (const Item& it : items) {
        GameObject* box = flowui::Node(it.name, p, {170, 150}, {it.x, 10});
        box->AddComponent<art::SkinPanel>()->style = art::UiSkin::DarkPanel();
        *it.image = Picture("Icon", box->transform(), {90, 90}, {0, 18}, art::ArtSprites::Get(it.icon));
        *it.text = Bold("Value", box->transform(), {150, 40}, {0, -50}, 30.0f, Color::Hex(0xffe26a));
    }
    v->imgGemReward = gemImage;
    engine::Text* x2Label = nullptr;
    engine::Button* x2 = flowui::MakeButton("BtnX2Reward", p, {0, -110}, true, &x2Label, {330, 80});
    key(x2Label, "Tournament.X2Prize", TypeText::ABC);
    Picture("IconVideo", x2->transform(), {42, 42}, {-130, 0}, art::ArtSprites::Get("icon/video"));
    v->btnX2Reward = x2;
    // The button sits in a holder of its own because two things hide it: IEShowWin delays the
    // holder, while OnX2Reward switches off the button. It shows only with both on.
    GameObject* noThanks = flowui::Node("ObjNoThanks", p, {300, 60}, {0, -186});
    engine::Text* noLabel = nullptr;
    engine::Button* no = flowui::MakeButton("BtnNoThanks", noThanks->transform(), {0, 0}, false, &noLabel, {260, 56});
    key(noLabel, "Reward.NoThanks", TypeText::Abc);
    v->btnNoThanks = no;
    v->objNoThanks = noThanks;
    v->objWin = win;
    win->SetActive(false);

    // The help panel.
    GameObject* helpPanel = flowui::FullSizeNode("ObjPopupHelp", tf);
    flowui::AddColourImage(helpPanel, Color{0, 0, 0, 0.72f});
    GameObject* hp = flowui::Node("Panel", helpPanel->transform(), {760, 460});
    hp->AddComponent<art::SkinPanel>();
    key(Bold("Title", hp->transform(), {640, 60}, {0, 170}, 40.0f, Color::Hex(0xffe26a)), "Tournament.Title",
        TypeText::ABC);
    static constexpr const char* kHelpLines[] = {"Tournament.Help1", "Tournament.Help2", "Tournament.Help3",
                                                 "Tournament.Help4"};
    // The four lines are 62 apart, at heights 95, 33, -29 and -91, between the title at 170 and
    // the close button at -180.
    for (int i = 0; i < 4; ++i) {
        engine::Text* line = flowui::Label("Line" + std::to_string(i), hp->transform(), {660, 60},
                                           {0, 95.0f - 62.0f * static_cast<float>(i)}, 23.0f);
        line->alignment = engine::TextAnchor::MiddleLeft;
        key(line, kHelpLines[i], TypeText::Abc);
    }
    engine::Text* closeLabel = nullptr;
    engine::Button* close = flowui::MakeButton("BtnClose", hp->transform(), {0, -180}, true, &closeLabel, {220, 64});
    key(closeLabel, "Common.Close", TypeText::ABC);
    bind(close, &TounamentView::OnBack);
    v->objPopupHelp = helpPanel;
    // Starts hidden; OnBack reads this switch to tell whether it should close the help or leave
    // the screen.
    helpPanel->SetActive(false);
    return root;
}

}  // namespace kf
