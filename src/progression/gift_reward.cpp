/*
 * Turns a gift's currency kind into a reward, credits that reward, and builds what the
 * single-reward dialog needs to display it. The factory functions fill in a GiftReward. Credit
 * then grants it through GrantReward and remembers the outcome, and Show passes that outcome to
 * the dialog, so Credit has to run before Show. Separately, gift_video::Ask sends a request for a
 * rewarded video either to the installed replacement or to the ads service.
 */
#include "progression/gift_reward.hpp"

#include <memory>

#include "engine/base/log.hpp"
#include "foundation/dialog_manager.hpp"
#include "progression/reward_grant.hpp"
#include "services/ads_manager.hpp"

namespace kf {

using Popup::ShowReward::CardData;
using Popup::ShowReward::ItemType;

// Maps the kind to fixed text, which also goes into the error log of GiftReward::Of.
std::string CurrencyName(CurrencyType kind) {
    switch (kind) {
        case CurrencyType::GOLD:
            return "GOLD";
        case CurrencyType::FRAGMENT:
            return "FRAGMENT";
        case CurrencyType::GEM:
            return "GEM";
        case CurrencyType::KEY_EPIC:
            return "KEY_EPIC";
        case CurrencyType::KEY_COMMON:
            return "KEY_COMMON";
        case CurrencyType::STONE:
            return "STONE";
        case CurrencyType::TICKET_SPIN:
            return "TICKET_SPIN";
        case CurrencyType::ADS:
            return "ADS";
    }
    // A value without a case above comes out as its number, so the result is never empty.
    return std::to_string(static_cast<int>(kind));
}

// The amount, location and x2 flag are stored for any kind; the switch only decides the reward
// type. `stoneId` is used for STONE alone, and the other kinds keep id 0.
GiftReward GiftReward::Of(CurrencyType kind, int value, const std::string& location, bool isX2, int stoneId) {
    GiftReward r;
    r.value = value;
    r.location = location;
    r.isX2 = isX2;
    switch (kind) {
        case CurrencyType::GOLD:
            r.type = ItemType::COIN;
            break;
        case CurrencyType::GEM:
            r.type = ItemType::GEM;
            break;
        case CurrencyType::KEY_EPIC:
            r.type = ItemType::EPIC_KEY;
            break;
        case CurrencyType::KEY_COMMON:
            r.type = ItemType::COMMON_KEY;
            break;
        case CurrencyType::STONE:
            r.type = ItemType::STONE;
            r.id = stoneId;
            break;
        // FRAGMENT, TICKET_SPIN and ADS end up here as well. The amount is not converted: a call
        // with TICKET_SPIN and 3 pays 3 coins.
        default:
            engine::log::Errorf("[GiftReward] {} is no gift kind; paying coins", CurrencyName(kind));
            r.type = ItemType::COIN;
            break;
    }
    return r;
}

// Hero fragments travel as ItemType::HERO with the hero in `id`. They need this factory because Of
// has no way to name a hero.
GiftReward GiftReward::Fragments(int hero, int value, const std::string& location, bool isX2) {
    GiftReward r;
    r.type = ItemType::HERO;
    r.id = hero;
    r.value = value;
    r.location = location;
    r.isX2 = isX2;
    return r;
}

GiftReward GiftReward::Stones(int stone, int value, const std::string& location, bool isX2) {
    GiftReward r;
    r.type = ItemType::STONE;
    r.id = stone;
    r.value = value;
    r.location = location;
    r.isX2 = isX2;
    return r;
}

// A second call returns at once after a successful grant, so the amount is not paid twice.
void GiftReward::Credit() {
    if (credited) return;
    CardData card = CardData::Of(type, id, value);
    // The flag takes GrantReward's result: if that is false, the reward stays open and a later
    // call tries again.
    credited = GrantReward(card, location);
}

// Picks the parameter class by reward type and returns it as the base pointer.
std::shared_ptr<DialogParams> SingleRewardDialogParams(ItemType type, int id, int value, bool isX2,
                                                       const std::string& location, bool isCredited) {
    // Every kind's parameters carry the same four fields; stones and fragments name their kind too.
    auto fill = [&](auto p) {
        // The lambda is generic so that it returns the concrete pointer type, which lets each case
        // go on to set fields of its own class.
        p->isX2 = isX2;
        p->location = location;
        p->isCredited = isCredited;
        return p;
    };
    switch (type) {
        case ItemType::COIN: {
            auto p = fill(std::make_shared<BuyGoldDialogParams>());
            // The coin class calls its amount `gold`; the other classes call it `value`.
            p->gold = value;
            return p;
        }
        case ItemType::GEM: {
            auto p = fill(std::make_shared<GemDialogParams>());
            p->value = value;
            return p;
        }
        case ItemType::EPIC_KEY: {
            auto p = fill(std::make_shared<EpicKeyDialogParams>());
            p->value = value;
            return p;
        }
        case ItemType::COMMON_KEY: {
            auto p = fill(std::make_shared<CommonKeyDialogParams>());
            p->value = value;
            return p;
        }
        case ItemType::STONE: {
            auto p = fill(std::make_shared<StoneDialogParams>());
            p->value = value;
            p->id = id;
            return p;
        }
        case ItemType::HERO: {
            auto p = fill(std::make_shared<HeroFragmentDialogParams>());
            p->value = value;
            p->id = id;
            return p;
        }
        case ItemType::TICKET_SPIN: {
            auto p = fill(std::make_shared<TicketSpinDialogParams>());
            p->value = value;
            return p;
        }
    }
    // A type without a case above yields a null pointer.
    return nullptr;
}

// One dialog index serves all reward types; the class of the parameters tells them apart.
// `credited` goes along as it stands at this moment.
void GiftReward::Show() const {
    DialogManager::Show(DialogIndex::BuyGoldDialog,
                        SingleRewardDialogParams(type, id, value, isX2, location, credited));
}

namespace gift_video {
void Ask(const std::string& placement, std::function<void(bool)> done) {
    // An installed replacement takes the request entirely, and the ads service is then not called.
    // `done` is moved into whichever branch runs.
    if (replacement)
        replacement(placement, std::move(done));
    else
        AdsManager::I().ShowRewardBasedVideo(placement, std::move(done));
}
}  // namespace gift_video

}  // namespace kf
