#pragma once
// The boot scene's component that brings the game up: the display language, the developer options,
// the version and the animated loading label, the start-up chain of the managers (tables, profile,
// game state, analytics), the pooled screens and dialogs, and then tap-to-play, which routes to the
// first-battle tutorial on the very first launch and to the main scene after the version check.
#include <functional>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"

namespace kf::engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace kf::engine

namespace kf {

class AnalyticsManager;
class UIPooling;

class BootGameManager : public engine::Component {
public:
    inline static bool isTest = false;

    bool ClearCache = false;
    bool _isTest = false;
    bool isUnlockLevel = false;
    int version_current = 1;
    engine::Ref<engine::Text> txtVersion;
    engine::Ref<engine::Text> txtVersion2;
    engine::Ref<engine::Text> txtLoading;
    engine::Ref<engine::GameObject> objFakeLoading;
    engine::Ref<engine::Transform> animTxtLoading;  // pulses once the game is ready
    engine::Ref<engine::Button> btnPlay;
    float TimeLoad = 0;
    engine::Ref<UIPooling> poolView;
    engine::Ref<UIPooling> poolDialog;
    engine::Ref<AnalyticsManager> analytics;

    // Called instead of waiting for a tap once the game is ready (runs that go straight into a
    // battle set it); empty for the normal tap-to-play.
    std::function<void(BootGameManager&)> onReady;

    // The "language" number a device language starts from: Japanese 22, Portuguese 28 and Spanish
    // 34 keep their own tables; every other language starts in English (10).
    static int DeviceLanguageNumber(std::string_view isoCode);

    // Bound to btnPlay: routes to the tutorial (first launch) or to the main scene.
    void InitGame();
    void EndInitConfig();
    void OnInitDataDone();
    void OnGameDataDone();
    // Whether the start-up chain has finished.
    bool chainDone() const { return chainDone_; }
    // Whether tap-to-play is enabled.
    bool isReady() const { return ready_; }

    void Awake() override;
    void Start() override;

private:
    engine::Routine IEShowTxtLoading();
    engine::Routine IEShowPlay();
    void OpenStorePage();

    engine::RoutineHandle txtLoadingRoutine_;
    bool chainDone_ = false;
    bool ready_ = false;
};

}  // namespace kf
