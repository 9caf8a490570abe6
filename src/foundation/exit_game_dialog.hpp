#pragma once
// The exit prompt: quit the game or stay.
#include "foundation/base_dialog.hpp"

namespace kf {

class ExitGameDialog : public BaseDialog {
public:
    void WalkIn() override { BaseDialog::WalkIn(); }
    void WalkOut() override { BaseDialog::WalkOut(); }
    void OnOK();
    void OnCancel();
};

}  // namespace kf
