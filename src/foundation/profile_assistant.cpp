/*
 * Makes the profile read from the device current on Awake; ClearData removes the stored one, then
 * makes a new one current.
 */
#include "foundation/profile_assistant.hpp"

#include "foundation/current_user.hpp"
#include "foundation/user_utils.hpp"

namespace kf {

void ProfileAssistant::Awake() { CurrentUser::SetMain(UserUtils::ReadProfileFromDevice()); }

void ProfileAssistant::ClearData() {
    UserUtils::RemoveProfileFromDevice();
    CurrentUser::SetMain(CurrentUser::Create());
}

}  // namespace kf
