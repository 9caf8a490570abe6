/*
 * Checks that toggles in a group stay exclusive and that listeners hear the changes in a fixed
 * order. MakeTabs builds the group and its toggles, one frame lets the group pick its starting
 * toggle, and Listen then records further changes as text. Taps and calls from code go through the
 * same rules. The last test uses a lone toggle and the image that marks it as on.
 */
#include "ui_test_support.hpp"

namespace kf::test {
namespace {

struct Tabs {
    ToggleGroup* group;
    std::vector<Toggle*> toggles;
    std::string log;  // "<index><+|-> " for every change heard
};

Tabs MakeTabs(Transform* parent, int n, bool allowSwitchOff) {
    Tabs t;
    t.group = GameObject::CreateUI("Tabs", parent)->AddComponent<ToggleGroup>();
    t.group->allowSwitchOff = allowSwitchOff;
    for (int i = 0; i < n; ++i) {
        // Tabs are 100 wide and 150 apart, so they sit at x -300, -150 and 0 and a tap at one
        // centre cannot hit another.
        Image* img = MakeImage(t.group->transform(), "Tab" + std::to_string(i), {-300.0f + 150 * i, 0}, {100, 60});
        auto* tg = img->gameObject()->AddComponent<Toggle>();
        tg->SetGroup(t.group);
        t.toggles.push_back(tg);
    }
    return t;
}

// The listeners keep a reference to the caller's struct, so it has to stay in place while its
// toggles can still report. Call this after the first frame, or the group's own starting switch
// would be logged too.
void Listen(Tabs& t) {
    for (size_t i = 0; i < t.toggles.size(); ++i)
        t.toggles[i]->onValueChanged.AddListener([&t, i](bool on) { t.log += std::to_string(i) + (on ? "+ " : "- "); });
}

TEST_F(UiTest, GroupKeepsOneToggleOn) {
    Canvas* canvas = MakeCanvas();
    Tabs t = MakeTabs(canvas->transform(), 3, false);
    Step(1);  // the group's start switches the first one on
    EXPECT_TRUE(t.toggles[0]->isOn());
    Listen(t);
    Tap(PxFromCenter({0, 0}));  // tab 2 sits at the centre
    // The toggle losing its state reports before the one gaining it.
    EXPECT_EQ(t.log, "0- 2+ ");
    EXPECT_EQ(t.group->ActiveToggles(), std::vector<Toggle*>{t.toggles[2]});
    // tapping the one that is on leaves it on
    Tap(PxFromCenter({0, 0}));
    EXPECT_TRUE(t.toggles[2]->isOn());
    EXPECT_EQ(t.log, "0- 2+ ");
    // switching one on from code also switches the others off
    t.toggles[1]->SetIsOn(true);
    EXPECT_EQ(t.log, "0- 2+ 2- 1+ ");
    EXPECT_EQ(t.group->GetFirstActiveToggle(), t.toggles[1]);
}

TEST_F(UiTest, GroupThatAllowsSwitchOffCanHaveNoneOn) {
    Canvas* canvas = MakeCanvas();
    Tabs t = MakeTabs(canvas->transform(), 2, true);
    Step(1);
    EXPECT_FALSE(t.group->AnyTogglesOn()) << "nothing is switched on for it";
    Listen(t);
    Tap(PxFromCenter({-300, 0}));
    // Two taps on the same tab turn it on and off again, which is possible here because the group
    // may be left with none on.
    Tap(PxFromCenter({-300, 0}));
    EXPECT_EQ(t.log, "0+ 0- ");
    EXPECT_FALSE(t.group->AnyTogglesOn());
}

TEST_F(UiTest, ToggleValueChangesWithoutNotifyAreSilent) {
    Canvas* canvas = MakeCanvas();
    Tabs t = MakeTabs(canvas->transform(), 2, false);
    Step(1);
    Listen(t);
    // The silence covers the whole exchange: toggle 0 is switched off by the group and does not
    // report either.
    t.toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(t.log, "");
    EXPECT_FALSE(t.toggles[0]->isOn());
    // Clearing the group from code leaves none on even though allowSwitchOff is false; that
    // setting does not hold back this call.
    t.group->SetAllTogglesOff(false);
    EXPECT_FALSE(t.group->AnyTogglesOn());
}

TEST_F(UiTest, ToggleShowsItsMarkOnlyWhileOn) {
    Canvas* canvas = MakeCanvas();
    Image* box = MakeImage(canvas->transform(), "Box", {0, 0}, {60, 60});
    auto* toggle = box->gameObject()->AddComponent<Toggle>();
    Image* mark = MakeImage(box->transform(), "Mark", {0, 0}, {40, 40});
    toggle->SetGraphic(mark);
    // Assigning the graphic already brings it in line with the toggle's off state, before any tap
    // or frame.
    EXPECT_FALSE(mark->enabled());
    Tap(PxFromCenter({0, 0}));
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(mark->enabled());
    toggle->SetInteractable(false);
    Tap(PxFromCenter({0, 0}));
    EXPECT_TRUE(toggle->isOn()) << "a disabled toggle does not flip";
}

}  // namespace
}  // namespace kf::test
