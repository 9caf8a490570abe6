#pragma once
// The fighter's links to the battle camera: its shakes and the fight space it keeps the fighters in.
// Each link answers safely while no battle camera is present.
namespace kf {

class BattleCameraLinks {
public:
    struct FightSpace {
        bool present = false;            // a battle camera gives a fight space
        bool skipUseFightSpace = false;  // the camera lets fighters use the whole map
        float left = 0, right = 0, top = 0;
    };

    static void ShakeNormal();
    static void ShakeShort();
    static FightSpace CameraSpace();
};

}  // namespace kf
