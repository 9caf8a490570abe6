/*
 * Puts a hero's skeleton, skin and looping cycle on one SkeletonGraphic. The public calls turn a
 * hero id into a form and a rank, then go through ShowLocal, which uses the hero's own rig, or
 * ShowShared, which uses the common one. The three-argument OnShowRank instead restyles a rig that
 * is already set up, so a shared show has to come before it. The name lists are indexed by hero id
 * and then by form, and Pick settles an index outside a list.
 */
#include "menus/hero_ui_manager.hpp"

#include <algorithm>

#include "art/fighter_looks.hpp"
#include "art/rank_art.hpp"
#include "engine/anim/skeleton_library.hpp"
#include "engine/base/log.hpp"
#include "engine/core/game_object.hpp"
#include "foundation/config_data_manager.hpp"

namespace kf {

namespace {
// Null when the table is not loaded; callers check the result before using it.
const HeroDataRecord* Hero(int idHero) {
    const auto& table = ConfigDataManager::configHeroData;
    return table ? table->At(idHero, "HeroUIManager") : nullptr;
}

// Follows the pattern of kLocalPath with the id in place of {0}: hero 7 gives
// "ui/HeroDataAsset/7".
std::string LocalPath(int idHero) { return "ui/HeroDataAsset/" + std::to_string(idHero); }
}  // namespace

// Serves skins by form and cycles by rank alike. With three names, 5 gives the last and -1 the
// first. The empty check has to come first, as front() and back() need at least one element.
std::string HeroUIManager::Pick(const std::vector<std::string>& names, int form, int idHero) {
    if (names.empty()) {
        engine::log::Warnf("[HeroUIManager] No skins for hero {}; the default skin shows", idHero);
        return {};
    }
    if (form < 0 || form >= static_cast<int>(names.size())) {
        engine::log::Warnf("[HeroUIManager] Hero {} has no skin {}; its last one shows", idHero, form);
        return form < 0 ? names.front() : names.back();
    }
    return names[static_cast<size_t>(form)];
}

// True means the graphic now holds this hero's rig, freshly loaded or kept. On failure the rig
// assigned before stays in place, and loadCount_ rises only when a new rig is assigned here.
bool HeroUIManager::LoadLocal(int idHero) {
    engine::SkeletonGraphic* g = skeleton.Get();
    if (!g) return false;
    // Each hero's own rig is named by its id: the same hero shown again keeps what is loaded.
    if (g->skeletonDataAsset && g->skeletonDataAsset->name() == std::to_string(idHero)) return true;
    auto data = engine::SkeletonLibrary::Get(LocalPath(idHero));
    if (!data) {
        engine::log::Warnf("[HeroUIManager] No portrait rig for hero {}", idHero);
        return false;
    }
    g->skeletonDataAsset = std::move(data);
    ++loadCount_;
    return true;
}

// When the rig cannot be loaded it returns early, so the portrait keeps its earlier look.
void HeroUIManager::ShowLocal(int idHero, int form) {
    engine::SkeletonGraphic* g = skeleton.Get();
    if (!g || !LoadLocal(idHero)) return;
    // A named empty list lets the conditional below yield a reference to either list without
    // copying the names.
    const std::vector<std::string> none;
    const auto& names =
        idHero >= 0 && idHero < static_cast<int>(skins.size()) ? skins[static_cast<size_t>(idHero)].skinsHero : none;
    // The skin name is set before Initialize(true) rebuilds the skeleton, and the cycle is started
    // on the rebuilt one afterwards.
    g->initialSkinName = Pick(names, form, idHero);
    g->startingAnimation.clear();
    g->Initialize(true);
    g->SetAnimation(0, animHero, true);
}

void HeroUIManager::ShowShared(int idHero, int form, int rank) {
    engine::SkeletonGraphic* g = skeleton.Get();
    if (!g) return;
    // Assigned before it is checked, so unlike in LoadLocal a failed load also drops the rig shown
    // before.
    g->skeletonDataAsset = engine::SkeletonLibrary::Get(kSharedPath);
    if (!g->skeletonDataAsset) return;
    const std::vector<std::string> none;
    const auto& names =
        idHero >= 0 && idHero < static_cast<int>(skin.size()) ? skin[static_cast<size_t>(idHero)].skinRankHero : none;
    g->initialSkinName = Pick(names, form, idHero);
    g->startingAnimation.clear();
    g->Initialize(true);
    g->SetAnimation(0, Pick(anim, rank, idHero), true);
}

void HeroUIManager::OnShow(int idHero, bool useLocalSpine) {
    // Runs before the lookup, so the portrait becomes active even for an unknown hero.
    gameObject()->SetActive(true);
    const HeroDataRecord* hero = Hero(idHero);
    if (!hero) return;
    const int upped = hero->getRank_Upped();
    if (useLocalSpine)
        ShowLocal(idHero, upped);
    else
        ShowShared(idHero, upped, static_cast<int>(hero->getRank()));
}

void HeroUIManager::OnShowNextRank(int idHero, bool useLocalSpine) {
    const HeroDataRecord* hero = Hero(idHero);
    if (!hero) return;
    // May step past the last form: a hero with 3 skins and 2 rank-ups asks for form 3, and Pick
    // falls back to the last skin.
    const int upped = hero->getRank_Upped() + 1;
    if (useLocalSpine)
        ShowLocal(idHero, upped);
    else
        ShowShared(idHero, upped, static_cast<int>(hero->getRankNext()));
}

void HeroUIManager::OnShowRank(int idHero, int rank_anim, int rank_skin) {
    engine::SkeletonGraphic* g = skeleton.Get();
    if (!g || !g->valid()) return;
    // The cycle goes in before the skin, because SetSkin applies the animation state and so shows
    // the new cycle in the same frame.
    g->SetAnimation(0, Pick(anim, rank_anim, idHero), true);
    const std::vector<std::string> none;
    const auto& names =
        idHero >= 0 && idHero < static_cast<int>(skin.size()) ? skin[static_cast<size_t>(idHero)].skinRankHero : none;
    g->SetSkin(Pick(names, rank_skin, idHero));  // setup pose and the state applied: shown this frame
}

void HeroUIManager::OnShowRank(int idHero, int rank_skin) { ShowLocal(idHero, rank_skin); }

void HeroUIManager::OnShowRankMax(int idHero) {
    const int n = idHero >= 0 && idHero < static_cast<int>(skins.size())
                      ? static_cast<int>(skins[static_cast<size_t>(idHero)].skinsHero.size())
                      : 0;
    // Four skins give form 3. An unknown hero or an empty list gives -1, which Pick answers with a
    // warning and an empty name.
    OnShowRank(idHero, n - 1);
}

void HeroUIManager::UseArtKitNames() {
    // Cleared first so that a second call does not append; the position in each list is the hero
    // id.
    skins.clear();
    skin.clear();
    for (int h = 0; h < art::FighterLooks::kHeroCount; ++h) {
        Skin own;
        SkinHero shared;
        for (int form = 0; form < art::FighterLooks::kFormCount; ++form) {
            own.skinsHero.push_back(art::FighterLooks::HeroSkinName(h, form));
            shared.skinRankHero.push_back(art::FighterLooks::HeroSkinName(h, form));
        }
        skins.push_back(std::move(own));
        skin.push_back(std::move(shared));
    }
    anim.clear();
    for (int r = 0; r < art::RankArt::kRankCount; ++r) anim.push_back("rank_" + std::to_string(r));
}

}  // namespace kf
