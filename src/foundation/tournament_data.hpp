#pragma once
// The knock-out tournament bracket: four rounds of 16, 8, 4 and 2 slots, each slot a team of three
// heroes; slot 0 is the player's while the player is still in. Stored as JSON under "tournament.data".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kf {

enum class ETounamentRound { Round_1_16 = 0, Round_1_8 = 1, Round_1_4 = 2, Round_Final = 3, Completed = 4, Lose = 5 };

struct TournamentNodeData {
    int CharId = -1;
    int CharId2 = -1;
    int CharId3 = -1;
    bool isWin = false;
    bool isUser = false;
};

struct TournamentRoundData {
    bool unlock = false;
    std::vector<TournamentNodeData> nodes;
};

struct TournamentData {
    bool playerWin = false;
    int roundCurrent = 0;
    std::vector<TournamentRoundData> rounds;
    bool prizeTaken = false;  // the winner's prize of this tournament has been paid

    ETounamentRound ERoundCurrent() const { return static_cast<ETounamentRound>(roundCurrent); }

    // The empty bracket shape: rounds of 16, 8, 4 and 2 slots, slot 0 of each the player's.
    static TournamentData Shape();
    // Four rounds of 16, 8, 4 and 2 slots and a round number from 0 to 5.
    bool HasStandardShape() const;
    // Every slot's fighters are roster ids (0 to 69) or -1 for none.
    bool HasKnownFighters() const;

    std::string ToJson() const;
    // nullopt when the text is not a JSON object; members of the wrong type take their defaults.
    // faults counts members not in the writer's form (defaulted, or numbers read from text).
    static std::optional<TournamentData> FromJson(std::string_view text, int* faults = nullptr);
};

}  // namespace kf
