/*
 * Runs the boot screen: it sets the language, then loads configuration, player data and the game
 * manager strictly one after another, each step started from the previous one's completion
 * callback. The last callback starts a coroutine that spawns the two UI pools, holds the screen
 * for a minimum time and only then enables the play button. A second coroutine animates the
 * loading caption meanwhile and is stopped at that point. InitGame then picks the destination: the
 * first battle, an update prompt or the main scene.
 */
#include "flow/boot_game_manager.hpp"

#include <cmath>
#include <memory>

#include "engine/base/log.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/localization/localization.hpp"
#include "engine/localization/unicode_case.hpp"
#include "engine/platform/platform.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/game_manager.hpp"
#include "flow/global_gui.hpp"
#include "flow/load_main_menu.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/base_dialog.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/dialog_params.hpp"
#include "foundation/ui_pooling.hpp"
#include "services/ads_manager.hpp"
#include "services/analytics_manager.hpp"
#include "services/remote_values.hpp"

namespace kf {

namespace Wait = engine::Wait;
using engine::Prefs;

// The match is exact and case-sensitive, so "pt" gives 28 while "pt-BR" falls through to 10, like
// every other unlisted code.
int BootGameManager::DeviceLanguageNumber(std::string_view isoCode) {
    if (isoCode == "ja") return 22;
    if (isoCode == "pt") return 28;
    if (isoCode == "es") return 34;
    return 10;
}

void BootGameManager::Awake() {
    const int deviceNumber = DeviceLanguageNumber(engine::Platform::deviceLanguage());
    // The device language is only the fallback for a missing key and isn't stored here, so without
    // a saved choice it is worked out again on the next launch.
    const int stored = Prefs::GetInt("language", deviceNumber);
    engine::Localization::SetLanguageNumber(stored);

    if (ClearCache) {
        Prefs::DeleteAll();
        Prefs::Save();
    }
    isTest = _isTest;
    // Opens all 45 combinations of 15 levels and 3 chapters, with star indices 0 to 2 set on each.
    if (isUnlockLevel) {
        auto& dm = DataManager::I();
        for (int level = 0; level < 15; ++level)
            for (int mapIndex = 0; mapIndex < 3; ++mapIndex) {
                dm.OnUnlockedLevel(level, 0, mapIndex);
                for (int st = 0; st < 3; ++st) dm.SetStarLevel(level, 0, mapIndex, st);
            }
    }
    // With application version 1.2.0 and version_current 7 the labels read "v.1.2.0.7".
    const std::string version = "v." + engine::Platform::applicationVersion() + "." + std::to_string(version_current);
    for (auto* label : {txtVersion.Get(), txtVersion2.Get()})
        if (label) label->SetText(version);
    // Stays off until IEShowPlay has finished, so a tap can't start the game before the data is
    // loaded.
    if (engine::Button* b = btnPlay.Get()) b->SetInteractable(false);
    if (gameObject()->activeInHierarchy()) txtLoadingRoutine_ = StartRoutine(IEShowTxtLoading());
}

void BootGameManager::Start() {
    AudioManager::I().PlayMusic(MusicIndex::MENU);
    // The callbacks hold a Ref and test it instead of capturing this, so a completion that arrives
    // after the object is gone does nothing.
    engine::Ref<BootGameManager> self = this;
    ConfigDataManager::I().Init([self] {
        if (BootGameManager* b = self.Get()) b->EndInitConfig();
    });
}

void BootGameManager::EndInitConfig() {
    engine::Ref<BootGameManager> self = this;
    DataManager::I().Init([self] {
        if (BootGameManager* b = self.Get()) b->OnInitDataDone();
    });
}

void BootGameManager::OnInitDataDone() {
    engine::Ref<BootGameManager> self = this;
    GameManager::I().Init([self] {
        if (BootGameManager* b = self.Get()) b->OnGameDataDone();
    });
}

void BootGameManager::OnGameDataDone() {
    AnalyticsManager* a = analytics.Get();
    if (!a) a = AnalyticsManager::instance();
    // The routine is started on the analytics object, not on this one, and the boot goes on
    // without waiting for it.
    if (a && a->gameObject()->activeInHierarchy()) a->StartRoutine(a->OnStartFB());
    // Must be set before IEShowPlay starts, which measures its minimum wait from this moment.
    TimeLoad = engine::Time::timeSinceLevelLoad();
    chainDone_ = true;
    StartRoutine(IEShowPlay());
}

engine::Routine BootGameManager::IEShowTxtLoading() {
    static constexpr const char* kDots[] = {"", ".", "..", "..."};
    // Endless by design: step runs 0, 1, 2, 3, 0, and only StopRoutine ends it. The caption is
    // looked up on each pass, so a language change shows within about half a second.
    for (int step = 0;; step = (step + 1) % 4) {
        const std::string text = engine::unicode::ToUpper(engine::Localization::Get("Other.Loading"));
        if (engine::Text* t = txtLoading.Get()) t->SetText(text + kDots[step]);
        co_await Wait::Seconds(0.5f);
    }
}

engine::Routine BootGameManager::IEShowPlay() {
    co_await Wait::EndOfFrame();
    if (UIPooling* p = poolView.Get()) p->OnSpawnUI();
    co_await Wait::EndOfFrame();
    if (UIPooling* p = poolDialog.Get()) p->OnSpawnUI();
    co_await Wait::EndOfFrame();
    // Time spent spawning the pools counts towards the three seconds: if loading ended at 4.0, the
    // wait ends at 7.0 at the earliest.
    co_await Wait::Until([this] { return engine::Time::timeSinceLevelLoad() - TimeLoad >= 3.0f; });
    // A single grace period of two seconds; the button is enabled afterwards whether or not a
    // video is ready.
    if (!AdsManager::I().IsVideoReady()) {
        engine::log::Info("Waiting ads...");
        co_await Wait::Seconds(2.0f);
    }
    // Has to come before the new caption, or the loop would overwrite it on its next pass. The
    // handle is empty if Awake ran while the object was inactive.
    if (txtLoadingRoutine_) StopRoutine(txtLoadingRoutine_);
    txtLoadingRoutine_ = {};
    if (engine::Text* t = txtLoading.Get())
        t->SetText(engine::unicode::ToUpper(engine::Localization::Get("Other.TapToPlay")));
    if (engine::Transform* pulse = animTxtLoading.Get())
        engine::Tweens::Scale(pulse, 1.08f, 0.6f).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutQuad);
    if (engine::Button* b = btnPlay.Get()) b->SetInteractable(true);
    ready_ = true;
    if (onReady) {
        // Calls a copy, so the callback may replace or clear onReady while it is running.
        auto ready = onReady;
        ready(*this);
    }
}

void BootGameManager::OpenStorePage() {
    const std::string id = AnalyticsManager::Remote().app_id_android();
    engine::Platform::OpenURL("market://details?id=" + id);
}

void BootGameManager::InitGame() {
    if (engine::GameObject* fake = objFakeLoading.Get()) fake->SetActive(false);
    auto& gm = GameManager::I();
    // Test runs skip the first battle but still set the key below, so a later normal launch skips
    // it too.
    if (!Prefs::HasKey("Zerrant.first") && !isTest) {
        // The very first launch plays the first battle.
        gm.SetPlayer(0);
        gm.npc = 34;
        gm.gameMode = GameMode::VERSUS;
        Prefs::SetInt("Zerrant.first", 1);
        GlobalGUI::I().loadMainMenu->ShowBackground(SceneIndex::Tutorial);
        return;
    }
    Prefs::SetInt("Zerrant.first", 1);
    const RemoteValues& remote = AnalyticsManager::Remote();
    // Remote numbers arrive as doubles and are cut towards zero: 12.9 counts as version 12.
    const int latest = static_cast<int>(std::trunc(
        remote.GetDoubleValue(RemoteValues::RemoteKey::VersionCurrent, RemoteValues::RemoteValue::VersionCurrent)));
    const int lock = static_cast<int>(
        std::trunc(remote.GetDoubleValue(RemoteValues::RemoteKey::LockUpdate, RemoteValues::RemoteValue::LockUpdate)));
    engine::Ref<BootGameManager> self = this;
    if (version_current < latest) {
        // With the lock at 1, closing the message leads to the store page and this path never
        // loads the main scene. With any other value the option button opens the store and closing
        // the dialog continues to the main scene.
        if (lock == 1) {
            auto params = std::make_shared<MessageDialogParams>();
            params->msg = engine::Localization::Get("Tutorial.UpdateGame");
            DialogManager::Show(DialogIndex::MessageDialog, params);
            // The handler is attached after Show because it goes on whichever dialog is current by
            // then.
            if (BaseDialog* d = DialogManager::CurrentDialog())
                d->onClose = [self] {
                    if (BootGameManager* b = self.Get()) b->OpenStorePage();
                };
        } else {
            auto params = std::make_shared<MessageWithOptionDialogParams>();
            params->msg = engine::Localization::Get("Tutorial.UpdateGame");
            params->option = engine::Localization::Get("Tutorial.UpdateGame2");
            params->OnOptionButton = [self] {
                if (BootGameManager* b = self.Get()) b->OpenStorePage();
            };
            DialogManager::Show(DialogIndex::MessageWithOptionDialog, params);
            if (BaseDialog* d = DialogManager::CurrentDialog())
                d->onClose = [] { GlobalGUI::I().loadMainMenu->ShowBackground(SceneIndex::MainScene); };
        }
        return;
    }
    GlobalGUI::I().loadMainMenu->ShowBackground(SceneIndex::MainScene);
}

}  // namespace kf
