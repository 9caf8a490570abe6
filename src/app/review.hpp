#pragma once
// Review runs: a view or a dialog opened in the main scene right after boot, so that a screen can
// be looked at (and shot with --headless --screenshot) without tapping through the game to it.
#include <optional>
#include <string>
#include <string_view>

namespace kf::app {

// What to open: a view by its name ("ShopView"), a dialog by its name ("PopupIAP") or a popup by
// its template path ("ui/Popup/PopupWin"). A dialog that takes parameters may carry one after a
// colon: "BuyBoosterDialog:HP" (the booster on sale), "BoosterDialog:0,10,-1" (the team in its
// slots). The story rules in force: `mode` (versus or tournament) and `level` (CHAPTER.LEVEL[.hard]).
struct ReviewTarget {
    std::string view;
    std::string dialog;
    std::string sample;  // sample records for a reward dialog (see review_samples.hpp)
    std::string mode;
    std::string level;
    bool any() const { return !view.empty() || !dialog.empty(); }
};

// Whether `name` is a view's name; an error names the views when it is not.
bool IsReviewView(std::string_view name, std::string* error);
// Whether `name` is a dialog's name or a template path under "ui/"; an error says what is expected.
bool IsReviewDialog(std::string_view name, std::string* error);

// Makes the boot go on to the main scene by itself and open the target there: the view once the
// main menu has settled, the dialog a moment after it.
void OpenForReview(const ReviewTarget& target);

}  // namespace kf::app
