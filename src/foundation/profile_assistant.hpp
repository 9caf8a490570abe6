#pragma once
// Loads the stored profile when the game starts and makes it current.
#include "foundation/singleton_mono.hpp"

namespace kf {

class ProfileAssistant : public SingletonMono<ProfileAssistant> {
public:
    static ProfileAssistant& main() { return I(); }
    // Removes the stored profile and starts a new one (the developer option that clears saved data).
    void ClearData();

protected:
    void Awake() override;
};

}  // namespace kf
