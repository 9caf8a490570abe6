#pragma once
// A yes/no question with the caller's two callbacks.
#include <functional>

#include "engine/ui/text.hpp"
#include "foundation/base_dialog.hpp"

namespace kf {

class YesNoDialog : public BaseDialog {
public:
    engine::Ref<engine::Text> msg;
    std::function<void()> OnYesButton;
    std::function<void()> OnNoButton;

    void Setup(std::shared_ptr<DialogParams> dialogParams) override;
    void OnYes();
    void OnNo();
};

}  // namespace kf
