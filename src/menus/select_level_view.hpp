#pragma once
// The level map: the chosen chapter drawn with its 15 level nodes. A tap on an unlocked node picks
// the level and its enemy trio and opens the booster dialog. Its trios stay after the screen is
// left, so the booster dialog can prepare the next level from a result popup.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "foundation/view.hpp"

namespace kf::engine {
class Image;
class Text;
}  // namespace kf::engine

namespace kf {

class SelectLevelGroup;
class TutorialView1;

class SelectLevelView : public View {
public:
    struct EIds {
        int id = 0;
        int id2 = 0;
        int id3 = 0;
    };
    // One trio per level node, in node order (entry l belongs to level l).
    inline static std::vector<EIds> ListEnemyId;

    engine::Ref<SelectLevelGroup> currenLevelGroup;
    engine::Ref<engine::Image> imgProgress;
    std::string path;
    engine::Ref<engine::Transform> tfButtonBack;
    engine::Ref<engine::Transform> rectNameView;
    engine::Ref<engine::Transform> tfMessageTutorial;
    engine::Ref<engine::Text> txtNameView;
    engine::Ref<engine::Text> txtStarCollect;
    engine::Ref<engine::GameObject> topui;
    engine::Ref<engine::GameObject> objShop;
    engine::Ref<TutorialView1> tutorialView;
    engine::Ref<engine::Transform> tfMapParent;  // where the chapter's map is built

    // The asset of a chapter: "ui/Map/Map" + (chapter + 1); a chapter outside 0–10 (logged) is 0.
    static std::string MapAssetPath(int mapSelected);

    void Setup(std::shared_ptr<ViewParams> viewParams) override;
    void WalkedIn() override;
    void WalkedOut() override;
    void OnDisable() override;
    void OnShopHero();
    void OnLevelSelected(int Level);
    void OnBack() override;
    void OnSelectBackground(int) {}
    void Update() override;

    static engine::GameObject* Build(engine::Transform* parent);

private:
    void DropMap();
};

}  // namespace kf
