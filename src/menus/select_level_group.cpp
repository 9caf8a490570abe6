/*
 * Turns a chapter's JSON text into a checked ChapterMap, builds the scene objects for it, and runs
 * the map once it is on screen. Data goes from Load through Read to Build, which creates land,
 * path, marker, nodes and guide and wires each node's onClick to the group. Start then reads the
 * save data to unlock nodes, place the marker and open the guide, so it relies on the references
 * Build stored. A tap comes back through OnSelectLevel, which puts the enemies in GameManager
 * before the booster dialog opens. The stored tutorial flag ties the guide to SelectLevelView.
 */
#include "menus/select_level_group.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "art/icons_registry.hpp"
#include "art/sprites.hpp"
#include "engine/assets/assets.hpp"
#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/rect_transform.hpp"
#include "engine/localization/localization.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "flow/flow_widgets.hpp"
#include "flow/game_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/this_platform.hpp"

namespace kf {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Transform;
using engine::Vector2;
using nlohmann::json;

namespace {
// Stored progress of the guide: 0 when nothing is saved, 1 when it is due, 2 while it is up and 3
// once it is finished. SelectLevelView reads the same key to hold back its buttons, so both files
// must keep the same string and meanings.
constexpr const char* kTutorialKey = "tutorial_campaign";

// Accepts exactly "#" and six hex digits in either case and gives nullopt for anything else, so
// "#fff" or a bare "ffffff" leaves the caller's default colour in place.
std::optional<Color> ReadColor(const json& j) {
    if (!j.is_string()) return std::nullopt;
    const std::string s = j.get<std::string>();
    if (s.size() != 7 || s[0] != '#') return std::nullopt;
    unsigned v = 0;
    for (size_t i = 1; i < 7; ++i) {
        const char c = s[i];
        v <<= 4;
        if (c >= '0' && c <= '9')
            v |= static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            v |= static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            v |= static_cast<unsigned>(c - 'A' + 10);
        else
            return std::nullopt;
    }
    return Color::Hex(v);
}

bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

bool ReadInt(const json& o, const char* key, int* out) {
    auto it = o.find(key);
    if (it == o.end() || !it->is_number_integer()) return false;
    const auto v = it->get<int64_t>();
    // The limit is checked on the 64-bit value, before the cast, so what passes fits an int. A
    // refusal leaves out untouched.
    if (v < -1000000 || v > 1000000) return false;
    *out = static_cast<int>(v);
    return true;
}
}  // namespace

// Strict about the numbers the game works with and lenient about looks: a bad mapId or level node
// refuses the whole map, while a missing or malformed theme, colour, tutorial or isLevelBoss value
// keeps its default.
std::optional<ChapterMap> ChapterMap::Read(std::string_view text, std::string* error) {
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Fail(error, "not a JSON object");
        return std::nullopt;
    }
    ChapterMap m;
    if (!ReadInt(j, "mapId", &m.mapId)) {
        Fail(error, "no whole mapId");
        return std::nullopt;
    }
    if (auto t = j.find("theme"); t != j.end() && t->is_object()) {
        if (auto n = t->find("name"); n != t->end() && n->is_string()) m.themeName = n->get<std::string>();
        struct {
            const char* key;
            Color* out;
        } colors[] = {{"skyTop", &m.skyTop},
                      {"skyBottom", &m.skyBottom},
                      {"ground", &m.ground},
                      {"path", &m.path},
                      {"accent", &m.accent}};
        for (auto& c : colors)
            if (auto v = t->find(c.key); v != t->end())
                if (auto col = ReadColor(*v)) *c.out = *col;
    }
    if (auto t = j.find("tutorial"); t != j.end() && t->is_boolean()) m.tutorial = t->get<bool>();
    auto nodes = j.find("levelNodes");
    if (nodes == j.end() || !nodes->is_array() || nodes->size() != kLevels) {
        Fail(error, "levelNodes is not a list of 15 levels");
        return std::nullopt;
    }
    for (const json& n : *nodes) {
        Node node;
        int x = 0, y = 0;
        if (!n.is_object() || !ReadInt(n, "levelId", &node.levelId) || !ReadInt(n, "charId", &node.charId) ||
            !ReadInt(n, "charId2", &node.charId2) || !ReadInt(n, "charId3", &node.charId3) || !ReadInt(n, "x", &x) ||
            !ReadInt(n, "y", &y)) {
            Fail(error, "a level node lacks a whole levelId, charId, charId2, charId3, x or y");
            return std::nullopt;
        }
        // A node's levelId must equal the number of nodes read before it: the third must say 2.
        // That refuses gaps, duplicates and swaps, and lets Start use markerLevel as an index into
        // the built nodes.
        if (node.levelId != static_cast<int>(m.levelNodes.size())) {
            Fail(error, "level nodes are not in level order");
            return std::nullopt;
        }
        if (auto b = n.find("isLevelBoss"); b != n.end() && b->is_boolean()) node.isLevelBoss = b->get<bool>();
        node.pos = {static_cast<float>(x), static_cast<float>(y)};
        m.levelNodes.push_back(node);
    }
    return m;
}

std::optional<ChapterMap> ChapterMap::Load(const std::string& path) {
    auto text = engine::Assets::LoadText(path);
    if (!text) {
        engine::log::Errorf("[SelectLevelGroup] No chapter map at {}", path);
        return std::nullopt;
    }
    std::string why;
    auto map = Read(*text, &why);
    if (!map) engine::log::Errorf("[SelectLevelGroup] The chapter map {} does not read: {}", path, why);
    return map;
}

// Hard mode keeps its own current chapter and level, so dif picks the pair to compare with. With 6
// levels completed in a chapter other than the current one, the marker stands on index 6, the
// seventh node.
int SelectLevelGroup::MarkerLevel(int mapId, int dif) {
    auto& data = DataManager::I();
    const int cur = dif != 0 ? data.MapHardCurrent() : data.MapCurrent();
    int t = 0;
    if (mapId == cur) {
        t = dif != 0 ? data.LevelHardCurrent() : data.LevelCurrent();
    } else {
        for (int l = 0; l < ChapterMap::kLevels; ++l)
            if (data.GetCompletedLevel(l, dif, mapId)) ++t;
    }
    // A chapter with all 15 levels completed counts 15, one past the last node, and is held at 14.
    return std::clamp(t, 0, ChapterMap::kLevels - 1);
}

// Avoids repeats by removing each picked slot from the pool. Draws of 2 and 0 give {2, 0, 1}: the
// first leaves {0, 1}, the second leaves {1}.
std::array<int, 3> SelectLevelGroup::RandomOrder() {
    std::vector<int> left{0, 1, 2};
    std::array<int, 3> k{};
    auto& rng = engine::Random::Game();
    for (int i = 0; i < 2; ++i) {
        const int at = rng.Range(0, static_cast<int>(left.size()));
        k[static_cast<size_t>(i)] = left[static_cast<size_t>(at)];
        left.erase(left.begin() + at);
    }
    // The last slot needs no draw, so a call makes exactly two Range calls on the shared game
    // stream. Adding a third would shift what later users of that stream get.
    k[2] = left[0];
    return k;
}

void SelectLevelGroup::Start() {
    auto& gm = GameManager::I();
    const int dif = gm.dif();
    for (auto& ref : levelNodes)
        if (SelectLevelNode* node = ref.Get()) node->Show(mapId);
    markerLevel = MarkerLevel(mapId, dif);
    // The marker shares its parent with the nodes, which is why a node's anchoredPosition can be
    // copied as it is. It is read here, before the guide below can move the first node to another
    // parent.
    if (GameObject* fx = objFxTarget.Get()) {
        SelectLevelNode* node = markerLevel < static_cast<int>(levelNodes.size())
                                    ? levelNodes[static_cast<size_t>(markerLevel)].Get()
                                    : nullptr;
        fx->SetActive(node != nullptr);
        if (node) fx->rectTransform()->anchoredPosition = node->gameObject()->rectTransform()->anchoredPosition;
    }
    const auto& maps = ConfigDataManager::configBattleMap;
    // Arenas repeat when there are fewer of them than chapters: with 4 records, mapId 6 gives
    // arena 2. Without a table, or with an empty one, gm.map keeps its value and the remainder by
    // zero is avoided.
    if (maps && !maps->records.empty()) gm.map = mapId % static_cast<int>(maps->records.size());
    if (ThisPlatform::IsTablet()) transform()->SetLocalScale({0.8f, 0.8f, 1.0f});
    // The first chapter's guide, once, right after the first battle.
    // A stored 2 is a guide the last run left mid-way: shown again where it belongs, else laid down,
    // so the back and shop buttons never stay dead.
    GameObject* tut = objTutorial.Get();
    const int flag = engine::Prefs::GetInt(kTutorialKey, 0);
    // The local flag still holds 2 after this write, but the next test fails on the same
    // condition, so a guide laid down here is not shown.
    if (flag == 2 && !(tut && gm.GetTotalLevel() <= 1)) engine::Prefs::SetInt(kTutorialKey, 3);
    if (tut && (flag == 1 || flag == 2) && gm.GetTotalLevel() <= 1) {
        // OnSelectLevel ends the guide only when it finds 2 stored, and SelectLevelView ignores
        // the shop button as long as it stands.
        engine::Prefs::SetInt(kTutorialKey, 2);
        tut->SetActive(true);
        // The first node moves under the shade so that it is drawn above it. The hand is made last
        // afterwards, or the node would cover it.
        if (Transform* level1 = tfLevel1.Get()) level1->SetParent(tut->transform(), true);
        if (GameObject* hand = objHandTutorial.Get()) {
            hand->SetActive(true);
            hand->transform()->SetAsLastSibling();
        }
    }
}

// The node's LateUpdate has already stored LevelSelected; this adds the enemies, and both must be
// in place before the dialog opens. With k = {2, 0, 1}, npc gets charId3, npc2 gets charId and
// npc3 gets charId2.
void SelectLevelGroup::OnSelectLevel(SelectLevelNode* node) {
    if (!node) return;
    const auto k = RandomOrder();
    const int slots[3] = {node->charId, node->charId2, node->charId3};
    auto& gm = GameManager::I();
    gm.npc = slots[k[0]];
    gm.npc2 = slots[k[1]];
    gm.npc3 = slots[k[2]];
    // Only a group with a guide has moved its first node, so only such a group puts it back. Left
    // under the shade, the node would be switched off with it.
    if (GameObject* tut = objTutorial.Get(); tut && engine::Prefs::GetInt(kTutorialKey, 0) == 2) {
        engine::Prefs::SetInt(kTutorialKey, 3);
        if (Transform* level1 = tfLevel1.Get()) level1->SetParent(tfLevelParent.Get(), true);
        tut->SetActive(false);
        if (GameObject* hand = objHandTutorial.Get()) hand->SetActive(false);
    }
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Show(DialogIndex::BoosterDialog);
}

namespace {
Image* Disc(const std::string& name, Transform* parent, float size, Vector2 pos, Color color) {
    GameObject* go = flowui::Node(name, parent, {size, size}, pos);
    Image* img = go->AddComponent<Image>();
    img->shape = engine::ImageShape::Circle;
    img->color = color;
    img->raycastTarget = false;
    return img;
}

Image* Picture(const std::string& name, Transform* parent, const std::string& sprite, Vector2 size, Vector2 pos) {
    GameObject* go = flowui::Node(name, parent, size, pos);
    Image* img = go->AddComponent<Image>();
    img->SetSprite(art::Sprites::Get(sprite));
    img->preserveAspect = true;
    img->raycastTarget = false;
    return img;
}

Color Darker(Color c, float f) { return Color{c.r * f, c.g * f, c.b * f, c.a}; }

// The land: sky, far hills and the ground the path winds over.
void BuildLand(Transform* root, const ChapterMap& map) {
    GameObject* sky = flowui::FullSizeNode("Sky", root);
    Image* skyImg = flowui::AddColourImage(sky, map.skyTop);
    skyImg->useGradient = true;
    skyImg->gradientTop = map.skyTop;
    skyImg->gradientBottom = map.skyBottom;
    skyImg->raycastTarget = false;
    // Far hills: broad discs half sunk into the ground line.
    for (int i = 0; i < 7; ++i) {
        // Remainders of mapId and i scatter the hills, so a chapter looks the same at each visit
        // and the random stream is not touched. For mapId 0, hill 2 sits at x = -780 + 520 + 106 %
        // 90 = -244 and is 360 + 142 = 502 wide.
        const float x = -780.0f + static_cast<float>(i) * 260.0f + static_cast<float>((map.mapId * 37 + i * 53) % 90);
        const float size = 360.0f + static_cast<float>((map.mapId * 29 + i * 71) % 200);
        Disc("Hill" + std::to_string(i), root, size, {x, 40.0f}, Color::Lerp(map.ground, map.skyBottom, 0.45f));
    }
    GameObject* ground = flowui::Node("Ground", root, {2600, 560}, {0, -150});
    Image* g = flowui::AddColourImage(ground, map.ground, 0);
    g->useGradient = true;
    g->gradientTop = map.ground;
    g->gradientBottom = Darker(map.ground, 0.6f);
    g->raycastTarget = false;
    // Tufts and stones scattered over the ground.
    for (int i = 0; i < 26; ++i) {
        const float x = -700.0f + static_cast<float>((i * 131 + map.mapId * 17) % 1400);
        const float y = -330.0f + static_cast<float>((i * 89 + map.mapId * 41) % 420);
        Disc("Tuft" + std::to_string(i), root, 18.0f + static_cast<float>(i % 4) * 8.0f, {x, y},
             Darker(map.ground, 0.78f + 0.05f * static_cast<float>(i % 3)));
    }
    // The path: dots from each level to the next.
    for (size_t i = 0; i + 1 < map.levelNodes.size(); ++i) {
        const Vector2 a = map.levelNodes[i].pos, b = map.levelNodes[i + 1].pos;
        const float dx = b.x - a.x, dy = b.y - a.y;
        // Roughly one step for each 26 units: levels 130 apart give 5 steps and 4 dots, as both
        // ends are left to the nodes. The minimum of 2 puts a dot even between very close levels
        // and keeps the division below from dividing by 0.
        const int steps = std::max(2, static_cast<int>(std::sqrt(dx * dx + dy * dy) / 26.0f));
        for (int s = 1; s < steps; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(steps);
            Image* dot = Disc("Path", root, 14.0f, {a.x + dx * t, a.y + dy * t}, map.path);
            dot->outlineWidth = 2.0f;
            dot->outlineColor = Darker(map.ground, 0.45f);
        }
    }
}

GameObject* BuildNode(Transform* parent, const ChapterMap& map, const ChapterMap::Node& n, SelectLevelNode** out) {
    std::string name = std::to_string(n.levelId) + "_" + std::to_string(n.charId) + "_" + std::to_string(n.charId2) +
                       "_" + std::to_string(n.charId3) + (n.isLevelBoss ? "_boss" : "");
    const float scale = n.levelId == 14 ? 1.2f : (n.isLevelBoss ? 1.0f : 0.8f);
    const float size = 130.0f * scale;
    GameObject* go = flowui::Node(name, parent, {size, size}, n.pos);
    auto* node = go->AddComponent<SelectLevelNode>();
    node->levelId = n.levelId;
    node->charId = n.charId;
    node->charId2 = n.charId2;
    node->charId3 = n.charId3;
    node->isLevelBoss = n.isLevelBoss;
    Transform* tf = go->transform();
    // The base: a ring in the chapter's accent (red for a boss), the lead enemy inside it.
    const Color ring = n.isLevelBoss ? Color::Hex(0xd23a3a) : map.accent;
    Image* base = Disc("Base", tf, size, {0, 0}, Color::Hex(0x1a1d2e));
    base->outlineWidth = 5.0f;
    base->outlineColor = ring;
    base->shadowOffset = {0, -6};
    // Disc and Picture switch pointer hits off; the base turns them on again so that the node's
    // button has an area to be pressed.
    base->raycastTarget = true;
    auto* button = go->AddComponent<engine::Button>();
    button->transition = engine::SelectionTransition::Scale;
    engine::Ref<SelectLevelNode> ref = node;
    button->onClick.AddListener([ref] {
        if (SelectLevelNode* s = ref.Get()) s->OnMouseDown();
    });
    const std::string lead = "char_" + std::to_string(n.charId);
    if (n.isLevelBoss) {
        // Both entries hold the same sprite, so a locked boss differs only by the grey that Show
        // sets. spriteRenderer shares the boss's image, which puts it in Show's grey loop as well.
        node->spriteBoss = {art::Sprites::Get(lead), art::Sprites::Get(lead)};
        node->renderBoss = Picture("Boss", tf, lead, {size * 0.86f, size * 0.86f}, {0, 4});
        node->spriteRenderer = node->renderBoss;
        GameObject* reward = flowui::Node("Reward", tf, {54, 54}, {size * 0.42f, -size * 0.36f});
        Image* chest = reward->AddComponent<Image>();
        chest->SetSprite(art::Sprites::Get("icon/gem"));
        chest->preserveAspect = true;
        chest->raycastTarget = false;
        node->objReward = reward;
    } else {
        node->spriteRenderer = Picture("e1", tf, lead, {size * 0.72f, size * 0.72f}, {0, 6});
    }
    // The two companions, small at the base's lower corners.
    node->spriteRenderer2 = Picture("e2", tf, "char_" + std::to_string(n.charId2), {size * 0.38f, size * 0.38f},
                                    {-size * 0.42f, -size * 0.34f});
    node->spriteRenderer3 = Picture("e3", tf, "char_" + std::to_string(n.charId3), {size * 0.38f, size * 0.38f},
                                    {size * 0.42f, -size * 0.34f});
    // On a boss level the reward mark takes the lower right corner, so the third enemy moves to
    // the upper right.
    if (n.isLevelBoss)
        node->spriteRenderer3->gameObject()->rectTransform()->anchoredPosition = {size * 0.44f, size * 0.3f};
    if (!n.isLevelBoss) {
        GameObject* num = flowui::Node("num", tf, {52, 40}, {0, -size * 0.5f});
        Image* plate = flowui::AddColourImage(num, ring, 18);
        plate->raycastTarget = false;
        engine::Text* t = flowui::Label("Text", num->transform(), {52, 40}, {0, 0}, 26.0f, true);
        t->SetText(std::to_string(n.levelId + 1));
        t->color = Color::Hex(0x1a1d2e);
    }
    // Stars above the node, shown once the level is completed.
    for (int st = 0; st < 3; ++st) {
        // x runs -38, 0, 38, and the middle star sits 10 higher than the others. The order they
        // are pushed in is the star index that Show passes to GetStarLevel.
        const float x = (static_cast<float>(st) - 1.0f) * 38.0f;
        const float y = size * 0.5f + (st == 1 ? 22.0f : 12.0f);
        Image* star = Picture("Star" + std::to_string(st), tf, "icon/star", {40, 40}, {x, y});
        star->gameObject()->SetActive(false);
        node->starRenderers.push_back(star);
    }
    *out = node;
    return go;
}
}  // namespace

GameObject* SelectLevelGroup::Build(Transform* parent, const ChapterMap& map) {
    GameObject* root = flowui::FullSizeNode("Map" + std::to_string(map.mapId + 1), parent);
    auto* group = root->AddComponent<SelectLevelGroup>();
    group->mapId = map.mapId;
    Transform* tf = root->transform();
    BuildLand(tf, map);
    GameObject* nodes = flowui::FullSizeNode("Levels", tf);
    // The marker of the current level: a glowing ring under the node.
    GameObject* fx = flowui::Node("FxTarget", nodes->transform(), {210, 210});
    Image* glow = fx->AddComponent<Image>();
    glow->shape = engine::ImageShape::Circle;
    glow->color = Color{1.0f, 0.95f, 0.55f, 0.45f};
    glow->raycastTarget = false;
    fx->SetActive(false);
    group->objFxTarget = fx;
    for (const ChapterMap::Node& n : map.levelNodes) {
        SelectLevelNode* node = nullptr;
        BuildNode(nodes->transform(), map, n, &node);
        engine::Ref<SelectLevelGroup> g = group;
        engine::Ref<SelectLevelNode> nref = node;
        node->onClick.Add([g, nref] {
            if (SelectLevelGroup* s = g.Get()) s->OnSelectLevel(nref.Get());
        });
        group->levelNodes.push_back(node);
    }
    // Without map.tutorial the guide references stay null, and Start and OnSelectLevel then skip
    // their guide steps. The empty test protects levelNodes[0] for a map that was filled without
    // Read.
    if (map.tutorial && !group->levelNodes.empty()) {
        GameObject* shade = flowui::FullSizeNode("Tutorial", tf);
        flowui::AddColourImage(shade, Color{0, 0, 0, 0.6f});
        engine::Text* msg = flowui::Label("Message", shade->transform(), {760, 90}, {0, 150}, 32.0f, true);
        msg->SetText(engine::Localization::Get("Tutorial.Campaign.Level"));
        shade->SetActive(false);
        group->objTutorial = shade;
        group->tfLevel1 = group->levelNodes[0].Get()->transform();
        group->tfLevelParent = nodes->transform();
        const Vector2 p = map.levelNodes[0].pos;
        GameObject* hand = flowui::Node("Hand", shade->transform(), {70, 70}, {p.x + 70, p.y - 70});
        Image* h = hand->AddComponent<Image>();
        h->shape = engine::ImageShape::Circle;
        h->color = Color::Hex(0xffd25a);
        h->outlineWidth = 4;
        h->outlineColor = Color::Hex(0x1a1d2e);
        // The hand overlaps the first level's corner, so it must let presses through to the node
        // beneath.
        h->raycastTarget = false;
        hand->SetActive(false);
        group->objHandTutorial = hand;
    }
    return root;
}

}  // namespace kf
