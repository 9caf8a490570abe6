#pragma once
// The screen over a running battle while it is paused: it freezes the fight and offers to resume,
// to read the help pages, or to leave the battle (a forfeit: nothing is granted, and in the
// tournament it counts as a loss).
#include "foundation/view.hpp"

namespace kf::engine {
class Transform;
}

namespace kf {

class PauseView : public View {
public:
    // Pauses the match and stops time before the usual walk-in.
    bool PreWalkIn() override;
    // The device back key: the view manager hides a shown dialog first; otherwise the view resumes.
    void OnBack() override { OnResume(); }

    void OnResume();
    void OnHelp();
    void OnExit();

    // The pause view's template ("ui/View/PauseView"), registered unless one is there already.
    static void RegisterTemplate();
};

}  // namespace kf
