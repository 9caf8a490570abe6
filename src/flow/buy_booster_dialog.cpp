/*
 * Runs the sale of one booster. Setup copies the type out of the params and fills the icon, texts
 * and price, WalkIn wires the three buttons, and a gem payment or a watched video ends in Grant.
 * The bought state lives in three flags of GameManager, not in the dialog, so a booster already in
 * hand is still recognised when the dialog opens again. Setup clears busy_, which then blocks a
 * second payment while one is under way. The second half builds the layout in code and registers
 * it under the dialog's path.
 */
#include "flow/buy_booster_dialog.hpp"

#include "art/sprites.hpp"
#include "art/ui_skin.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/templates.hpp"
#include "engine/localization/localization.hpp"
#include "engine/localization/unicode_case.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/flow_widgets.hpp"
#include "flow/game_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/popup_iap_params.hpp"
#include "services/ads_manager.hpp"

namespace kf {

namespace {
using engine::Localization;
using Type = BoosterDialog::BoosterType;

// An empty Ref is skipped, so a layout may leave out any of the texts.
void Put(const engine::Ref<engine::Text>& t, std::string s) {
    if (engine::Text* text = t.Get()) text->SetText(std::move(s));
}
float Talent(ETalent talent) {
    // Gives 0 while the talent table is null, so the dialog can be set up without it.
    const auto& t = ConfigDataManager::configTalentData;
    return t ? t->GetTalentValue(talent) : 0.0f;
}
// "\n" written as two characters in a text becomes a line break.
std::string Lines(std::string s) {
    // The search resumes at at + 1, just past the break that replaced the two characters: a,
    // backslash, n, b shrinks from four characters to three, and the scan goes on at b.
    for (size_t at = s.find("\\n"); at != std::string::npos; at = s.find("\\n", at + 1)) s.replace(at, 2, "\n");
    return s;
}
}  // namespace

// The name ends up in Location(), the string handed over with a gem spend and a video request, so
// renaming a type here changes that string too.
const char* BuyBoosterDialog::TypeName(Type type) {
    switch (type) {
        case Type::DMG:
            return "DMG";
        case Type::HP:
            return "HP";
        case Type::KI:
            return "KI";
    }
    // Reached only by a value outside the enum's cases.
    return "DMG";
}

bool BuyBoosterDialog::IsBought(Type type) {
    const GameManager& gm = GameManager::I();
    // Whatever is neither DMG nor HP reads the energy flag. Grant chooses in the same way, so the
    // two must change together when a type is added.
    return type == Type::DMG ? gm.BoostPower : type == Type::HP ? gm.BoostHp : gm.BoostKi;
}

void BuyBoosterDialog::Grant(Type type) {
    // The conditional below yields a reference to one of the flags, so the assignment lands in
    // GameManager itself. Granting twice changes nothing.
    GameManager& gm = GameManager::I();
    (type == Type::DMG ? gm.BoostPower : type == Type::HP ? gm.BoostHp : gm.BoostKi) = true;
}

std::string BuyBoosterDialog::Location() const { return std::string("BuyBoosterDialog_") + TypeName(boosterType); }

void BuyBoosterDialog::Setup(std::shared_ptr<DialogParams> dialogParams) {
    BaseDialog::Setup(dialogParams);
    busy_ = false;
    // Shown before the params are checked; OnGem works the price out again from the same map
    // value. Map 0 costs 50 gems, map 3 costs 10 * 3 + 50 = 80.
    Put(txtCostGem, std::to_string(GemPrice(DataManager::I().MapCurrent())));
    auto* p = dynamic_cast<BuyBoosterParams*>(dialogParams.get());
    // With null params or params of another class, the type, icon and texts stay as they were.
    if (!p) return;
    boosterType = p->boosterType;
    const int index = static_cast<int>(boosterType);
    // The enum's number is the index into sprites, so both must keep the same order. An index
    // outside the list leaves the icon alone.
    if (engine::Image* icon = imgIcon.Get(); icon && index >= 0 && index < static_cast<int>(sprites.size()))
        icon->SetSprite(art::Sprites::Get(sprites[static_cast<size_t>(index)]));
    switch (boosterType) {
        case Type::DMG: {
            // v has no percent sign: the description gets one added here, while the caption text
            // receives the bare value. The second argument is 0.2 for damage and 0.3 for health.
            const std::string v = BoosterDialog::BoostPercent(Talent(ETalent::DMG_BOOSTER), 0.2f);
            Put(txtBoosterName, engine::unicode::ToUpper(Localization::Get("Heroes.Damage")));
            Put(txtBoosterDesc, Localization::Get("Other.BuyBoosterDesc1", v + "%"));
            Put(txtBoosterName2, Localization::Get("Booster.DmgCaption", v));
            break;
        }
        case Type::HP: {
            const std::string v = BoosterDialog::BoostPercent(Talent(ETalent::HP_BOOSTER), 0.3f);
            Put(txtBoosterName, engine::unicode::ToUpper(Localization::Get("Other.HealthPoint")));
            Put(txtBoosterDesc, Localization::Get("Other.BuyBoosterDesc2", v + "%"));
            Put(txtBoosterName2, Localization::Get("Booster.HpCaption", v));
            break;
        }
        case Type::KI:
            Put(txtBoosterName, Localization::Get("Booster.Energy"));
            Put(txtBoosterDesc, Localization::Get("Other.BuyBoosterDesc3"));
            Put(txtBoosterName2, Localization::Get("Other.FullKi"));
            break;
    }
}

void BuyBoosterDialog::WalkIn() {
    BaseDialog::WalkIn();
    engine::Ref<BuyBoosterDialog> self = this;
    auto bind = [&self](const engine::Ref<engine::Button>& ref, void (BuyBoosterDialog::*fn)()) {
        engine::Button* b = ref.Get();
        if (!b) return;
        // Old listeners go first, because a second walk-in would otherwise stack another one and a
        // single tap would run the handler twice.
        b->onClick.RemoveAllListeners();
        // The listener holds its own copy of the Ref and does nothing once Get() returns null.
        b->onClick.AddListener([self, fn] {
            if (BuyBoosterDialog* d = self.Get()) (d->*fn)();
        });
    };
    bind(btnBack, &BuyBoosterDialog::OnBack);
    bind(btnGem, &BuyBoosterDialog::OnGem);
    bind(btnVideo, &BuyBoosterDialog::OnVideo);
}

void BuyBoosterDialog::WalkOut() {
    BaseDialog::WalkOut();
    // The way back is kept here, so Back, a payment and a booster already in hand need only hide
    // the dialog.
    DialogManager::Show(DialogIndex::BoosterDialog);
}

void BuyBoosterDialog::OnBack() {
    // busy_ is not checked here, so the player can leave while a video is pending; the callback in
    // OnVideo allows for that.
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
    DialogManager::Hide();
}

void BuyBoosterDialog::OnGem() {
    if (busy_) return;
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    if (IsBought(boosterType)) {  // already in hand: nothing more to pay
        DialogManager::Hide();
        return;
    }
    DataManager& dm = DataManager::I();
    const int price = GemPrice(dm.MapCurrent());
    // Exactly the price is enough: at a price of 80, 80 gems pay and 79 lead to the message. busy_
    // is still false on this path, so the button works again afterwards.
    if (dm.diamond() < price) {
        auto msg = std::make_shared<MessageWithOptionDialogParams>();
        msg->msg = Lines(Localization::Get("Heroes.NotiValue", Localization::Get("Heroes.Gem")));
        msg->option = Localization::Get("Common.OK");
        msg->OnOptionButton = [] {
            DialogManager::Show(DialogIndex::PopupIAP,
                                std::make_shared<PopupIapParams>(PopupIapParams::TypePopup::GEMS));
        };
        DialogManager::Show(DialogIndex::MessageWithOptionDialog, msg);
        return;
    }
    // Stays set after the payment until the next Setup, so further taps while the dialog closes
    // cannot pay again.
    busy_ = true;
    {
        // The spend and the grant share one transaction, committed only after both have run.
        engine::Prefs::Transaction tx;
        dm.SpendDiamond(price, Location());
        Grant(boosterType);
        tx.Commit();
    }
    DialogManager::Hide();
}

void BuyBoosterDialog::OnVideo() {
    if (busy_) return;
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    if (IsBought(boosterType)) {
        DialogManager::Hide();
        return;
    }
    busy_ = true;
    engine::Ref<BuyBoosterDialog> self = this;
    // Copied by value, so the reward is the type the video was started for even if the dialog has
    // been set up for another one meanwhile.
    const Type type = boosterType;
    AdsManager::I().ShowRewardBasedVideo(Location(), [self, type](bool watched) {
        BuyBoosterDialog* d = self.Get();
        // Released first, so a video that was not watched to its end leaves both buttons usable
        // for another try.
        if (d) d->busy_ = false;
        if (!watched) return;
        // Grant is static and needs no dialog, so the watched video pays out even when the dialog
        // is gone.
        Grant(type);
        DataManager::I().SaveGameData();
        // Hide is called only if this dialog is still showing. busy_ is set again so that taps
        // during the closing do nothing.
        if (d && d->isShow) {
            d->busy_ = true;
            DialogManager::Hide();
        }
    });
}

// ---- layout ---------------------------------------------------------------------------------------

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;

engine::Image* Icon(const std::string& name, Transform* parent, const char* sprite, engine::Vector2 size,
                    engine::Vector2 pos) {
    GameObject* go = flowui::Node(name, parent, size, pos);
    auto* img = go->AddComponent<engine::Image>();
    img->SetSprite(art::Sprites::Get(sprite));
    img->preserveAspect = true;
    // The icons sit on top of buttons and must not take the taps meant for them.
    img->raycastTarget = false;
    return img;
}

GameObject* BuildBuyBoosterDialog(Transform* parent) {
    GameObject* root = GameObject::CreateUI("BuyBoosterDialog", parent);
    root->rectTransform()->StretchToParent();
    root->AddComponent<engine::Image>()->color = Color{0, 0, 0, 0.6f};
    GameObject* content = flowui::Node("Content", root->transform(), {720, 520});
    content->AddComponent<art::SkinPanel>();
    // The component sits on the root, and the fields filled below are the links that Setup and
    // WalkIn work through.
    auto* d = root->AddComponent<BuyBoosterDialog>();

    engine::Text* name = flowui::Label("TxtBoosterName", content->transform(), {520, 60}, {0, 205}, 42.0f, true);
    name->outline = true;
    name->color = Color::Hex(0xffe26a);
    d->txtBoosterName = name;
    engine::Text* x = nullptr;
    d->btnBack = flowui::MakeButton("BtnBack", content->transform(), {-310, 205}, false, &x, {64, 64});
    x->SetText("X");

    GameObject* iconBox = flowui::Node("IconBox", content->transform(), {170, 170}, {-210, 45});
    iconBox->AddComponent<art::SkinPanel>()->style = art::UiSkin::DarkPanel();
    d->imgIcon = Icon("ImgIcon", iconBox->transform(), "btn/attack", {130, 130}, {});
    engine::Text* effect = flowui::Label("TxtBoosterName2", content->transform(), {380, 56}, {110, 100}, 38.0f, true);
    effect->outline = true;
    effect->color = Color::Hex(0x7dff8a);
    d->txtBoosterName2 = effect;
    engine::Text* desc = flowui::Label("TxtBoosterDesc", content->transform(), {400, 120}, {110, 10}, 26.0f);
    d->txtBoosterDesc = desc;

    engine::Text* gemLabel = nullptr;
    engine::Button* gem = flowui::MakeButton("BtnGem", content->transform(), {-150, -170}, true, &gemLabel, {260, 96});
    // The gem button shows an icon and the price instead of a caption, so the label that
    // MakeButton supplies is hidden.
    gemLabel->gameObject()->SetActive(false);
    Icon("Gem", gem->transform(), "icon/gem", {52, 52}, {-60, 0});
    engine::Text* cost = flowui::Label("TxtCostGem", gem->transform(), {130, 60}, {30, 0}, 38.0f, true);
    cost->outline = true;
    d->txtCostGem = cost;
    d->btnGem = gem;

    engine::Text* videoLabel = nullptr;
    engine::Button* video =
        flowui::MakeButton("BtnVideo", content->transform(), {150, -170}, false, &videoLabel, {260, 96});
    // Shifted right and narrowed to leave room for the video icon on the left.
    videoLabel->rectTransform()->anchoredPosition = {30, 0};
    videoLabel->rectTransform()->sizeDelta = {170, 80};
    Icon("Video", video->transform(), "icon/video", {52, 52}, {-80, 0});
    d->localizeMonos.push_back(LocalizeMono::Key(videoLabel, "BuyBooster.Free", TypeText::ABC));
    d->btnVideo = video;

    engine::Text* or_ = flowui::Label("TxtOr", content->transform(), {60, 40}, {0, -170}, 24.0f, true);
    d->localizeMonos.push_back(LocalizeMono::Key(or_, "BuyBooster.Or", TypeText::ABC));
    return root;
}
}  // namespace

void BuyBoosterDialog::RegisterTemplate() {
    const std::string path = std::string(DialogManager::kDialogRoot) + "/BuyBoosterDialog";
    // A template already registered under this path wins, and repeated calls have no effect.
    if (!engine::Templates::Has(path)) engine::Templates::Register(path, BuildBuyBoosterDialog);
}

}  // namespace kf
