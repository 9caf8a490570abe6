#pragma once
// A message with one close button.
#include "engine/ui/text.hpp"
#include "foundation/base_dialog.hpp"

namespace kf {

class MessageDialog : public BaseDialog {
public:
    engine::Ref<engine::Text> msg;

    void Setup(std::shared_ptr<DialogParams> dialogParams) override;
    void WalkIn() override { BaseDialog::WalkIn(); }
    void WalkOut() override { BaseDialog::WalkOut(); }
    void OnBack();
};

}  // namespace kf
