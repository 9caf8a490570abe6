#pragma once
// Shows dialogs over the current view and stacks them: the newest is on top and is the current
// dialog, and hiding it makes the one below current again. Also owns the panels that live outside
// the stack (language chooser, tool tip, tournament win popup) and flies granted rewards to their
// counters in pieces.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/core/object.hpp"
#include "foundation/base_dialog.hpp"
#include "foundation/dialog_params.hpp"
#include "foundation/singleton_mono.hpp"
#include "foundation/ui_pooling.hpp"

namespace kf {

// What the dialog manager asks of the language chooser.
class ILanguagePopup {
public:
    virtual ~ILanguagePopup() = default;
    bool isShow = false;
    virtual void Show(std::function<void()> callback) = 0;
    virtual void Hide() = 0;
};

// The shared state of one grant's flying pieces: how the amount is split and how much has been
// credited. Whatever has not landed when the pieces are torn down is credited then, once.
class ClaimBatch {
public:
    using Credit = std::function<void(int amount)>;
    ClaimBatch(int value, Credit credit, std::function<void()> oneDone, std::function<void()> allDone);
    ~ClaimBatch();
    ClaimBatch(const ClaimBatch&) = delete;
    ClaimBatch& operator=(const ClaimBatch&) = delete;

    int lenght = 0;
    int unit = 0;
    int endUnit = 0;
    int count = 0;

    // One piece landed: its share, the coin sound, the callbacks.
    void Land();
    // Credits what has not landed yet, without sound or callbacks; later landings credit nothing.
    void Settle();
    int credited() const { return credited_; }
    bool settled() const { return count >= lenght; }

private:
    int value_ = 0;
    int credited_ = 0;
    Credit credit_;
    std::function<void()> oneDone_;
    std::function<void()> allDone_;
};

class DialogManager : public SingletonMono<DialogManager> {
public:
    static constexpr const char* kDialogRoot = "ui/Dialog";
    static constexpr const char* kToolTip = "ui/Popup/ToolTip";
    static constexpr const char* kPopupWinTournament = "ui/Popup/PopupWinTournament";
    static constexpr int kMaxPieces = 10;
    static constexpr float kPieceSeconds = 1.0f;
    static constexpr float kPieceStagger = 0.05f;

    std::map<DialogIndex, std::string> dialogDictionary;
    std::vector<engine::Ref<BaseDialog>> dialogStack;
    engine::Ref<BaseDialog> currentDialog;
    std::string fxClaimCoin = "ui/Fx/FxClaimCoin";
    std::string fxClaimDiamond = "ui/Fx/FxClaimDiamond";
    std::string fxClaimTicketSpin = "ui/Fx/FxClaimTicketSpin";
    std::string fxClaimDogtag = "ui/Fx/FxClaimDogtag";
    engine::Vector3 vtTargetCoin{};
    engine::Vector3 vtTargetDiamond{};
    engine::Vector3 vtTargetTicketSpin{};
    engine::Vector3 vtTargetDogtag{};
    std::string popupLanguage = "ui/Popup/PopupLanguage";
    engine::Ref<UIPooling> dialog_Pool;
    engine::Ref<engine::GameObject> _popupLanguage;
    engine::Ref<engine::GameObject> _toolTip;
    engine::Ref<engine::GameObject> _popupWinTournament;

    // The dialog table: index -> template name in the dialog pool.
    static std::map<DialogIndex, std::string> DialogTable();

    static BaseDialog* CurrentDialog() { return I().currentDialog.Get(); }
    static void Show(DialogIndex dialogID) { I()._Show(dialogID, nullptr); }
    static void Show(DialogIndex dialogID, std::shared_ptr<DialogParams> params) {
        I()._Show(dialogID, std::move(params));
    }
    // The back operation; dialogs' close buttons call it too.
    static void Hide();
    static void HideAndRun(BaseDialog* dialog, std::function<void()> callback);
    static void Hide(BaseDialog* dialog) { HideAndRun(dialog, nullptr); }
    // The device back key as every screen treats it: a shown current dialog is hidden (unless it
    // ignores the key); with none, the screen's own back action runs. `dialogTookIt` is set when
    // a dialog was on screen (hidden or not).
    static void BackKeyRule(const std::function<void()>& screenBack, bool* dialogTookIt = nullptr);

    void _Show(DialogIndex dialogID, std::shared_ptr<DialogParams> params);
    void _Hide(BaseDialog* dialog, std::function<void()> callback);

    void ShowPopupLanguage(std::function<void()> callback);
    bool HasPopupLanguage();
    void HidePopupLanguage();
    void ShowToolTip(engine::Vector3 pos, const std::string& title, const std::string& info, std::function<void()> hide,
                     float hideTime);
    bool IsCloseToolTip();
    void ShowPopupWinTournament();

    void OnClaimCoin(int value, const std::string& location, engine::Vector3 from, engine::Vector3 to,
                     std::function<void()> oneDone, std::function<void()> allDone);
    void OnClaimDiamond(int value, const std::string& location, engine::Vector3 from, engine::Vector3 to,
                        std::function<void()> oneDone, std::function<void()> allDone);
    void OnClaimTicketSpin(int value, const std::string& location, engine::Vector3 from, engine::Vector3 to,
                           std::function<void()> oneDone, std::function<void()> allDone);
    void OnClaimDogtag(int value, engine::Vector3 from, engine::Vector3 to, std::function<void()> oneDone,
                       std::function<void()> allDone);
    // The same flights for an amount the caller has already credited: the pieces only fly, with
    // their sound and callbacks, and credit nothing.
    void OnFlyCoin(int value, engine::Vector3 from, engine::Vector3 to, std::function<void()> oneDone,
                   std::function<void()> allDone);
    void OnFlyDiamond(int value, engine::Vector3 from, engine::Vector3 to, std::function<void()> oneDone,
                      std::function<void()> allDone);
    void OnFlyTicketSpin(int value, engine::Vector3 from, engine::Vector3 to, std::function<void()> oneDone,
                         std::function<void()> allDone);
    void OnFlyDogtag(int value, engine::Vector3 from, engine::Vector3 to, std::function<void()> oneDone,
                     std::function<void()> allDone);

    // Credits every grant whose pieces are still in the air (the layer is going away).
    void SettleClaims();

    void Awake() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

private:
    ILanguagePopup* LanguagePopup() const;
    void FlyPieces(const std::string& pieceTemplate, int value, engine::Vector3 from, engine::Vector3 to,
                   ClaimBatch::Credit credit, std::function<void()> oneDone, std::function<void()> allDone);
    std::vector<std::weak_ptr<ClaimBatch>> claims_;
};

}  // namespace kf
