#pragma once
// The chapter map, first screen of the story campaign: one drawn card per chapter in a snapping
// list, the easy and hard buttons and each open chapter's unlocked levels. It also owns the story
// selection every screen and the battle read: the chosen chapter and level (both -1 until a screen
// sets them). The game flow reaches the menus only through this header and the level map's.
#include <memory>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/textures.hpp"
#include "foundation/view.hpp"
#include "menus/select_level_view.hpp"

namespace kf::engine {
class Image;
class SnapScrollList;
class Text;
}  // namespace kf::engine

namespace kf {

class MapScrollItem;
class TutorialView1;

class SelectMapView : public View {
public:
    static constexpr int kChapters = 11;
    inline static int MapSelected = -1;    // chapter index, from 0
    inline static int LevelSelected = -1;  // level index inside the chapter, 0 to 14

    std::vector<engine::Ref<MapScrollItem>> mapScrollItems;  // one per chapter, in chapter order
    engine::Ref<engine::SnapScrollList> magnetic;
    engine::Ref<engine::Image> imgButtonEasy;
    engine::Ref<engine::Image> imgButtonHard;
    engine::Sprite spriteButtonDefault_Easy, spriteButtonSelect_Easy;
    engine::Sprite spriteButtonDefault_Hard, spriteButtonSelect_Hard, spriteButtonLock_Hard;
    engine::Ref<engine::GameObject> objSelectEasy;
    engine::Ref<engine::GameObject> objSelectHard;
    bool isLockedHard = false;
    engine::Ref<engine::Text> txtChapterName;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Transform> tfBack;
    engine::Ref<engine::Transform> tfbuttonMode;
    engine::Ref<TutorialView1> tutorialView;
    engine::Ref<engine::Transform> tfMap1;

    void Setup(std::shared_ptr<ViewParams> viewParams) override;
    void WalkedIn() override;
    void WalkedOut() override;
    void OnSelectDif(int dif);
    void OnGotoMap(int idMap);
    void SelectMap(MapScrollItem* mapScrollItem);
    void OnSelectItem(int index);
    void OnBack() override;
    void SetupUITutorial();
    void unSetupUITutorial();
    void Update() override;

    static engine::GameObject* Build(engine::Transform* parent);

private:
    int settledListener_ = 0;
    int tutorialListener_ = 0;
};

}  // namespace kf
