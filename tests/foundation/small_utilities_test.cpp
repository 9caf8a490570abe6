#include <gtest/gtest.h>

#include "engine/core/core.hpp"
#include "foundation/a_extention_method.hpp"
#include "foundation/date_time_helper.hpp"
#include "foundation/global_data.hpp"
#include "foundation/multi_key_dictionary.hpp"
#include "foundation/reward_config.hpp"
#include "foundation/string_extensions.hpp"
#include "support/engine_test.hpp"

namespace kf {
namespace {

using engine::DateTime;
using engine::GameObject;

TEST(StringExtensions, Casing) {
    struct Case {
        const char* in;
        const char* first;
        const char* title;
    } cases[] = {
        {"abc", "Abc", "Abc"}, {"hELLO wORLD", "HELLO wORLD", "Hello World"},
        {"", "", ""},          {"élan vital", "Élan vital", "Élan Vital"},
        {"ươn", "Ươn", "Ươn"}, {"9 lives", "9 lives", "9 Lives"},
    };
    for (auto c : cases) {
        EXPECT_EQ(StringExtensions::FirstCharToUpper(c.in), c.first) << c.in;
        EXPECT_EQ(StringExtensions::ToTitleCase(c.in), c.title) << c.in;
    }
    EXPECT_EQ(StringExtensions::FirstCharToUpper("\xff"
                                                 "abc"),
              "\xff"
              "abc");  // a broken byte stays as it is
}

TEST(AExtentionMethod, DepthFirstSearches) {
    auto* root = GameObject::Create("root");
    auto* first = GameObject::Create("first", root->transform());
    auto* grand = GameObject::Create("hand", first->transform());
    auto* deeper = GameObject::Create("hand_inner", grand->transform());
    auto* second = GameObject::Create("hand", root->transform());
    auto* third = GameObject::Create("hand_L", root->transform());
    auto* t = root->transform();
    EXPECT_EQ(AExtentionMethod::FindDeepChild(t, "hand"), grand->transform());
    EXPECT_EQ(AExtentionMethod::FindDeepChild(t, "none"), nullptr);
    EXPECT_EQ(AExtentionMethod::FindDeepChild(nullptr, "hand"), nullptr);
    EXPECT_EQ(AExtentionMethod::FindDeepChildWithStartName(t, "hand_"), deeper->transform());
    EXPECT_EQ(AExtentionMethod::FindDeepChildsWithStartName(t, "hand"),
              (std::vector<GameObject*>{grand, second, third}));
    EXPECT_EQ(AExtentionMethod::FindChildsSameDeep(t, "hand"), (std::vector<GameObject*>{grand}));
    EXPECT_TRUE(AExtentionMethod::FindChildsSameDeep(t, "zzz").empty());
    EXPECT_EQ(AExtentionMethod::GetComponentsInChildrenFD<engine::Transform>(t).size(), 3u);
}

TEST(GlobalData, LaterObjectReplacesTheOlderExceptTheEventSystem) {
    GlobalData::cache.clear();
    auto* e1 = GameObject::Create("!EventSystem");
    e1->AddComponent<GlobalData>();
    auto* e2 = GameObject::Create("!EventSystem");
    e2->AddComponent<GlobalData>();
    auto* a1 = GameObject::Create("Audio");
    a1->AddComponent<GlobalData>();
    auto* a2 = GameObject::Create("Audio");
    a2->AddComponent<GlobalData>();
    engine::Ref<GameObject> r1 = e1, r2 = e2, r3 = a1, r4 = a2;
    test::Step();
    EXPECT_TRUE(r1);
    EXPECT_FALSE(r2);
    EXPECT_FALSE(r3);
    EXPECT_TRUE(r4);
    EXPECT_EQ(GlobalData::cache["!EventSystem"].Get(), e1);
    EXPECT_EQ(GlobalData::cache["Audio"].Get(), a2);
    GlobalData::cache.clear();
}

TEST(DateTimeHelper, SecondsToEndOfDay) {
    struct Case {
        int h, m, s, ms;
        int expected;
    } cases[] = {{23, 59, 59, 500, 0}, {23, 59, 58, 0, 1}, {0, 0, 0, 0, 86399}, {12, 0, 0, 0, 43199}};
    for (auto c : cases) {
        engine::DeviceClock::SetFake(*DateTime::From(2026, 6, 1, c.h, c.m, c.s, c.ms));
        EXPECT_EQ(DateTimeHelper::TimeEndOfDay(), c.expected);
    }
    EXPECT_EQ(DateTimeHelper::GetTimeNow(123).ticks, 123);
    engine::DeviceClock::ClearFake();
}

TEST(RewardConfig, HeroFragmentsScaleWithTheStoryMap) {
    struct Case {
        int map, lo, hi;
    } cases[] = {{-1, 2, 4}, {0, 2, 4}, {3, 8, 10}};  // no chapter chosen (-1) counts as the first
    for (auto c : cases)
        for (int i = 0; i < 50; ++i) {
            RewardConfig r;
            r.currencyType = CurrencyType::GEM;
            r.OnHero(c.map, 15);
            EXPECT_GE(r.amount, c.lo);
            EXPECT_LE(r.amount, c.hi);
            EXPECT_GE(r.idHero, 0);
            EXPECT_LT(r.idHero, 15);
            EXPECT_EQ(r.currencyType, CurrencyType::FRAGMENT);
            EXPECT_EQ(r.chance, 10);
        }
    RewardConfig none;
    none.OnHero(0, 0);  // an empty hero table never divides by zero
    EXPECT_EQ(none.idHero, 0);
}

TEST(MultiKeyDictionary, InnerMapsAppearOnDemand) {
    MultiKeyDictionary<int, std::string, int> m;
    EXPECT_FALSE(m.ContainsKey(1, "a"));
    m[1]["a"] = 5;
    EXPECT_TRUE(m.ContainsKey(1, "a"));
    EXPECT_FALSE(m.ContainsKey(1, "b"));
    EXPECT_TRUE(m[2].empty());
}

}  // namespace
}  // namespace kf
