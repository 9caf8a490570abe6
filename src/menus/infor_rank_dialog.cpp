/*
 * Shows the forms of one hero as a strip of slides, with the portrait and rank badge of each and a
 * cover over those not reached yet. Setup binds the buttons, reads the hero, fills the slides and
 * picks the first one to show; WalkIn then moves to it, so Setup has to run first. The arrows go
 * through OnGoTo, which slides the strip and enlarges the current slide. totalRank limits the
 * slides in use, and index_start is both the opening slide and, later, the current one.
 */
#include "menus/infor_rank_dialog.hpp"

#include <algorithm>
#include <cmath>

#include "art/icons_registry.hpp"
#include "art/sprites.hpp"
#include "art/ui_skin.hpp"
#include "engine/base/log.hpp"
#include "engine/core/game_object.hpp"
#include "engine/localization/unicode_case.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/flow_widgets.hpp"
#include "flow/game_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/dialog_manager.hpp"

namespace kf {

namespace {
// Null when the table is not loaded, so callers check before reading the hero.
const HeroDataRecord* Hero(int id) {
    const auto& table = ConfigDataManager::configHeroData;
    return table ? table->At(id, "[InforRankDialog] hero") : nullptr;
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}
}  // namespace

// Fills one slide; rank_anim picks the badge and rank_skin the portrait. A missing hero or an
// empty avatar list leaves the portrait's sprite as it was.
void InforRankDialog::HeroData::OnShowHero(int id, int rank_anim, int rank_skin, bool isLocked) {
    SetActive(objMe, true);
    SetActive(objRank, true);
    if (auto* portrait = heroUI.Get()) {
        const HeroDataRecord* hero = Hero(id);
        if (hero && !hero->sprite_avatar2.empty()) {
            // A form past the end uses the last avatar: with 3 avatars, form 4 gives index 2. The
            // emptiness check above matters, as size() - 1 on an empty list would wrap to a huge
            // number.
            const size_t form = std::min(static_cast<size_t>(std::max(rank_skin, 0)), hero->sprite_avatar2.size() - 1);
            portrait->SetSprite(art::Sprites::Get(hero->sprite_avatar2[form]));
        }
    }
    if (auto* lock = imgLock.Get()) lock->gameObject()->SetActive(isLocked);
    if (auto* badge = imgrank.Get()) {
        const auto& ranks = GameManager::I().spriteRanks;
        // A rank without a badge is logged and the earlier sprite stays.
        if (rank_anim >= 0 && rank_anim < static_cast<int>(ranks.size()))
            badge->SetSprite(art::Sprites::Get(ranks[static_cast<size_t>(rank_anim)]));
        else
            engine::log::Errorf("[InforRankDialog] No rank badge for rank {}", rank_anim);
    }
}

// Both objects are switched off because the rank is a sibling of the portrait, not its child.
void InforRankDialog::HeroData::OnDiableHero() {
    SetActive(objMe, false);
    SetActive(objRank, false);
}

// One slide more than the possible rank-ups, capped by the positions: with 5 positions, 3 rank-ups
// give 4 slides and 6 give 5. The inner max keeps the upper bound at 1 or more, since std::clamp
// needs its low bound not to exceed its high one.
int InforRankDialog::SlidesFor(int maxRankUpped, int positions) {
    return std::clamp(maxRankUpped + 1, 1, std::max(positions, 1));
}

void InforRankDialog::Setup(std::shared_ptr<DialogParams> dialogParams) {
    BaseDialog::Setup(dialogParams);
    // bind only borrows this Ref during Setup, but each listener copies it, so a click after the
    // dialog is destroyed finds null and does nothing.
    engine::Ref<InforRankDialog> self = this;
    auto bind = [&self](const engine::Ref<engine::Button>& button, void (InforRankDialog::*fn)()) {
        engine::Button* b = button.Get();
        if (!b) return;
        // Setup can run again on the same dialog; without this each run would add another handler
        // and one click would move several slides.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self, fn] {
            if (InforRankDialog* d = self.Get()) (d->*fn)();
        });
    };
    bind(btnNext, &InforRankDialog::OnNext);
    bind(btnPrev, &InforRankDialog::OnPrev);
    bind(btnBack, &InforRankDialog::OnBack);
    if (engine::Button* b = btnBack.Get()) b->gameObject()->rectTransform()->anchoredPosition.x = -120;

    // Parameters of another type, or none, leave idHero at its earlier value.
    if (auto* p = dynamic_cast<InforRankParams*>(dialogParams.get())) idHero = p->ID;
    const HeroDataRecord* hero = Hero(idHero);
    if (!hero) {
        // Zero makes OnGoTo return at once, so WalkIn and the arrows move nothing when there is no
        // hero.
        totalRank = 0;
        for (HeroData& h : heroes) h.OnDiableHero();
        return;
    }
    if (auto* t = txtName.Get()) t->SetText(engine::unicode::ToUpper(hero->name));
    const bool unlocked = hero->getUnlocked();
    const int upped = hero->getRank_Upped();
    // One slide per form, so the last form always shows; a locked hero opens on its first form.
    const int positions = static_cast<int>(std::min(heroes.size(), pos.size()));
    totalRank = SlidesFor(hero->getMaxRank_Upped(), positions);
    // An unlocked hero with 2 rank-ups opens on slide 2; with 4 slides and 6 rank-ups it opens on
    // slide 3, the last.
    index_start = std::clamp(unlocked ? upped : 0, 0, totalRank - 1);
    // Runs over all slides, not just totalRank, so those left from a hero with more forms are
    // hidden.
    for (int i = 0; i < static_cast<int>(heroes.size()); ++i) {
        HeroData& slide = heroes[static_cast<size_t>(i)];
        if (i >= totalRank || hero->ranks.empty()) {
            slide.OnDiableHero();
            continue;
        }
        // Falls back to the last rank when the hero has fewer ranks than forms; the empty list was
        // ruled out above, so size() - 1 cannot wrap.
        const size_t r = std::min(static_cast<size_t>(i), hero->ranks.size() - 1);
        if (r != static_cast<size_t>(i))
            engine::log::Errorf("[InforRankDialog] {} has no rank for form {}; its last rank shows", hero->name, i);
        // With 2 rank-ups on an unlocked hero, forms 0 to 2 are open and 3 onwards covered. A hero
        // not yet unlocked has every form covered, the first included.
        const bool locked = !(unlocked && upped >= i);
        slide.OnShowHero(idHero, static_cast<int>(hero->ranks[r]), i, locked);
    }
}

void InforRankDialog::WalkIn() {
    BaseDialog::WalkIn();
    OnGoTo(index_start);
}

void InforRankDialog::WalkOut() {
    BaseDialog::WalkOut();
    // Stops the strip's slide so that it does not run on after the dialog leaves.
    if (auto* rt = rectTf.Get()) engine::Tweens::Kill(rt);
}

// Clamping lets the arrow handlers pass index_start plus or minus one unchecked; the arrow with
// nowhere to go is hidden.
void InforRankDialog::OnGoTo(int index) {
    if (totalRank <= 0) return;
    index = std::clamp(index, 0, totalRank - 1);
    index_start = index;
    if (auto* b = btnPrev.Get()) b->gameObject()->SetActive(index > 0);
    if (auto* b = btnNext.Get()) b->gameObject()->SetActive(index < totalRank - 1);
    if (auto* rt = rectTf.Get()) {
        // Ends a slide still in progress, so quick clicks do not leave two tweens pulling the
        // strip to different places. It finds the tween through the SetTarget call below.
        engine::Tweens::Kill(rt);
        // The tween outlives this call, so it holds a Ref and both its lambdas cope with the strip
        // being gone.
        engine::Ref<engine::RectTransform> ref = rt;
        engine::Tweens::To([ref] { return ref ? ref->anchoredPosition.x : 0.0f; },
                           [ref](float x) {
                               // Whole units, so the portraits never sit between pixels.
                               if (auto* r = ref.Get()) r->anchoredPosition.x = std::round(x);
                           },
                           pos[static_cast<size_t>(index)], kSlideSeconds)
            .SetTarget(rt)
            .SetUpdate(true);
    }
    // Every slide is animated, not just the old and new ones, so each ends at its proper size
    // whichever slide was current before.
    for (int i = 0; i < static_cast<int>(heroes.size()); ++i) {
        const bool current = i == index;
        HeroData& slide = heroes[static_cast<size_t>(i)];
        if (auto* me = slide.objMe.Get())
            engine::Tweens::Scale(me->transform(), current ? 1.2f : 0.9f, kSlideSeconds).SetUpdate(true);
        if (auto* rank = slide.objRank.Get())
            engine::Tweens::Scale(rank->transform(), current ? 1.1f : 0.9f, kSlideSeconds).SetUpdate(true);
        if (auto* badge = slide.imgrank.Get())
            engine::Tweens::AnchorPosY(badge->rectTransform(), current ? 20.0f : 0.0f, kSlideSeconds).SetUpdate(true);
    }
}

void InforRankDialog::OnNext() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    OnGoTo(index_start + 1);
}

void InforRankDialog::OnPrev() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    OnGoTo(index_start - 1);
}

void InforRankDialog::OnBack() {
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
    DialogManager::Hide(this);
}

// ---- layout -----------------------------------------------------------------------------------

namespace {
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

constexpr int kSlides = 5;
constexpr float kSlideSpacing = 420.0f;
}  // namespace

// Creates the slides and stores their parts in the dialog. The buttons get no listeners here;
// Setup binds them.
GameObject* InforRankDialog::Build(Transform* parent) {
    GameObject* root = flowui::FullSizeNode("InforRankDialog", parent);
    flowui::AddColourImage(root, engine::Color{0, 0, 0, 0.65f});
    GameObject* panelGo = flowui::Node("Content", root->transform(), {1160, 620});
    panelGo->AddComponent<art::SkinPanel>();
    Transform* panel = panelGo->transform();
    auto* d = root->AddComponent<InforRankDialog>();

    d->txtName = flowui::Label("TxtName", panel, {700, 64}, {0, 256}, 44.0f, true);
    d->txtName->outline = true;

    GameObject* viewport = flowui::Node("Viewport", panel, {1040, 470}, {0, -30});
    viewport->AddComponent<engine::RectMask>();
    GameObject* strip = flowui::Node("Slides", viewport->transform(), {kSlideSpacing * kSlides, 470});
    // Puts the pivot at the centre of the first slide: 0.5 / 5 is 0.1 of the 2100-wide strip, or
    // 210. Moving the strip by -420 then brings slide 1 to where slide 0 stood, and -840 brings
    // slide 2.
    strip->rectTransform()->pivot = {0.5f / kSlides, 0.5f};
    d->rectTf = strip->rectTransform();
    for (int i = 0; i < kSlides; ++i) {
        GameObject* slide = flowui::Node("Form" + std::to_string(i), strip->transform(), {380, 460});
        // Anchors the slides at 0.1, 0.3, 0.5, 0.7 and 0.9 of the width, which is 420 apart.
        // Changing kSlides or kSlideSpacing moves these centres, so the values in pos have to
        // agree with them.
        slide->rectTransform()->SetAnchor({(0.5f + i) / kSlides, 0.5f});
        HeroData h;
        GameObject* me = flowui::Node("Hero", slide->transform(), {240, 320}, {0, 40});
        h.objMe = me;
        auto* portrait = me->AddComponent<engine::Image>();
        portrait->preserveAspect = true;
        portrait->raycastTarget = false;
        h.heroUI = portrait;
        // A child of the portrait's object, so it scales and hides with it. The icon hangs below
        // it in turn, so switching imgLock's object shows or hides the dimming and the icon
        // together.
        GameObject* lock = flowui::Node("Lock", me->transform(), {240, 320});
        auto* dim = flowui::AddColourImage(lock, engine::Color{0.02f, 0.03f, 0.08f, 0.6f}, 16);
        dim->raycastTarget = false;
        h.imgLock = dim;
        GameObject* lockIcon = flowui::Node("LockIcon", lock->transform(), {90, 90});
        auto* li = lockIcon->AddComponent<engine::Image>();
        li->SetSprite(art::ArtSprites::Get("icon/lock"));
        li->preserveAspect = true;
        li->raycastTarget = false;
        GameObject* rank = flowui::Node("Rank", slide->transform(), {120, 120}, {0, -170});
        h.objRank = rank;
        // The badge sits inside the rank object so that OnGoTo can raise it by 20 while it scales
        // its parent.
        GameObject* badge = flowui::Node("Badge", rank->transform(), {96, 96});
        auto* b = badge->AddComponent<engine::Image>();
        b->preserveAspect = true;
        b->raycastTarget = false;
        h.imgrank = b;
        d->heroes.push_back(h);
    }

    engine::Text* prev = nullptr;
    engine::Text* next = nullptr;
    d->btnPrev = flowui::MakeButton("BtnPrev", panel, {-520, -30}, false, &prev, {80, 110});
    prev->SetText("<");
    d->btnNext = flowui::MakeButton("BtnNext", panel, {520, -30}, false, &next, {80, 110});
    next->SetText(">");
    engine::Text* x = nullptr;
    // Parented to the root, not the panel, and anchored to the top right corner; Setup sets its x
    // to the same -120 again.
    d->btnBack = flowui::MakeButton("BtnBack", root->transform(), {-120, -70}, false, &x, {80, 80});
    d->btnBack->gameObject()->rectTransform()->SetAnchor({1, 1});
    x->SetText("X");
    return root;
}

}  // namespace kf
