/*
 * Writes a user profile as JSON, pins its exact text, reads it back, and checks that a text with a
 * missing part or a wrong type gives no profile at all.
 */
#include "foundation/current_user.hpp"

#include <gtest/gtest.h>

#include <string>

#include "foundation_fixture.hpp"

namespace kf {
namespace {

using engine::DateTime;

class CurrentUserTest : public test::FoundationTest {};

TEST_F(CurrentUserTest, TheJsonFormNamesTheProfileAndEveryTaskAndReadsBackItsTimes) {
    auto u = CurrentUser::Create();
    u->name = "Mira";
    u->hardwareID = "dev-7";
    u->_EpicChestSchedule->ExpiredTime = DateTime{638'000'000'000'000'000LL};
    // The final 1 is there to show lost precision: a number this large does not fit a double
    // exactly, and the JSON form carries times as text.
    u->lifeSystem->nextLifeTime = DateTime{638'200'000'000'000'001LL};
    const std::string json = u->SerializeJSON();
    // Comparing the whole text fixes the key names and their order. A task whose time was not set
    // is written as an empty object, not left out.
    EXPECT_EQ(json,
              R"({"name":"Mira","device":"dev-7","onlineReward_Element":{},"freeCoinScheduleElement":{},)"
              R"("freeCoinVideoScheduleElement":{},"freeGemScheduleElement":{},"freeGemVideoScheduleElement":{},)"
              R"("commonChestScheduleElement":{},"epicChestScheduleElement":{"time":"638000000000000000"},)"
              R"("OnedayScheduleElement":{},"FreeSpinVideoScheduleElement":{},"FreeX2SuperSaleScheduleElement":{},)"
              R"("HeroSaleScheduleElement":{},"life":{"time":"638200000000000001"}})");
    auto back = CurrentUser::DeserializeJSON(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, "Mira");
    EXPECT_EQ(back->hardwareID, "dev-7");
    EXPECT_EQ(back->_EpicChestSchedule->ExpiredTime, u->_EpicChestSchedule->ExpiredTime);
    EXPECT_EQ(back->lifeSystem->nextLifeTime, u->lifeSystem->nextLifeTime);
    EXPECT_EQ(back->Serialize(), u->Serialize());  // the same profile in the stored form
}

TEST_F(CurrentUserTest, AJsonTextThatIsNotAWholeProfileReadsAsNone) {
    auto u = CurrentUser::Create();
    const std::string good = u->SerializeJSON();
    // Makes a damaged copy by replacing the first match. The searched text must occur in the good
    // profile, or replace throws because find returned npos.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        return t.replace(t.find(from), from.size(), to);
    };
    const std::string cases[] = {
        "",
        "[]",
        "{\"name\":\"Mira\"",
        with("\"name\":\"\"", "\"name\":5"),
        with("\"OnedayScheduleElement\":{},", ""),
        with("\"life\":{}", "\"life\":[]"),
        with("\"epicChestScheduleElement\":{}", "\"epicChestScheduleElement\":{\"time\":\"12x\"}"),
        with("\"epicChestScheduleElement\":{}", "\"epicChestScheduleElement\":{\"time\":638000000000000000}"),
    };
    // Each damaged copy has a single fault, such as a missing task, an array in place of an
    // object, or a time given as a number instead of digits in a string.
    for (const auto& text : cases) EXPECT_FALSE(CurrentUser::DeserializeJSON(text)) << text;
    // The unchanged text must be accepted, which proves that the refusals above come from the
    // damage.
    EXPECT_TRUE(CurrentUser::DeserializeJSON(good));
}

}  // namespace
}  // namespace kf
