/*
 * Checks that a list of pictures always comes to rest with one of them centred and reports that
 * rest once. MakeChapters builds the list, and a test adds its onSettled listener to the returned
 * struct, so the recorded indices live as long as the test. Movement comes from drags or from
 * ScrollToIndex, followed by enough frames for the glide to finish. RestX gives the content
 * position to expect for an index.
 */
#include "ui_test_support.hpp"

namespace kf::test {
namespace {

// A 400x200 list in the middle of the screen holding five 200x150 pictures 20 apart; item i rests
// with the content at x = -(100 + 220 i).
struct Chapters {
    SnapScrollList* list;
    std::vector<int> settled;
};

Chapters MakeChapters(Canvas* canvas) {
    Chapters c;
    Image* view = MakeImage(canvas->transform(), "Magnetic", {0, 0}, {400, 200});
    view->gameObject()->AddComponent<RectMask>();
    c.list = view->gameObject()->AddComponent<SnapScrollList>();
    RectTransform* content = MakeRect(view->transform(), "Content", {0, 0}, {0, 0});
    // The pictures are all created at the same spot, so the expected spacing depends on the list
    // laying them out itself.
    for (int i = 0; i < 5; ++i) MakeImage(content, "Chapter" + std::to_string(i), {0, 0}, {200, 150});
    c.list->SetContent(content);
    return c;
}

// Half an item brings its centre to the view's centre, and each further item adds 200 + 20. The
// rests are -100, -320, -540, -760 and -980, and the halfway mark between neighbours is 110 away
// from either.
float RestX(int i) { return -(100.0f + 220.0f * i); }

TEST_F(UiTest, SnapListSettlesOnceOnTheNearestItemAfterADrag) {
    Canvas* canvas = MakeCanvas();
    Chapters c = MakeChapters(canvas);
    c.list->onSettled.AddListener([&](int i) { c.settled.push_back(i); });
    Step(1);
    EXPECT_EQ(c.list->contentPosition().x, RestX(0)) << "the first item starts in the centre";
    // a slow pull of 250 px to the left: the content stops nearest the second item
    Drag(PxFromCenter({0, 0}), PxFromCenter({-250, 0}), 50, 2);
    Step(90);
    EXPECT_EQ(c.settled, std::vector<int>{1});
    EXPECT_EQ(c.list->selectedIndex(), 1);
    EXPECT_FLOAT_EQ(c.list->contentPosition().x, RestX(1));
    EXPECT_EQ(c.list->selectedItem()->name, "Chapter1");
    Step(60);
    EXPECT_EQ(c.settled.size(), 1u) << "resting does not repeat the event";
}

// Speed matters as well as distance. A 90 px flick moves the content 80 units, short of the 110
// that would make the neighbour nearest, yet it must move on by one item. The slow 60 px pull
// moves 50 and falls back. At either end there is no neighbour, so the list returns to where it
// was.
TEST_F(UiTest, SnapListSwipesToTheNeighbour) {
    struct Case {
        const char* name;
        int start;
        float pull;  // screen pixels, negative to the left
        int frames;  // over which the pull happens
        int expect;
    };
    const Case cases[] = {
        {"quick flick left", 1, -90, 3, 2},
        {"quick flick right", 1, 90, 3, 0},
        {"slow short pull springs back", 1, -60, 40, 1},
        {"flick past the last item", 4, -90, 3, 4},
        {"flick before the first item", 0, 90, 3, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Canvas* canvas = MakeCanvas();
        Chapters c = MakeChapters(canvas);
        c.list->ScrollToIndex(k.start, false);
        Step(2);
        // The listener is added after the starting jump has settled, so the log holds just the
        // rest that follows the drag.
        c.list->onSettled.AddListener([&](int i) { c.settled.push_back(i); });
        Drag(PxFromCenter({0, 0}), PxFromCenter({k.pull, 0}), k.frames, 1);
        Step(90);
        EXPECT_EQ(c.settled, std::vector<int>{k.expect});
        EXPECT_FLOAT_EQ(c.list->contentPosition().x, RestX(k.expect));
        Engine::I().DestroyNow(canvas->gameObject());
    }
}

TEST_F(UiTest, SnapListScrollsToAnIndexFromCode) {
    Canvas* canvas = MakeCanvas();
    Chapters c = MakeChapters(canvas);
    c.list->onSettled.AddListener([&](int i) { c.settled.push_back(i); });
    c.list->ScrollToIndex(3, false);
    // A jump changes the selected index and the position at once; only the event waits for a
    // frame.
    EXPECT_EQ(c.list->selectedIndex(), 3);
    EXPECT_FLOAT_EQ(c.list->contentPosition().x, RestX(3));
    EXPECT_TRUE(c.settled.empty()) << "a jump reports its rest on the next frame";
    Step(1);
    EXPECT_EQ(c.settled, std::vector<int>{3});

    c.list->ScrollToIndex(1, true);
    // Two frames into the glide from -760 to -320 the content must lie strictly between them, with
    // no new event yet.
    Step(2);
    EXPECT_EQ(c.settled.size(), 1u);
    float mid = c.list->contentPosition().x;
    EXPECT_LT(mid, RestX(1));
    EXPECT_GT(mid, RestX(3)) << "on its way";
    Step(90);
    EXPECT_EQ(c.settled, (std::vector<int>{3, 1}));
    EXPECT_FLOAT_EQ(c.list->contentPosition().x, RestX(1));

    c.list->ScrollToIndex(99, false);
    Step(1);
    EXPECT_EQ(c.settled.back(), 4) << "indices past the end stop at the last item";
}

TEST_F(UiTest, SnapListCanBeSwipedFromCodeByPath) {
    Canvas* canvas = MakeCanvas("Canvas");
    Chapters c = MakeChapters(canvas);
    c.list->onSettled.AddListener([&](int i) { c.settled.push_back(i); });
    Step(1);
    // From -100 the content moves 460 - 10 = 450 to -550, which is 10 from item 2's rest at -540.
    // A path that leads to no widget makes the call return false.
    EXPECT_TRUE(UI::Drag("Canvas/Magnetic", {-460, 0}, 40));
    Step(90);
    EXPECT_EQ(c.settled, std::vector<int>{2}) << "460 units, less the first 10 px, is nearest the third item";
    EXPECT_FALSE(UI::Drag("Canvas/Nowhere", {-100, 0}));
}

TEST_F(UiTest, SnapListGlidesWhileTheGameIsPaused) {
    Canvas* canvas = MakeCanvas();
    Chapters c = MakeChapters(canvas);
    c.list->onSettled.AddListener([&](int i) { c.settled.push_back(i); });
    Time::SetTimeScale(0);
    c.list->ScrollToIndex(2, true);
    Step(90);
    // The time scale is global, so it is put back once the glide is over. The glide has to finish
    // at scale 0, which means it cannot depend on scaled game time.
    Time::SetTimeScale(1);
    EXPECT_EQ(c.settled, std::vector<int>{2});
}

}  // namespace
}  // namespace kf::test
