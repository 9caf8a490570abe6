#pragma once
// The credits: the game's title, then the libraries and fonts the game is built with and their
// licences, page by page. No button leads here; closing fades the loading curtain in and returns
// to the view it came from.
#include <memory>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/text.hpp"
#include "foundation/view.hpp"

namespace kf {

class CreditView : public View {
public:
    // One line of the credits: a name, what it does for the game (a text key) and its licence.
    struct Credit {
        const char* name;
        const char* roleKey;
        const char* licence;
    };
    static const std::vector<Credit>& Libraries();
    static const std::vector<Credit>& Fonts();

    // Fills the labels in the language of the moment; they are not refilled while shown.
    void Setup(std::shared_ptr<ViewParams> viewParams) override;
    // Fades the loading curtain out.
    void WalkedIn() override;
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

private:
    int page_ = 0;
};

}  // namespace kf
