#pragma once
// The main scene as the hero shop sees it: the shipped tables and text tables, the game state and
// the wallet, the art kit, the view and dialog layers with the real templates of the shop, its
// dialogs and the messages, and a stand-in for the store dialog that records how it was opened.
#include <memory>
#include <string>

#include "art/art_library.hpp"
#include "engine/core/templates.hpp"
#include "engine/prefs/prefs.hpp"
#include "flow/game_manager.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/message_with_option_dialog.hpp"
#include "foundation/popup_iap_params.hpp"
#include "foundation/view_manager.hpp"
#include "menus/menus_fixture.hpp"
#include "progression/progression_templates.hpp"
#include "shop/shop_templates.hpp"
#include "shop/shop_view.hpp"

namespace kf::test {

// Stands in for the store dialog: remembers the panel it was opened on.
class StoreStandIn : public BaseDialog {
public:
    inline static int lastPanel = 0;
    void Setup(std::shared_ptr<DialogParams> p) override {
        BaseDialog::Setup(p);
        if (auto* iap = dynamic_cast<PopupIapParams*>(p.get())) lastPanel = iap->targetPanel;
    }
};

class HeroShopTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        art::ArtLibrary::Install();
        ProgressionTemplates::EnsureRegistered();
        ShopTemplates::EnsureRegistered();
        StoreStandIn::lastPanel = 0;
        engine::Templates::Register(std::string(DialogManager::kDialogRoot) + "/PopupIAP",
                                    [](engine::Transform* parent) {
                                        auto* go = engine::GameObject::CreateUI("PopupIAP", parent);
                                        go->AddComponent<StoreStandIn>();
                                        return go;
                                    });
        auto* keep = engine::GameObject::Create("GameManager");
        keep->AddComponent<DataManager>();
        keep->AddComponent<GameManager>();
        MakeLayers();
    }

    // Opens the hero shop on hero id.
    ShopView* OpenShop(int id) {
        ViewManager::SwitchView(ViewIndex::ShopView);
        Step(30);
        auto* shop = dynamic_cast<ShopView*>(ViewManager::I().currentView.Get());
        if (!shop) return nullptr;
        shop->magnetic->ScrollToIndex(id, false);
        Step(3);
        return shop;
    }
    static const HeroDataRecord& Hero(int id) { return *ConfigDataManager::configHeroData->At(id); }
    static const ConfigUpgradeHeroRecord& Costs() { return ConfigDataManager::configHeroUpgrade->records.front(); }
    static void SetStory(int totalLevel) {
        DataManager::I().SetMapCurrent(totalLevel / 15);
        DataManager::I().SetLevelCurrent(totalLevel % 15);
    }
    static void SetLevel(int hero, int stored) { engine::Prefs::SetInt(Hero(hero).LevelKey(), stored); }
    static bool Shown(const engine::Ref<engine::Button>& b) { return b && b->gameObject()->activeInHierarchy(); }
    // The dialog on top when it is a T.
    template <class T>
    static T* Top() {
        return dynamic_cast<T*>(DialogManager::CurrentDialog());
    }
    static std::string Message() {
        auto* d = dynamic_cast<MessageWithOptionDialog*>(DialogManager::CurrentDialog());
        return d && d->msg ? d->msg->text : std::string();
    }
    static void CloseDialogs() {
        for (int n = 0; n < 6; ++n) {
            BaseDialog* d = DialogManager::CurrentDialog();
            if (!d || !d->isShow) return;
            d->isSkipDevice = false;
            DialogManager::Hide();
            Step(2);
        }
    }
};

}  // namespace kf::test
