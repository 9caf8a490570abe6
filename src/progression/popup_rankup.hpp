#pragma once
// The rank-up dialog: the hero side by side at its rank and at the next one, and the price — soul
// stones of one kind and gems. Raising the rank takes both and records the rank-up in one stored
// commit, then opens the celebration in its rank-up form.
#include <memory>
#include <optional>

#include "combat/character_info.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/base_dialog.hpp"
#include "foundation/dialog_params.hpp"
#include "progression/infor_rankup.hpp"

namespace kf {

class PopupRankupParams : public DialogParams {
public:
    int idHero = 0;
};

class PopupRankup : public BaseDialog {
public:
    using InforRankup = kf::InforRankup;

    InforRankup heroCurrent;
    InforRankup heroNext = [] {
        InforRankup next;
        next.isCurrentRank = false;
        return next;
    }();
    std::optional<CharacterInfo> characterInfo;
    engine::Ref<engine::Image> imgStoneRequire;
    engine::Ref<engine::Text> txtStoneRequire;
    int IDHero = -1;
    engine::Ref<engine::Text> txtGemRequire;
    int baseGems = 200;
    int gemRequire = 100;
    engine::Ref<engine::Button> btnBack;
    engine::Ref<engine::Button> btnRankup;

    void Setup(std::shared_ptr<DialogParams> dialogParams) override;
    void WalkIn() override;
    void WalkOut() override;
    void OnDisable() override;
    void OnShowTextPriceColor();
    void OnBack();
    // True when the rank went up; false when a message was shown or the hero cannot rank up.
    bool OnRankup();
    void OnShowDialog(const std::string& note);

    static engine::GameObject* Build(engine::Transform* parent);

private:
    const HeroDataRecord* Hero() const;
    void Unsubscribe();
    int itemListener_ = 0;
    bool subscribed_ = false;
};

}  // namespace kf
