#include "foundation/singleton_mono.hpp"

#include <gtest/gtest.h>

#include "engine/core/core.hpp"
#include "engine/platform/platform.hpp"
#include "foundation/cached_behaviour.hpp"
#include "foundation/manual_singleton_mono.hpp"
#include "foundation/singleton.hpp"
#include "foundation/this_platform.hpp"
#include "support/engine_test.hpp"

namespace kf {
namespace {

using engine::GameObject;

class Radio : public SingletonMono<Radio> {};
class Beacon : public ManualSingletonMono<Beacon> {};
class Ledger : public Singleton<Ledger> {
public:
    int entries = 0;
};
class Panel : public CachedBehaviour {};

int CountNamed(const std::string& name) {
    int n = 0;
    engine::Engine::I().ForEachObject([&](GameObject* g) { n += g->name == name; });
    return n;
}

TEST(SingletonMono, CreatesOneBracketedObjectWhenNoneExists) {
    EXPECT_FALSE(Radio::IsInstanceValid());
    EXPECT_EQ(CountNamed("[@Radio]"), 0);  // the check itself creates nothing
    Radio& a = Radio::I();
    Radio& b = Radio::I();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(CountNamed("[@Radio]"), 1);
    EXPECT_TRUE(Radio::IsInstanceValid());
}

TEST(SingletonMono, ReturnsTheFirstSceneInstanceAndReplacesADestroyedOne) {
    auto* first = GameObject::Create("A")->AddComponent<Radio>();
    auto* second = GameObject::Create("B")->AddComponent<Radio>();
    EXPECT_EQ(&Radio::I(), first);
    EXPECT_EQ(&Radio::I(), first);
    engine::Destroy(first->gameObject());
    test::Step();
    EXPECT_FALSE(Radio::IsInstanceValid());
    EXPECT_EQ(&Radio::I(), second);
    EXPECT_EQ(CountNamed("[@Radio]"), 0);
}

TEST(ManualSingletonMono, FirstRegisteredStaysWhenASecondIsDestroyed) {
    auto* first = GameObject::Create("A")->AddComponent<Beacon>();
    auto* second = GameObject::Create("B")->AddComponent<Beacon>();
    EXPECT_EQ(Beacon::I(), first);
    engine::Destroy(second->gameObject());
    test::Step();
    EXPECT_EQ(Beacon::I(), first);
    engine::Destroy(first->gameObject());
    test::Step();
    EXPECT_EQ(Beacon::I(), nullptr);
}

TEST(Singleton, IsMadeOnceForTheRun) {
    Ledger::I().entries = 3;
    EXPECT_EQ(Ledger::I().entries, 3);
}

TEST(CachedBehaviour, KeepsItsOwnTransform) {
    auto* go = GameObject::Create("Panel");
    auto* p = go->AddComponent<Panel>();
    EXPECT_EQ(p->transform_(), go->transform());
    EXPECT_EQ(p->transform_(), go->transform());
}

TEST(ThisPlatform, ScreenShapes) {
    struct Case {
        int w, h;
        bool iphoneX, tablet;
    } cases[] = {
        {2436, 1125, true, false}, {2160, 1080, false, false}, {1920, 1080, false, false}, {2048, 1536, false, true},
        {1024, 768, false, true},  {2732, 2048, false, true},  {0, 0, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ThisPlatform::IsIphoneX(c.w, c.h), c.iphoneX) << c.w << "x" << c.h;
        EXPECT_EQ(ThisPlatform::IsTablet(c.w, c.h), c.tablet) << c.w << "x" << c.h;
    }
    engine::Platform::SetScreenSize(2436, 1125);
    EXPECT_TRUE(ThisPlatform::IsIphoneX());
}

}  // namespace
}  // namespace kf
