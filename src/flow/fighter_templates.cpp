/*
 * Builds the player's and the enemy's fighter with one function, so both share the same body, rig,
 * attack box and common components. The side decides the layers and masks, the starting skeleton
 * and which control is added. EnsureRegistered wraps the function in two templates, one for each
 * path, and the objects are made only when a template is built.
 */
#include "flow/fighter_templates.hpp"

#include "art/art_library.hpp"
#include "art/fighter_rig.hpp"
#include "combat/ai_control.hpp"
#include "combat/battle_layers.hpp"
#include "combat/check_atk_collider.hpp"
#include "combat/fighter_animator.hpp"
#include "combat/fighter_effect_spam.hpp"
#include "combat/fighter_move_controller_2d.hpp"
#include "combat/hitbox_area.hpp"
#include "combat/npc_control.hpp"
#include "combat/player_control.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/anim/skeleton_library.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/templates.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "flow/game_manager.hpp"
#include "foundation/audio_handle.hpp"

namespace kf {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;

GameObject* BuildFighter(Transform* parent, bool player) {
    art::ArtLibrary::Install();
    // Each fighter's boxes lie on its own side's layer while its masks name the other side's, so
    // swapping just one of the two would aim a fighter at its own side.
    const int mine = player ? BattleLayers::Player : BattleLayers::Enemy;
    const int theirs = player ? BattleLayers::Enemy : BattleLayers::Player;
    GameObject* root = GameObject::Create(player ? "PLAYER" : "AI", parent);

    GameObject* body = GameObject::Create("BODY", root->transform());
    body->layer = mine;
    body->AddComponent<engine::BoxCollider2D>(Vector2{1.2f, 2.5f});
    body->AddComponent<HitboxArea>();

    // The rig stands with its feet at the bottom of the body box.
    GameObject* sprite = GameObject::Create("SPRITE", body->transform());
    // Half of the body box's height, 2.5 / 2 = 1.25. A change to that height must be carried over
    // here, or the feet leave the bottom of the box.
    sprite->transform()->SetLocalPosition({0, -1.25f, 0});
    sprite->transform()->SetLocalScale({art::FighterRig::kSpriteScale, art::FighterRig::kSpriteScale, 1});
    auto* skel = sprite->AddComponent<engine::SkeletonAnimation>();
    skel->skeletonDataAsset =
        engine::SkeletonLibrary::Get(player ? art::ArtLibrary::PlayerPath(0) : art::ArtLibrary::EnemyPath(0));
    skel->startingAnimation = "idle_3_1";
    skel->startingLoop = true;
    if (!player) skel->sortingOrder = 1;

    GameObject* atk = GameObject::Create("ATK_COLLIDER", body->transform());
    atk->layer = mine;
    // The box reaches from 0.85 - 0.5 = 0.35 to 1.35 in front of the body's centre. The body ends
    // at 0.6, so a hit lands up to 0.75 beyond it.
    atk->transform()->SetLocalPosition({0.85f, 0.2f, 0});
    atk->AddComponent<engine::BoxCollider2D>(Vector2{1.0f, 0.9f});
    atk->AddComponent<CheckAtkCollider>()->opMask = engine::LayerMask::Of(theirs);
    // Off from the start, so a fighter that has just been built does not strike.
    atk->SetActive(false);

    auto* mover = root->AddComponent<FighterMoveController2D>();
    mover->EnemyMask = engine::LayerMask::Of(theirs);
    root->AddComponent<AudioHandle>();
    root->AddComponent<FighterEffectSpam>();
    root->AddComponent<FighterAnimator>();
    if (player) {
        auto* f = root->AddComponent<PlayerControl>();
        f->opMask = engine::LayerMask::Of(theirs);
    } else {
        root->AddComponent<AIControl>();
        auto* f = root->AddComponent<NpcControl>();
        f->opMask = engine::LayerMask::Of(theirs);
    }
    return root;
}

}  // namespace

void FighterTemplates::EnsureRegistered() {
    // The two paths are checked separately, so a template put in place for one side leaves the
    // other side's default intact.
    if (!engine::Templates::Has(GameConfig::PLAYER_PREFAB_PATH))
        engine::Templates::Register(GameConfig::PLAYER_PREFAB_PATH, [](Transform* p) { return BuildFighter(p, true); });
    if (!engine::Templates::Has(GameConfig::NPC_PREFAB_PATH))
        engine::Templates::Register(GameConfig::NPC_PREFAB_PATH, [](Transform* p) { return BuildFighter(p, false); });
}

}  // namespace kf
