// The log capture that tests read back.
#include <gtest/gtest.h>

#include "engine/base/log.hpp"

namespace klog = kf::engine::log;

namespace {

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
            EXPECT_EQ(inner.Lines(), (std::vector<std::string>{"[Shop] not enough gold", "[Shop] restore failed"}));
        }
        klog::Error("after inner");
        EXPECT_EQ(outer.Count("[Shop]"), 3);
        EXPECT_TRUE(outer.Contains("bought sword for 300"));
        EXPECT_TRUE(outer.Contains("debug line"));
        EXPECT_FALSE(outer.Contains("before"));
        outerLines = outer.Lines();
        outer.Clear();
        EXPECT_TRUE(outer.Lines().empty());
    }
    EXPECT_EQ(outerLines.size(), 5u);
    klog::Capture later;
    EXPECT_TRUE(later.Lines().empty());
}

}  // namespace
