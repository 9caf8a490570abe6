/*
 * Writes one log line when messaging comes up and keeps no state.
 */
#include "services/analytics_message.hpp"

#include "engine/base/log.hpp"

namespace kf {

void AnalyticsMessage::OnInit() { engine::log::Info("[AnalyticsMessage] Messaging ready"); }

}  // namespace kf
