#pragma once
// One hero of the pick lists of the story-mode, arcade and versus screens: the hero's portrait on a
// rank-coloured tile, the rank badge, a lock mark while the hero is locked and a pick mark. The
// owning screen sets what a press does.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"

namespace kf {

class CharacterItem : public engine::Component {
public:
    // The item's template, one copy per hero of the table.
    static constexpr const char* kTemplate = "ui/Item/CharacterItem";

    engine::Ref<engine::Image> img_fighter;
    int fighterIndex = 0;
    engine::Ref<engine::GameObject> objLock;  // may be absent
    engine::Ref<engine::GameObject> objActive;
    engine::Ref<engine::Button> btnSelect;
    engine::Ref<engine::Image> imgBackground;
    engine::Ref<engine::Image> imgRank;
    std::string _name;

    // Shows hero idHero: tile of its rank (locked tile while locked), badge, portrait, name, lock.
    void ShowData(int idHero);
    void SetChoosed(bool isChoosed);
    // Whether the lock mark is up (the owning screens sort by it).
    bool lockShown() const;

    static void RegisterTemplate();
    static engine::GameObject* Build(engine::Transform* parent);
};

}  // namespace kf
