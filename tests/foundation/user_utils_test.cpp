/*
 * Checks how a player profile becomes text, is guarded by a checksum and is brought back. The text
 * lies in Prefs under "currentUser" and its checksum under "currentUser@"; the tests store the
 * pair, damage or remove parts of it, and read again. A stored profile that passes is returned
 * with its times, and in the refused cases a new one with an empty name comes instead. The last
 * test starts a ProfileAssistant and follows the countdowns from the current user into the stored
 * copy.
 */
#include "foundation/user_utils.hpp"

#include <gtest/gtest.h>

#include "engine/base/log.hpp"
#include "foundation/profile_assistant.hpp"
#include "foundation/stored_text.hpp"
#include "foundation_fixture.hpp"

namespace kf {
namespace {

using engine::DateTime;
using engine::Prefs;

class ProfileTest : public test::FoundationTest {};

// The first code unit adds its value plus one; the second adds its value plus one, times 2, times
// the first one's value plus one. So "ab" gives (97+1) + (98+1)·2·(97+1) = 98 + 19404 = 19502, and
// the empty text, having no terms, gives 0.
TEST(UserUtils, ChecksumArithmetic) {
    struct Case {
        const char* text;
        const char* sum;
    } cases[] = {{"", "0"}, {"a", "98"}, {"ab", "19502"}};
    for (auto c : cases) EXPECT_EQ(UserUtils::CheckSumText(c.text), c.sum) << c.text;
    // Terms wrap in 32 bits: (65535+1)·2·(65535+1) = 2^33 wraps to 0, leaving only the first term.
    std::string wide = "\xEF\xBF\xBF\xEF\xBF\xBF";  // two U+FFFF code units
    EXPECT_EQ(UserUtils::CheckSum(wide), 65536.0);
    // (65535+1)·2·(16383+1) = 2^31 wraps to the most negative 32-bit value.
    std::string neg = "\xEF\xBF\xBF\xE3\xBF\xBF";  // U+FFFF then U+3FFF
    EXPECT_EQ(UserUtils::CheckSum(neg), 65536.0 - 2147483648.0);
    EXPECT_EQ(UserUtils::CheckSumText(neg), "-2147418112");
    EXPECT_EQ(UserUtils::CheckSumText("\xF0\x9F\x98\x80"),  // a surrogate pair counts as two units
              UserUtils::CheckSumText(std::string("\xED\xA0\xBD\xED\xB8\x80")));
}

TEST_F(ProfileTest, StoredFormIsTheUserElementWithTwelveTaskElements) {
    auto u = CurrentUser::Create();
    u->name = "Mira";
    u->userID = "u1";
    u->_EpicChestSchedule->ExpiredTime = DateTime{638'000'000'000'000'000LL};
    std::string s = u->Serialize();
    std::string device = engine::Platform::deviceUniqueIdentifier();
    // Only the epic chest has an expiry, so its element alone carries a time. The other eleven are
    // written empty, not left out, because a profile lacking one of them is refused on reading.
    EXPECT_EQ(s, "<user id=\"u1\" device=\"" + device +
                     "\" name=\"Mira\">\n"
                     "  <life />\n  <onlineReward_Element />\n  <freeCoinScheduleElement />\n"
                     "  <freeCoinVideoScheduleElement />\n  <freeGemScheduleElement />\n"
                     "  <freeGemVideoScheduleElement />\n  <commonChestScheduleElement />\n"
                     "  <epicChestScheduleElement time=\"638000000000000000\" />\n"
                     "  <FreeSpinVideoScheduleElement />\n  <OnedayScheduleElement />\n"
                     "  <FreeX2SuperSaleScheduleElement />\n  <HeroSaleScheduleElement />\n</user>");
}

TEST_F(ProfileTest, WrittenProfileReadsBackWithItsTimes) {
    auto u = CurrentUser::Create();
    u->name = "Mira";
    // The odd last digits would expose a detour through a double: at this size doubles lie 128
    // apart, so a value ending in 123 would come back changed.
    u->lastSave = 637'000'000'000'000'123LL;
    u->_OnedaySchedule->ExpiredTime = DateTime{638'100'000'000'000'000LL};
    u->lifeSystem->nextLifeTime = DateTime{638'200'000'000'000'000LL};
    u->lifeSystem->unlimitedLivesEnd = DateTime{638'300'000'000'000'000LL};
    UserUtils::WriteProfileOnDevice(*u);
    EXPECT_EQ(Prefs::GetString(UserUtils::userCheckSumKey), UserUtils::CheckSumText(Prefs::GetString("currentUser")));
    auto back = UserUtils::ReadProfileFromDevice();
    EXPECT_EQ(back->name, "Mira");
    EXPECT_EQ(back->lastSave, u->lastSave);
    EXPECT_TRUE(back->CompareTo(*u));
    EXPECT_EQ(back->_OnedaySchedule->ExpiredTime, u->_OnedaySchedule->ExpiredTime);
    EXPECT_EQ(back->lifeSystem->unlimitedLivesEnd, u->lifeSystem->unlimitedLivesEnd);
    // An expiry that was never set must come back unset, not as some zero time.
    EXPECT_FALSE(back->_EpicChestSchedule->ExpiredTime);
    EXPECT_EQ(back->Serialize(), u->Serialize());
}

TEST_F(ProfileTest, TamperedOrUnreadableProfilesGiveANewOneAndAreKeptAside) {
    auto u = CurrentUser::Create();
    u->name = "Mira";
    UserUtils::WriteProfileOnDevice(*u);
    const std::string good = Prefs::GetString("currentUser");
    struct Case {
        std::string text;
        // True stores the checksum that fits the damaged text, so the refusal has to come from
        // reading the text itself. False stores "1", so the checksum does the refusing.
        bool fixChecksum;
        bool keptAside;
    } cases[] = {
        {std::string(good).replace(good.find("Mira"), 4, "Mora"), false, true},  // one character changed
        {good.substr(0, good.size() / 2), true, true},                           // cut short, checksum matches
        {std::string(good).erase(good.find("  <OnedayScheduleElement />\n"), 28), true, true},
        {std::string(good).replace(good.find("<epicChestScheduleElement />"), 28,
                                   "<epicChestScheduleElement time=\"12x\" />"),
         true, true},
        {"<user", true, true},
    };
    for (const auto& c : cases) {
        Prefs::SetString("currentUser", c.text);
        Prefs::SetString("currentUser@", c.fixChecksum ? UserUtils::CheckSumText(c.text) : "1");
        engine::log::Capture cap;
        auto back = UserUtils::ReadProfileFromDevice();
        EXPECT_EQ(back->name, "") << c.text;
        auto kept = StoredText::KeptAside("currentUser");
        // Earlier rounds have set texts aside under the same key, so the front entry has to be the
        // one refused in this round.
        EXPECT_EQ(!kept.empty() && kept.front() == c.text, c.keptAside) << c.text;
        EXPECT_TRUE(cap.Contains("[UserUtils]")) << c.text;
    }
    UserUtils::WriteProfileOnDevice(*u);
    // The text itself is undamaged here: an absent checksum is refused just as a wrong one is.
    Prefs::DeleteKey("currentUser@");
    EXPECT_EQ(UserUtils::ReadProfileFromDevice()->name, "");
    UserUtils::RemoveProfileFromDevice();
    EXPECT_FALSE(Prefs::HasKey("currentUser"));
    EXPECT_EQ(UserUtils::ReadProfileFromDevice()->name, "");
}

TEST_F(ProfileTest, ANewProfileStartsItsCountdownsWhenItBecomesCurrent) {
    StartClock();
    auto* go = engine::GameObject::Create("Profile");
    go->AddComponent<ProfileAssistant>();
    auto u = CurrentUser::main();
    EXPECT_TRUE(u->_EpicChestSchedule->IsCountDown());
    EXPECT_TRUE(u->_OnedaySchedule->IsCountDown());
    EXPECT_TRUE(u->_freeCoinSchedule->IsCountDown());
    // Not all twelve tasks begin counting with a new profile; these two stay idle.
    EXPECT_FALSE(u->_CommonChestSchedule->IsCountDown());
    EXPECT_FALSE(u->_X2SuperSaleSchedule->IsCountDown());
    EXPECT_EQ(TrueTime::Tasks().size(), 12u);
    // Starting the countdowns saved the profile; the next start reads the same expiry.
    auto again = UserUtils::ReadProfileFromDevice();
    EXPECT_EQ(again->_EpicChestSchedule->ExpiredTime, u->_EpicChestSchedule->ExpiredTime);
    // Clearing puts a different object in place as the current user, so a pointer taken earlier no
    // longer leads to the current profile.
    ProfileAssistant::main().ClearData();
    EXPECT_NE(CurrentUser::main(), u);
}

}  // namespace
}  // namespace kf
