#pragma once
// Kept for the layout of the profile code; it holds nothing and does nothing.
namespace kf {

class ProfileManager {};

}  // namespace kf
