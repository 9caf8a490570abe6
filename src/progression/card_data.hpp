#pragma once
// One reward record of a chest, a ten-spin or a star reward: its kind, the hero or stone it names
// and the amount. `isCredited` says the payer has already put it into the profile, so every dialog
// that shows it afterwards only displays it.
#include <string_view>

namespace kf::Popup::ShowReward {

// What a record pays (its number is stored nowhere but kept stable).
enum class ItemType { COIN = 0, GEM = 1, HERO = 2, EPIC_KEY = 3, COMMON_KEY = 4, STONE = 5, TICKET_SPIN = 6 };

// "COIN", "GEM" … as the enumeration names them.
std::string_view ToString(ItemType type);

class CardData {
public:
    static constexpr const char* kFirstChestKey = "firtchest";

    int ID = 0;
    int value = 0;
    ItemType itemType = ItemType::HERO;
    // Set by the grant (or by a payer that credited the record itself); a marked record is never
    // credited again.
    bool isCredited = false;

    // A random hero with 2 or 3 fragments; the very first record of a profile names hero 0.
    CardData();
    // A random hero with `value` fragments; the very first record of a profile names hero 0.
    explicit CardData(int value);
    // Hero `ID` with `Value` fragments: no draw, and the first-record rule is left alone.
    CardData(int ID, int Value);

    // A record of any kind, built without a draw: `Of(ItemType::COIN, 0, 500)`.
    static CardData Of(ItemType itemType, int ID, int value);

    void OnSetStone(int ID, int value);
    void OnSetCoinValue(int value);
    void OnSetGemValue(int value);
    void OnSetCommonKeyValue(int value);
    void OnSetEpicKeyValue(int value);
    void OnSetTicketSpinValue(int value);

private:
    void DrawHero();
};

}  // namespace kf::Popup::ShowReward
