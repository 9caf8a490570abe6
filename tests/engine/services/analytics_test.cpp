// The analytics log: one JSON object per line, parameters in the order given, appended across runs.
#include "engine/services/analytics.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;
using namespace kf::engine;

namespace {

TEST(JsonLinesAnalytics, EachEntryIsOneParsableLineAppendedToTheFile) {
    // mkdtemp replaces the X's in place, so it needs a writable buffer, and afterwards tmpl holds
    // the real folder path.
    std::string tmpl = (fs::temp_directory_path() / "kf_analytics_XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    const std::string file = tmpl + "/analytics.jsonl";
    {
        JsonLinesAnalytics a(file);
        // The location holds a line break and quotes. Unless they are escaped, this entry would
        // spread over two lines and fail to parse.
        a.LogEvent("earn_virtual_currency",
                   {{"action", ""}, {"itemsID", "coin"}, {"value", "500"}, {"location", "Win\n\"popup\""}});
        a.SetUserProperty("playDayTotal", "3");
    }
    {
        JsonLinesAnalytics again(file);  // a later run appends
        again.LogEvent("tutorial_begin");
        // The bytes 0xFF and 0xFE cannot occur in UTF-8, yet the entry must still come out as a
        // parsable line.
        again.LogEvent("bad_text", {{"value", std::string("\xff\xfe", 2)}});
        again.SetUserId("0123456789abcdef0123456789abcdef");
    }
    std::ifstream in(file);
    // The ordered type keeps keys as they stand in the file. Plain nlohmann::json sorts them,
    // which would put location before value and hide the logged order.
    std::vector<nlohmann::ordered_json> lines;
    for (std::string line; std::getline(in, line);) {
        // With exceptions off, a bad line comes back as a discarded value, so the assertion can
        // print it.
        auto j = nlohmann::ordered_json::parse(line, nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << line;
        lines.push_back(j);
    }
    // Two lines come from the first logger and three from the second, so a reopened file that was
    // truncated would hold three.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["kind"], "event");
    EXPECT_EQ(lines[0]["name"], "earn_virtual_currency");
    std::vector<std::string> order;
    for (auto it = lines[0]["params"].begin(); it != lines[0]["params"].end(); ++it) order.push_back(it.key());
    EXPECT_EQ(order, (std::vector<std::string>{"action", "itemsID", "value", "location"}));
    EXPECT_EQ(lines[0]["params"]["location"], "Win\n\"popup\"");
    EXPECT_EQ(lines[1]["kind"], "property");
    EXPECT_EQ(lines[1]["value"], "3");
    EXPECT_TRUE(lines[2]["params"].empty());
    EXPECT_EQ(lines[4]["kind"], "user");
    EXPECT_TRUE(lines[0].contains("time"));
    fs::remove_all(tmpl);
}

TEST(RecordingAnalytics, KeepsEventsPropertiesAndUser) {
    auto rec = std::make_unique<RecordingAnalytics>();
    // The raw pointer is taken before the move gives ownership away. It is read only while the
    // recorder is installed, before Use(nullptr) below.
    RecordingAnalytics* r = rec.get();
    Analytics::Use(std::move(rec));
    Analytics::I().LogEvent("show_video");
    Analytics::I().LogEvent("videoAds", {{"location", "Casino"}, {"level", "12"}});
    Analytics::I().LogEvent("show_video");
    Analytics::I().SetUserProperty("playDayTotal", "4");
    EXPECT_EQ(r->Count("show_video"), 2);
    ASSERT_EQ(r->events.size(), 3u);
    EXPECT_EQ(r->events[1].params, (std::vector<AnalyticsParam>{{"location", "Casino"}, {"level", "12"}}));
    EXPECT_EQ(r->properties.at("playDayTotal"), "4");
    Analytics::Use(nullptr);
}

}  // namespace
