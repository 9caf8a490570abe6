#pragma once
// A message with an option button and a second (back) button, each with its caller's callback.
#include <functional>

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "foundation/base_dialog.hpp"

namespace kf {

class MessageWithOptionDialog : public BaseDialog {
public:
    engine::Ref<engine::Text> msg;
    engine::Ref<engine::Text> optionText;
    engine::Ref<engine::Text> okText;
    engine::Ref<engine::Button> optionButton;
    std::function<void()> OnOptionButton;
    std::function<void()> OnBackButton;

    void Setup(std::shared_ptr<DialogParams> dialogParams) override;
    void WalkIn() override { BaseDialog::WalkIn(); }
    void WalkOut() override { BaseDialog::WalkOut(); }
    void OnBack();
};

}  // namespace kf
