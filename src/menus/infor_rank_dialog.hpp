#pragma once
// The rank-forms dialog: a hero's forms one slide at a time, each with its portrait and rank badge,
// the forms the hero has not reached marked locked.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/rect_transform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/base_dialog.hpp"
#include "foundation/dialog_params.hpp"

namespace kf {

class InforRankParams : public DialogParams {
public:
    int ID = 0;
    InforRankParams() = default;
    explicit InforRankParams(int id) : ID(id) {}
};

class InforRankDialog : public BaseDialog {
public:
    static constexpr float kSlideSeconds = 0.5f;

    // One slide: the form's portrait (its card picture), lock mark and rank badge.
    struct HeroData {
        engine::Ref<engine::Image> heroUI;
        engine::Ref<engine::Image> imgLock;
        engine::Ref<engine::Image> imgrank;
        engine::Ref<engine::GameObject> objMe;
        engine::Ref<engine::GameObject> objRank;

        void OnShowHero(int idHero, int rank_anim, int rank_skin, bool isLocked);
        void OnDiableHero();
    };

    std::vector<HeroData> heroes;
    engine::Ref<engine::RectTransform> rectTf;
    engine::Ref<engine::Button> btnNext;
    engine::Ref<engine::Button> btnPrev;
    engine::Ref<engine::Button> btnBack;
    engine::Ref<engine::Text> txtName;
    int idHero = 0;
    int totalRank = 0;
    int index_start = 0;
    std::array<float, 5> pos{0, -420, -840, -1260, -1680};

    void Setup(std::shared_ptr<DialogParams> dialogParams) override;
    void WalkIn() override;
    void WalkOut() override;

    void OnNext();
    void OnPrev();
    void OnBack();
    void OnGoTo(int index);

    // Slides for a hero with that many possible rank-ups: one per form, at most `positions`.
    static int SlidesFor(int maxRankUpped, int positions);

    static engine::GameObject* Build(engine::Transform* parent);
};

}  // namespace kf
