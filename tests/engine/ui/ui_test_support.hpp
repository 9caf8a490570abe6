#pragma once
// Small scenes for the UI tests: a canvas on a 1280x720 screen (one canvas unit per pixel, canvas y
// up, screen y down), widgets placed by their centre, taps and drags fed as a finger would.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/core.hpp"
#include "engine/ui/widgets.hpp"
#include "support/engine_test.hpp"

namespace kf::test {

using namespace kf::engine;

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Canvas::SetScreenSize({1280, 720});
        EventSystem::Reset();
    }
    void TearDown() override {
        EventSystem::Reset();
        Canvas::SetScreenSize({1280, 720});
    }
};

inline Canvas* MakeCanvas(const std::string& name = "Canvas", int sortOrder = 0) {
    auto* c = GameObject::CreateUI(name)->AddComponent<Canvas>();
    c->sortOrder = sortOrder;
    return c;
}

// An element whose centre sits `offset` from its parent's centre.
inline RectTransform* MakeRect(Transform* parent, const std::string& name, Vector2 offset, Vector2 size) {
    auto* rt = GameObject::CreateUI(name, parent)->rectTransform();
    rt->anchoredPosition = offset;
    rt->sizeDelta = size;
    return rt;
}

inline Image* MakeImage(Transform* parent, const std::string& name, Vector2 offset, Vector2 size) {
    return MakeRect(parent, name, offset, size)->gameObject()->AddComponent<Image>();
}

// A button that counts its clicks into *clicks.
inline Button* MakeButton(Transform* parent, const std::string& name, Vector2 offset, Vector2 size, int* clicks) {
    Image* img = MakeImage(parent, name, offset, size);
    auto* b = img->gameObject()->AddComponent<Button>();
    if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
    return b;
}

// Screen pixel of a canvas point on the 1280x720 test screen.
inline Vector2 Px(float canvasX, float canvasY) { return Canvas::CanvasToScreen({canvasX, canvasY}); }
// Screen pixel of the canvas centre plus an offset (the place MakeRect puts an element).
inline Vector2 PxFromCenter(Vector2 offset) { return Px(640 + offset.x, 360 + offset.y); }

inline void Tap(Vector2 screenPx, int pointer = 0) {
    EventSystem::FeedPointer(pointer, screenPx, PointerAction::Down);
    EventSystem::FeedPointer(pointer, screenPx, PointerAction::Up);
}

// A finger pressed at `from`, moved to `to` in `steps` equal moves with `framesPerStep` frames
// between them, and lifted.
inline void Drag(Vector2 from, Vector2 to, int steps, int framesPerStep = 1, int pointer = 0) {
    EventSystem::FeedPointer(pointer, from, PointerAction::Down);
    for (int i = 1; i <= steps; ++i) {
        Step(framesPerStep);
        EventSystem::FeedPointer(pointer, from + (to - from) * (float(i) / steps), PointerAction::Move);
    }
    EventSystem::FeedPointer(pointer, to, PointerAction::Up);
}

}  // namespace kf::test
