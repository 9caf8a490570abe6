#pragma once
// The art kit's review screen (`kestrafel --gallery art`): every hero standing at battle scale,
// stepping together through the move set every couple of seconds, a row of enemies, and the rank
// badges, stone icons and portraits along the top.
namespace kf::art {

// Builds the screen into the scene being loaded (a camera, the fighters, an overlay of sprites).
void BuildArtGallery();

}  // namespace kf::art
