#pragma once
// The how-to-play pages of the main menu: five drawn pages (moving, the combo, block and counter,
// energy and skills, switching heroes) turned with next and previous, wrapping round both ways.
// The page last seen is shown again on the next visit.
#include <memory>
#include <vector>

#include "engine/core/object.hpp"
#include "foundation/view.hpp"

namespace kf::engine {
class GameObject;
class Text;
class Transform;
}  // namespace kf::engine

namespace kf {

class TutorialView : public View {
public:
    std::vector<engine::Ref<engine::GameObject>> tutorialStep;  // the pages in order
    // The page shown; kept across visits.
    inline static int currentStep = 0;
    engine::Ref<engine::Text> txtPage;  // "2 / 5"

    void Setup(std::shared_ptr<ViewParams> viewParams) override;
    bool PreWalkIn() override;
    void WalkedIn() override;
    void WalkedOut() override;
    void OnBack() override;

    void OnNext();
    void OnPre();
    void ShowStep();

    static engine::GameObject* Build(engine::Transform* parent);
};

}  // namespace kf
