#pragma once
// The art review screen: pages that show the effects over an arena, the skills, every arena, the
// icons and the UI skin, each built into the active scene with its own camera and labels.
#include <string>

namespace kf::engine {
class GameObject;
}

namespace kf::art {

int ArtGalleryPageCount();
// "effects", "skills", "arena 1" … "arena 8", "icons", "ui".
std::string ArtGalleryPageName(int page);
// Builds page `page` (wrapped into range) into the active scene: a camera tagged "MainCamera", the
// page's objects and a canvas with its labels. Returns the page's root object.
engine::GameObject* BuildArtGallery(int page);

}  // namespace kf::art
