// The team's slots: a hero put into a slot leaves the slot it held, which takes the target slot's
// hero, so no hero ever stands twice; an active hero that moves into an empty slot hands the lead
// to the next teammate; locked heroes, unknown slots and a team left without a leader are refused.
#include "progression/team_slots.hpp"

#include <gtest/gtest.h>

#include "shop/hero_shop_fixture.hpp"

namespace kf::test {
namespace {

class TeamSlotsTest : public HeroShopTest {
protected:
    static void SetTeam(int a, int b, int c) {
        GameManager& gm = GameManager::I();
        gm.SetPlayer(a);
        gm.SetPlayer2(b);
        gm.SetPlayer3(c);
    }
    static std::array<int, 3> Team() {
        const GameManager& gm = GameManager::I();
        return {gm.player(), gm.player2(), gm.player3()};
    }
};

TEST_F(TeamSlotsTest, APutSwapsWithTheSlotTheHeroLeaves) {
    // Heroes 0, 10 and 14 are unlocked from the start; 1 is unlocked here.
    Hero(1).setUnlocked();
    struct Case {
        std::array<int, 3> before;
        int slot, hero;
        std::array<int, 3> after;
    } cases[] = {
        {{0, 10, 14}, 0, 14, {14, 10, 0}},                                   // slot 2's hero into slot 0: the two swap
        {{0, 10, 14}, 0, 10, {10, 0, 14}}, {{0, 10, 14}, 1, 1, {0, 1, 14}},  // a hero in no slot replaces slot 1 only
        {{0, 10, 14}, 1, 0, {10, 0, 14}},  {{0, 10, 14}, 2, 10, {0, 14, 10}},
        {{0, 10, 14}, 2, 0, {14, 10, 0}},  {{0, 10, 14}, 0, 0, {0, 10, 14}},  // already there
        {{0, -1, -1}, 1, 10, {0, 10, -1}},                                    // an empty slot filled
        {{0, 10, -1}, 2, 10, {0, -1, 10}},  // an empty slot is what the left slot takes
        {{0, 10, -1}, 2, 0, {10, -1, 0}},   // ... but not the active one: the next teammate leads
        {{0, -1, 14}, 1, 0, {14, 0, -1}},
    };
    for (const Case& c : cases) {
        SetTeam(c.before[0], c.before[1], c.before[2]);
        EXPECT_TRUE(TeamSlots::Put(c.slot, c.hero));
        EXPECT_EQ(Team(), c.after) << "hero " << c.hero << " into slot " << c.slot;
    }
}

TEST_F(TeamSlotsTest, LockedHeroesAndUnknownSlotsAreRefused) {
    SetTeam(0, 10, 14);
    ASSERT_FALSE(Hero(2).getUnlocked());
    EXPECT_FALSE(TeamSlots::Put(1, 2));
    EXPECT_FALSE(TeamSlots::SetActive(2));
    EXPECT_FALSE(TeamSlots::Put(3, 10));
    EXPECT_FALSE(TeamSlots::Put(-1, 10));
    EXPECT_FALSE(TeamSlots::Put(0, 15));
    EXPECT_EQ(Team(), (std::array<int, 3>{0, 10, 14}));
    // The only hero of the team cannot leave the active slot empty: there is no one to lead.
    SetTeam(0, -1, -1);
    EXPECT_FALSE(TeamSlots::Put(2, 0));
    EXPECT_EQ(Team(), (std::array<int, 3>{0, -1, -1}));
}

}  // namespace
}  // namespace kf::test
