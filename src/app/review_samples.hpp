#pragma once
// Sample rewards for review shots of the reward dialogs (--review-sample): a reveal opening on a
// hero or a stone card, the summary of a ten-spin with its bonus, and the single-reward dialog with
// coins, fragments, a stone or tickets. Every sample is marked as already credited, so a review
// never changes the saved balances.
#include <memory>
#include <string>
#include <string_view>

#include "foundation/dialog_params.hpp"

namespace kf::app {

// "hero", "stone", "offer" (the bonus offer after the last card), "summary" (PopupShowReward); "coin", "fragment",
// "stone", "ticket" (BuyGoldDialog); "hero" (PopupShowCardHero) too.
bool IsReviewSample(std::string_view name, std::string* error);
// The sample's parameters for the dialog, or null (logged) when the dialog has no such sample.
std::shared_ptr<DialogParams> ReviewSampleParams(DialogIndex dialog, std::string_view name);
// Called once the dialog is shown: the summary sample skips to the summary.
void AfterReviewSampleShown(DialogIndex dialog, std::string_view name);
// The daily tasks under review ("mixed": a finished, a claimed, a running and an untouched
// mission, four missions collected today): stored in the review's profile, then the panel opens.
void OpenDailyTasksForReview(std::string_view name);
// The casino under review ("spin": the day's free spin starts, so a shot shows the wheel turning).
void AfterReviewViewShown(std::string_view view, std::string_view name);

}  // namespace kf::app
