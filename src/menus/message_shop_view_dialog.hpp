#pragma once
// The message shown when the player lacks fragments: how many are owned and needed, a note when a
// chest can be opened, and shortcuts to the chests and to card conversion.
#include <memory>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/base_dialog.hpp"
#include "foundation/dialog_params.hpp"
#include "foundation/popup_iap_params.hpp"

namespace kf {

class MessageShopViewDialogParams : public DialogParams {
public:
    int value_fragment_target = 0;
    int value_fragment_current = 0;
    std::string desc_warning;
    PopupIapParams::TypePopup typePopupShop = PopupIapParams::TypePopup::CHEST;

    MessageShopViewDialogParams(int value, int target, std::string desc)
        : value_fragment_target(target), value_fragment_current(value), desc_warning(std::move(desc)) {}
};

class MessageShopViewDialog : public BaseDialog {
public:
    engine::Ref<engine::Text> msg;
    engine::Ref<engine::Button> btnBack;
    engine::Ref<engine::Button> btnOK;
    engine::Ref<engine::Button> btnConvert;
    engine::Ref<engine::Text> txtValue;
    engine::Ref<engine::Image> imgProgress;
    engine::Ref<engine::GameObject> objChestNote;

    void Setup(std::shared_ptr<DialogParams> dialogParams) override;

    void OnOpenChest();
    void OnOpenConvert();
    void OnBack();

    // Owned against needed; a need of 0 or less is a full bar.
    static float FragmentFill(int current, int target);
    // Whether a chest can be opened now: a free timer has run out, or a key is held.
    static bool CanOpenChest();

    static engine::GameObject* Build(engine::Transform* parent);
};

}  // namespace kf
