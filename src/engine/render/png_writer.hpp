#pragma once
// Screenshots as PNG files through libpng: 8-bit RGBA, deflate-compressed. Also reads such files
// back (tests compare frames with stored ones).
#include <cstdint>
#include <string>
#include <vector>

namespace kf::engine::png {

// The whole file in memory; pixels packed 0xRRGGBBAA, top row first. Empty on bad input.
std::vector<uint8_t> Encode(int w, int h, const uint32_t* rgba);
// Writes the file (parent folders must exist); false and a log line on failure.
bool Write(const std::string& path, int w, int h, const uint32_t* rgba);

// A PNG file in memory as 0xRRGGBBAA pixels, whatever its colour type or depth; false (and a log
// line) when it is not a PNG libpng can read.
bool Decode(const std::vector<uint8_t>& file, int& w, int& h, std::vector<uint32_t>& rgba);
bool Read(const std::string& path, int& w, int& h, std::vector<uint32_t>& rgba);

}  // namespace kf::engine::png
