// The log capture that tests read back.
#include "engine/base/log.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace klog = kf::engine::log;

namespace {

// Checks the two ways log lines can be read back: klog::Capture, which gathers lines from its
// construction to the end of its scope, and the file chosen with klog::SetFile. Captures may nest,
// and an outer one keeps receiving lines while an inner one is alive.
TEST(EngineBaseLog, CaptureSeesEveryLevelWhileItLives) {
    klog::Write(klog::Level::Warn, "before");
    std::vector<std::string> outerLines;
    {
        klog::Capture outer;
        klog::Debug("debug line");
        klog::Infof("[Shop] bought {} for {}", "sword", 300);
        {
            klog::Capture inner;
            klog::Warn("[Shop] not enough gold");
            klog::Errorf("[Shop] {} failed", "restore");
            // Lines hold the formatted message alone, with no level in front, so the comparison
            // can be exact.
            EXPECT_EQ(inner.Lines(), (std::vector<std::string>{"[Shop] not enough gold", "[Shop] restore failed"}));
        }
        klog::Error("after inner");
        // One line from before the inner capture and two written while it was alive.
        EXPECT_EQ(outer.Count("[Shop]"), 3);
        EXPECT_TRUE(outer.Contains("bought sword for 300"));
        EXPECT_TRUE(outer.Contains("debug line"));
        EXPECT_FALSE(outer.Contains("before"));
        // Copied before Clear empties the capture. The five are the debug line, the purchase, the
        // two inner lines and the one after them.
        outerLines = outer.Lines();
        outer.Clear();
        EXPECT_TRUE(outer.Lines().empty());
    }
    EXPECT_EQ(outerLines.size(), 5u);
    klog::Capture later;
    EXPECT_TRUE(later.Lines().empty());
}

}  // namespace

namespace {

TEST(EngineBaseLog, FileSinkKeepsLinesUntilClosed) {
    const std::string path = ::testing::TempDir() + "kf_log_test.log";
    // A file left by an earlier run could otherwise satisfy the searches below.
    std::remove(path.c_str());
    klog::SetFile(path);
    klog::Info("[Boot] first line");
    klog::Warn("[Boot] second line");
    klog::SetFile("");
    // Written after the second SetFile call, so it must not reach the file.
    klog::Info("[Boot] not in the file");
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("[Boot] first line"), std::string::npos);
    EXPECT_NE(text.str().find("[Boot] second line"), std::string::npos);
    EXPECT_EQ(text.str().find("not in the file"), std::string::npos);
    std::remove(path.c_str());
}

}  // namespace
