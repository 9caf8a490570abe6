/*
 * Follows a granted amount from the claim call to the balance. The amount is split into flying
 * pieces, a ClaimBatch credits a share as each one lands, and whatever is still in the air is
 * credited at once if the pieces or their layer go away. The first tests check the batch
 * arithmetic alone, the others run whole flights on the dialog layer by stepping frames. The rule
 * throughout is that the full amount is credited exactly once, and that the fly-only calls credit
 * nothing.
 */
#include <gtest/gtest.h>

#include "engine/core/templates.hpp"
#include "foundation/current_user.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/fx_clamp_item.hpp"
#include "screen_fixture.hpp"

namespace kf::test {
namespace {

class FlyingPiecesTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        dm = MakeDialogManager();
        Step(1);
        // The wallet is a shared singleton, so the tests compare with the balance found at the
        // start instead of assuming zero.
        gold0 = DataManager::I().gold();
    }
    // Counts direct children of the layer that carry the piece component, so that dialogs or
    // tooltips in the same layer are not mistaken for pieces.
    int Pieces() const {
        int n = 0;
        for (auto* t : dm->transform()->children()) n += t->gameObject()->GetComponent<Fx_ClampItem>() != nullptr;
        return n;
    }
    DialogManager* dm = nullptr;
    int gold0 = 0;
};

TEST(ClaimBatch, SplitsAnAmountIntoAtMostTenPieces) {
    struct Case {
        int value;
        int pieces, unit, last;
    };
    // The number of pieces is the amount, limited to 10, and the unit is the whole-number
    // quotient; the last piece takes the remainder as well. For 25 that is a unit of 2, so nine
    // pieces bring 18 and the last brings 7. For 109 it is 9 * 10 = 90 plus 19.
    const Case cases[] = {
        {25, 10, 2, 7}, {10, 10, 1, 1}, {3, 3, 1, 1}, {11, 10, 1, 2}, {1, 1, 1, 1}, {109, 10, 10, 19},
    };
    for (const auto& c : cases) {
        std::vector<int> credits;
        ClaimBatch batch(
            c.value, [&](int v) { credits.push_back(v); }, nullptr, nullptr);
        EXPECT_EQ(batch.lenght, c.pieces) << c.value;
        EXPECT_EQ(batch.unit, c.unit) << c.value;
        EXPECT_EQ(batch.endUnit, c.last) << c.value;
        for (int i = 0; i < batch.lenght; ++i) batch.Land();
        ASSERT_EQ(static_cast<int>(credits.size()), c.pieces) << c.value;
        EXPECT_EQ(credits.back(), c.last) << c.value;
        int total = 0;
        for (int v : credits) total += v;
        EXPECT_EQ(total, c.value) << c.value;
        batch.Land();  // a stray landing credits nothing more
        EXPECT_EQ(static_cast<int>(credits.size()), c.pieces) << c.value;
    }
}

TEST(ClaimBatch, TearDownCreditsWhatHasNotLandedExactlyOnce) {
    struct Case {
        int value;
        int landed;
        int creditedAtTearDown;
    };
    // After 4 of 10 landings 25 has credited 4 * 2 = 8, so 17 are left; after 9 it has credited
    // 18, leaving 7. With everything landed nothing remains.
    const Case cases[] = {{25, 0, 25}, {25, 4, 17}, {25, 9, 7}, {25, 10, 0}, {3, 2, 1}};
    for (const auto& c : cases) {
        int total = 0, calls = 0;
        ClaimBatch batch(
            c.value,
            [&](int v) {
                total += v;
                ++calls;
            },
            nullptr, nullptr);
        for (int i = 0; i < c.landed; ++i) batch.Land();
        const int before = total;
        batch.Settle();
        // A second settling must be harmless, because more than one path may end the same batch.
        batch.Settle();
        EXPECT_EQ(total - before, c.creditedAtTearDown) << c.value << "/" << c.landed;
        EXPECT_EQ(total, c.value);
        // The remainder arrives as one sum, not piece by piece, and no call with 0 is made when
        // nothing is left.
        EXPECT_EQ(calls, c.landed + (c.creditedAtTearDown > 0 ? 1 : 0));
    }
}

TEST_F(FlyingPiecesTest, CoinsCreditPieceByPieceAsTheyLand) {
    int ones = 0, alls = 0, onesAtAll = -1;
    // The final callback copies the number of landings at its own moment, which proves that it ran
    // after the tenth piece and not just at some time.
    dm->OnClaimCoin(
        25, "test", {640, 360, 0}, dm->vtTargetCoin, [&] { ++ones; },
        [&] {
            ++alls;
            onesAtAll = ones;
        });
    EXPECT_EQ(Pieces(), 10);
    EXPECT_EQ(DataManager::I().gold(), gold0);  // nothing at the call
    // Piece i lands 1 s + 0.05 i s after the call (60 frames + 3 i).
    Step(61);
    EXPECT_EQ(DataManager::I().gold(), gold0 + 2);
    EXPECT_EQ(ones, 1);
    // Brings the total to 91 frames. The last piece, number 9, lands at 60 + 27 = 87, so the whole
    // batch is in by now.
    Step(30);
    EXPECT_EQ(DataManager::I().gold(), gold0 + 25);
    EXPECT_EQ(ones, 10);
    EXPECT_EQ(alls, 1);
    EXPECT_EQ(onesAtAll, 10);
    Step(2);
    EXPECT_EQ(Pieces(), 0);  // gone once landed
}

TEST_F(FlyingPiecesTest, GrowingPiecesLandASecondLater) {
    engine::Templates::Register("test/BigCoin", [](engine::Transform* parent) {
        auto* go = engine::GameObject::CreateUI("BigCoin", parent);
        auto* icon = engine::GameObject::CreateUI("Icon", go->transform())->AddComponent<engine::Image>();
        auto* fx = go->AddComponent<Fx_ClampItem>();
        fx->icon = icon;
        // Adds a growing phase ahead of the flight. Without it the three pieces would land at
        // frames 60, 63 and 66; here none has landed after 100, and all have after 130.
        fx->useScaleIcon = true;
        return go;
    });
    // Replaces the template that the manager uses for coin pieces, so it has to be set before the
    // claim.
    dm->fxClaimCoin = "test/BigCoin";
    dm->OnClaimCoin(3, "test", {0, 0, 0}, {0, 0, 0}, nullptr, nullptr);
    Step(100);
    EXPECT_EQ(DataManager::I().gold(), gold0);
    Step(30);
    EXPECT_EQ(DataManager::I().gold(), gold0 + 3);
}

// Starts the three other claims together, which also shows that batches in flight at the same time
// do not mix. Dog tags have no balance of their own here: they raise the life count.
TEST_F(FlyingPiecesTest, EveryCurrencyReachesItsBalance) {
    auto user = CurrentUser::main();
    const int lives0 = user->lifeSystem->LifeCurrent();
    const int gems0 = DataManager::I().diamond();
    const int tickets0 = DataManager::I().ticket_spin();
    dm->OnClaimDiamond(11, "test", {}, dm->vtTargetDiamond, nullptr, nullptr);
    dm->OnClaimTicketSpin(4, "test", {}, dm->vtTargetTicketSpin, nullptr, nullptr);
    dm->OnClaimDogtag(2, {}, dm->vtTargetDogtag, nullptr, nullptr);
    Step(120);
    EXPECT_EQ(DataManager::I().diamond(), gems0 + 11);
    EXPECT_EQ(DataManager::I().ticket_spin(), tickets0 + 4);
    EXPECT_EQ(user->lifeSystem->LifeCurrent(), lives0 + 2);
}

TEST_F(FlyingPiecesTest, NothingToFlyStillEndsTheGrant) {
    // Zero and negative amounts create no pieces, so no landing could ever end the grant. The
    // final callback therefore runs within the call itself, before a frame has passed, and the
    // balance stays as it was.
    for (int value : {0, -5}) {
        int ones = 0, alls = 0;
        dm->OnClaimCoin(
            value, "test", {}, {}, [&] { ++ones; }, [&] { ++alls; });
        EXPECT_EQ(alls, 1) << value;
        EXPECT_EQ(ones, 0) << value;
        EXPECT_EQ(Pieces(), 0) << value;
        EXPECT_EQ(DataManager::I().gold(), gold0) << value;
    }
}

TEST_F(FlyingPiecesTest, PiecesTornDownInFlightStillCreditTheWholeAmount) {
    struct Case {
        const char* name;
        int framesBeforeTearDown;
    };
    const Case cases[] = {{"before any lands", 10}, {"after some landed", 66}};
    for (const auto& c : cases) {
        // Read again for each case, because the previous one has already added its 25.
        const int start = DataManager::I().gold();
        int alls = 0;
        dm->OnClaimCoin(25, "test", {}, {}, nullptr, [&] { ++alls; });
        Step(c.framesBeforeTearDown);
        const int midway = DataManager::I().gold() - start;
        EXPECT_LT(midway, 25) << c.name;
        // Deactivating the layer credits the rest immediately, with no frame stepped in between.
        // The final callback is not run on this path, neither now nor after the layer returns.
        dm->gameObject()->SetActive(false);  // the dialog layer goes (scene change, quit)
        EXPECT_EQ(DataManager::I().gold(), start + 25) << c.name;
        dm->gameObject()->SetActive(true);
        Step(120);  // pieces that still fly credit nothing more
        EXPECT_EQ(DataManager::I().gold(), start + 25) << c.name;
        EXPECT_EQ(alls, 0) << c.name;
    }
}

TEST_F(FlyingPiecesTest, DestroyedPiecesCreditTheRestWhenTheyGo) {
    dm->OnClaimCoin(30, "test", {}, {}, nullptr, nullptr);
    Step(65);  // two pieces landed
    // An amount of 30 gives units of 3. The pieces due at frames 60 and 63 are down after 65
    // frames, which makes 6; the other 24 must follow when the remaining pieces are destroyed.
    EXPECT_EQ(DataManager::I().gold(), gold0 + 6);
    for (auto* t : dm->transform()->children())
        if (t->gameObject()->GetComponent<Fx_ClampItem>()) engine::Destroy(t->gameObject());
    Step(2);
    EXPECT_EQ(DataManager::I().gold(), gold0 + 30);
}

// The fly calls show the same pieces and run the same callbacks as the claims, but leave the
// wallet alone. They suit an amount that was credited beforehand, where a claim would add it
// twice.
TEST_F(FlyingPiecesTest, PiecesOfAnAmountAlreadyCreditedOnlyFly) {
    const int gems0 = DataManager::I().diamond();
    const int tickets0 = DataManager::I().ticket_spin();
    int ones = 0, alls = 0;
    dm->OnFlyCoin(
        25, {}, dm->vtTargetCoin, [&] { ++ones; }, [&] { ++alls; });
    dm->OnFlyDiamond(11, {}, dm->vtTargetDiamond, nullptr, nullptr);
    dm->OnFlyTicketSpin(4, {}, dm->vtTargetTicketSpin, nullptr, nullptr);
    // 25 and 11 are both limited to 10 pieces, while 4 stays at 4.
    EXPECT_EQ(Pieces(), 10 + 10 + 4);
    Step(120);
    EXPECT_EQ(ones, 10);
    EXPECT_EQ(alls, 1);
    dm->OnFlyCoin(30, {}, dm->vtTargetCoin, nullptr, nullptr);
    Step(10);
    dm->SettleClaims();  // torn down in flight: still nothing to credit
    EXPECT_EQ(DataManager::I().gold(), gold0);
    EXPECT_EQ(DataManager::I().diamond(), gems0);
    EXPECT_EQ(DataManager::I().ticket_spin(), tickets0);
}

}  // namespace
}  // namespace kf::test
