/*
 * Plays the tournament bracket held by DataManager through wins, losses, saving and loading. The
 * bracket has rounds of 16, 8, 4 and 2 slots, with the player's team in slot 0 and neighbouring
 * slots paired against each other. Each recorded result moves roundCurrent on, until it holds
 * Completed or Lose instead of a round to play. The storage tests write the bracket as JSON under
 * one preference key and expect text that does not fit to be set aside and replaced by a fresh
 * draw.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "foundation/stored_text.hpp"
#include "foundation_fixture.hpp"

namespace kf {
namespace {

using engine::Prefs;

// DataManager is a single shared object, so a test that loops over cases must reset the bracket
// itself; calling Store again returns the same object.
class TournamentBracketTest : public test::FoundationTest {
protected:
    // text with the number after the first `at` replaced by `with`'s digits.
    static std::string Replaced(std::string text, const std::string& at, const std::string& with) {
        // The label must occur in text, since the position found is used as it is.
        const size_t from = text.find(at);
        size_t end = from + at.size();
        while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '-')) ++end;
        // The label is replaced together with its number, so `with` has to repeat it: label
        // "CharId": and value "CharId":700 turn "CharId":23 into "CharId":700.
        return text.replace(from, end - from, with);
    }
    DataManager& Store() {
        // A fixed seed makes the draw and the other teams' results the same on each run.
        engine::Random::SeedAll(7);
        auto& d = DataManager::I();
        d.Init(nullptr);
        return d;
    }
    // A CharId of -1 marks an empty slot; each filled slot adds one.
    static int Filled(const TournamentRoundData& r) {
        int n = 0;
        for (const auto& s : r.nodes) n += s.CharId != -1;
        return n;
    }
};

TEST_F(TournamentBracketTest, AFreshBracketDrawsSixteenTeamsIntoTheFirstRound) {
    const auto& t = Store().tournamentData;
    // There are 14 possible teams for 16 slots, so repeats cannot be avoided and the test does not
    // ask for distinct ones.
    const std::set<int> bases = {23, 26, 31, 34, 38, 42, 45, 48, 52, 55, 58, 61, 64, 67};
    ASSERT_TRUE(t.HasStandardShape());
    EXPECT_EQ(t.roundCurrent, 0);
    for (const auto& s : t.rounds[0].nodes) {
        EXPECT_TRUE(bases.count(s.CharId)) << s.CharId;
        // A team is three consecutive ids named by its first: base 23 stands for 23, 24 and 25.
        EXPECT_EQ(s.CharId2, s.CharId + 1);
        EXPECT_EQ(s.CharId3, s.CharId + 2);
        EXPECT_FALSE(s.isWin);
    }
    for (size_t r = 0; r < 4; ++r) {
        EXPECT_EQ(t.rounds[r].unlock, r == 0);
        // Slot 0 is marked as the player's in each round from the start, even while later rounds
        // are locked and empty.
        EXPECT_TRUE(t.rounds[r].nodes[0].isUser);
        if (r > 0) {
            EXPECT_EQ(Filled(t.rounds[r]), 0);
        }
    }
}

TEST_F(TournamentBracketTest, WinsCarryThePlayerThroughEveryRoundToTheEnd) {
    auto& d = Store();
    auto& t = d.tournamentData;
    // A copy, to be compared with slot 0 of later rounds after the bracket has changed.
    const auto player = t.rounds[0].nodes[0];
    const int sizes[] = {16, 8, 4, 2};
    for (int round = 0; round < 4; ++round) {
        ASSERT_EQ(t.roundCurrent, round);
        d.OnWinTournament();
        const auto& played = t.rounds[static_cast<size_t>(round)];
        EXPECT_TRUE(played.nodes[0].isWin);
        EXPECT_FALSE(played.nodes[1].isWin);
        // Exactly one of each pair may win; two winners or none would break the halving to the
        // next round.
        for (int i = 0; i < sizes[round]; i += 2) EXPECT_NE(played.nodes[i].isWin, played.nodes[i + 1].isWin);
        // The final has no round after it to fill.
        if (round < 3) {
            const auto& next = t.rounds[static_cast<size_t>(round + 1)];
            EXPECT_TRUE(next.unlock);
            EXPECT_EQ(Filled(next), sizes[round + 1]);
            EXPECT_EQ(next.nodes[0].CharId, player.CharId);
            // The winners in slot order.
            size_t k = 0;
            // Each pair sends one team on, so pair 0 fills slot 0, pair 1 fills slot 1 and so on.
            // The order matters because it decides who meets whom next.
            for (const auto& s : played.nodes)
                if (s.isWin) {
                    EXPECT_EQ(next.nodes[k++].CharId, s.CharId);
                }
        }
    }
    EXPECT_EQ(t.ERoundCurrent(), ETounamentRound::Completed);

    // A win past the final changes nothing (and reads no round that is not there).
    struct Case {
        ETounamentRound at;
    };
    for (const Case c : {Case{ETounamentRound::Completed}, Case{ETounamentRound::Lose}}) {
        // The end state is set by hand, so both can be tried without playing a bracket for each.
        t.roundCurrent = static_cast<int>(c.at);
        const std::string before = t.ToJson();
        engine::log::Capture cap;
        d.OnWinTournament();
        // Comparing the whole JSON text catches a change in any stored field.
        EXPECT_EQ(t.ToJson(), before);
        EXPECT_TRUE(cap.Contains("[DataManager]"));
    }
}

TEST_F(TournamentBracketTest, ALossPlaysOutTheRestOfTheBracketAtOnce) {
    struct Case {
        int lostIn;
    };
    // A loss in the first round, in a middle one and in the final, where no later round is left to
    // play out.
    for (const Case c : {Case{0}, Case{1}, Case{3}}) {
        auto& d = Store();
        // Clears what the previous case left in the shared bracket.
        d.ResetTournamentData();
        auto& t = d.tournamentData;
        for (int i = 0; i < c.lostIn; ++i) d.OnWinTournament();
        d.OnLoseTournament();
        EXPECT_EQ(t.ERoundCurrent(), ETounamentRound::Lose);
        const auto& lost = t.rounds[static_cast<size_t>(c.lostIn)];
        EXPECT_FALSE(lost.nodes[0].isWin);
        EXPECT_TRUE(lost.nodes[0].isUser);
        EXPECT_TRUE(lost.nodes[1].isWin);
        // For a loss in round 0 this checks rounds 1 to 3; for a loss in the final it does not
        // run. Slot 0 there belongs to another team, so its player mark must be gone.
        for (int r = c.lostIn + 1; r < 4; ++r) {
            EXPECT_TRUE(t.rounds[static_cast<size_t>(r)].unlock) << c.lostIn << " " << r;
            EXPECT_FALSE(t.rounds[static_cast<size_t>(r)].nodes[0].isUser) << c.lostIn << " " << r;
            EXPECT_EQ(Filled(t.rounds[static_cast<size_t>(r)]),
                      static_cast<int>(t.rounds[static_cast<size_t>(r)].nodes.size()));
        }
        // Losing again only keeps the state.
        d.OnLoseTournament();
        EXPECT_EQ(t.ERoundCurrent(), ETounamentRound::Lose);
    }
}

TEST_F(TournamentBracketTest, TheStoredBracketRoundTripsAndADamagedOneGivesAFreshBracket) {
    auto& d = Store();
    // One win makes the record differ from a fresh bracket, so a load that quietly drew a new one
    // would be noticed.
    d.OnWinTournament();
    d.SaveTournamentData();
    const std::string stored = Prefs::GetString("tournament.data");
    // Searching backwards from position 0 matches only at the start, so this is a prefix test. It
    // pins the field names and their order in the stored text.
    EXPECT_EQ(
        stored.rfind("{\"playerWin\":false,\"roundCurrent\":1,\"rounds\":[{\"unlock\":true,\"nodes\":[{\"CharId\":", 0),
        0u);
    auto back = TournamentData::FromJson(stored);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToJson(), stored);
    // The bracket in memory is blanked first, so the equal text below must come from storage.
    d.tournamentData = TournamentData::Shape();
    d.LoadTournamentData();
    EXPECT_EQ(d.tournamentData.ToJson(), stored);

    std::string fewerSlots = stored;
    fewerSlots.replace(fewerSlots.find("{\"CharId\""), 0, "{\"CharId\":1},");  // 17 slots in round 0
    // The cases run from text that is no JSON, through wrong or missing parts and a round number
    // out of range, to well-formed records with a wrong slot count or unknown fighters.
    const std::string cases[] = {
        "nonsense",
        "[]",
        "{}",
        "{\"rounds\":[]}",
        "{\"roundCurrent\":9,\"rounds\":[]}",
        fewerSlots,
        "{\"roundCurrent\":1,\"rounds\":[{\"unlock\":true,\"nodes\":[{}]}]}",
        Replaced(stored, "\"CharId\":", "\"CharId\":700"),   // a fighter the roster has not
        Replaced(stored, "\"CharId3\":", "\"CharId3\":-7"),  // nor this
    };
    for (const auto& text : cases) {
        Prefs::SetString("tournament.data", text);
        engine::log::Capture cap;
        d.LoadTournamentData();
        const auto& t = d.tournamentData;
        EXPECT_TRUE(t.HasStandardShape()) << text;
        EXPECT_EQ(t.roundCurrent, 0) << text;
        EXPECT_EQ(Filled(t.rounds[0]), 16) << text;
        // Asserted, because front() below needs at least one entry.
        ASSERT_FALSE(StoredText::KeptAside("tournament.data").empty()) << text;
        // Earlier cases were set aside under the same key, so the newest text has to come first.
        EXPECT_EQ(StoredText::KeptAside("tournament.data").front(), text);
        EXPECT_TRUE(cap.Contains("[DataManager]")) << text;
    }
}

TEST_F(TournamentBracketTest, ThePrizeMarkIsStoredWithTheResultAndANewTournamentClearsIt) {
    auto& d = Store();
    // A record stored before the mark existed reads as a prize not yet taken.
    d.SaveTournamentData();
    std::string old = Prefs::GetString("tournament.data");
    // Cuts from the mark to the end of the text, closing brace included, which is why a brace is
    // added back.
    old.erase(old.find(",\"prizeTaken\""));
    old += "}";
    Prefs::SetString("tournament.data", old);
    d.LoadTournamentData();
    EXPECT_FALSE(d.tournamentData.prizeTaken);
    // The older record is accepted as it is and not treated as damaged.
    EXPECT_TRUE(StoredText::KeptAside("tournament.data").empty());
    // Each result is stored as it is recorded, so a kill right after it keeps it.
    for (int i = 0; i < 4; ++i) d.RecordTournamentResult(true);
    auto stored = TournamentData::FromJson(Prefs::GetString("tournament.data"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->ERoundCurrent(), ETounamentRound::Completed);
    d.tournamentData.prizeTaken = true;
    d.SaveTournamentData();
    // Blanked so that the mark can only come back from storage.
    d.tournamentData = TournamentData::Shape();
    d.LoadTournamentData();
    EXPECT_TRUE(d.tournamentData.prizeTaken);
    d.OnClearTour();
    // Loading right after the clear shows that the cleared state was stored too, not just set in
    // memory.
    d.LoadTournamentData();
    EXPECT_FALSE(d.tournamentData.prizeTaken);
    EXPECT_EQ(d.tournamentData.roundCurrent, 0);
    d.RecordTournamentResult(false);
    EXPECT_EQ(TournamentData::FromJson(Prefs::GetString("tournament.data"))->ERoundCurrent(), ETounamentRound::Lose);
}

}  // namespace
}  // namespace kf
