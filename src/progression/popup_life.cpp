/*
 * Refills lives for gems or for a rewarded video and keeps a line with the time to the next life
 * current. Setup wires the buttons, WalkIn writes the video counter, and each refill commits lives
 * and payment together before the animation starts. A video goes from OnFree through the ads
 * answer to OnVideoResult, with showing_ and videoPending_ tying the answer to the showing that
 * asked.
 */
#include "progression/popup_life.hpp"

#include "engine/base/log.hpp"
#include "engine/localization/localization.hpp"
#include "engine/prefs/prefs.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/current_user.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/popup_iap_params.hpp"
#include "services/ads_manager.hpp"

namespace kf {

namespace {
void PlaySound(MenuSoundIndex s) {
    if (AudioManager::IsInstanceValid()) AudioManager::I().PlaySound(s);
}
// Null when there is no current user; each caller checks before using it.
std::shared_ptr<LifeSystemTask> Lives() {
    auto user = CurrentUser::main();
    return user ? user->lifeSystem : nullptr;
}
}  // namespace

int PopupLife::VideosToday() { return engine::Prefs::GetInt(kRemainingKey, 0); }

bool PopupLife::UnlimitedLives() {
    auto lives = Lives();
    return lives && lives->GetUnlimitedHours() > 0;
}

void PopupLife::Setup(std::shared_ptr<DialogParams> dialogParams) {
    BaseDialog::Setup(dialogParams);
    ++showing_;
    videoPending_ = false;
    engine::Ref<PopupLife> self = this;
    // Takes the handler as a member pointer, so one lambda serves all three buttons. Clearing the
    // old listeners keeps a repeated Setup from making one tap spend twice.
    auto bind = [self](const engine::Ref<engine::Button>& button, void (PopupLife::*fn)()) {
        if (auto* b = button.Get()) {
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([self, fn] {
                if (auto* d = self.Get()) (d->*fn)();
            });
        }
    };
    bind(btnGem, &PopupLife::OnGem);
    bind(btnFree, &PopupLife::OnFree);
    bind(btnBack, &PopupLife::OnBack);
}

void PopupLife::WalkIn() {
    BaseDialog::WalkIn();
    if (auto* t = txtRemaining.Get()) t->SetText(std::to_string(VideosToday()) + "/" + std::to_string(kVideosPerDay));
    OnRefresh();
}

void PopupLife::WalkOut() { BaseDialog::WalkOut(); }

void PopupLife::OnDisable() {
    BaseDialog::OnDisable();
    ++showing_;  // a late video answer for a closed dialog pays nothing
    videoPending_ = false;
}

void PopupLife::OnRefresh() {
    auto* t = txtDesc.Get();
    auto lives = Lives();
    // Runs every frame from Update, so a missing text or user simply leaves the line as it was.
    if (!t || !lives) return;
    if (lives->IsFull())
        t->SetText(engine::Localization::Get("Other.DogtagFull"));
    else
        t->SetText(engine::Localization::Get("Other.DogtagDesc", lives->GetTimer()));
}

void PopupLife::FlyLives() {
    // Without a picture to start from, the flight begins at the zero position. No lives are added
    // here.
    engine::Vector3 from{};
    if (auto* tf = tfDogtag.Get()) from = tf->position();
    if (DialogManager::IsInstanceValid())
        DialogManager::I().OnFlyDogtag(kRefill, from, DialogManager::I().vtTargetDogtag, nullptr, nullptr);
}

void PopupLife::OnGem() {
    PlaySound(MenuSoundIndex::CLICK);
    auto lives = Lives();
    if (!lives || UnlimitedLives()) return;  // added lives would be ignored: nothing is spent
    DataManager& data = DataManager::I();
    // At 49 gems the player is offered the gem shop and nothing is spent; exactly 50 is enough.
    if (data.diamond() < kGemPrice) {
        auto p = std::make_shared<MessageWithOptionDialogParams>();
        std::string msg = engine::Localization::Get("Heroes.NotiValue", engine::Localization::Get("Heroes.Gem"));
        // Turns each backslash followed by "n" in the translated text into a real line break. The
        // search goes on from the replaced spot, and as the new character is no backslash the loop
        // moves forward and ends.
        for (size_t at = msg.find("\\n"); at != std::string::npos; at = msg.find("\\n", at)) msg.replace(at, 2, "\n");
        p->msg = msg;
        p->option = engine::Localization::Get("Common.OK");
        p->OnOptionButton = [] {
            DialogManager::Show(DialogIndex::PopupIAP,
                                std::make_shared<PopupIapParams>(PopupIapParams::TypePopup::GEMS));
        };
        DialogManager::Show(DialogIndex::MessageWithOptionDialog, p);
        return;
    }
    {
        engine::Prefs::Transaction tx;
        data.SpendDiamond(kGemPrice, kLocation);
        lives->AddLife(kRefill);
        tx.Commit();
    }
    FlyLives();
}

void PopupLife::OnFree() {
    // With 3 videos used, 3 >= 3 returns before the click sound. The pending flag stops a second
    // tap from requesting another video.
    if (VideosToday() >= kVideosPerDay || videoPending_) return;
    if (UnlimitedLives()) return;  // the day's video would be used for nothing
    PlaySound(MenuSoundIndex::CLICK);
    videoPending_ = true;
    engine::Ref<PopupLife> self = this;
    const unsigned showing = showing_;
    auto done = [self, showing](bool rewarded) {
        auto* d = self.Get();
        if (!d || d->showing_ != showing || !d->videoPending_) return;
        d->OnVideoResult(rewarded);
    };
    if (videoRequest)
        videoRequest(kVideoPlacement, done);
    else
        AdsManager::I().ShowRewardBasedVideo(kVideoPlacement, done);
}

void PopupLife::OnVideoResult(bool rewarded) {
    // Cleared before the checks, so that an unrewarded video does not block the next try.
    videoPending_ = false;
    // Asked again at the result: the day's count may have been used up meanwhile.
    const int r = VideosToday();
    auto lives = Lives();
    if (!rewarded || r >= kVideosPerDay || !lives || UnlimitedLives()) return;
    {
        engine::Prefs::Transaction tx;
        lives->AddLife(kRefill);
        // Counted only here, together with the lives, so a video without a reward costs none of
        // the day's three. With r = 2 this stores 3, the label reads "3/3" and OnFree refuses from
        // then on.
        engine::Prefs::SetInt(kRemainingKey, r + 1);
        tx.Commit();
    }
    if (auto* t = txtRemaining.Get()) t->SetText(std::to_string(r + 1) + "/" + std::to_string(kVideosPerDay));
    FlyLives();
}

void PopupLife::OnBack() {
    PlaySound(MenuSoundIndex::BACK);
    DialogManager::Hide();
}

}  // namespace kf
