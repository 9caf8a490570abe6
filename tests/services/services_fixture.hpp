#pragma once
// A clean foundation plus the services' backends for each test: a recording analytics sink, a fresh
// simulated ad client (zero-length videos unless a test says otherwise), a remote overrides file of
// the test's own, and every development switch off.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/services/ad_provider.hpp"
#include "engine/services/analytics.hpp"
#include "engine/services/simulated_ads.hpp"
#include "foundation/foundation_fixture.hpp"
#include "services/ads_manager.hpp"
#include "services/analytics_manager.hpp"

namespace kf::test {

class ServicesTest : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        auto sink = std::make_unique<engine::RecordingAnalytics>();
        recorder = sink.get();
        engine::Analytics::Use(std::move(sink));
        auto client = std::make_unique<engine::SimulatedAds>();
        ads = client.get();
        ads->SetRewardedSeconds(0.5f);
        ads->SetInterstitialSeconds(0.5f);
        engine::Ads::Use(std::move(client));
        AdsManager::SetDevFakeVideos(false);
        AdsManager::SetDevTestBuild(false);
        overrides = (dir_ / "remote_config.json").string();
    }
    void TearDown() override {
        AdsManager::SetDevFakeVideos(false);
        AdsManager::SetDevTestBuild(false);
        engine::Ads::Use(nullptr);
        engine::Analytics::Use(nullptr);
        FoundationTest::TearDown();
    }

    void WriteOverrides(const std::string& json) { std::ofstream(overrides) << json; }

    // An AnalyticsManager in the scene, its start-up routine begun (and, when `wait`, its start step
    // and remote fetch finished).
    AnalyticsManager* MakeAnalytics(bool start = true, bool wait = true) {
        auto* go = engine::GameObject::Create("AnalyticsManager");
        auto* a = go->AddComponent<AnalyticsManager>();
        a->remoteOverridesFile = overrides;
        if (start) {
            a->StartRoutine(a->StartAnalytics());
            if (wait)
                for (int i = 0; i < 30 && !(a->IsInit && a->remote && a->remote->IsInit); ++i) Step();
        }
        return a;
    }

    // The events of that name, in order.
    std::vector<engine::RecordingAnalytics::Event> Events(std::string_view name) const {
        std::vector<engine::RecordingAnalytics::Event> out;
        for (const auto& e : recorder->events)
            if (e.name == name) out.push_back(e);
        return out;
    }

    engine::RecordingAnalytics* recorder = nullptr;
    engine::SimulatedAds* ads = nullptr;
    std::string overrides;
};

}  // namespace kf::test
