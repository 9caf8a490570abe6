/*
 * Ties the static Build functions of several menu screens to template paths. Dialog and view paths
 * are joined from a manager's root and its index table, while two popups bring their own path, and
 * all of them pass through Put.
 */
#include "menus/stats_and_settings_templates.hpp"

#include <string>

#include "engine/core/templates.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/view_manager.hpp"
#include "menus/credit_view.hpp"
#include "menus/help_view.hpp"
#include "menus/infor_rank_dialog.hpp"
#include "menus/message_shop_view_dialog.hpp"
#include "menus/popup_language.hpp"
#include "menus/setting_view.hpp"
#include "menus/unlock_stats.hpp"

namespace kf {

namespace {
// The first builder registered under a path stays, so calling EnsureRegistered again changes
// nothing.
void Put(const std::string& path, engine::TemplateBuilder builder) {
    if (!engine::Templates::Has(path)) engine::Templates::Register(path, std::move(builder));
}

std::string DialogPath(DialogIndex index) {
    return std::string(DialogManager::kDialogRoot) + "/" + DialogManager::DialogTable().at(index);
}

std::string ViewPath(ViewIndex index) {
    return std::string(ViewManager::kViewRoot) + "/" + ViewManager::ViewTable().at(index);
}
}  // namespace

// A path has to match the one its screen is opened by, so the paths come from the managers' own
// tables and constants.
void StatsAndSettingsTemplates::EnsureRegistered() {
    Put(DialogPath(DialogIndex::SettingView), SettingView::Build);
    Put(DialogPath(DialogIndex::PopupInforRank), InforRankDialog::Build);
    Put(DialogPath(DialogIndex::MessageShopViewDialog), MessageShopViewDialog::Build);
    Put(PopupLanguage::kTemplate, PopupLanguage::Build);
    Put(UnlockStats::kTemplate, UnlockStats::Build);
    Put(ViewPath(ViewIndex::HelpView), HelpView::Build);
    Put(ViewPath(ViewIndex::CreditView), CreditView::Build);
}

}  // namespace kf
