// Cost of a crowd of skeletons per frame: 100 rigs of 30 bones (one outlined shape per bone),
// each on its own point of a looping, eased animation. Figures are microseconds per frame for the
// whole crowd; nothing here fails on a time.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_state.hpp"
#include "engine/anim/skeleton.hpp"
#include "engine/anim/skeleton_draw.hpp"
#include "engine/anim/skeleton_mesh.hpp"

using namespace kf::engine;

namespace {

constexpr int kSkeletons = 100;
constexpr int kBones = 30;

std::shared_ptr<SkeletonData> CrowdRig() {
    auto d = std::make_shared<SkeletonData>("crowd");
    d->AddBone("b0");
    // Where i % 5 is 1 the bone hangs from b0, otherwise from the bone before it. So b1 to b5 form
    // one chain, b6 to b10 the next, and the last, b26 to b29, has four. Parents are added before
    // their children.
    for (int i = 1; i < kBones; ++i) {
        // A few chains of five, like limbs and a spine.
        std::string parent = "b" + std::to_string(i % 5 == 1 ? 0 : i - 1);
        d->AddBone("b" + std::to_string(i), parent,
                   {.x = 0.1f, .y = 0.2f, .rotation = 12.0f * (i % 5), .length = 0.2f});
    }
    for (int i = 0; i < kBones; ++i) {
        std::string n = "b" + std::to_string(i);
        d->AddSlot(n, n, n, Color::white(), i % 10 == 9);
        // The three shapes take turns by i % 3, ten bones each, so the mesh figures mix curved and
        // straight outlines.
        Attachment a = i % 3 == 0   ? Attachment::Capsule({0, 0}, {0, 0.2f}, 0.06f, 0.04f)
                       : i % 3 == 1 ? Attachment::RoundRect({0, 0.1f}, 0.12f, 0.2f, 0.03f)
                                    : Attachment::Polygon({{-0.05f, 0}, {0.05f, 0}, {0.07f, 0.2f}, {-0.07f, 0.2f}});
        d->SetAttachment("default", n, n, a.Fill(Color::Hex(0xE08040)).Outline(Color::Hex(0x202020), 0.015f));
    }
    AnimationBuilder run = d->Animate("run", 0.8f);
    for (int i = 0; i < kBones; ++i) {
        std::string n = "b" + std::to_string(i);
        // First and last keys are both -10, so the looped clip joins up at 0.8 s without a jump.
        run.Rotate(n, {{0, -10, KeyEase::InOutSine}, {0.4f, 10, KeyEase::InOutSine}, {0.8f, -10}});
        if (i % 4 == 0)
            run.Translate(n, {{0, 0, 0, KeyEase::OutQuad}, {0.4f, 0, 0.02f, KeyEase::InQuad}, {0.8f, 0, 0}});
    }
    run.Event(0.4f, "Step");
    d->Animate("idle", 1.2f).Rotate("b1", {{0, 0, KeyEase::InOutSine}, {0.6f, 5, KeyEase::InOutSine}, {1.2f, 0}});
    return d;
}

// Skeleton i and state i belong together: both vectors are filled in the same order and Pose()
// pairs them by index. All of them share the one SkeletonData.
struct Crowd {
    std::shared_ptr<SkeletonData> data = CrowdRig();
    std::vector<std::unique_ptr<Skeleton>> skeletons;
    std::vector<std::unique_ptr<AnimationState>> states;
    SkeletonMesh mesh;
    DrawList list;
    Crowd() {
        for (int i = 0; i < kSkeletons; ++i) {
            skeletons.push_back(std::make_unique<Skeleton>(data));
            skeletons.back()->x = static_cast<float>(i % 10);
            skeletons.back()->flipX = i % 2 == 1;
            states.push_back(std::make_unique<AnimationState>(data));
            states.back()->SetAnimation(0, "run", true);
            // Staggers the clip across the crowd: skeleton 10 starts at 0.13 s, and skeleton 99 at
            // 1.287 s, which in the 0.8 s loop is 0.487 s.
            states.back()->Update(0.013f * i);
        }
    }
    void Pose() {
        for (int i = 0; i < kSkeletons; ++i) {
            // The order matters: time moves on, the state writes its pose into the skeleton, and
            // only then are world transforms worked out from that pose.
            states[i]->Update(1.0f / 60);
            states[i]->Apply(*skeletons[i]);
            skeletons[i]->UpdateWorldTransform();
        }
    }
    void Mesh() {
        // One mesh holds the whole crowd and is reused; without the clear, each frame's triangles
        // would pile up on the last ones.
        mesh.Clear();
        for (auto& s : skeletons) BuildSkeletonMesh(*s, {}, mesh);
    }
};

void BM_PoseCrowd(benchmark::State& st) {
    Crowd c;
    for (auto _ : st) {
        c.Pose();
        benchmark::ClobberMemory();
    }
    st.counters["skeletons"] = kSkeletons;
    st.counters["bones"] = kBones;
}

void BM_MeshCrowd(benchmark::State& st) {
    Crowd c;
    // Posed once outside the loop, so only mesh building is timed.
    c.Pose();
    for (auto _ : st) {
        c.Mesh();
        benchmark::DoNotOptimize(c.mesh.vertices.data());
    }
    st.counters["triangles"] = static_cast<double>(c.mesh.triangleCount());
}

void BM_PoseMeshAndDrawListCrowd(benchmark::State& st) {
    Crowd c;
    for (auto _ : st) {
        c.Pose();
        c.Mesh();
        c.list.Clear();
        DrawSkeletonMesh(c.mesh, c.list);
        benchmark::DoNotOptimize(c.list.vertices().data());
    }
    st.counters["triangles"] = static_cast<double>(c.list.triangleCount());
}

void BM_CrossfadeCrowd(benchmark::State& st) {
    // Every skeleton switching animation each half second: two animations applied while fading.
    Crowd c;
    int frame = 0;
    for (auto _ : st) {
        // Frame 30 gives 30 / 30 % 2 = 1 and picks idle, frame 60 gives 0 and goes back to run.
        if (++frame % 30 == 0)
            for (auto& s : c.states) s->SetAnimation(0, (frame / 30) % 2 ? "idle" : "run", true);
        c.Pose();
    }
}

}  // namespace

BENCHMARK(BM_PoseCrowd)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MeshCrowd)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PoseMeshAndDrawListCrowd)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CrossfadeCrowd)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
