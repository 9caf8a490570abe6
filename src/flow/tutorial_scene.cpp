/*
 * Runs the guided first fight: one long routine teaches the controls in a fixed order, then hands
 * over to the normal start of the match. Build creates the visuals, hides the taught buttons by
 * scaling them to zero and stores references to them; Start launches StartTutorial, which for each
 * lesson shows a text, opens a control, waits for the player's input or a fighter's state and
 * locks the control again. The static flags tell other code that a tutorial is running and whether
 * a team switch has happened. LateUpdate only keeps the marker above the enemy.
 */
#include "flow/tutorial_scene.hpp"

#include "combat/base_character.hpp"
#include "combat/combat_types.hpp"
#include "combat/input_manager.hpp"
#include "combat/player_control.hpp"
#include "engine/base/log.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/rect_transform.hpp"
#include "engine/core/time.hpp"
#include "engine/localization/localization.hpp"
#include "engine/localization/unicode_case.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "flow/flow_widgets.hpp"
#include "flow/in_game_manager.hpp"
#include "foundation/this_platform.hpp"
#include "services/analytics_manager.hpp"

namespace kf {

namespace Wait = engine::Wait;

// Searches the scene only while the held reference is empty, and stores only a successful find, so
// a call made too early does not stop a later one from finding the scene.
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

// Also hides the hand-over banner, so the routine must not lock a control while that banner is
// meant to be seen.
void TutorialScene::LockUIObj(TutObj& obj) {
    obj.active = false;
    if (engine::GameObject* a = objAlert.Get()) a->SetActive(false);
    if (engine::GameObject* fx = obj.fxObj.Get()) fx->SetActive(false);
}

void TutorialScene::UnlockAll() {
    for (TutObj* g : {&objMoveJoystic, &objATK, &objKi, &objUltimate, &objCharge, &objTeleport, &objBlock, &objUltra})
        UnlockUIObj(*g);
}

void TutorialScene::Localize() {
    if (engine::Text* t = txtMoveHere.Get())
        t->SetText(engine::unicode::ToUpper(engine::Localization::Get("Tutorial.MoveToHere")));
    for (const LocalizeMono& m : localizeMonos) m.OnShow();
    // lessonKey_ keeps the running lesson's key, so its text can be set again from the current
    // language. An empty key means no lesson is showing, and the box is left alone.
    if (!lessonKey_.empty()) ShowLesson(lessonKey_.c_str());
}

namespace {
// Skips an empty reference, so the lessons can name a part that Build did not create or find.
void SetActive(const engine::Ref<engine::GameObject>& ref, bool on) {
    if (engine::GameObject* go = ref.Get()) go->SetActive(on);
}
void UnitScale(const engine::Ref<engine::Transform>& ref) {
    if (engine::Transform* t = ref.Get()) t->SetLocalScale({1, 1, 1});
}
// Searches on each call instead of keeping a pointer, because the routine's waits span many
// frames.
InGameManager* Match() { return engine::FindObjectOfType<InGameManager>(); }
}  // namespace

void TutorialScene::Start() {
    SetActive(objAlert, false);
    SetActive(objFxSelectChange, false);
    StartRoutine(StartTutorial());
    isTutorial = true;
    // The flag is static and would otherwise carry a value over from an earlier tutorial.
    isChangeHero = false;
    {
        // Sets all the guide keys to 1 in one transaction, which has to be committed before the
        // save below.
        engine::Prefs::Transaction tx;
        for (const char* key : kArmedGuides) engine::Prefs::SetInt(key, 1);
        tx.Commit();
    }
    engine::Prefs::Save();
    Localize();
    if (ThisPlatform::IsIphoneX())
        if (engine::RectTransform* r = rtfBlockControl.Get()) r->sizeDelta.x -= 100;  // 50 in from each side
}

void TutorialScene::OnDisable() {
    // completed_ is set before the report, so disabling the object again does not report a second
    // time.
    if (!completed_) {
        completed_ = true;
        AnalyticsManager::tutorial_complete();
    }
    // Both flags are static and outlive this object, so they are cleared here even when the
    // routine stopped before its last line.
    isTutorial = false;
    isTutorialUI = false;
}

void TutorialScene::LateUpdate() {
    // The marker stands over the enemy wherever the camera looks.
    engine::GameObject* marker = objTargetNPC.Get();
    // Leaves before the scene search in Match, which therefore runs only while the marker is
    // showing, during the move lesson.
    if (!marker || !marker->activeSelf()) return;
    InGameManager* m = Match();
    BaseCharacter* enemy = m ? m->NPC().Get() : nullptr;
    auto* cam = engine::Camera::main();
    if (!enemy || !cam) return;
    const engine::Vector2 px = cam->WorldToScreenPoint(enemy->transform()->position());
    const engine::Vector2 at = engine::Canvas::ScreenToCanvas(px);
    // The marker is anchored to the bottom left corner, so the canvas point can be used directly
    // as its position. The 150 units lift it above the fighter: (800, 400) becomes (800, 550).
    if (engine::RectTransform* rt = marker->rectTransform()) rt->anchoredPosition = {at.x, at.y + 150};
}

// Each lesson follows the same pattern: text, unlock, wait, lock. The fighters are held as
// references and fetched again after every wait, because they may be gone by the next frame.
engine::Routine TutorialScene::StartTutorial() {
    // Set before the first wait, so the flag already holds while the match is not yet fighting.
    isTutorialUI = true;
    co_await Wait::Until([] {
        InGameManager* m = Match();
        return m && m->isFighting;
    });
    AnalyticsManager::tutorial_begin();
    InGameManager* match = Match();
    engine::Ref<BaseCharacter> enemyRef = match ? match->NPC() : engine::Ref<BaseCharacter>();
    // Training stays on through the lessons, except for a short stretch in the block lesson, and
    // goes off for good at the hand-over.
    if (BaseCharacter* e = enemyRef.Get()) e->SetTraining(true);
    engine::Ref<BaseCharacter> playerRef = match ? match->Player() : engine::Ref<BaseCharacter>();
    // Yields null when the player is gone, is not a PlayerControl or has no input object; the
    // conditions built on it then read as not pressed.
    auto input = [playerRef]() -> InputManager* {
        auto* p = dynamic_cast<PlayerControl*>(playerRef.Get());
        return p ? p->inputCtr.get() : nullptr;
    };
    // Turns a flag of InputManager into a wait condition. The flag is read anew at each check, so
    // one helper serves attack, ki, teleport, charge, ultimate and ultra.
    auto pressed = [input](bool InputManager::*field) {
        return [input, field] {
            InputManager* in = input();
            return in && in->*field;
        };
    };

    // Move: walk up to the enemy.
    ShowLesson("Tutorial.Move");
    UnlockUIObj(objMoveJoystic);
    SetActive(objTargetNPC, true);
    co_await Wait::Until([input] {
        InputManager* in = input();
        return in && (in->moveX != 0 || in->moveY != 0);
    });
    // The distance is measured once a frame, and a missing fighter counts as not near. One more
    // frame passes after the goal is reached.
    for (bool near = false; !near;) {
        BaseCharacter* p = playerRef.Get();
        BaseCharacter* e = enemyRef.Get();
        near = p && e &&
               engine::Vector3::Distance(p->transform()->position(), e->transform()->position()) <= targetMoveDistance;
        co_await Wait::NextFrame();
    }
    // Clears both axes, so the stick values that ended the walk are not left in the input when the
    // next lesson starts.
    if (InputManager* in = input()) in->moveX = in->moveY = 0;
    SetActive(objTargetNPC, false);
    LockUIObj(objMoveJoystic);

    // Attack: three presses.
    ShowLesson("Tutorial.Attack");
    UnlockUIObj(objATK);
    UnitScale(tfATK);
    co_await Wait::Until(pressed(&InputManager::attack));
    // The wait above supplies the first count. Waiting a frame before each test keeps that same
    // reading from being counted twice; two further frames with the flag set bring count from 1 to
    // 3.
    for (int count = 1; count < 3;) {
        co_await Wait::NextFrame();
        if (pressed(&InputManager::attack)()) ++count;
    }
    LockUIObj(objATK);

    // Block: guard once while the enemy strikes.
    ShowLesson("Tutorial.Block");
    // Build left the button at zero scale; this brings it into view for its lesson.
    UnitScale(tfBlock);
    UnlockUIObj(objBlock);
    co_await Wait::Until([playerRef] {
        BaseCharacter* p = playerRef.Get();
        return p && p->stateID() == StateID::BlockStateID;
    });
    auto enemyIdle = [enemyRef] {
        BaseCharacter* e = enemyRef.Get();
        return !e || e->stateID() == StateID::IdleStateID;
    };
    // The enemy is released only after the player has guarded. Training returns as soon as the
    // enemy leaves idle, and the lesson ends when it is idle again.
    if (BaseCharacter* e = enemyRef.Get()) e->SetTraining(false);
    co_await Wait::While(enemyIdle);
    if (BaseCharacter* e = enemyRef.Get()) e->SetTraining(true);
    co_await Wait::Until(enemyIdle);
    SetActive(objBlock.fxObj, false);
    LockUIObj(objBlock);

    // Switch: bring in another member (a switch made before this lesson does not count).
    ShowLesson("Tutorial.ChangeHero");
    UnlockUIObj(objChangeHero);
    // Build makes no ring for objChangeHero, so the frame over the team portraits is switched
    // separately here and after the lesson.
    SetActive(objFxSelectChange, true);
    isChangeHero = false;
    co_await Wait::Until([] { return isChangeHero; });
    SetActive(objFxSelectChange, false);
    co_await Wait::Seconds(0.5f);
    LockUIObj(objChangeHero);

    // Energy blast, then enough energy for the skills.
    ShowLesson("Tutorial.Ki");
    UnitScale(tfKI);
    UnlockUIObj(objKi);
    co_await Wait::Until(pressed(&InputManager::ki));
    // The control stays open until the energy reaches 50: a player at 30 after the blast remains
    // in this lesson.
    co_await Wait::Until([playerRef] {
        BaseCharacter* p = playerRef.Get();
        return p && p->KI() >= 50.0f;
    });
    LockUIObj(objKi);

    // Teleport.
    ShowLesson("Tutorial.Teleport");
    UnitScale(tfTele);
    UnlockUIObj(objTeleport);
    co_await Wait::Until(pressed(&InputManager::teleport));
    LockUIObj(objTeleport);

    // Charge: 1.5 s from the first held frame, held or not.
    ShowLesson("Tutorial.Charge");
    UnitScale(tfCharge);
    UnlockUIObj(objCharge);
    co_await Wait::Until(pressed(&InputManager::charge));
    // held starts with the current frame's time, so that frame counts. With frames of 0.5 s it
    // reads 0.5, 1.0 and 1.5, which means two more frames are waited.
    for (float held = engine::Time::deltaTime(); held < 1.5f; held += engine::Time::deltaTime())
        co_await Wait::NextFrame();
    LockUIObj(objCharge);

    // Beam.
    ShowLesson("Tutorial.Ultimate");
    UnitScale(tfUltimate);
    UnlockUIObj(objUltimate);
    co_await Wait::Until(pressed(&InputManager::ultimate));
    LockUIObj(objUltimate);
    // A fixed pause lets the beam play before the next text; the ultra lesson watches the
    // fighter's state instead.
    co_await Wait::Seconds(2.0f);

    // Ultra, played to its end.
    ShowLesson("Tutorial.Ultra");
    UnitScale(tfUltra);
    UnlockUIObj(objUltra);
    co_await Wait::Until(pressed(&InputManager::ultra));
    LockUIObj(objUltra);
    co_await Wait::While([playerRef] {
        BaseCharacter* p = playerRef.Get();
        return p && p->stateID() == StateID::UlTraMoveStateID;
    });

    // Hand-over: every control open, the enemy fights, the normal start.
    ShowLesson(nullptr);
    // Opens the controls before the enemy is released, so the player can answer its first move.
    UnlockAll();
    if (BaseCharacter* e = enemyRef.Get()) e->SetTraining(false);
    SetActive(objAlert, true);
    // Waits for the whole start sequence, which keeps the banner up and isTutorialUI set until it
    // has ended.
    if (InGameManager* m = Match()) co_await m->IEStartGame();
    SetActive(objAlert, false);
    SetActive(objLock, false);
    isTutorialUI = false;
}

// ---- layout -----------------------------------------------------------------------------------

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

// A pulsing ring: the highlight of a control while its lesson runs. Starts hidden.
GameObject* Ring(const char* name, Transform* parent, Vector2 size, float grow) {
    // Endless pulse between normal size and grow. The image takes no raycasts, so touches reach
    // the control underneath.
    GameObject* ring = flowui::Node(name, parent, size);
    auto* img = flowui::AddColourImage(ring, Color::Hex(0xffe26a, 0.12f));
    img->shape = engine::ImageShape::Circle;
    img->outlineWidth = 5;
    img->outlineColor = Color::Hex(0xffe26a);
    img->raycastTarget = false;
    engine::Tweens::Scale(ring->transform(), grow, 0.5f)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutQuad);
    ring->SetActive(false);
    return ring;
}
}  // namespace

// A key shows the box with its text; null hides the box and empties lessonKey_, so a later
// Localize does not bring the last lesson back.
void TutorialScene::ShowLesson(const char* key) {
    lessonKey_ = key ? key : "";
    if (engine::GameObject* box = objLesson_.Get()) box->SetActive(key != nullptr);
    if (engine::Text* t = txtLesson_.Get(); t && key) t->SetText(engine::Localization::Get(key));
}

// Puts the component on an object of its own and the visuals under hud. The buttons already exist
// under control and are looked up by name.
TutorialScene* TutorialScene::Build(Transform* hud, Transform* control) {
    auto* tut = GameObject::Create("TutorialScene")->AddComponent<TutorialScene>();
    GameObject* layer = flowui::FullSizeNode("Tutorial", hud);
    Transform* lt = layer->transform();

    // The overlay: a band under the clock that names the lesson mode, and the lesson's text.
    GameObject* lock = flowui::FullSizeNode("Lock", lt);
    GameObject* band = flowui::Node("Band", lock->transform(), {420, 44});
    band->rectTransform()->SetAnchor({0.5f, 1.0f});
    band->rectTransform()->anchoredPosition = {0, -225};
    flowui::AddColourImage(band, Color{0.9f, 0.55f, 0.15f, 0.85f}, 20)->raycastTarget = false;
    engine::Text* bandText = flowui::Label("Text", band->transform(), {400, 40}, {}, 24.0f, true);
    // The label is created without text; Localize fills it through this entry, which Start
    // triggers.
    tut->localizeMonos.push_back(LocalizeMono::Key(bandText, "Tutorial.Title", TypeText::ABC));
    GameObject* box = flowui::Node("Lesson", lock->transform(), {700, 96});
    box->rectTransform()->SetAnchor({0.5f, 1.0f});
    box->rectTransform()->anchoredPosition = {0, -298};
    auto* bg = flowui::AddColourImage(box, Color{0.03f, 0.05f, 0.12f, 0.82f}, 18);
    bg->outlineWidth = 3;
    bg->outlineColor = Color::Hex(0xffe26a);
    bg->raycastTarget = false;
    engine::Text* lesson = flowui::Label("Text", box->transform(), {660, 84}, {}, 26.0f, true);
    lesson->outline = true;
    box->SetActive(false);
    tut->objLesson_ = box;
    tut->txtLesson_ = lesson;
    tut->objLock = lock;

    // Pairs a lesson's gate and its scale target with a button name through member pointers, so
    // one loop wires all the rows.
    struct Gate {
        TutObj TutorialScene::*gate;
        engine::Ref<Transform> TutorialScene::*tf;
        const char* button;
    };
    const Gate gates[] = {
        {&TutorialScene::objATK, &TutorialScene::tfATK, "BtnATK"},
        {&TutorialScene::objBlock, &TutorialScene::tfBlock, "BtnBLOCK"},
        {&TutorialScene::objKi, &TutorialScene::tfKI, "BtnKI"},
        {&TutorialScene::objTeleport, &TutorialScene::tfTele, "BtnTELEPORT"},
        {&TutorialScene::objCharge, &TutorialScene::tfCharge, "BtnCHARGE"},
        {&TutorialScene::objUltimate, &TutorialScene::tfUltimate, "BtnULTIMATE"},
        {&TutorialScene::objUltra, &TutorialScene::tfUltra, "BtnULTRA"},
    };
    for (const Gate& g : gates) {
        Transform* b = control ? control->Find(g.button) : nullptr;
        // A missing button, or a null control, leaves the gate without a ring and the transform
        // reference empty, which the helpers above tolerate.
        if (!b) {
            engine::log::Warnf("[TutorialScene] No control {} to teach", g.button);
            continue;
        }
        // The control comes into view when its lesson starts, ringed while the lesson runs.
        tut->*g.tf = b;
        // The button stays active and is hidden by scale alone. Its ring is a child, so it is
        // invisible too until UnitScale runs.
        b->SetLocalScale({0, 0, 0});
        // The ring adds 15 units on each side: a button of 120 by 120 gets one of 150 by 150,
        // pulsing up to 168.
        const engine::Vector2 size = b->gameObject()->rectTransform()->sizeDelta;
        (tut->*g.gate).fxObj = Ring("FxTutorial", b, {size.x + 30, size.y + 30}, 1.12f);
    }
    // The joystick's place on the left half.
    GameObject* stick = Ring("FxJoystick", lt, {190, 190}, 1.2f);
    stick->rectTransform()->SetAnchor({0.0f, 0.0f});
    stick->rectTransform()->anchoredPosition = {230, 190};
    tut->objMoveJoystic.fxObj = stick;

    // The switch highlight on the player's team portraits.
    GameObject* sel = flowui::Node("FxSelectChange", lt, {300, 70});
    sel->rectTransform()->SetAnchor({0.0f, 1.0f});
    sel->rectTransform()->anchoredPosition = {190, -150};
    auto* selImg = flowui::AddColourImage(sel, Color::Hex(0xffe26a, 0.15f), 16);
    selImg->outlineWidth = 4;
    selImg->outlineColor = Color::Hex(0xffe26a);
    selImg->raycastTarget = false;
    tut->objFxSelectChange = sel;

    // The marker over the enemy.
    GameObject* marker = flowui::Node("TargetNPC", lt, {260, 90});
    marker->rectTransform()->SetAnchor({0.0f, 0.0f});  // placed in canvas units from the bottom left
    engine::Text* here = flowui::Label("Text", marker->transform(), {320, 44}, {0, 20}, 30.0f, true);
    here->color = Color::Hex(0xffe26a);
    here->outline = true;
    here->outlineWidth = 3;
    GameObject* arrow = flowui::Node("Arrow", marker->transform(), {34, 34}, {0, -26});
    auto* arrowImg = flowui::AddColourImage(arrow, Color::Hex(0xffe26a));
    arrowImg->shape = engine::ImageShape::Circle;
    arrowImg->raycastTarget = false;
    // The pulse changes only the scale while LateUpdate writes only the position, so the two do
    // not disturb each other.
    engine::Tweens::Scale(marker->transform(), 1.1f, 0.45f)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutQuad);
    marker->SetActive(false);
    tut->objTargetNPC = marker;
    // This label is not in localizeMonos, because Localize sets it directly in upper case.
    tut->txtMoveHere = here;

    // The hand-over banner.
    GameObject* alert = flowui::Node("Alert", lt, {760, 110}, {0, 150});
    auto* alertBg = flowui::AddColourImage(alert, Color{0.03f, 0.05f, 0.12f, 0.85f}, 22);
    alertBg->outlineWidth = 3;
    alertBg->outlineColor = Color::Hex(0xffb23f);
    alertBg->raycastTarget = false;
    engine::Text* alertText = flowui::Label("Text", alert->transform(), {720, 90}, {}, 34.0f, true);
    alertText->color = Color::Hex(0xffb23f);
    tut->localizeMonos.push_back(LocalizeMono::Key(alertText, "Tutorial.Alert", TypeText::ABC));
    alert->SetActive(false);
    tut->objAlert = alert;

    // The tutorial's own area, kept clear of the rounded corners of tall screens (the HUD insets
    // its controls itself).
    tut->rtfBlockControl = layer->rectTransform();
    return tut;
}

}  // namespace kf
