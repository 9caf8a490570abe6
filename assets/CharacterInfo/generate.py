#!/usr/bin/env python3
"""Writes the combat data of the heroes (Hero/H<id>_<name>_r<k>.json) and of the enemy roster
(AI_E<n>.json, AI_E<n>_T.json for the bosses' second power level). Run it from anywhere after a
balance change; README.md explains the numbers.

`generate.py set-hero-data TABLE.json` instead copies a balancing table into the heroes' combat data
(see set_hero_data below)."""
import argparse
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# SoundIndex, HitDataIndexName, HitType, HitDirection numbers as the data stores them.
S = dict(TELEPORT=1, KI_CHARGE_START=2, KI_CHARGE_LOOP=3, JUMP=4, ATK_1=5, ATK_2=6, ATK_3=7, HIT_1=8,
         HIT_2=9, HIT_3=10, HIT_4=11, HIT_5=12, NORMAL_SKILL=13, FINAL_SKILL_CHARGE=14,
         FINAL_SKILL_LAUNCH=15, TRANSFORM=16, COUNTER=17, GROUND_SMASH=18)
NORMAL, HARD, BROKEN = 0, 1, 2
HORIZONTAL, VERTICAL, NONE = 0, 1, 2

# The rig's attack animations: (duration, time of the "Hit" key frame) in seconds. The combo steps end
# with their animation and take the next input a little after the blow.
RIG = {
    "Atk_Combo_0": (0.36, 0.13),
    "Atk_Combo_7": (0.38, 0.15),
    "Atk_Combo_2": (0.42, 0.18),
    "Atk_Combo_3": (0.50, 0.21),
}
# The big skills' animations by rank-up form, and the moment in each at which the skill object is
# launched (the thrust or hurl of the pose).
ULT_ANIMS = ["Skill_Ultimate_1", "Skill_Ultimate_1", "Skill_Ultimate_2", "Skill_Ultimate_2", "Skill_Ultimate_3"]
ULTRA_ANIMS = ["Skill_Ultra_1", "Skill_Ultra_1", "Skill_Ultra_2", "Skill_Ultra_2", "Skill_Ultra_2"]
LAUNCH = {"Skill_Ultimate_1": 0.95, "Skill_Ultimate_2": 1.05, "Skill_Ultimate_3": 0.8, "Skill_Ultra_1": 1.15,
          "Skill_Ultra_2": 0.85}
# The energy blast's throw: Normal_Skill_0 and _1 last 0.4 s with the blow at 0.14 s.
BLAST_LAUNCH = 0.14

# Heroes in table order: name, style, starting rank, primary colour.
HEROES = [
    ("aurex", "balanced", 2, "#F2B233"), ("brivana", "rush", 1, "#3FD0C8"), ("cato", "zoner", 2, "#7F8CFF"),
    ("dresk", "tank", 2, "#C0602A"), ("elowen", "zoner", 3, "#9CF27A"), ("fennick", "rush", 3, "#E8E8F0"),
    ("garo", "tank", 3, "#B03030"), ("hesper", "balanced", 4, "#FF7FD0"), ("ivo", "rush", 4, "#40A0FF"),
    ("juno", "zoner", 4, "#FFE066"), ("korrin", "balanced", 1, "#FF9040"), ("lysa", "rush", 4, "#B070FF"),
    ("mordane", "tank", 4, "#606878"), ("talvi", "zoner", 4, "#60FFB0"), ("orrin", "tank", 2, "#FF5030"),
]

# Per style: HP, move speed, combo damages, blast, ultimate ticks, ultra, lunge speed, charge speed.
STYLES = {
    "balanced": dict(hp=480, spd=(300, 240), combo=(4, 4, 5, 6), blast=10, ult=7, ult_final=14, ultra=60,
                     lunge=520, charge=45),
    "rush": dict(hp=430, spd=(340, 270), combo=(4, 5, 5, 7), blast=8, ult=6, ult_final=16, ultra=55,
                 lunge=600, charge=40),
    "zoner": dict(hp=440, spd=(280, 250), combo=(3, 4, 4, 6), blast=13, ult=8, ult_final=16, ultra=66,
                  lunge=460, charge=50),
    "tank": dict(hp=550, spd=(260, 220), combo=(5, 5, 6, 7), blast=9, ult=7, ult_final=13, ultra=58,
                 lunge=480, charge=40),
}

# Ultimate and ultra skill objects of each style: their templates (one per rank-up form).
SKILLS = {
    "balanced": ("UltimateBeam", "UltraBall"),
    "rush": ("DirectStrike", "UltraRush"),
    "zoner": ("FingerBeam", "SweepBeam"),
    "tank": ("Lightning", "UltraLine"),
}


# Distances and speeds below are written in design units (a fighter 100 tall) and stored in world
# units: a fighter is 2.5 world units tall in an arena about 40 wide and 12 high.
U = 2.5 / 100


def u(v):
    return round(v * U, 4)


def vec(x, y, z=0.0):
    """A spawn offset given from the feet (y = 0) to the crown (y = 100), stored from the body's
    centre, which is the fighter's origin."""
    return {"x": u(x), "y": u(y - 50), "z": u(z)}


def hit(index, kind, direction, dame, fx, sound, push, friction, stun, move, counter, breaks, fxs=None):
    return {
        "index": index, "hitType": kind, "hitDirection": direction, "dame": int(max(1, dame)),
        "hitFx": fx, "useFxWithRankUp": fxs is not None, "hitFxs": fxs or [], "hitSound": sound,
        "pushForce": u(push), "friction": u(friction), "stunTime": stun, "moveTime": move,
        "canCounter": counter, "canBreakBlock": breaks,
    }


def hit_list(d, style_fx, rank_forms):
    """Every hit a fighter can deal. d maps a hit key to its damage."""
    spark_s, spark_m, spark_l = "Effects/HitSpark_Small", "Effects/HitSpark_Medium", "Effects/HitSpark_Large"
    blast_fx = f"Effects/BlastImpact_{style_fx}"
    ult_fxs = [f"Effects/UltimateImpact_{style_fx}_r{k}" for k in range(rank_forms)]
    return [
        hit(1, NORMAL, HORIZONTAL, d["c1"], spark_s, S["HIT_1"], 160, 900, 0.30, 0.10, True, False),
        hit(2, NORMAL, VERTICAL, d["c2"], spark_s, S["HIT_2"], 160, 900, 0.30, 0.10, True, False),
        hit(3, NORMAL, HORIZONTAL, d["c3"], spark_m, S["HIT_4"], 200, 900, 0.35, 0.12, True, False),
        hit(4, HARD, HORIZONTAL, d["c4"], spark_l, S["HIT_5"], 620, 1400, 0.65, 0.30, True, False),
        hit(5, NORMAL, HORIZONTAL, d["blast"], blast_fx, S["HIT_2"], 240, 1000, 0.35, 0.15, False, False),
        hit(6, HARD, HORIZONTAL, d["ult"], blast_fx, S["HIT_4"], 120, 600, 0.45, 0.10, False, True,
            ult_fxs),
        hit(7, HARD, HORIZONTAL, d["super1"], spark_l, S["HIT_5"], 700, 1400, 0.70, 0.35, True, True),
        hit(8, HARD, VERTICAL, d["super2"], spark_l, S["HIT_5"], 760, 1400, 0.80, 0.40, False, True),
        hit(9, NORMAL, NONE, d["push"], "", S["HIT_1"], 80, 800, 0.40, 0.10, True, False),
        hit(10, HARD, VERTICAL, d["dash"], spark_m, S["HIT_4"], 560, 1200, 0.60, 0.30, True, False),
        hit(11, HARD, HORIZONTAL, d["counter"], "Effects/CounterFlash", S["COUNTER"], 640, 1400, 0.70, 0.30,
            False, False),
        hit(12, NORMAL, HORIZONTAL, d["counter_atk"], spark_m, S["HIT_4"], 300, 1000, 0.40, 0.15, False,
            False),
        hit(13, HARD, HORIZONTAL, d["ult_final"], blast_fx, S["HIT_5"], 820, 1400, 0.90, 0.45, False, True,
            ult_fxs),
        hit(14, BROKEN, HORIZONTAL, d["ult_lose"], blast_fx, S["HIT_5"], 700, 1400, 0.90, 0.40, False, True),
        hit(15, BROKEN, HORIZONTAL, d["ultra"], blast_fx, S["HIT_5"], 900, 1400, 1.00, 0.50, False, True,
            ult_fxs),
    ]


def sounds(voice):
    out = []
    for name, idx in S.items():
        out.append({"soundIndex": idx, "clip": f"Sounds/Battle/{voice}/{name}", "volume": 0.7,
                    "pitch": 1.0, "isLoop": name == "KI_CHARGE_LOOP"})
    return out


def combo_steps(lunge, speed_scale=1.0):
    steps = []
    sounds_by_step = [S["ATK_1"], S["ATK_2"], S["ATK_1"], S["ATK_3"]]
    for i, anim in enumerate(["Atk_Combo_0", "Atk_Combo_7", "Atk_Combo_2", "Atk_Combo_3"]):
        dur, hit_at = RIG[anim]
        steps.append({
            "animATK_0": "Atk_Combo_0", "animATK_1": "Atk_Combo_7", "animATK_2": "Atk_Combo_2",
            "animATK_3": "Atk_Combo_3",
            "spdMax": u(lunge * (1.2 if i == 3 else 1.0) * speed_scale), "atkSound": sounds_by_step[i],
            "friction": 4.0, "moveTime": round(hit_at * 0.8, 3),
            "endTime": dur, "changeTime": round(hit_at + 0.06, 3),
        })
    return steps


def timed(prefab, t, off, auto):
    return {"prefab": prefab, "timeCreate": t, "offset": off, "isAutoDestroy": auto}


def fighter(name, fid, controller, hp, spd, ki_color, ghost, d, style, rank_forms, voice, cd=(6.0, 12.0),
            blast_cost=25, ult_cost=100, ultra_cost=150, charge=45, lunge=520, rank_anims=True):
    ult_kind, ultra_kind = SKILLS[style]
    ult_anims = ULT_ANIMS[:rank_forms]
    ultra_anims = ULTRA_ANIMS[:rank_forms]
    ult_proj = [timed(f"Skills/{ult_kind}_r{k}", LAUNCH[ult_anims[k]], vec(40, 60), False) for k in range(rank_forms)]
    ultra_proj = [timed(f"Skills/{ultra_kind}_r{k}", LAUNCH[ultra_anims[k]], vec(40, 70), False)
                  for k in range(rank_forms)]
    return {
        "fighterName": name,
        "ID": fid,
        "animatorController": controller,
        "maxHP": int(hp),
        "def": 10,
        "coolDownUltimate": cd[0],
        "coolDownUltra": cd[1],
        "moveSpd": {"x": u(spd[0]), "y": u(spd[1])},
        "kiColor": ki_color,
        "ghostColor": ghost,
        "animIdle": "idle_3_1",
        "normalMoveData": {
            "projectile": timed(f"Skills/EnergyBlast_{style}", BLAST_LAUNCH, vec(45, 62), True),
            "particleFx": timed(f"Effects/Muzzle_{style}", BLAST_LAUNCH - 0.02, vec(45, 62), True),
            "anim0": "Normal_Skill_0", "anim1": "Normal_Skill_1", "endTime": 0.5, "kiCost": blast_cost,
        },
        "ultimateMoveData": {
            "useDataWithRankUp": rank_anims,
            "projectile": ult_proj[0],
            "projectiles": ult_proj,
            "prepareFx": [timed(f"Effects/Prepare_{style}_r{k}", 0.0, vec(0, 50), False) for k in range(rank_forms)],
            "auraFx": [timed("Effects/UltimateAura", 0.0, vec(0, 50), False)],
            "anim": "Skill_Ultimate_1", "anims": ult_anims,
            "endTime": 2.6, "chargeEnergyTime": 0.7, "pushSpeed": u(40), "kiCost": ult_cost,
            "flash": style == "rush", "flashTime": 0.15 if style == "rush" else 0.0, "flashDelta": u(60),
            "zoomSize": 3.5, "hasRanger": style != "zoner", "ranger": u(700),
        },
        "ultraMoveData": {
            "useDataWithRankUp": rank_anims,
            "projectile": ultra_proj[0],
            "projectiles": ultra_proj,
            "prepareFx": [timed(f"Effects/PrepareUltra_{style}_r{k}", 0.0, vec(0, 50), False)
                          for k in range(rank_forms)],
            "auraFx": [timed("Effects/UltraAura", 0.0, vec(0, 50), False)],
            "rightProjectile": style in ("zoner", "tank"),
            "anim": "Skill_Ultra_1", "anims": ultra_anims,
            "endTime": 3.2, "chargeEnergyTime": 0.8, "pushSpeed": u(50), "kiCost": ultra_cost,
            "flash": style == "rush", "flashDelta": u(60), "zoomSize": 3.2, "hasRanger": True, "ranger": u(900),
        },
        "superMoveData": {
            "pushSound": S["TELEPORT"], "atkSound": S["ATK_3"], "moveTime": 0.35, "endMoveTime": 0.5,
            "endAtkTime": 0.6, "spdMax": u(1100), "friction": 2.5,
        },
        "chargeEnergyData": {"recoverySpd": charge, "waitTime": 0.3, "tranformTime": 1.2},
        "atkData": combo_steps(lunge),
        "counterStateData": {
            "spd": u(260), "moveTime": 0.15, "friction": 0.9, "endTime": 0.6, "counterTime": 0.55,
            "projectile": [timed(f"Skills/CounterBlast_{style}", 0.25, vec(40, 60), True)],
            "particleFx": [timed("Effects/CounterFlash", 0.05, vec(20, 60), True)],
        },
        "dashStateData": {"waitTime": 0.25, "changeTime": 0.5, "endTime": 0.8, "kiCost": 20},
        "hitDataList": hit_list(d, style, rank_forms),
        "soundData": sounds(voice),
    }


def hero_damage(st):
    c1, c2, c3, c4 = st["combo"]
    return {"c1": c1, "c2": c2, "c3": c3, "c4": c4, "blast": st["blast"], "ult": st["ult"],
            "super1": c4 + 3, "super2": c4 + 5, "push": 2, "dash": c4 + 1, "counter": c4 + 2,
            "counter_atk": c3, "ult_final": st["ult_final"], "ult_lose": st["ult_final"],
            "ultra": st["ultra"]}


# Each hero's ultimate and ultra are tuned by hand in the hero files (skill objects, pushes, aims);
# regenerating keeps them.
HAND_TUNED = ("ultimateMoveData", "ultraMoveData")


def write(path, data):
    if os.path.basename(os.path.dirname(path)) == "Hero" and os.path.exists(path):
        with open(path) as f:
            old = json.load(f)
        for key in HAND_TUNED:
            if key in old:
                data[key] = old[key]
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def heroes():
    os.makedirs(os.path.join(HERE, "Hero"), exist_ok=True)
    for hid, (name, style, rank, colour) in enumerate(HEROES):
        st = dict(STYLES[style])
        # A rarer starting rank is a little stronger, never enough to make the default team useless.
        bump = 1.0 + 0.03 * max(0, rank - 2)
        hp = round(st["hp"] * bump / 10) * 10
        d = {k: max(1, round(v * bump)) for k, v in hero_damage(st).items()}
        for k in range(5):
            data = fighter(name.capitalize(), hid, f"hero_{name}", hp, st["spd"], colour, colour, d, style, 5,
                           name, charge=st["charge"], lunge=st["lunge"])
            write(os.path.join(HERE, "Hero", f"H{hid:02d}_{name}_r{k}.json"), data)


# Enemy n (1-based) stands roughly at story stage 2.4 (n - 1); it is sized against a hero of the level
# the story expects there so that a fight takes about HITS_TO_WIN hero blows and the hero survives
# about HITS_TO_LOSE enemy combo blows.
HITS_TO_WIN = 45
HITS_TO_LOSE = 55
AVG_HERO_BLOW = 5.0


def expected_hero(stage):
    level = min(59, int(stage / 2.8))
    rank_ups = 0 if level < 19 else min(4, (level - 19) // 10 + 1)
    return level, rank_ups


def enemies():
    styles = ["balanced", "rush", "zoner", "tank"]
    for n in range(1, 71):
        stage = round((n - 1) * 164 / 69)
        level, r = expected_hero(stage)
        hero_mult = 1 + 0.1 * level + 0.3 * r
        boss = n % 5 == 0
        # Every fifth fighter is a boss and stands on the boss levels, where the stage counts more.
        hp_f = 0.1 + 0.03 * (stage // 5) if boss else 0.075 + 0.025 * (stage // 5)
        hp_mult = 1 + hp_f * stage
        dmg_mult = 1 + (0.02 * (stage // 5) + (0.1 if boss else 0.075)) * stage
        base_hp = max(8, round(HITS_TO_WIN * AVG_HERO_BLOW * hero_mult / hp_mult))
        hero_hp = 480 * hero_mult
        blow = hero_hp / HITS_TO_LOSE / dmg_mult
        style = styles[(n - 1) % 4]
        scale = {k: v / 5.0 for k, v in hero_damage(STYLES[style]).items()}
        d = {k: max(1, round(blow * v)) for k, v in scale.items()}
        spd = STYLES[style]["spd"]
        # Enemies walk a little slower than heroes: their speed grows with the stage by the enemy rule.
        spd = (round(spd[0] * 0.8), round(spd[1] * 0.8))
        ki_colour = ["#FF4040", "#FF9F30", "#B060FF", "#40C0FF"][(n - 1) % 4]
        voice = f"enemy_{style}"
        data = fighter(f"Enemy{n}", 0, f"enemy_e{n}", base_hp, spd, ki_colour, ki_colour, d, style, 1, voice,
                       cd=(7.0, 14.0), charge=35, lunge=STYLES[style]["lunge"] * 0.9, rank_anims=False)
        write(os.path.join(HERE, f"AI_E{n}.json"), data)
        if boss:
            d2 = {k: max(v + 1, round(v * 1.25)) for k, v in d.items()}
            data2 = fighter(f"Enemy{n}", 0, f"enemy_e{n}_t", round(base_hp * 1.3), (spd[0] + 20, spd[1] + 10),
                            "#FFFFFF", ki_colour, d2, style, 1, voice, cd=(6.0, 12.0), charge=40,
                            lunge=STYLES[style]["lunge"], rank_anims=False)
            write(os.path.join(HERE, f"AI_E{n}_T.json"), data2)


# ---- SetHeroData: a rank -> HP and hit-damage table applied to the heroes' combat data -------------
#
# TABLE.json: {"hitDatas": [{"rank": <ERank number>, "hp": <int>, "hits": [<damage per hit>, ...]}, ...],
#              "characters": [<combat data asset name under Hero/>, ...]}   (characters: optional)
# For every hero of the hero table in order: its combat data are the characters entries named by its
# levelData (and, for a hero whose data follow its rank-up forms, by each of its levelDataWithRanks);
# its row is the first hitDatas entry whose rank is the hero's first rank. A hero without either is
# skipped with a line saying so. The row's hp becomes maxHP, and hit k of hitDataList takes hits[k];
# hits beyond the row's list keep their damage, with a line saying so.


def _log(msg):
    print(f"[SetHeroData] {msg}", file=sys.stderr)


def set_hero_data(table, hero_table, hero_dir, dry_run=False):
    """Applies the table; returns the list of files it changed."""
    rows = table.get("hitDatas")
    if not isinstance(rows, list):
        raise ValueError("the table has no hitDatas list")
    names = table.get("characters")
    if names is None:
        names = sorted(f[:-5] for f in os.listdir(hero_dir) if f.endswith(".json"))
    changed = []
    for i, hero in enumerate(hero_table.get("records", [])):
        wanted = [hero.get("levelData", "")]
        if hero.get("useLevelDataWithRank"):
            wanted += [n for n in hero.get("levelDataWithRanks", []) if n not in wanted]
        assets = [n for n in wanted if n in names]
        if not assets:
            _log(f"hero {i} ({hero.get('name', '?')}): no combat data named {wanted[0]!r}; skipped")
            continue
        ranks = hero.get("ranks") or []
        row = next((r for r in rows if ranks and r.get("rank") == ranks[0]), None)
        if row is None:
            _log(f"hero {i} ({hero.get('name', '?')}): no row for rank {ranks[0] if ranks else '?'}; skipped")
            continue
        hits = row.get("hits") or []
        for name in assets:
            path = os.path.join(hero_dir, name + ".json")
            with open(path, encoding="utf-8") as f:
                data = json.load(f)
            data["maxHP"] = int(row["hp"])
            hit_list = data.get("hitDataList", [])
            for k, h in enumerate(hit_list):
                if k < len(hits):
                    h["dame"] = int(hits[k])
            if len(hits) < len(hit_list):
                _log(f"{name}: the rank {row.get('rank')} row has {len(hits)} hit values for {len(hit_list)} hits; "
                     f"hits {len(hits)} and later keep their damage")
            if not dry_run:
                with open(path, "w", encoding="utf-8") as f:
                    json.dump(data, f, indent=1)
                    f.write("\n")
            changed.append(path)
    return changed


def main(argv):
    parser = argparse.ArgumentParser(description="Writes the fighters' combat data.")
    sub = parser.add_subparsers(dest="mode")
    shd = sub.add_parser("set-hero-data", help="apply a rank -> HP and hit-damage table to the heroes")
    shd.add_argument("table", help="the balancing table (JSON)")
    shd.add_argument("--hero-table", default=os.path.join(HERE, "..", "DataTable", "ConfigHeroData.json"))
    shd.add_argument("--hero-dir", default=os.path.join(HERE, "Hero"))
    shd.add_argument("--dry-run", action="store_true", help="say what would change, write nothing")
    args = parser.parse_args(argv)
    if args.mode == "set-hero-data":
        try:
            with open(args.table, encoding="utf-8") as f:
                table = json.load(f)
            with open(args.hero_table, encoding="utf-8") as f:
                hero_table = json.load(f)
            changed = set_hero_data(table, hero_table, args.hero_dir, args.dry_run)
        except (OSError, ValueError, KeyError, TypeError) as e:
            _log(f"cannot apply {args.table}: {e}")
            return 2
        for path in changed:
            print(("would write " if args.dry_run else "wrote ") + os.path.relpath(path))
        return 0
    heroes()
    enemies()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
