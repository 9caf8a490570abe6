/*
 * Keeps a dialog's labels in the current language while it is shown and runs its close callback
 * when it is disabled. WalkIn subscribes to language changes; WalkOut and OnDestroy drop that
 * subscription.
 */
#include "foundation/base_dialog.hpp"

#include "engine/core/game_object.hpp"
#include "engine/localization/localization.hpp"

namespace kf {

void BaseDialog::AddOnClose(std::function<void()> fn) {
    if (!fn) return;
    if (!onClose) {
        onClose = std::move(fn);
        return;
    }
    // Calls nest, so adding A, B and C gives ((A, B), C) and they run in the order added.
    onClose = [first = std::move(onClose), second = std::move(fn)] {
        first();
        second();
    };
}

void BaseDialog::Awake() {
    anim = GetComponent<engine::Animator>();
    engine::Transform* content = transform()->Find("Content");
    if (!content) content = transform()->FindDeep("Content");
    contentRect = content ? dynamic_cast<engine::RectTransform*>(content) : nullptr;
}

void BaseDialog::Setup(std::shared_ptr<DialogParams>) {
    if (auto* a = anim.Get(); a && a->HasState("Open")) a->Play("Open");
}

void BaseDialog::WalkIn() {
    isShow = true;
    Localize();
    // A second WalkIn without a WalkOut would otherwise overwrite the id, and the earlier listener
    // could no longer be removed.
    Unsubscribe();
    engine::Ref<BaseDialog> self = this;
    languageListener_ = engine::Localization::AddLanguageChangedListener([self] {
        if (auto* d = self.Get()) d->Localize();
    });
}

void BaseDialog::WalkOut() { Unsubscribe(); }

void BaseDialog::Localize() {
    for (const auto& l : localizeMonos) l.OnShow();
}

void BaseDialog::Unsubscribe() {
    // Zero stands for no subscription, so repeated calls do nothing.
    if (languageListener_ == 0) return;
    engine::Localization::RemoveLanguageChangedListener(languageListener_);
    languageListener_ = 0;
}

void BaseDialog::OnDisable() {
    // Taken out before it runs: the callback may show this very dialog again and set a new one.
    auto callback = std::move(onClose);
    onClose = nullptr;
    if (callback) callback();
    isShow = false;
}

void BaseDialog::OnDestroy() { Unsubscribe(); }

}  // namespace kf
