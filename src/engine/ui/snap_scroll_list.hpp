#pragma once
// A horizontal list that always comes to rest with one item centred in the viewport (the chapter
// pictures of the story map). Its content's children are the items; the list lays them out in a
// row. After a drag it glides to the nearest item (a quick swipe goes at least one item on), and
// tells onSettled once each time it comes to rest.
#include <vector>

#include "engine/ui/scroll_rect.hpp"

namespace kf::engine {

class GameObject;

class SnapScrollList : public ScrollRect {
public:
    SnapScrollList();

    float spacing = 20.0f;   // gap between neighbouring items
    float snapTime = 0.12f;  // seconds the glide to an item takes, roughly
    // A drag counts as a swipe to the next item when it ends at this speed (canvas units per
    // second), or when it is a quick flick: at least swipeDistance units within swipeTime seconds.
    float swipeSpeed = 600.0f;
    float swipeDistance = 40.0f;
    float swipeTime = 0.3f;
    // Index of the item it rests on (or is gliding to).
    UIEvent<int> onSettled;

    int selectedIndex() const { return selected_; }
    GameObject* selectedItem() const;
    int itemCount() const { return static_cast<int>(centers_.size()); }
    GameObject* GetItem(int index) const;
    // Centres item i: at once, or with a glide when animate. Either way onSettled fires once when
    // it rests (a jump rests on the next frame).
    void ScrollToIndex(int index, bool animate = true);
    // Index of the item nearest the centre of the view now.
    int NearestIndex() const;
    bool isSettled() const { return mode_ == Mode::Idle; }

    // Places the items in a row and sizes the content to them (the UI runs it with the layout).
    void LayoutItems();

    void OnBeginDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void LateUpdate() override;

protected:
    Vector2 CalculateOffset(Vector2 delta) const override;

private:
    enum class Mode { Idle, Gliding, JumpPending };
    float TargetX(int index) const;
    std::vector<Transform*> Items() const;
    std::vector<float> centers_;  // item centres from the content's left edge
    int selected_ = 0;
    int dragStartIndex_ = 0;
    float dragStartX_ = 0;
    float dragStartTime_ = 0;
    bool placed_ = false;
    float glideSpeed_ = 0;
    Mode mode_ = Mode::Idle;
};

}  // namespace kf::engine
