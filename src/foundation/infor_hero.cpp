/*
 * Fills a hero's information panel from the hero table, the stored progress and two callbacks
 * registered in HeroPanelSources. OnShowInfor drives it: an unlocked hero shows its current
 * numbers with the gain of the next level, a locked one shows the numbers of its level cap. The
 * hero_looks helpers turn a rank number into a name, colour or picture, and the small text
 * builders wrap values in colour tags. The callbacks must be registered before a panel is shown,
 * or it stays as it was.
 */
#include "foundation/infor_hero.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/base/log.hpp"
#include "engine/localization/localization.hpp"
#include "engine/render/textures.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/data_manager.hpp"

namespace kf {

using engine::Localization;

// One shared instance, built on the first call; a callback stored in it is seen by every later
// Looks and Numbers call.
HeroPanelSources& HeroPanelSources::I() {
    static HeroPanelSources sources;
    return sources;
}

namespace {
// Says once per kind that the game registered no reader for it.
void MissingSource(const char* what) {
    // The flags last for the whole run, so refreshing a panel repeatedly doesn't flood the log.
    static bool numbers = false, looks = false;
    bool& said = std::string_view(what) == "numbers" ? numbers : looks;
    if (said) return;
    said = true;
    engine::log::Warnf("[InforHero] No source of the heroes' {} is registered; the panels show none", what);
}

RankLooks Looks() {
    if (auto& source = HeroPanelSources::I().rankLooks) return source();
    MissingSource("rank looks");
    return {};
}

std::optional<HeroNumbers> Numbers(int id, int level) {
    if (auto& source = HeroPanelSources::I().numbers) return source(id, level);
    MissingSource("numbers");
    return std::nullopt;
}
}  // namespace

namespace hero_looks {
std::string RankName(int rank) {
    static const char* const kNames[] = {"dd", "D", "C", "B", "A", "AA", "S", "SS", "SSS"};
    // The bounds must follow the nine names above; lengthening the list means raising the 8.
    if (rank < 0 || rank > 8) {
        engine::log::Errorf("[InforHero] No rank {}", rank);
        return "";
    }
    return kNames[rank];
}

std::string HexRGBA(const engine::Color& c) {
    // Clamping first keeps each channel within two hex digits. For example, 0.5 becomes 127.5,
    // rounds to 128 and prints as 80.
    auto b = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", b(c.r), b(c.g), b(c.b), b(c.a));
}

namespace {
// Any rank outside the array, a negative one included, answers the last entry. The result is a
// copy, so it outlives the temporary RankLooks that the callers below pass from.
template <class T>
T PerRank(const std::vector<T>& v, int rank, const char* what) {
    if (rank >= 0 && rank < static_cast<int>(v.size())) return v[static_cast<size_t>(rank)];
    engine::log::Errorf("[InforHero] No {} for rank {} ({} authored)", what, rank, v.size());
    return v.empty() ? T{} : v.back();
}
}  // namespace

engine::Color RankColor(int rank) { return PerRank(Looks().colors, rank, "colour"); }
std::string RankBadge(int rank) { return PerRank(Looks().badges, rank, "badge"); }
std::string CardBackground(int rank) { return PerRank(Looks().cardBackgrounds, rank, "card background"); }

void ShowSprite(engine::Image* image, const std::string& name) {
    if (!image) return;
    if (name.empty()) {
        // Clearing removes the picture left by a previously shown hero.
        image->ClearSprite();
        return;
    }
    image->SetSprite(engine::Sprite::FromTexture(engine::Textures::Find(name)));
}

// Gives the shortest text that reads back as the same float, so 12.5 prints as "12.5" without
// padding zeros.
std::string ShortNumber(float v) { return fmt::format("{}", v); }
}  // namespace hero_looks

namespace {
void Put(const engine::Ref<engine::Text>& t, std::string s) {
    // An unset or destroyed text is skipped, so a panel may lack some of the fields.
    if (auto* text = t.Get()) text->SetText(std::move(s));
}
void Tint(const engine::Ref<engine::Text>& t, const engine::Color& c) {
    if (auto* text = t.Get()) text->color = c;
}
// From 120 to 135 this gives "+15".
std::string Gain(int next, int now) { return "+" + std::to_string(next - now); }
}  // namespace

// An empty gain leaves an empty pair of colour tags, which shows nothing; locked heroes and heroes
// at their last level use this.
std::string InforHero::StatText(int value, const std::string& gain) {
    return "<color=#00e4fe>" + std::to_string(value) + "</color> <color=#75FA59>" + gain + "</color>";
}

std::string InforHero::RankText(const std::string& title, const engine::Color& color, int rank) {
    return "<color=#00e4fe>" + title + "</color> <color=#" + hero_looks::HexRGBA(color) + ">" +
           hero_looks::RankName(rank) + "</color>";
}

float InforHero::FragmentFill(int have, int need) {
    // A need of zero counts as a full bar and avoids dividing by zero. Otherwise 3 of 12 gives
    // 0.25, and 15 of 10 gives 1.5, as the ratio isn't capped here.
    if (need <= 0) return 1.0f;
    return static_cast<float>(have) / static_cast<float>(need);
}

void InforHero::OnShowInfor(int id) {
    if (!ConfigDataManager::configHeroData) return;
    const HeroDataRecord* hero = ConfigDataManager::configHeroData->At(id, "InforHero");
    if (!hero) return;
    // The result is dropped; this only probes whether numbers can be had. It stands before the
    // first change to the panel, so a failure leaves the old content whole.
    if (!Numbers(id, 0)) return;

    const bool unlocked = hero->getUnlocked();
    auto setEffects = [&](bool on) {
        for (auto& o : objEffect)
            if (auto* go = o.Get()) go->SetActive(on);
    };
    setEffects(unlocked);

    std::string hp, speed, damage, ki;
    if (unlocked) {
        const int L = hero->getLevel();
        // Narrows the setting made above: an unlocked hero at MaxLevel has its effects switched
        // off again.
        setEffects(L < hero->MaxLevel);

        // Without an upgrade table the need is 0, which FragmentFill treats as full.
        int need = ConfigDataManager::configHeroUpgrade && !ConfigDataManager::configHeroUpgrade->records.empty()
                       ? ConfigDataManager::configHeroUpgrade->records[0].GetFragmentUpgrade(id)
                       : 0;
        int have = DataManager::I().GetFragment(id);
        float fill = FragmentFill(have, need);
        if (auto* img = img_progressFragment.Get()) {
            img->SetFillAmount(fill);
            // Entry 0 is the full bar and entry 1 the partial one; with fewer than two entries the
            // present picture stays.
            if (sprite_progress.size() >= 2) hero_looks::ShowSprite(img, sprite_progress[fill >= 1.0f ? 0 : 1]);
        }
        Put(txt_progress, std::to_string(have) + "/" + std::to_string(need));

        Put(txtHpTitle, "HP");
        Put(txtSpeedTitle, Localization::Get("Heroes.Speed"));
        Put(txtAttackTitle, Localization::Get("Heroes.Damage"));
        Put(txtKITitle, "ENERGY");

        const HeroNumbers now = Numbers(id, L).value_or(HeroNumbers{});
        const int hpNow = now.maxHP, dmgNow = now.damage, spdNow = now.moveSpeed;
        std::string hpGain, dmgGain, spdGain;
        // With a MaxLevel of 50, stored level 49 still shows gains and level 50 shows none.
        if (hero->MaxLevel >= L + 1) {
            // If the next level has no numbers, the current ones stand in and each gain reads
            // "+0".
            const HeroNumbers next = Numbers(id, L + 1).value_or(now);
            hpGain = Gain(next.maxHP, hpNow);
            dmgGain = Gain(next.damage, dmgNow);
            spdGain = Gain(next.moveSpeed, spdNow);
        }
        hp = StatText(hpNow, hpGain);
        damage = StatText(dmgNow, dmgGain);
        speed = StatText(spdNow, spdGain);
        ki = hero_looks::ShortNumber(now.maxKI);

        const int rank = static_cast<int>(hero->getRank());
        const engine::Color color = hero_looks::RankColor(rank);
        hero_looks::ShowSprite(imgRank.Get(), hero_looks::RankBadge(rank));
        Put(txtRank, RankText(Localization::Get("Heroes.Rank"), color, rank));
        // Stored levels start at 0 and displayed ones at 1, so a new hero with the default caps
        // reads "1/30".
        Put(txtLevel, Localization::Get("Heroes.Level") + " " + std::to_string(L + 1) + "/" +
                          std::to_string(hero->getMaxLevel_RankCurrent()));
        Tint(txtLevel, color);
    } else {
        // The cap comes from the stored rank-up count, normally 0 for a locked hero, while the
        // rank shown further down is the highest of the ladder.
        const int M = hero->getMaxLevel_RankCurrent();
        Put(txtHpTitle, Localization::Get("Heroes.MaxHP"));
        Put(txtSpeedTitle, Localization::Get("Heroes.MaxSpeed"));
        Put(txtAttackTitle, Localization::Get("Heroes.MaxDamage"));
        Put(txtKITitle, Localization::Get("Heroes.MaxKI"));

        const HeroNumbers top = Numbers(id, M).value_or(HeroNumbers{});
        hp = StatText(top.maxHP, "");
        damage = StatText(top.damage, "");
        speed = StatText(top.moveSpeed, "");
        // Taken from the authored first-rank entry and not from the numbers callback, which
        // supplies the other three values.
        ki = std::to_string(hero->rankup.MAX_KI.empty() ? 0 : hero->rankup.MAX_KI[0]);

        const int rank = static_cast<int>(hero->getMaxRank());
        const engine::Color color = hero_looks::RankColor(rank);
        hero_looks::ShowSprite(imgRank.Get(), hero_looks::RankBadge(rank));
        Put(txtRank, RankText(Localization::Get("Heroes.MaxRank"), color, rank));
        Put(txtLevel, Localization::Get("Heroes.Level") + " 1/" + std::to_string(M));
        Tint(txtLevel, color);
    }
    // Written once for both branches, which differ only in how they composed these four strings.
    Put(txtHp, hp);
    Put(txtSpeed, speed);
    Put(txtAttack, damage);
    Put(txtKI, ki);
}

}  // namespace kf
