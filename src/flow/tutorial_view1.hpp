#pragma once
// The screen guide: an overlay on a menu screen or dialog that walks the player through a few taps.
// Each step lifts one element of the screen in front of a dimming image, shows its message and,
// optionally, a pointing hand; the screen advances the guide (OnNextTutorial) when the player has
// done the step. The guide's flag in the preference store (under viewname) says whether it is due:
// 1 pending, 2 done; anything else keeps the guide hidden.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "foundation/callback_list.hpp"

namespace kf {

class TutorialView1 : public engine::Component {
public:
    static constexpr int kPending = 1;
    static constexpr int kDone = 2;
    static constexpr float kMinDelay = 0.1f;

    std::string viewname;                                           // the flag's preference key
    std::vector<engine::Ref<engine::Transform>> tfShowTuts;         // the element lifted at each step
    std::vector<engine::Ref<engine::Transform>> tfShowTutParrents;  // each element's own parent
    std::vector<int> indexTransform;                                // each element's own sibling index
    std::vector<engine::Ref<engine::GameObject>> objMessages;       // each step's message
    engine::Ref<engine::Transform> tfParent;                        // where a step's element is lifted to
    std::vector<engine::Ref<engine::LayoutGroup>> layouts;          // frozen while the guide runs
    CallbackList OnNextTutorial;                                    // the screen invokes it per step done
    int idTutorial = 0;                                             // the next step to show
    bool isTutorialRunning = false;
    bool isHandChild = false;                             // the hands ride on the lifted elements
    std::vector<engine::Ref<engine::Transform>> tfhands;  // each step's pointing hand
    std::vector<float> timeDelay;                         // pause before each step, plus the closing one
    engine::Ref<engine::Image> imgRoot;                   // the dimming image; blocks other taps

    // Starts the guide when its flag is pending; otherwise hides it. Nothing while it already runs.
    void OnShow();
    // Shows the next step (after its pause).
    void NextTutorial();
    // Ends the guide: done, every element back at its place, hands hidden, the overlay off.
    void OnTutorialComplete();
    // Makes the first child of tf0 the element of step 0 (a target the screen makes at run time).
    void OnShowTutIndex0(engine::Transform* tf0);
    float GetTimeDelay() const;
    // Records where each element lives now, so it can be put back (screen layouts call it once).
    void RememberHomes();

    int stepCount() const { return static_cast<int>(tfShowTuts.size()); }

    void OnDisable() override;

private:
    engine::Routine IEStep();
    void Lift(int i);
    void PutBack(int i);
    void Subscribe();
    CallbackList::Id nextListener_ = 0;
    // A lifted element's own placement under its home, put back as it was.
    struct Placement {
        bool lifted = false;
        engine::Vector3 local{}, scale{1, 1, 1};
        engine::Vector2 anchored{};
    };
    std::vector<Placement> placements_;
};

}  // namespace kf
