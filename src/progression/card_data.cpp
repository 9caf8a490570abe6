/*
 * Builds reward records either by drawing a random hero or from explicit values. The drawing
 * constructors go through DrawHero, which also uses up the stored first-reward flag, while Of and
 * the two-number constructor touch neither.
 */
#include "progression/card_data.hpp"

#include "engine/base/random.hpp"
#include "engine/prefs/prefs.hpp"
#include "flow/game_manager.hpp"

namespace kf::Popup::ShowReward {

std::string_view ToString(ItemType type) {
    switch (type) {
        case ItemType::COIN:
            return "COIN";
        case ItemType::GEM:
            return "GEM";
        case ItemType::HERO:
            return "HERO";
        case ItemType::EPIC_KEY:
            return "EPIC_KEY";
        case ItemType::COMMON_KEY:
            return "COMMON_KEY";
        case ItemType::STONE:
            return "STONE";
        case ItemType::TICKET_SPIN:
            return "TICKET_SPIN";
    }
    // Reached only by a number outside the enumeration, for example one cast from an integer.
    return "UNKNOWN";
}

CardData::CardData() {
    DrawHero();
    // The upper bound is excluded, so the amount is 2 or 3.
    value = engine::Random::Game().Range(2, 4);
}

CardData::CardData(int value_) {
    DrawHero();
    value = value_;
}

CardData::CardData(int ID_, int Value) : ID(ID_), value(Value) {}

CardData CardData::Of(ItemType type, int ID_, int value_) {
    CardData c(ID_, value_);
    c.itemType = type;
    return c;
}

void CardData::DrawHero() {
    itemType = ItemType::HERO;
    ID = GameManager::I().RandomHero();
    // The player's very first reward always brings the first hero of the table.
    if (engine::Prefs::GetInt(kFirstChestKey, 0) == 0) {
        ID = 0;
        engine::Prefs::SetInt(kFirstChestKey, 1);
    }
}

void CardData::OnSetStone(int ID_, int value_) {
    itemType = ItemType::STONE;
    ID = ID_;
    value = value_;
}

// Like the setters below, changes kind and amount but leaves ID and isCredited as they were.
void CardData::OnSetCoinValue(int value_) {
    itemType = ItemType::COIN;
    value = value_;
}

void CardData::OnSetGemValue(int value_) {
    itemType = ItemType::GEM;
    value = value_;
}

void CardData::OnSetCommonKeyValue(int value_) {
    itemType = ItemType::COMMON_KEY;
    value = value_;
}

void CardData::OnSetEpicKeyValue(int value_) {
    itemType = ItemType::EPIC_KEY;
    value = value_;
}

void CardData::OnSetTicketSpinValue(int value_) {
    itemType = ItemType::TICKET_SPIN;
    value = value_;
}

}  // namespace kf::Popup::ShowReward
