/*
 * Tests the dialog that lays a hero's forms out as a strip of slides. Each test stores a rank-up
 * count where it needs one, opens the dialog through DialogManager and reads the starting slide,
 * the locks and the arrows. The index and arrows change at once on a press, while the strip takes
 * some steps to slide into place, so positions are read after Step.
 */
#include "menus/infor_rank_dialog.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/prefs/prefs.hpp"
#include "foundation/config_data_manager.hpp"
#include "menus_fixture.hpp"

namespace kf::test {
namespace {

class InforRankDialogTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        MakeLayers();
    }
    // Gives null when the current dialog is of another type, so callers assert on the result
    // before using it.
    InforRankDialog* Open(int id) {
        DialogManager::Show(DialogIndex::PopupInforRank, std::make_shared<InforRankParams>(id));
        return dynamic_cast<InforRankDialog*>(DialogManager::CurrentDialog());
    }
    static const HeroDataRecord& Hero(int id) { return *ConfigDataManager::configHeroData->At(id); }
    // A hero of the shipped table that starts locked.
    static int LockedHero() {
        const auto& records = ConfigDataManager::configHeroData->records;
        for (size_t i = 0; i < records.size(); ++i)
            if (!records[i].getUnlocked()) return static_cast<int>(i);
        // Callers must check for -1 before using it as an index into the table.
        return -1;
    }
};

TEST_F(InforRankDialogTest, EveryFormHasASlideUpToTheFivePositions) {
    struct Case {
        int maxRankUpped;
        int slides;
    } cases[] = {{4, 5}, {3, 4}, {0, 1}, {7, 5}, {-1, 1}};
    // The count is the highest rank-up plus one, held between 1 and the number of positions: 3
    // gives 4, 7 gives 5 and -1 gives 1.
    for (const Case& c : cases) EXPECT_EQ(InforRankDialog::SlidesFor(c.maxRankUpped, 5), c.slides) << c.maxRankUpped;

    // The five slides expected below rest on this shipped value, so a changed table fails here
    // first.
    ASSERT_EQ(Hero(0).MaxLevel_UpRank, 40);
    InforRankDialog* d = Open(0);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->totalRank, 5);
    for (const auto& slide : d->heroes) EXPECT_TRUE(slide.objMe->activeSelf());
    EXPECT_EQ(d->txtName->text, "AUREX DAWNFALL");
}

TEST_F(InforRankDialogTest, AHeroWithTwoRankUpsOpensOnItsThirdFormWithTheLaterOnesLocked) {
    ASSERT_TRUE(Hero(0).getUnlocked());
    // Two rank-ups open the strip at index 2, so slides 0 to 2 are free and 3 and 4 carry the
    // lock.
    engine::Prefs::SetInt(Hero(0).RankUpedKey(), 2);
    InforRankDialog* d = Open(0);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->index_start, 2);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(d->heroes[static_cast<size_t>(i)].imgLock->gameObject()->activeSelf(), i > 2) << i;
    EXPECT_TRUE(d->btnPrev->gameObject()->activeSelf());
    EXPECT_TRUE(d->btnNext->gameObject()->activeSelf());

    Step(40);
    EXPECT_FLOAT_EQ(d->rectTf->anchoredPosition.x, d->pos[2]);

    // Pressed twice with no step between, so the second press must count from the new index and
    // not from where the strip still stands.
    d->OnPrev();
    d->OnPrev();
    EXPECT_EQ(d->index_start, 0);
    EXPECT_FALSE(d->btnPrev->gameObject()->activeSelf());
    Step(10);  // mid-slide the strip sits on whole units
    const float x = d->rectTf->anchoredPosition.x;
    EXPECT_FLOAT_EQ(x, std::round(x));
    d->OnGoTo(4);
    EXPECT_FALSE(d->btnNext->gameObject()->activeSelf());
    EXPECT_TRUE(d->btnPrev->gameObject()->activeSelf());
    Step(40);
    EXPECT_FLOAT_EQ(d->rectTf->anchoredPosition.x, -1680.0f);
    // The slide in front is enlarged to 1.2 and the others shrink to 0.9.
    EXPECT_FLOAT_EQ(d->heroes[4].objMe->transform()->localScale().x, 1.2f);
    EXPECT_FLOAT_EQ(d->heroes[2].objMe->transform()->localScale().x, 0.9f);
}

TEST_F(InforRankDialogTest, ALockedHeroOpensOnItsFirstFormWhateverWasShownBefore) {
    const int locked = LockedHero();
    ASSERT_GE(locked, 0);
    engine::Prefs::SetInt(Hero(0).RankUpedKey(), 3);
    InforRankDialog* d = Open(0);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->index_start, 3);
    // The first hero's dialog is closed before the next opens, so a start index of 3 left over
    // from it would show up below.
    d->OnBack();
    Step(2);
    EXPECT_FALSE(d->isShow);

    engine::Prefs::SetInt(Hero(locked).RankUpedKey(), 2);  // stored rank-ups of a locked hero count for nothing
    d = Open(locked);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->index_start, 0);
    EXPECT_FALSE(d->btnPrev->gameObject()->activeSelf());
    // Even the first form is locked here, unlike for an unlocked hero, whose forms up to the start
    // index are free.
    for (const auto& slide : d->heroes) EXPECT_TRUE(slide.imgLock->gameObject()->activeSelf());
}

}  // namespace
}  // namespace kf::test
