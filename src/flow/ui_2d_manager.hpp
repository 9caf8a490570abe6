#pragma once
// The 2D background sets behind the menu screens (menu, arcade, versus, shop, mode selection), one
// shown at a time, and the versus intro's "VS" animation.
#include <vector>

#include "engine/core/object.hpp"
#include "foundation/singleton_mono.hpp"

namespace kf {

class UI2DManager : public SingletonMono<UI2DManager> {
public:
    enum class UI2D { MENU = 0, ARCADE = 1, VERSUS = 2, SHOP = 3, SELECTMODE = 4 };

    std::vector<engine::Ref<engine::GameObject>> UIList;  // one background set each
    int idUI = 0;                                         // the set shown

    // Shows set `ui` and hides every other one; a negative value hides them all.
    void ShowUI(int ui);
    void ShowUI(UI2D ui) { ShowUI(static_cast<int>(ui)); }
    // Plays "VS" on the first animator found under the shown set.
    void PlayVS();
};

}  // namespace kf
