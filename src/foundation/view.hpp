#pragma once
// The base of every full-screen view: the hooks the view manager calls around a switch, the
// view's localized labels and its double-reward markers.
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/render/textures.hpp"
#include "foundation/cached_behaviour.hpp"
#include "foundation/localize_mono.hpp"

namespace kf {

enum class ViewIndex {
    None = -1,
    EmptyView = 0,
    MenuView = 1,
    ArcadeView = 2,
    VersusView = 3,
    PrepareFightView = 4,
    UnlockFighterView = 5,
    SettingView = 6,
    CreditView = 7,
    PauseView = 8,
    HelpView = 9,
    SelectModeView = 10,
    ShopView = 11,
    RewardView = 12,
    TutorialView = 14,
    CasinoView = 15,
    SelectLevelView = 16,
    StoryModeView = 17,
    SelectMapView = 18,
    TournamentView = 19,
};

// The value's name ("MenuView"); a number that names no view reads as its digits.
std::string ToString(ViewIndex index);

// Arguments handed to a view as it is set up; screens that need some derive from it.
class ViewParams {
public:
    virtual ~ViewParams() = default;
};

class View : public engine::Component {
public:
    ViewIndex viewID = ViewIndex::None;
    std::vector<engine::TextureId> texturesUnloadWhenDestroy;
    std::vector<engine::Ref<engine::GameObject>> objX2;
    std::vector<LocalizeMono> localizeMonos;

    virtual void OnBack() {}
    virtual void Setup(std::shared_ptr<ViewParams> viewParams);
    virtual void Refresh() {}
    virtual bool PreWalkIn() { return true; }
    virtual bool PreWalkOut() { return true; }
    virtual void WalkedIn();
    virtual void WalkedOut();
    // Seconds the walk-in and walk-out take.
    virtual float WalkIn() { return 0.0f; }
    virtual float WalkOut() { return 0.0f; }
    // The store at its chest panel.
    virtual void OnShowChest();

    void Localize();
    void OnShowCoinPacks();
    void OnShowGemPacks();
    void OnShowTicket();
    void SwitchingView() {}

    void OnDestroy() override;

private:
    int languageListener_ = 0;
};

// The blank screen: shown when no screen is wanted (over a running battle, while a scene is left).
class EmptyView : public View {};

// Marks a container inside a view template.
class ViewContainerObject : public CachedBehaviour {};

}  // namespace kf
