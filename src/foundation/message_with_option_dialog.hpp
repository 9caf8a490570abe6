#pragma once
// A message with an option button and a second (back) button, each with its caller's callback. The
// instance is pooled: every showing writes each label and callback afresh, and the second button's
// label goes back to the template's own when a record leaves it empty.
#include <functional>
#include <optional>
#include <string>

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

private:
    // The second button's label as the template made it, taken before any record writes over it.
    std::optional<std::string> templateOkText_;
};

}  // namespace kf
