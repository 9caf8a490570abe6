#pragma once
// The settings dialog: sound, music, vibration and reminder switches (each stored at once), the
// interface language through the language list, the version, the coin and gem balances and the
// button to the game's social page.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/render/textures.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/base_dialog.hpp"

namespace kf {

class SettingView : public BaseDialog {
public:
    engine::Sprite sprOn;
    engine::Sprite sprOff;
    engine::Ref<engine::Button> btnSound;
    engine::Ref<engine::Button> btnMusic;
    engine::Ref<engine::Button> btnVibrate;
    engine::Ref<engine::Button> btnNotification;
    engine::Ref<engine::Button> btnBack;
    engine::Ref<engine::Text> txtCoin;
    engine::Ref<engine::Text> txtGem;
    engine::Ref<engine::Text> txtVersion;
    engine::Ref<engine::Text> txtLanguage;
    engine::Ref<engine::Text> txtCountryCurrent;
    engine::Ref<engine::Image> imgCountryCurrent;
    std::vector<engine::Sprite> spritesFlag;  // by language row
    // The social page's web address (the build setting KF_SOCIAL_PAGE_URL); empty: none.
    std::string urlPage;

    void Setup(std::shared_ptr<DialogParams> dialogParams) override;
    void WalkIn() override;
    void WalkOut() override;

    void OnSoundChange();
    void OnMusicChange();
    void OnVibrateChange();
    void OnNotificationChange();
    void OnShowTableLang();
    // Selects a language row directly, without the list.
    void OnSelectLang(int id);
    // Flag and name of a stored language number; re-localizes the row caption.
    void OnResetBgSelect(int language);
    void OnChangeMoney();
    void OnClose();
    void OnFB();
    // The credits and gift-code buttons have no action.
    void OnCredit() {}
    void OnGiftCode() {}

    void Awake() override;
    void OnDestroy() override;

    static engine::GameObject* Build(engine::Transform* parent);

private:
    void ShowSwitch(engine::Button* button, bool on);
    void RefreshSwitches();
    void StopMoneyRefresh();
    int moneyListener_ = 0;
};

}  // namespace kf
