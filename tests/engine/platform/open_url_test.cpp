// Which links the game may open: web pages over https and store pages with plain ids, nothing else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.hpp"
#include "engine/platform/platform.hpp"

using kf::engine::Platform;
using Capture = kf::engine::log::Capture;

namespace {

class OpenURLTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::SetURLOpener([this](const std::string& url) {
            opened.push_back(url);
            return openerSucceeds;
        });
    }
    void TearDown() override { Platform::SetURLOpener({}); }
    std::vector<std::string> opened;
    bool openerSucceeds = true;
};

TEST_F(OpenURLTest, WebAndStorePagesAreHandedToTheOpener) {
    const char* allowed[] = {
        "https://kestrafel.example.com",
        "https://kestrafel.example.com/privacy?lang=vi#top",
        "https://example.com:8443/a/b_c-d~e.html",
        "https://example.com/search?q=a%20b&x=1",
        "market://details?id=com.kestrafel.game",
        "market://details?id=com.Kestrafel_Game.v2",
        "itms-apps://itunes.apple.com/app/id1234567890",
        "itms-apps://apps.apple.com/app/kestrafel-fight/id42",
    };
    for (const char* url : allowed) {
        SCOPED_TRACE(url);
        opened.clear();
        EXPECT_TRUE(Platform::IsAllowedURL(url));
        EXPECT_TRUE(Platform::OpenURL(url));
        EXPECT_EQ(opened, std::vector<std::string>{url});
    }
}

TEST_F(OpenURLTest, EverythingElseIsRefusedWithALogLine) {
    const std::string refused[] = {
        "",
        "http://example.com",
        "HTTPS://example.com",
        "https://",
        "https:///path",
        "https://user:pass@example.com/",
        "https://example.com/a b",
        "https://example.com/\"onload=",
        "https://example.com/<script>",
        "https://example.com\\..\\",
        "https://example.com/\n",
        std::string("https://example.com/\0x", 22),
        "https://-bad.example.com",
        "https://example.com:99999999",
        " https://example.com",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "intent://scan/#Intent;scheme=zxing;end",
        "market://details?id=",
        "market://details?id=com.game&referrer=x",
        "market://details?id=com/game",
        "market://details?id=com.game'",
        "market://search?q=kestrafel",
        "itms-apps://itunes.apple.com/app/id",
        "itms-apps://itunes.apple.com/app/id12x",
        "itms-apps://itunes.apple.com/app/idabc",
        "itms-apps://itunes.apple.com/id123",
        "itms-apps://itunes.apple.com/app/bad name/id123",
        "itms-apps:///app/id123",
        "https://example.com/" + std::string(3000, 'a'),
    };
    for (const auto& url : refused) {
        SCOPED_TRACE(url);
        Capture cap;
        EXPECT_FALSE(Platform::IsAllowedURL(url));
        EXPECT_FALSE(Platform::OpenURL(url));
        EXPECT_TRUE(cap.Contains("[Platform] Refused URL"));
    }
    EXPECT_TRUE(opened.empty());
}

TEST_F(OpenURLTest, AFailingOpenerIsReported) {
    openerSucceeds = false;
    EXPECT_FALSE(Platform::OpenURL("https://example.com"));
    EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
