#include "flow/tutorial_scene.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"

namespace kf {

TutorialScene* TutorialScene::Find() {
    if (TutorialScene* held = singleton.Get()) return held;
    TutorialScene* found = engine::FindObjectOfType<TutorialScene>();
    if (found) singleton = found;
    return found;
}

void TutorialScene::UnlockUIObj(TutObj& obj) {
    obj.active = true;
    if (engine::GameObject* fx = obj.fxObj.Get()) fx->SetActive(true);
}

void TutorialScene::LockUIObj(TutObj& obj) {
    obj.active = false;
    if (engine::GameObject* a = objAlert.Get()) a->SetActive(false);
    if (engine::GameObject* fx = obj.fxObj.Get()) fx->SetActive(false);
}

void TutorialScene::UnlockAll() {
    for (TutObj* g : {&objMoveJoystic, &objATK, &objKi, &objUltimate, &objCharge, &objTeleport, &objBlock, &objUltra})
        UnlockUIObj(*g);
}

}  // namespace kf
