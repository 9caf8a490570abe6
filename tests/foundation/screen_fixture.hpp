#pragma once
// Scenes for the screen and dialog tests: a view manager and a dialog manager under a canvas, with
// recording views and dialogs registered as templates, on top of the clean foundation.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/core.hpp"
#include "engine/core/templates.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/widgets.hpp"
#include "foundation/base_dialog.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/view.hpp"
#include "foundation/view_manager.hpp"
#include "foundation_fixture.hpp"

namespace kf::test {

// What the recording views and dialogs did, with the frame they did it in.
struct Event {
    std::string what;  // "Setup", "WalkedIn", "WalkedOut", "Disabled", "WalkIn", "WalkOut", "Back", "Closed"
    std::string who;
    int frame;
};

inline std::vector<Event>& Events() {
    static std::vector<Event> events;
    return events;
}

inline void Record(std::string what, std::string who) {
    Events().push_back({std::move(what), std::move(who), engine::Time::frameCount()});
}

// First frame at which `who` did `what`, -1 if never.
inline int FrameOf(const std::string& what, const std::string& who) {
    for (auto& e : Events())
        if (e.what == what && e.who == who) return e.frame;
    return -1;
}

inline int CountOf(const std::string& what, const std::string& who) {
    int n = 0;
    for (auto& e : Events()) n += e.what == what && e.who == who;
    return n;
}

class RecordingView : public View {
public:
    std::string label;
    float walkIn = 0, walkOut = 0;
    float setupX = 0;  // where the view stood while it was set up
    void Setup(std::shared_ptr<ViewParams> p) override {
        View::Setup(p);
        setupX = transform()->localPosition().x;
        Record("Setup", label);
    }
    void WalkedIn() override {
        View::WalkedIn();
        Record("WalkedIn", label);
    }
    void WalkedOut() override {
        View::WalkedOut();
        Record("WalkedOut", label);
    }
    float WalkIn() override { return walkIn; }
    float WalkOut() override { return walkOut; }
    void OnBack() override { Record("Back", label); }
    void OnDisable() override { Record("Disabled", label); }
};

class RecordingDialog : public BaseDialog {
public:
    bool tutorial = false;
    void WalkIn() override {
        BaseDialog::WalkIn();
        Record("WalkIn", ToString(dialogID));
    }
    void WalkOut() override {
        BaseDialog::WalkOut();
        Record("WalkOut", ToString(dialogID));
    }
    bool IsTutorial() override { return tutorial; }
};

class ScreenTest : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        Events().clear();
        ViewManager::stackView.clear();
        engine::Templates::Clear();
        for (const char* name : {"MenuView", "ArcadeView", "VersusView", "ShopView", "HelpView"}) RegisterView(name);
        for (const char* name : {"BuyGoldDialog", "BoosterDialog", "PopupLife", "PopupIAP"}) RegisterDialog(name);
        canvas = engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        engine::Templates::Clear();
        FoundationTest::TearDown();
    }

    static void RegisterView(const std::string& name, float walkIn = 0, float walkOut = 0) {
        engine::Templates::Register("ui/View/" + name, [name, walkIn, walkOut](engine::Transform* parent) {
            auto* go = engine::GameObject::CreateUI(name, parent);
            auto* v = go->AddComponent<RecordingView>();
            v->label = name;
            v->walkIn = walkIn;
            v->walkOut = walkOut;
            return go;
        });
    }
    static void RegisterDialog(const std::string& name) {
        engine::Templates::Register("ui/Dialog/" + name, [name](engine::Transform* parent) {
            auto* go = engine::GameObject::CreateUI(name, parent);
            go->AddComponent<RecordingDialog>();
            return go;
        });
    }

    // A view manager that opens `first` once its start step has run.
    ViewManager* MakeViewManager(ViewIndex first = ViewIndex::MenuView) {
        auto* go = engine::GameObject::CreateUI("ViewManager", canvas->transform());
        auto* vm = go->AddComponent<ViewManager>();
        vm->currentViewIndex = first;
        return vm;
    }
    DialogManager* MakeDialogManager() {
        auto* go = engine::GameObject::CreateUI("DialogManager", canvas->transform());
        go->rectTransform()->StretchToParent();
        return go->AddComponent<DialogManager>();
    }
    static RecordingView* Shown(ViewManager* vm) { return dynamic_cast<RecordingView*>(vm->currentView.Get()); }
    static std::string ShownName(ViewManager* vm) {
        auto* v = Shown(vm);
        return v ? v->label : std::string("(none)");
    }
    // Enough frames for a switch with instant walks to finish.
    static void Settle() { Step(8); }

    engine::GameObject* canvas = nullptr;
};

}  // namespace kf::test
