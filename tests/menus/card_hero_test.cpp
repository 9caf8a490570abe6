// The conversion dialog's hero card: fragments against the five one conversion takes.
#include "menus/card_hero.hpp"

#include <gtest/gtest.h>

#include "art/sprites.hpp"
#include "engine/ui/widgets.hpp"
#include "hero_widgets_scene.hpp"

namespace kf {
namespace {

// Past five fragments the text keeps the true count while the bar stops at full: 7 reads "7/5"
// with a fill of 1.
TEST(CardHero, FragmentsAreMeasuredAgainstFiveWithTheFullLookFromFiveOn) {
    test::FreshHeroWorld();
    const struct {
        int fragments;
        float fill;
        const char* text;
        bool full;
    } cases[] = {{0, 0.0f, "0/5", false}, {3, 0.6f, "3/5", false}, {5, 1.0f, "5/5", true}, {7, 1.0f, "7/5", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fragments);
        // AddFragment takes a difference and the count carries over between rows, so the current
        // count is subtracted: going from 5 to 7 adds 2.
        DataManager::I().AddFragment(4, c.fragments - DataManager::I().GetFragment(4), "cheat");
        auto* go = engine::GameObject::CreateUI("Card");
        // Hidden first, so that the activeSelf check below shows that OnShow itself turned the
        // card on.
        go->SetActive(false);
        auto* card = go->AddComponent<CardHero>();
        auto* bar = engine::GameObject::CreateUI("Bar", go->transform())->AddComponent<engine::Image>();
        bar->type = engine::ImageType::Filled;
        card->img_progressFragment = bar;
        card->txt_progress = engine::GameObject::CreateUI("Progress", go->transform())->AddComponent<engine::Text>();
        card->txtName = engine::GameObject::CreateUI("Name", go->transform())->AddComponent<engine::Text>();
        card->OnShow(4);
        EXPECT_TRUE(go->activeSelf());
        EXPECT_EQ(card->index_fighter, 4);
        EXPECT_FLOAT_EQ(bar->fillAmount(), c.fill);
        EXPECT_EQ(card->txt_progress->text, c.text);
        EXPECT_EQ(card->txtName->text, "Elowen Sarr");
        // Entry 0 of sprite_progress is the full look and entry 1 the partial one, so 3 fragments
        // expect entry 1 and 5 expect entry 0.
        const auto want = art::Sprites::Get(card->sprite_progress[c.full ? 0 : 1]);
        EXPECT_EQ(bar->sprite().texture, want.texture);
    }
    engine::Engine::I().Reset();
}

}  // namespace
}  // namespace kf
