#pragma once
// Notices handed to a running state: a combo hit landed or was blocked, a skill reports back, a grab.
// A state that receives none (null) treats the call as a restart or a plain notice.
namespace kf {

struct ReloadStateParam {
    virtual ~ReloadStateParam() = default;
};

struct AtkReloadParam : ReloadStateParam {
    bool isHitOP = false;
    bool isHitBlock = false;
    AtkReloadParam(bool hitOp, bool hitBlock) : isHitOP(hitOp), isHitBlock(hitBlock) {}
};

struct SuperSkillReloadParam : ReloadStateParam {
    bool isEndSkill = false;
    bool isHitSuperSkill = false;
    bool isLosehitFight = false;
};

struct GrabReloadParam : ReloadStateParam {
    bool isGrab = false;
    bool isGrabAtk = false;
};

}  // namespace kf
