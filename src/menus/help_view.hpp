#pragma once
// The how-to-play pages, opened from the pause view: the battle controls and the fight's rules of
// thumb, page by page. Closing returns to the view it came from (the paused fight).
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/text.hpp"
#include "foundation/view.hpp"

namespace kf {

class HelpView : public View {
public:
    void WalkedIn() override { View::WalkedIn(); }
    void WalkedOut() override { View::WalkedOut(); }
    // The device back key closes the pages as the close button does.
    void OnBack() override { OnClose(); }

    void OnClose();
    void OnNextPage();
    void OnPrevPage();
    void ShowPage(int page);
    int page() const { return page_; }

    static engine::GameObject* Build(engine::Transform* parent);

    std::vector<engine::Ref<engine::GameObject>> pages;
    engine::Ref<engine::GameObject> btnPrevPage;
    engine::Ref<engine::GameObject> btnNextPage;
    engine::Ref<engine::Text> txtPage;

private:
    int page_ = 0;
};

}  // namespace kf
