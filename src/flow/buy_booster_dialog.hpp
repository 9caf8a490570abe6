#pragma once
// Sells one booster for the next fight, for gems or for a rewarded video: the damage, the health or
// the energy booster. Whenever it closes the booster dialog opens again, so the player is always
// back at the choice of heroes and boosters.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "flow/booster_dialog.hpp"
#include "foundation/base_dialog.hpp"

namespace kf {

class BuyBoosterParams : public DialogParams {
public:
    BoosterDialog::BoosterType boosterType = BoosterDialog::BoosterType::DMG;
};

class BuyBoosterDialog : public BaseDialog {
public:
    engine::Ref<engine::Text> txtBoosterName;
    engine::Ref<engine::Text> txtBoosterName2;
    engine::Ref<engine::Text> txtCostGem;
    engine::Ref<engine::Text> txtBoosterDesc;
    BoosterDialog::BoosterType boosterType = BoosterDialog::BoosterType::DMG;
    engine::Ref<engine::Button> btnBack;
    engine::Ref<engine::Button> btnGem;
    engine::Ref<engine::Button> btnVideo;
    engine::Ref<engine::Image> imgIcon;
    std::vector<std::string> sprites{"btn/attack", "icon/life", "btn/ki"};  // icon per booster type

    void Setup(std::shared_ptr<DialogParams> dialogParams) override;
    void WalkIn() override;
    // Reopens the booster dialog.
    void WalkOut() override;

    void OnBack();
    void OnGem();
    void OnVideo();

    // 50 gems in the first chapter reached, 10 more per chapter after it.
    static int GemPrice(int mapCurrent) { return 10 * mapCurrent + 50; }
    // "DMG", "HP" or "KI".
    static const char* TypeName(BoosterDialog::BoosterType type);
    // Sets the booster's flag in the game state.
    static void Grant(BoosterDialog::BoosterType type);
    static bool IsBought(BoosterDialog::BoosterType type);

    // A purchase or a video is running: the gem and video buttons do nothing.
    bool busy() const { return busy_; }

    // The dialog's layout ("ui/Dialog/BuyBoosterDialog"), registered unless one is there already.
    static void RegisterTemplate();

private:
    std::string Location() const;
    bool busy_ = false;
};

}  // namespace kf
