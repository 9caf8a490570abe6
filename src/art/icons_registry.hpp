#pragma once
// The named sprites of the art kit: icons, battle buttons and UI skin pieces, drawn from primitives
// and each baked into a texture when first asked for (the texture registry knows them by the same
// names). The UI takes
// them by name: `image->SetSprite(ArtSprites::Get("icon/coin"))`.
//
// Names: "icon/coin", "icon/gem", "icon/key_epic", "icon/key_common", "icon/soul_stone",
// "icon/fragment", "icon/spin_ticket", "icon/life", "icon/star", "icon/star_empty", "icon/lock",
// "icon/video"; battle buttons "btn/attack", "btn/block", "btn/ki", "btn/ultimate", "btn/ultra",
// "btn/dash", "btn/charge", "btn/switch", each also as "<name>_locked"; UI pieces under "ui/"
// (see UiSkin).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/draw_list.hpp"
#include "engine/render/textures.hpp"

namespace kf::art {

class ArtSprites {
public:
    // Lists every icon, button and skin piece (once); each is baked on first use, and again after
    // the textures were dropped.
    static void Build();
    static bool Has(std::string_view name);
    // The sprite at 100 pixels per world unit (its native UI size is its pixel size). A sprite of the
    // white texture when the name is unknown.
    static engine::Sprite Get(std::string_view name);
    static engine::TextureId Texture(std::string_view name);
    // Every name, the kit's own in the order listed, then the ones baked since.
    static const std::vector<std::string>& Names();
    static const std::vector<std::string>& IconNames();
    static const std::vector<std::string>& BattleButtonNames();

    // Rasterises a drawing made in a w x h pixel space (y down, origin top left) into a texture with
    // a transparent background and registers it under `name`.
    static engine::TextureId Bake(const std::string& name, int w, int h,
                                  const std::function<void(engine::DrawList&)>& draw);
    // Registers how a sprite is drawn; it is baked under `name` when first asked for.
    static void AddRecipe(const std::string& name, int w, int h, std::function<void(engine::DrawList&)> draw);

    // Icon drawings at any size (y down), for widgets that draw them directly.
    static bool DrawIcon(engine::DrawList& list, std::string_view name, engine::Rect r);
};

}  // namespace kf::art
