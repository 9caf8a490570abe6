#pragma once
// The rating prompt: rate the game on its store page, or decline with a thank-you.
#include <functional>
#include <string>

#include "engine/ui/text.hpp"
#include "foundation/base_dialog.hpp"

namespace kf {

class RatingDialog : public BaseDialog {
public:
    static constexpr const char* kDefaultAppId = "com.kestrafel.game";
    static constexpr int kRatingDone = 12;
    // Where the store id of the application comes from; unset, the remote configuration's
    // "app_id_android". An empty id falls back to the game's own.
    inline static std::function<std::string()> appIdSource;

    engine::Ref<engine::Text> msg;
    std::function<void()> OnYesButton;
    std::function<void()> OnNoButton;

    // The store listing of the application, opened through the platform's checked URL opener.
    static bool OpenStorePage();

    void OnYes();
    void OnNo();
};

}  // namespace kf
