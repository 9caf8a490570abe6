#pragma once
// A new fighter: the picture of the enemy fighter the game state holds, and an OK button that leads
// to the arcade screen. No screen of the game switches here.
#include <memory>

#include "engine/core/object.hpp"
#include "engine/ui/image.hpp"
#include "foundation/view.hpp"

namespace kf {

class UnlockFighterView : public View {
public:
    engine::Ref<engine::Image> newFighterImage;

    void Setup(std::shared_ptr<ViewParams> viewParams) override;
    bool PreWalkIn() override;
    void WalkedIn() override;
    void OnOK();

    static engine::GameObject* Build(engine::Transform* parent);
};

}  // namespace kf
