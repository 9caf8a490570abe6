#include "app/review.hpp"

#include "app/review_samples.hpp"
#include "engine/base/log.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/templates.hpp"
#include "engine/core/time.hpp"
#include "engine/prefs/prefs.hpp"
#include "flow/boot_game_manager.hpp"
#include "flow/flow_scenes.hpp"
#include "flow/game_manager.hpp"
#include "foundation/base_dialog.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/view_manager.hpp"

namespace kf::app {

namespace {
using engine::Prefs;

// Frames the main menu is given to walk in before the view is switched, and the view before the
// dialog opens over it.
constexpr int kViewDelayFrames = 45;
constexpr int kDialogDelayFrames = 45;

std::optional<ViewIndex> ViewByName(std::string_view name) {
    for (const auto& [index, templateName] : ViewManager::ViewTable())
        if (ToString(index) == name || templateName == name) return index;
    return std::nullopt;
}

std::optional<DialogIndex> DialogByName(std::string_view name) {
    for (const auto& [index, templateName] : DialogManager::DialogTable())
        if (ToString(index) == name || templateName == name) return index;
    return std::nullopt;
}

// Opens a popup that is no dialog of the dialog table by its template path, over the dialogs.
void ShowPopupByPath(const std::string& path) {
    if (!engine::Templates::Has(path)) {
        engine::log::Warnf("[Review] No popup template at {}", path);
        return;
    }
    engine::GameObject* popup = engine::Instantiate(path, DialogManager::I().transform());
    if (!popup) return;
    popup->SetActive(true);
    if (auto* dialog = popup->GetComponent<BaseDialog>()) {
        dialog->Setup(nullptr);
        dialog->WalkIn();
    }
}

void OpenDialog(const std::string& name, const std::string& sample) {
    if (auto index = DialogByName(name)) {
        if (sample.empty()) {
            DialogManager::Show(*index);
            return;
        }
        DialogManager::Show(*index, ReviewSampleParams(*index, sample));
        AfterReviewSampleShown(*index, sample);
        return;
    }
    ShowPopupByPath(name);
}
}  // namespace

bool IsReviewView(std::string_view name, std::string* error) {
    if (ViewByName(name)) return true;
    if (error) {
        std::string names;
        for (const auto& [index, templateName] : ViewManager::ViewTable())
            names += (names.empty() ? "" : ", ") + ToString(index);
        *error = "expected a view name (" + names + "), got \"" + std::string(name) + "\"";
    }
    return false;
}

bool IsReviewDialog(std::string_view name, std::string* error) {
    if (DialogByName(name) || name.starts_with("ui/")) return true;
    if (error) {
        std::string names;
        for (const auto& [index, templateName] : DialogManager::DialogTable())
            names += (names.empty() ? "" : ", ") + ToString(index);
        *error = "expected a dialog name (" + names + ") or a popup template path under ui/, got \"" +
                 std::string(name) + "\"";
    }
    return false;
}

void OpenForReview(const ReviewTarget& target) {
    if (!target.any()) return;
    // No tap needed, and no first-launch tutorial: the boot goes on to the main menu by itself.
    FlowScenes::bootReady = [](BootGameManager& boot) {
        if (!Prefs::HasKey("Zerrant.first")) Prefs::SetInt("Zerrant.first", 1);
        boot.InitGame();
    };
    // Counted from the main scene's load; the hook goes away with the run.
    auto mainLoadedAt = std::make_shared<int>(-1);
    engine::SceneManager::AddSceneLoadedListener([mainLoadedAt](int buildIndex) {
        if (buildIndex == SceneIndex::MainScene && *mainLoadedAt < 0) *mainLoadedAt = engine::Time::frameCount();
    });
    engine::Engine::I().AddHook(engine::FrameStep::EndOfFrame, [target, mainLoadedAt] {
        if (*mainLoadedAt < 0) return;
        const int since = engine::Time::frameCount() - *mainLoadedAt;
        const int dialogAt = target.view.empty() ? kViewDelayFrames : kViewDelayFrames + kDialogDelayFrames;
        if (since == kViewDelayFrames && !target.view.empty()) {
            engine::log::Infof("[Review] Opening view {}", target.view);
            if (auto index = ViewByName(target.view)) ViewManager::SwitchView(*index);
        }
        if (since == dialogAt && !target.dialog.empty()) {
            engine::log::Infof("[Review] Opening dialog {}", target.dialog);
            OpenDialog(target.dialog, target.sample);
        }
    });
}

}  // namespace kf::app
