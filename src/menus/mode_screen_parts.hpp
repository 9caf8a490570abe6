#pragma once
// The pieces the single-fight set-up screens (story mode, arcade, versus, mode selection) share: the
// hero pick list, the difficulty names and panel, the mode's reward text, the fighters' portraits,
// the balances and the buttons, and the messages they show.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/core/object.hpp"
#include "flow/game_manager.hpp"
#include "menus/character_item.hpp"

namespace kf::engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class SkeletonGraphic;
class Text;
class Transform;
}  // namespace kf::engine

namespace kf {
class FxHero;
class LocalizeMono;
class TutorialView1;
class View;
struct ConfigFighterRecord;
}  // namespace kf

namespace kf::modeui {

// One CharacterItem per hero of the hero table under content, at scale 1, index = hero id.
std::vector<engine::Ref<CharacterItem>> InitFighterList(engine::Transform* content);
// Rebuilds every item (no pick mark, its hero's look, a fresh press action: onUnlocked(id) or
// onLocked(id) with the CHOOSE sound), then puts unlocked heroes first, each part in id order, and
// lays the items out on the list's grid.
void CheckUnlockData(const std::vector<engine::Ref<CharacterItem>>& items, const std::function<void(int)>& onUnlocked,
                     const std::function<void(int)>& onLocked);
// The hero ids in the order the list shows them.
std::vector<int> ListOrder(engine::Transform* content);
// Places the children of content on a grid in sibling order.
void ArrangeGrid(engine::Transform* content);

// The difficulty's name as the enumeration spells it ("EASY") and as the player reads it.
const char* DifficultyName(GameDifficult dif);
std::string DifficultyText(GameDifficult dif);
// The mode's coin reward at a difficulty as shown: "x???" in survival, "x {0}" with the row's reward,
// "x 0" when the table has no row of that difficulty (logged).
std::string RewardText(GameMode mode, GameDifficult dif, const char* who);
// The screen title of a mode ("ARCADE MODE").
std::string ModeTitle(GameMode mode);

// A hero (or enemy) as the set-up screens show it large: the skeletal portrait, its rank aura and
// its name.
struct Portrait {
    engine::Ref<engine::SkeletonGraphic> skeleton;
    engine::Ref<FxHero> fx;
    engine::Ref<engine::Image> aura;
    engine::Ref<engine::Text> name;
};
Portrait BuildPortrait(engine::Transform* parent, const std::string& name, engine::Vector2 pos, bool enemy);
// The portrait takes the skin and is set to its pose; returns false when the skeleton cannot be built.
bool ShowPortrait(engine::SkeletonGraphic* skeleton, int id, const std::string& skin, bool enemy);
void ShowAura(engine::Image* aura, FxHero* fx, int rank);

// The difficulty button, its caption and the panel with one entry per difficulty.
struct DifficultyPanel {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> caption;
    engine::Ref<engine::GameObject> panel;
    std::vector<engine::Ref<engine::GameObject>> actives;
    std::vector<engine::Ref<engine::Text>> texts;
    engine::Ref<engine::Transform> arrow;
};
DifficultyPanel BuildDifficultyPanel(View* view, engine::Transform* parent, engine::Vector2 pos,
                                     const std::function<void(int)>& onSelect);

// The coin (and gem) balance in the top right corner; returns its root.
engine::RectTransform* BuildBalance(engine::Transform* parent, engine::Ref<engine::Text>* coin,
                                    engine::Ref<engine::Text>* gem, engine::Ref<engine::Button>* store = nullptr);
// The back button in the top left corner; returns its transform.
engine::RectTransform* BuildBackButton(engine::Transform* parent, std::function<void()> onBack);
// A skinned button with a localized label.
engine::Button* ActionButton(View* view, engine::Transform* parent, const std::string& name, const char* key,
                             engine::Vector2 pos, bool warm, std::function<void()> onClick,
                             engine::Vector2 size = {240, 80}, engine::Text** label = nullptr);
// A localized label of the view.
engine::Text* KeyLabel(View* view, engine::Transform* parent, const std::string& name, const char* key,
                       engine::Vector2 size, engine::Vector2 pos, float fontSize, bool bold);
// The screen's backdrop: a dark gradient.
void Backdrop(engine::GameObject* root, engine::Color top, engine::Color bottom);
// A screen guide over the root whose steps lift the given elements, one message key each.
TutorialView1* BuildGuide(engine::GameObject* root, const char* viewname,
                          const std::vector<std::pair<engine::Transform*, const char*>>& steps);

// The plain message dialog, and the message dialog with an option button.
void ShowMessage(const std::string& msg);
void ShowMessageWithOption(const std::string& msg, const std::string& option, std::function<void()> onOption);
// The message of a locked hero, whose option leads through the curtain to the hero shop.
void ShowLockedHero(const std::string& msg, const char* optionKey);

}  // namespace kf::modeui
