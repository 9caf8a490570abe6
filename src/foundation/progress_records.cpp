// JSON forms of the tournament bracket, the talent record and the win cache: one object each,
// members in declaration order, no spaces, enumerations as numbers.
#include "foundation/json_fields.hpp"
#include "foundation/talent_data.hpp"
#include "foundation/tournament_data.hpp"
#include "foundation/win_cache.hpp"

namespace kf {

using detail::JsonFields;
using nlohmann::json;
using nlohmann::ordered_json;

// The names here must match those ToJson writes; a name changed on one side only would no longer
// be found on load.
void ReadRecord(JsonFields& f, const json& j, TournamentNodeData& n) {
    f.Read(j, "CharId", n.CharId);
    f.Read(j, "CharId2", n.CharId2);
    f.Read(j, "CharId3", n.CharId3);
    f.Read(j, "isWin", n.isWin);
    f.Read(j, "isUser", n.isUser);
}

void ReadRecord(JsonFields& f, const json& j, TournamentRoundData& r) {
    f.Read(j, "unlock", r.unlock);
    f.Read(j, "nodes", r.nodes);
}

namespace {
json ParseObject(std::string_view text) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    // That and any non-object, such as an array, become null, which the FromJson functions test
    // for.
    json j = json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) return json();
    return j;
}
}  // namespace

// Builds an empty bracket of four rounds with 16, 8, 4 and 2 nodes, the first node of each round
// being the user's.
TournamentData TournamentData::Shape() {
    TournamentData d;
    for (int slots : {16, 8, 4, 2}) {
        TournamentRoundData r;
        r.nodes.resize(static_cast<size_t>(slots));
        r.nodes[0].isUser = true;
        d.rounds.push_back(std::move(r));
    }
    return d;
}

// Accepts only the round sizes Shape builds and a roundCurrent from 0 to Lose inclusive. FromJson
// does not call this, so a caller that relies on the sizes has to check them after loading.
bool TournamentData::HasStandardShape() const {
    static constexpr size_t kSlots[] = {16, 8, 4, 2};
    if (rounds.size() != 4 || roundCurrent < 0 || roundCurrent > static_cast<int>(ETounamentRound::Lose)) return false;
    for (size_t i = 0; i < 4; ++i)
        if (rounds[i].nodes.size() != kSlots[i]) return false;
    return true;
}

bool TournamentData::HasKnownFighters() const {
    // Both ends are included: -1 and 69 pass, 70 does not. One unknown id in any of a node's three
    // places rejects the whole bracket.
    auto known = [](int id) { return id >= -1 && id <= 69; };
    for (const auto& r : rounds)
        for (const auto& n : r.nodes)
            if (!known(n.CharId) || !known(n.CharId2) || !known(n.CharId3)) return false;
    return true;
}

std::string TournamentData::ToJson() const {
    // ordered_json keeps the order of insertion, where plain json would sort the names, so the
    // order of these statements is the order in the text.
    ordered_json j;
    j["playerWin"] = playerWin;
    j["roundCurrent"] = roundCurrent;
    ordered_json rs = ordered_json::array();
    for (const auto& r : rounds) {
        ordered_json jr;
        jr["unlock"] = r.unlock;
        ordered_json ns = ordered_json::array();
        for (const auto& n : r.nodes) {
            ordered_json jn;
            jn["CharId"] = n.CharId;
            jn["CharId2"] = n.CharId2;
            jn["CharId3"] = n.CharId3;
            jn["isWin"] = n.isWin;
            jn["isUser"] = n.isUser;
            ns.push_back(std::move(jn));
        }
        jr["nodes"] = std::move(ns);
        rs.push_back(std::move(jr));
    }
    j["rounds"] = std::move(rs);
    j["prizeTaken"] = prizeTaken;
    return j.dump();
}

// Gives nullopt only when the text is not a JSON object. Damaged fields still give a record, and
// faults, when not null, tells how many there were.
std::optional<TournamentData> TournamentData::FromJson(std::string_view text, int* faults) {
    json j = ParseObject(text);
    if (j.is_null()) return std::nullopt;
    TournamentData d;
    JsonFields f;
    f.numbersFromText = true;
    f.Read(j, "playerWin", d.playerWin);
    f.Read(j, "roundCurrent", d.roundCurrent);
    f.Read(j, "rounds", d.rounds);
    // Records stored before the prize mark have none: their prize counts as not yet taken.
    if (j.contains("prizeTaken")) f.Read(j, "prizeTaken", d.prizeTaken);
    // Converted values count too, so zero means that neither counter was raised.
    if (faults) *faults = f.faults + f.converted;
    return d;
}

// Puts each kind at the index equal to its number, with level -1. FromJson relies on this when it
// indexes by kind.
TalentData TalentData::Fresh() {
    TalentData d;
    for (int i = 0; i < kTalentKinds; ++i) d.talents.push_back({static_cast<ETalent>(i), -1});
    return d;
}

std::string TalentData::ToJson() const {
    ordered_json j;
    j["upgradeCount"] = upgradeCount;
    j["upgradeSlot"] = upgradeSlot;
    ordered_json ts = ordered_json::array();
    for (const auto& t : talents) {
        ordered_json e;
        e["talent"] = static_cast<int>(t.talent);
        e["level"] = t.level;
        ts.push_back(std::move(e));
    }
    j["talents"] = std::move(ts);
    return j.dump();
}

std::optional<TalentData> TalentData::FromJson(std::string_view text, int* faults) {
    json j = ParseObject(text);
    if (j.is_null()) return std::nullopt;
    // Starting from the full list keeps its length fixed and leaves a talent without an entry at
    // level -1.
    TalentData d = Fresh();
    JsonFields f;
    f.numbersFromText = true;
    f.Read(j, "upgradeCount", d.upgradeCount);
    f.Read(j, "upgradeSlot", d.upgradeSlot);
    // Each level goes to the talent its entry names, so a damaged entry never shifts the others.
    if (auto it = j.find("talents"); it != j.end()) {
        if (!it->is_array()) ++f.faults;
        // A value that is not an array has been counted above and is then walked as an empty one.
        for (const auto& e : it->is_array() ? *it : json::array()) {
            int kind = -1;
            // The range check guards the index below. An entry with talent 2 and level 5 sets
            // talents[2] wherever it stands in the array, and a later entry for the same talent
            // overwrites it.
            if (!f.Read(e, "talent", kind) || kind < 0 || kind >= kTalentKinds) {
                ++f.faults;
                continue;
            }
            f.Read(e, "level", d.talents[static_cast<size_t>(kind)].level);
        }
    }
    if (faults) *faults = f.faults + f.converted;
    return d;
}

std::string WinCache::ToJson() const {
    ordered_json j;
    j["level"] = level;
    j["map"] = map;
    j["dif"] = dif;
    j["isWin"] = isWin;
    j["isStars"] = ordered_json::array({isStars[0], isStars[1], isStars[2]});
    return j.dump();
}

std::optional<WinCache> WinCache::FromJson(std::string_view text, int* faults) {
    json j = ParseObject(text);
    if (j.is_null()) return std::nullopt;
    WinCache w;
    JsonFields f;
    f.numbersFromText = true;
    f.Read(j, "level", w.level);
    f.Read(j, "map", w.map);
    f.Read(j, "dif", w.dif);
    f.Read(j, "isWin", w.isWin);
    // Each star is read in its own place: a damaged one is not earned and never moves another.
    if (auto it = j.find("isStars"); it != j.end()) {
        if (!it->is_array()) ++f.faults;
        // Stops at three or at the end of the array: a one-element array sets star 0 and leaves
        // the other two at their defaults, with no fault counted for the missing ones.
        for (size_t i = 0; it->is_array() && i < 3 && i < it->size(); ++i)
            if (!f.Convert((*it)[i], w.isStars[i])) ++f.faults;
    }
    if (faults) *faults = f.faults + f.converted;
    return w;
}

}  // namespace kf
