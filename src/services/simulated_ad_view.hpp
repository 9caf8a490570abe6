#pragma once
// The stand-in "video" of the simulated ad client: a full-screen, modal layer over everything with
// the ad's kind and placement, the seconds left, and a close button. Closing a rewarded video before
// its countdown ends forfeits the reward.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace kf::engine {
class Button;
class GameObject;
class SimulatedAds;
class Text;
}  // namespace kf::engine

namespace kf {

class SimulatedAdView : public engine::Component {
public:
    static constexpr int kSortOrder = 30000;  // above every screen, dialog and curtain

    // Builds the layer under parent (null: a root object of its own).
    static SimulatedAdView* Create(engine::Transform* parent = nullptr);

    // The layer follows the simulated client's state each frame.
    void LateUpdate() override;
    // The close button: ends the ad on screen now.
    void OnClose();

    bool shown() const;

private:
    void Refresh();
    engine::Ref<engine::GameObject> screen_;
    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Text> countdown_;
    engine::Ref<engine::Button> close_;
};

}  // namespace kf
