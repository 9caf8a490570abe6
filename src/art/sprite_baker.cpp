/*
 * Runs a draw callback against a doubled offscreen target, reads the pixels back, averages each 2
 * × 2 block and creates a texture from the result. One target is shared by all bakes: made on
 * first use, resized for each and kept until Release. Failures before the texture is created yield
 * the shared white texture.
 */
#include "art/sprite_baker.hpp"

#include <memory>
#include <vector>

#include "engine/base/log.hpp"
#include "engine/render/render_backend.hpp"

namespace kf::art {

namespace {
std::unique_ptr<engine::RenderBackend>& Target() {
    static std::unique_ptr<engine::RenderBackend> target;
    return target;
}
constexpr int kSuper = 2;
}  // namespace

engine::TextureId SpriteBaker::Bake(int w, int h, const DrawFn& draw) {
    if (w <= 0 || h <= 0) return engine::Textures::kWhite;
    auto& target = Target();
    if (!target) target = engine::RenderBackend::Make(engine::BackendKind::Offscreen, w * kSuper, h * kSuper, "bake");
    if (!target) {
        engine::log::Errorf("[SpriteBaker] No offscreen target");
        return engine::Textures::kWhite;
    }
    target->Resize(w * kSuper, h * kSuper);
    engine::DrawList list;
    // Doubles both axes, so callbacks work in w × h units whatever kSuper is.
    engine::Affine scale{};
    scale.a = static_cast<float>(kSuper);
    scale.d = static_cast<float>(kSuper);
    list.PushTransform(scale);
    draw(list, static_cast<float>(w), static_cast<float>(h));
    list.PopTransform();
    target->Begin(engine::Color::clear());
    target->Submit(list);
    target->Present();
    std::vector<uint32_t> big;
    int bw = 0, bh = 0;
    // The size check matters because the loop below indexes big by the expected dimensions.
    if (!target->ReadPixels(big, bw, bh) || bw != w * kSuper || bh != h * kSuper) return engine::Textures::kWhite;
    // The target holds colour already weighted by coverage: average the samples, then divide the
    // colour by the alpha to get straight alpha back.
    std::vector<uint32_t> out(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSuper; ++sy)
                for (int sx = 0; sx < kSuper; ++sx) {
                    uint32_t p = big[static_cast<size_t>(y * kSuper + sy) * bw + (x * kSuper + sx)];
                    r += (p >> 24) & 0xFF;
                    g += (p >> 16) & 0xFF;
                    b += (p >> 8) & 0xFF;
                    a += p & 0xFF;
                }
            const float n = kSuper * kSuper;
            uint32_t pa = static_cast<uint32_t>(a / n + 0.5f);
            // Must come before the division: a sum of 0 or 1 rounds to zero here, so a is at least
            // 2 below.
            if (pa == 0) {
                out[static_cast<size_t>(y) * w + x] = 0;
                continue;
            }
            // With two of four samples opaque red, r and a are both 510: alpha becomes 128 and red
            // comes back as 255, not half.
            float k = 255.0f / a;
            auto ch = [&](float v) { return static_cast<uint32_t>(std::min(255.0f, v * k + 0.5f)); };
            out[static_cast<size_t>(y) * w + x] = (ch(r) << 24) | (ch(g) << 16) | (ch(b) << 8) | pa;
        }
    return engine::Textures::Create(w, h, out.data());
}

engine::Sprite SpriteBaker::BakeSprite(int w, int h, const DrawFn& draw) {
    engine::Sprite s;
    s.texture = Bake(w, h, draw);
    s.size = {w / 100.0f, h / 100.0f};
    return s;
}

void SpriteBaker::Release() { Target().reset(); }

}  // namespace kf::art
