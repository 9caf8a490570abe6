#pragma once
// Screenshots as PNG files: 8-bit RGBA, image data in stored (uncompressed) deflate blocks, so no
// compression library is needed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kf::engine::png {

uint32_t Crc32(const uint8_t* data, size_t n, uint32_t crc = 0);
uint32_t Adler32(const uint8_t* data, size_t n, uint32_t adler = 1);

// The whole file in memory; pixels packed 0xRRGGBBAA, top row first.
std::vector<uint8_t> Encode(int w, int h, const uint32_t* rgba);
// Writes the file (parent folders must exist); false and a log line on failure.
bool Write(const std::string& path, int w, int h, const uint32_t* rgba);

}  // namespace kf::engine::png
