#pragma once
// The menu fixture with the game state, the profile and the art kit's rigs: the main menu and the
// story maps under test stand on the real view and dialog layers.
#include "art/art_library.hpp"
#include "engine/prefs/prefs.hpp"
#include "flow/game_manager.hpp"
#include "foundation/current_user.hpp"
#include "foundation/data_manager.hpp"
#include "menus/select_map_view.hpp"
#include "menus_fixture.hpp"

namespace kf::test {

class StoryTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        art::ArtLibrary::Install();
        auto* keep = engine::GameObject::Create("GameManager");
        keep->AddComponent<DataManager>();
        keep->AddComponent<GameManager>();
        CurrentUser::SetMain(CurrentUser::Create());
        SelectMapView::MapSelected = -1;
        SelectMapView::LevelSelected = -1;
    }
    void TearDown() override {
        SelectMapView::MapSelected = -1;
        SelectMapView::LevelSelected = -1;
        MenusTest::TearDown();
    }
    // Switches to a view and lets it walk in.
    template <class V>
    V* Open(ViewIndex index) {
        ViewManager::SwitchView(index);
        Step(30);
        return dynamic_cast<V*>(ViewManager::I().currentView.Get());
    }
    static BaseDialog* Current() { return DialogManager::CurrentDialog(); }
    // Completes levels 0 … count-1 of a chapter at a difficulty.
    static void Complete(int map, int dif, int count) {
        for (int l = 0; l < count; ++l) DataManager::I().SetCompletedLevel(l, dif, map);
    }
};

}  // namespace kf::test
