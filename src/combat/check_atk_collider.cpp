/*
 * Tests an attack box against the layers in opMask and reports the first overlap to the fighter
 * found among its parents. OnEnable clears isChecked and tests at once, Update repeats the test,
 * and a hit sets isChecked, which stops the testing until the next enable.
 */
#include "combat/check_atk_collider.hpp"

#include "combat/base_character.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/physics_2d.hpp"

namespace kf {

void CheckAtkCollider::Awake() {
    parent = gameObject()->GetComponentInParent<BaseCharacter>();
    collider = GetComponent<engine::BoxCollider2D>();
    _trans = transform();
}

void CheckAtkCollider::OnEnable() {
    isChecked = false;
    CheckHit();
}

void CheckAtkCollider::Update() { CheckHit(); }

void CheckAtkCollider::CheckHit() {
    if (isChecked) return;
    // A template may add the fighter after its attack boxes: look again until it is found.
    if (!parent) parent = gameObject()->GetComponentInParent<BaseCharacter>();
    if (!collider) collider = GetComponent<engine::BoxCollider2D>();
    engine::BoxCollider2D* box = collider.Get();
    BaseCharacter* fighter = parent.Get();
    // isChecked is still false here, so the next Update tries again.
    if (!box || !fighter) return;
    engine::Transform* t = transform();
    auto hit = engine::Physics2D::OverlapBox(t->position(), box->size, t->rotationZ(), opMask);
    if (!hit) return;
    // Set before the call, so a CheckHit reached from within hitOpponent cannot report the same
    // contact twice.
    isChecked = true;
    fighter->hitOpponent(engine::Vector3(hit.point));
}

}  // namespace kf
