#pragma once
// Base of every widget that draws something in a canvas (images, texts) and can catch pointers.
#include "engine/base/math.hpp"
#include "engine/core/component.hpp"
#include "engine/core/rect_transform.hpp"

namespace kf::engine {

class DrawList;
class Canvas;

class Graphic : public Component {
public:
    Color color = Color::white();
    // Catches pointers (the topmost raycast target under a pointer takes the event).
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // Nearest canvas at or above this widget; null when it is not in a canvas.
    Canvas* canvas() const;

    // Colour multiplied on top of `color` by the button that drives this widget.
    Color stateTint() const { return stateTint_; }
    void SetStateTint(Color c) { stateTint_ = c; }
    // Grey look asked for by a button that is not interactable (added to the widget's own grey).
    bool stateGrey() const { return stateGrey_; }
    void SetStateGrey(bool on) { stateGrey_ = on; }

    // Whether a point in this widget's local space (origin at the pivot) catches the pointer; rect
    // is the widget's rectangle in that space.
    virtual bool HitTest(Vector2 localPoint, const Rect& rect) const { return rect.Contains(localPoint); }
    // Draws into the list, whose current transform maps this widget's local space to the screen.
    // alpha is the canvas groups' combined fade.
    virtual void Draw(DrawList& list, float alpha);
    // Size the widget would like when a layout group controls it (0 for none).
    virtual Vector2 PreferredSize() const { return {0, 0}; }

    // The colour a draw uses: color x state tint x alpha, turned grey when asked.
    Color DrawColor(float alpha, bool grey) const;
    static Color ToGrey(Color c);

private:
    Color stateTint_ = Color::white();
    bool stateGrey_ = false;
};

}  // namespace kf::engine
