/*
 * Supplies the settings with the stored number, text table, name and flag of each interface
 * language, all from the one constant table kLanguages. A row index is the link between the parts:
 * lookups by number or by current text table walk the table, lookups by row go through Clamp, and
 * DrawFlag switches on the same index. Unknown input ends at English instead of failing. Flags are
 * drawn with plain shapes on a small canvas the first time they are asked for and fetched by
 * sprite name after that.
 */
#include "menus/language_flags.hpp"

#include <array>
#include <cmath>

#include "art/icons_registry.hpp"
#include "engine/localization/localization.hpp"
#include "engine/render/draw_list.hpp"

namespace kf {

namespace {
using engine::Color;
using engine::DrawList;
using engine::Rect;
using engine::Vector2;

// One row of the table. The pointers refer to string literals, so a row owns nothing and stays
// valid for the whole run.
struct Language {
    const char* table;
    int number;
    const char* name;
    const char* sprite;
};

// The order is a contract: the index is the row that callers pass and the case number in DrawFlag,
// so moving an entry means moving its case too. English must stay first, because row 0 is the
// fallback. Raising kRows without adding an entry would leave null pointers here, which the string
// comparison in CurrentLanguageNumber can't take.
constexpr std::array<Language, LanguageFlags::kRows> kLanguages{{
    {"English", 10, "English", "flag/English"},
    {"VietNam", 39, "Vietnamese", "flag/VietNam"},
    {"Japan", 22, "日本語", "flag/Japan"},
    {"BDN", 28, "Português", "flag/BDN"},
    {"TBN", 34, "Español", "flag/TBN"},
}};

constexpr int kW = 96;
constexpr int kH = 64;

// Despite its name it doesn't pick the nearest row: 4 stays 4, but 5 and -1 both become 0.
int Clamp(int row) { return row >= 0 && row < LanguageFlags::kRows ? row : 0; }

// A five-pointed star centred at c with outer radius r (y down, one point up).
void Star(DrawList& l, Vector2 c, float r, Color color) {
    // The ten corners alternate between outer and inner radius, 36 degrees apart, starting
    // straight up. With r = 20 the inner corners lie 7.6 from the centre, and corner 0 is at (c.x,
    // c.y - 20).
    std::array<Vector2, 10> p{};
    for (int i = 0; i < 10; ++i) {
        const float a = (-90.0f + 36.0f * i) * engine::mathf::Deg2Rad;
        const float rr = i % 2 == 0 ? r : r * 0.38f;
        p[static_cast<size_t>(i)] = {c.x + std::cos(a) * rr, c.y + std::sin(a) * rr};
    }
    // The outline is concave, hence AddPolygon and not the convex call used for the rhombus below.
    l.AddPolygon(p, color);
}

void DrawUnion(DrawList& l) {
    const Color blue = Color::Hex(0x012169), red = Color::Hex(0xC8102E), white = Color::white();
    // Later shapes cover earlier ones, so each white band goes down before the narrower red one
    // that leaves its edges showing, and the upright cross comes after the diagonals.
    l.AddRect({0, 0, kW, kH}, blue);
    l.AddLine({0, 0}, {kW, kH}, 13, white);
    l.AddLine({kW, 0}, {0, kH}, 13, white);
    l.AddLine({0, 0}, {kW, kH}, 5, red);
    l.AddLine({kW, 0}, {0, kH}, 5, red);
    l.AddRect({kW / 2.0f - 10, 0, 20, kH}, white);
    l.AddRect({0, kH / 2.0f - 10, kW, 20}, white);
    l.AddRect({kW / 2.0f - 6, 0, 12, kH}, red);
    l.AddRect({0, kH / 2.0f - 6, kW, 12}, red);
}

void DrawVietnam(DrawList& l) {
    l.AddRect({0, 0, kW, kH}, Color::Hex(0xDA251D));
    // The centre is 2 below the middle because a star reaches further up than down: from 34 - 20 =
    // 14 to about 34 + 16.2 = 50.2, which is even within the height of 64.
    Star(l, {kW / 2.0f, kH / 2.0f + 2}, 20, Color::Hex(0xFFFF00));
}

void DrawJapan(DrawList& l) {
    l.AddRect({0, 0, kW, kH}, Color::white());
    l.AddCircle({kW / 2.0f, kH / 2.0f}, 19, Color::Hex(0xBC002D), 40);
}

void DrawBrazil(DrawList& l) {
    l.AddRect({0, 0, kW, kH}, Color::Hex(0x009C3B));
    const std::array<Vector2, 4> rhombus{
        {{kW / 2.0f, 6}, {kW - 8.0f, kH / 2.0f}, {kW / 2.0f, kH - 6.0f}, {8, kH / 2.0f}}};
    l.AddConvexPolygon(rhombus, Color::Hex(0xFFDF00));
    l.AddCircle({kW / 2.0f, kH / 2.0f}, 15, Color::Hex(0x002776), 36);
    l.AddLine({kW / 2.0f - 15, kH / 2.0f - 3}, {kW / 2.0f + 15, kH / 2.0f + 3}, 3, Color::white());
}

void DrawSpain(DrawList& l) {
    const Color red = Color::Hex(0xAA151B), yellow = Color::Hex(0xF1BF00);
    l.AddRect({0, 0, kW, kH}, red);
    // The yellow band covers y 16 to 48, leaving a red stripe of 16 above and below.
    l.AddRect({0, kH / 4.0f, kW, kH / 2.0f}, yellow);
    l.AddRect({22, kH / 2.0f - 9, 12, 18}, red);
}

void DrawFlag(DrawList& l, int row) {
    switch (row) {
        case 1:
            DrawVietnam(l);
            break;
        case 2:
            DrawJapan(l);
            break;
        case 3:
            DrawBrazil(l);
            break;
        case 4:
            DrawSpain(l);
            break;
        default:
            DrawUnion(l);
            break;
    }
    // The half-transparent frame comes last so that it lies over the flag; without it a white flag
    // would have no visible edge on a light background.
    l.AddRectOutline({0, 0, kW, kH}, 2, Color{0, 0, 0, 0.5f});
}
}  // namespace

int LanguageFlags::RowOfLanguage(int languageNumber) {
    for (int i = 0; i < kRows; ++i)
        if (kLanguages[static_cast<size_t>(i)].number == languageNumber) return i;
    return 0;
}

int LanguageFlags::CurrentLanguageNumber() {
    // The language on screen is known only by its table name, so the number is found by comparing
    // names. A table outside the list gives kEnglishNumber, the same number that row 0 holds.
    const std::string& table = engine::Localization::currentLanguage();
    for (const Language& l : kLanguages)
        if (table == l.table) return l.number;
    return kEnglishNumber;
}

int LanguageFlags::LanguageOfRow(int row) { return kLanguages[static_cast<size_t>(Clamp(row))].number; }

std::string LanguageFlags::TableOfRow(int row) { return kLanguages[static_cast<size_t>(Clamp(row))].table; }

std::string LanguageFlags::NameOfRow(int row) { return kLanguages[static_cast<size_t>(Clamp(row))].name; }

engine::Sprite LanguageFlags::FlagOfRow(int row) {
    const int r = Clamp(row);
    const char* name = kLanguages[static_cast<size_t>(r)].sprite;
    // The row is clamped before the capture, so the picture drawn and the sprite name it is kept
    // under belong to the same row.
    if (!art::ArtSprites::Has(name)) art::ArtSprites::Bake(name, kW, kH, [r](DrawList& l) { DrawFlag(l, r); });
    return art::ArtSprites::Get(name);
}

}  // namespace kf
