#pragma once
// How many error-level lines the log has taken since the process started, and the last one's text
// (random play stops at the first).
#include <string>

namespace kf::engine::log {

int ErrorCount();
std::string LastError();

}  // namespace kf::engine::log
