#pragma once
// The rating prompt: rate the game on its store page, or decline with a thank-you.
#include <functional>

#include "engine/ui/text.hpp"
#include "foundation/base_dialog.hpp"

namespace kf {

class RatingDialog : public BaseDialog {
public:
    // The saved rating counter at which the prompt is never shown again.
    static constexpr int kRatingDone = 12;

    engine::Ref<engine::Text> msg;
    std::function<void()> OnYesButton;
    std::function<void()> OnNoButton;

    void OnYes();
    void OnNo();
};

}  // namespace kf
