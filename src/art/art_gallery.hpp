#pragma once
// The roster review screen of the art kit (a page for `kestrafel --gallery art`): every hero
// standing at battle scale, stepping together through the move set every couple of seconds, a row
// of enemies facing them, and the rank badges, stone icons and portraits along the top.
namespace kf::art {

// Builds the screen into the scene being loaded (a camera, the fighters, an overlay of sprites).
void BuildRosterGallery();

}  // namespace kf::art
