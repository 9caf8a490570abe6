// Keeps the game library non-empty until its first subsystem lands.
namespace kf { int kGameLibraryAnchor = 0; }
