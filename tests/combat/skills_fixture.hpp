#pragma once
// The fight-state battlefield with the big-skill states of both sides, a push button on the HUD, and
// small skill templates in design units (a fighter 100 tall): a clashable beam, an energy ball and the
// other skill kinds, all on the shared skill layer.
#include <functional>
#include <string>

#include "combat/direct_skills.hpp"
#include "combat/pushing_ultra_skills.hpp"
#include "combat/skill_templates.hpp"
#include "combat/summoned_strikes.hpp"
#include "combat/ultimate_move_state.hpp"
#include "combat/ultra_strikes.hpp"
#include "combat/ultra_units.hpp"
#include "combat/wave_beam.hpp"
#include "combat_states_fixture.hpp"
#include "engine/base/random.hpp"
#include "engine/core/time.hpp"
#include "flow/in_game_gui.hpp"

namespace kf::test {

class SkillsTest : public CombatStatesTest {
protected:
    void SetUp() override {
        CombatStatesTest::SetUp();
        engine::Time::SetTimeScale(1);
        engine::Random::SeedAll(7);
        auto* gui = engine::GameObject::Create("HUD")->AddComponent<InGameGUI>();
        pushBtn = engine::GameObject::Create("pushBtn", gui->transform());
        pushBtn->SetActive(false);
        gui->pushBtn = pushBtn;
        for (StateFighter* f : {player, enemy}) {
            BigMoveLinks links;
            links.screenTapped = [this, f] { return f == player ? playerTaps : enemyTaps; };
            AddBigMoveStates(*f, f == player, links);
        }
        RegisterTemplates();
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        CombatStatesTest::TearDown();
    }

    static constexpr const char* kBeam = "T/Beam";
    static constexpr const char* kBall = "T/Ball";

    // The beam grows from its root (its own origin) along its right axis; a box covers it.
    static engine::GameObject* MakeBeam(engine::Transform* p, float moveSpeed) {
        auto* go = engine::GameObject::Create("Beam", p);
        go->layer = SkillTemplates::SkillLayer();
        go->tag = skill::kBeamTag;
        engine::GameObject::Create("startPoint", go->transform());
        engine::GameObject::Create("midPoint", go->transform())->transform()->SetLocalPosition({5, 0, 0});
        engine::GameObject::Create("endPoint", go->transform())->transform()->SetLocalPosition({10, 0, 0});
        go->AddComponent<engine::BoxCollider2D>(engine::Vector2{10, 20}, engine::Vector2{5, 0});
        auto* b = go->AddComponent<WaveBeam>();
        b->height = 20;
        b->moveSpeed = moveSpeed;
        return go;
    }
    void RegisterTemplates() {
        engine::Templates::Register(kBeam, [](engine::Transform* p) { return MakeBeam(p, 20); });
        engine::Templates::Register(kBall, [](engine::Transform* p) {
            auto* go = engine::GameObject::Create("Ball", p);
            go->layer = SkillTemplates::SkillLayer();
            auto* b = go->AddComponent<UltraEnergyBall>();
            b->height = 60;
            b->moveSpeed = 5;
            b->delay = 0.1f;
            return go;
        });
    }

    // The big-skill data: a cheap skill that launches at 0.1 s and stays engaged for long.
    template <class D>
    static void Tune(D& d, const std::string& prefab, float pushSpeed) {
        d.useDataWithRankUp = false;
        d.projectile = {prefab, 0.1f, {30, 0, 0}, false};
        d.prepareFx.clear();
        d.auraFx.clear();
        d.endTime = 10;
        d.chargeEnergyTime = 0.05f;
        d.pushSpeed = pushSpeed;
        d.kiCost = 50;
        d.flash = false;
        d.hasRanger = false;
    }
    // Combat data with the big skills' hits; lose is the data of a lost clash (ULTIMATE_MOVE_LOSE and,
    // for the player's ultra, ULTRA_MOVE).
    static CharacterInfo SkillData(const std::string& name, bool withLosingHits = true) {
        CharacterInfo c = Data(name);
        c.hitDataList.push_back(MakeHit(HitDataIndexName::ULTIMATE_MOVE_0, 30));
        c.hitDataList.push_back(MakeHit(HitDataIndexName::ULTIMATE_MOVE_1, 5));
        if (withLosingHits) {
            c.hitDataList.push_back(MakeHit(HitDataIndexName::ULTIMATE_MOVE_LOSE, 40));
            c.hitDataList.push_back(MakeHit(HitDataIndexName::ULTRA_MOVE, 50));
        }
        c.coolDownUltimate = 5;
        c.coolDownUltra = 9;
        return c;
    }
    void Give(StateFighter* f, CharacterInfo c) {
        SetData(f, {std::move(c)});
        f->SetKI(150);
    }
    template <class S>
    S* Big(StateFighter* f, StateSlot slot) const {
        return dynamic_cast<S*>(f->GetState(slot));
    }
    BigMoveState<UltimateMoveData>* Ult(StateFighter* f) const {
        return Big<BigMoveState<UltimateMoveData>>(f, StateSlot::ultimateMove);
    }
    BigMoveState<UltraMoveData>* Ultra(StateFighter* f) const {
        return Big<BigMoveState<UltraMoveData>>(f, StateSlot::ultraMove);
    }
    static bool InHit(const StateFighter* f) {
        const StateID id = f->stateID();
        return id == StateID::HitNormalStateID || id == StateID::HitHardStateID;
    }

    engine::GameObject* pushBtn = nullptr;
    bool playerTaps = false;
    bool enemyTaps = false;
};

}  // namespace kf::test
