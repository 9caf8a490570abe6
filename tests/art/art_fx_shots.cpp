// Review shots of the effects, arenas, icons and UI skin: renders every page of the art gallery
// offscreen and writes one PNG per page (not a test): art_fx_shots <folder> [page] [frames].
#include <cstdio>
#include <string>

#include "art/gallery.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/render_system.hpp"
#include "engine/text/fonts.hpp"

using namespace kf;

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : "/tmp";
    const int only = argc > 2 ? std::stoi(argv[2]) : -1;
    const int frames = argc > 3 ? std::stoi(argv[3]) : 20;
    engine::Engine::I().Configure({});
    engine::Fonts::Init();
    for (int page = 0; page < art::ArtGalleryPageCount(); ++page) {
        if (only >= 0 && page != only) continue;
        engine::Engine::I().Reset();
        engine::RenderSystem::Init(engine::BackendKind::Offscreen, 1280, 720);
        art::BuildArtGallery(page);
        engine::Engine::I().RunFrames(frames);
        std::string name = art::ArtGalleryPageName(page);
        for (char& c : name)
            if (c == ' ') c = '_';
        const std::string path = dir + "/" + std::to_string(page) + "_" + name + ".png";
        if (!engine::RenderSystem::Screenshot(path)) return 1;
        const auto stats = engine::RenderSystem::LastStats();
        std::printf("%s  (%zu triangles in %zu batches)\n", path.c_str(), stats.triangles, stats.batches);
    }
    return 0;
}
