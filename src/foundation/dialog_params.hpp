#pragma once
// Dialog identifiers and the argument records of the shared dialogs.
#include <functional>
#include <string>

#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"

namespace kf {

enum class DialogIndex {
    None = -1,
    MessageDialog = 2,
    ExitGameDialog = 3,
    BuyGoldDialog = 5,
    MessageWithOptionDialog = 6,
    YesNoDialog = 9,
    BoosterDialog = 10,
    AchievementDialog = 11,
    RatingDialog = 20,
    NoelGiftDialog = 23,
    PopupShowReward = 24,
    PopupIAP = 25,
    PopupConvert = 27,
    PopupUnlock = 32,
    PopupInforRank = 33,
    PopupShowCardHero = 36,
    MessageShopViewDialog = 37,
    BuyBoosterDialog = 38,
    SettingView = 39,
    PopupRankup = 41,
    PopupLife = 42,
    popupTalent = 44,
    OnlineAndFreeDialog = 45,
};

// The value's name ("MessageDialog"); a number that names no dialog reads as its digits.
std::string ToString(DialogIndex index);

class DialogParams {
public:
    virtual ~DialogParams() = default;
};

class MessageDialogParams : public DialogParams {
public:
    std::string msg;
};

class MessageWithOptionDialogParams : public DialogParams {
public:
    std::string msg;
    std::function<void()> OnOptionButton;
    std::function<void()> OnBackButton;
    std::string option;
    std::string defaultOption;
};

class YesNoDialogParams : public DialogParams {
public:
    std::string msg;
    std::function<void()> OnYesOption;
    std::function<void()> OnNoOption;
};

// The seven records of the single-reward dialog. The payer credits the amount itself, with its
// spend, and sets isCredited; the dialog then only shows it (and credits a video's extra). A record
// left unmarked is credited once by the dialog as it opens.
class BuyGoldDialogParams : public DialogParams {
public:
    int gold = 0;
    bool isX2 = true;
    std::string location;
    bool isCredited = false;
};

class GemDialogParams : public DialogParams {
public:
    int value = 0;
    bool isX2 = true;
    std::string location;
    engine::Ref<engine::Transform> tfGem;
    bool isCredited = false;
};

class CommonKeyDialogParams : public DialogParams {
public:
    int value = 0;
    bool isX2 = true;
    std::string location;
    bool isCredited = false;
};

class EpicKeyDialogParams : public DialogParams {
public:
    int value = 0;
    bool isX2 = true;
    std::string location;
    bool isCredited = false;
};

class HeroFragmentDialogParams : public DialogParams {
public:
    int value = 0;
    int id = 0;
    bool isX2 = true;
    std::string location;
    bool isCredited = false;
};

// Casino tickets: the location comes before the video flag.
class TicketSpinDialogParams : public DialogParams {
public:
    int value = 0;
    std::string location;
    bool isX2 = true;
    bool isCredited = false;
};

// Stones are not doubled unless the caller asks.
class StoneDialogParams : public DialogParams {
public:
    int value = 0;
    int id = 0;
    bool isX2 = false;
    std::string location;
    bool isCredited = false;
};

}  // namespace kf
