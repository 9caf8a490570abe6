/*
 * Gives the three event overloads empty bodies, so a report has no effect.
 */
#include "services/tracking_manager.hpp"

namespace kf {

void TrackingManager::TrackEvent(std::string_view) {}
void TrackingManager::TrackEvent(std::string_view, const std::map<std::string, std::any>&) {}
void TrackingManager::TrackEvent(std::string_view, std::string_view, std::string_view) {}

}  // namespace kf
