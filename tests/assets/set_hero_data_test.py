"""The balancing table mode of the combat-data generator: a rank's HP and hit damage reach the
matching heroes' combat data, heroes without a match are left alone, short hit lists are read
checked."""
import importlib.util
import json
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
GEN = os.path.join(HERE, "..", "..", "assets", "CharacterInfo", "generate.py")
spec = importlib.util.spec_from_file_location("generate", GEN)
generate = importlib.util.module_from_spec(spec)
spec.loader.exec_module(generate)


def fighter(hp, damages):
    return {"maxHP": hp, "hitDataList": [{"index": i + 1, "dame": d} for i, d in enumerate(damages)]}


class SetHeroDataTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = self.tmp.name
        self.files = {
            "A": fighter(100, [1, 2, 3]),
            "B_r0": fighter(200, [4, 5, 6]),
            "B_r1": fighter(210, [4, 5, 6]),
            "C": fighter(300, [7, 8, 9]),
        }
        for name, data in self.files.items():
            with open(os.path.join(self.dir, name + ".json"), "w") as f:
                json.dump(data, f)
        self.heroes = {"records": [
            {"name": "a", "levelData": "A", "ranks": [2, 3]},
            {"name": "b", "levelData": "B", "useLevelDataWithRank": True, "levelDataWithRanks": ["B_r0", "B_r1"],
             "ranks": [3, 4]},
            {"name": "c", "levelData": "C", "ranks": [5]},   # no row for rank 5
            {"name": "d", "levelData": "D", "ranks": [2]},   # no combat data
        ]}

    def tearDown(self):
        self.tmp.cleanup()

    def read(self, name):
        with open(os.path.join(self.dir, name + ".json")) as f:
            return json.load(f)

    def test_rows_reach_matching_heroes_and_others_are_skipped(self):
        table = {"hitDatas": [{"rank": 3, "hp": 999, "hits": [30, 31, 32]},
                              {"rank": 2, "hp": 500, "hits": [20, 21, 22]},
                              {"rank": 2, "hp": 1, "hits": [0, 0, 0]}]}   # not the first rank-2 row
        changed = generate.set_hero_data(table, self.heroes, self.dir)
        self.assertEqual(sorted(os.path.basename(p) for p in changed), ["A.json", "B_r0.json", "B_r1.json"])
        cases = [("A", 500, [20, 21, 22]), ("B_r0", 999, [30, 31, 32]), ("B_r1", 999, [30, 31, 32]),
                 ("C", 300, [7, 8, 9])]
        for name, hp, damages in cases:
            with self.subTest(name=name):
                data = self.read(name)
                self.assertEqual(data["maxHP"], hp)
                self.assertEqual([h["dame"] for h in data["hitDataList"]], damages)

    def test_a_short_hit_list_leaves_the_later_hits_as_they_were(self):
        table = {"hitDatas": [{"rank": 2, "hp": 400, "hits": [50]}]}
        generate.set_hero_data(table, self.heroes, self.dir)
        self.assertEqual([h["dame"] for h in self.read("A")["hitDataList"]], [50, 2, 3])

    def test_the_characters_list_limits_the_assets_and_a_dry_run_writes_nothing(self):
        table = {"hitDatas": [{"rank": 3, "hp": 700, "hits": [1, 1, 1]}], "characters": ["B_r1"]}
        changed = generate.set_hero_data(table, self.heroes, self.dir, dry_run=True)
        self.assertEqual([os.path.basename(p) for p in changed], ["B_r1.json"])
        self.assertEqual(self.read("B_r1")["maxHP"], 210)

    def test_a_table_without_rows_is_refused_by_the_command(self):
        bad = os.path.join(self.dir, "bad.json")
        with open(bad, "w") as f:
            f.write('{"rows": []}')
        heroes = os.path.join(self.dir, "heroes.json")
        with open(heroes, "w") as f:
            json.dump(self.heroes, f)
        code = generate.main(["set-hero-data", bad, "--hero-table", heroes, "--hero-dir", self.dir])
        self.assertEqual(code, 2)
        self.assertEqual(self.read("A")["maxHP"], 100)


if __name__ == "__main__":
    unittest.main()
