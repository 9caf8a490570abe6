// The screenshot writer: checksums against known values and a file that a PNG reader accepts,
// read back here by walking its chunks and inflating its stored blocks.
#include "engine/render/png_writer.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace kf::engine {
namespace {

uint32_t BigEndian(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

struct Decoded {
    int w = 0, h = 0;
    std::vector<uint32_t> pixels;
};

// Reads what Encode writes (stored deflate only); fails the test on any broken structure.
Decoded Decode(const std::vector<uint8_t>& f) {
    Decoded d;
    static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_GE(f.size(), 8u);
    EXPECT_EQ(std::memcmp(f.data(), sig, 8), 0);
    size_t pos = 8;
    std::vector<uint8_t> z;
    std::vector<std::string> order;
    while (pos + 12 <= f.size()) {
        uint32_t len = BigEndian(&f[pos]);
        std::string type(reinterpret_cast<const char*>(&f[pos + 4]), 4);
        EXPECT_LE(pos + 12 + len, f.size());
        uint32_t crc = BigEndian(&f[pos + 8 + len]);
        EXPECT_EQ(crc, png::Crc32(&f[pos + 4], len + 4)) << type;
        const uint8_t* data = &f[pos + 8];
        if (type == "IHDR") {
            EXPECT_EQ(len, 13u);
            d.w = static_cast<int>(BigEndian(data));
            d.h = static_cast<int>(BigEndian(data + 4));
            EXPECT_EQ(data[8], 8);   // bit depth
            EXPECT_EQ(data[9], 6);   // RGBA
            EXPECT_EQ(data[12], 0);  // not interlaced
        } else if (type == "IDAT") {
            z.insert(z.end(), data, data + len);
        }
        order.push_back(type);
        pos += 12 + len;
    }
    EXPECT_EQ(pos, f.size());
    EXPECT_EQ(order.front(), "IHDR");
    EXPECT_EQ(order.back(), "IEND");
    // zlib: header, stored blocks, Adler-32.
    EXPECT_GE(z.size(), 6u);
    EXPECT_EQ((z[0] * 256 + z[1]) % 31, 0);
    std::vector<uint8_t> raw;
    size_t zp = 2;
    bool last = false;
    while (!last && zp + 5 <= z.size()) {
        last = z[zp] & 1;
        EXPECT_EQ(z[zp] >> 1, 0) << "stored block";
        uint16_t len = static_cast<uint16_t>(z[zp + 1] | (z[zp + 2] << 8));
        uint16_t nlen = static_cast<uint16_t>(z[zp + 3] | (z[zp + 4] << 8));
        EXPECT_EQ(static_cast<uint16_t>(~len), nlen);
        raw.insert(raw.end(), z.begin() + static_cast<long>(zp + 5), z.begin() + static_cast<long>(zp + 5 + len));
        zp += 5 + len;
    }
    EXPECT_TRUE(last);
    EXPECT_EQ(zp + 4, z.size());
    EXPECT_EQ(BigEndian(&z[zp]), png::Adler32(raw.data(), raw.size()));
    size_t stride = 1 + 4 * static_cast<size_t>(d.w);
    EXPECT_EQ(raw.size(), stride * d.h);
    for (int y = 0; y < d.h; ++y) {
        EXPECT_EQ(raw[y * stride], 0) << "filter";
        for (int x = 0; x < d.w; ++x) {
            const uint8_t* p = &raw[y * stride + 1 + 4 * x];
            d.pixels.push_back(BigEndian(p));
        }
    }
    return d;
}

TEST(RenderPng, ChecksumsMatchTheirReferenceValues) {
    const char* check = "123456789";
    EXPECT_EQ(png::Crc32(reinterpret_cast<const uint8_t*>(check), 9), 0xCBF43926u);
    const char* wiki = "Wikipedia";
    EXPECT_EQ(png::Adler32(reinterpret_cast<const uint8_t*>(wiki), 9), 0x11E60398u);
    EXPECT_EQ(png::Crc32(nullptr, 0), 0u);
    EXPECT_EQ(png::Adler32(nullptr, 0), 1u);
}

TEST(RenderPng, EncodedImagesReadBackPixelForPixel) {
    struct Case {
        int w, h;
    };
    // 1x1, odd sizes, and one larger than a single stored block (65535 bytes).
    for (Case c : {Case{1, 1}, Case{3, 2}, Case{7, 5}, Case{200, 100}}) {
        std::vector<uint32_t> px(static_cast<size_t>(c.w) * c.h);
        for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint32_t>(i * 2654435761u);
        Decoded d = Decode(png::Encode(c.w, c.h, px.data()));
        EXPECT_EQ(d.w, c.w);
        EXPECT_EQ(d.h, c.h);
        EXPECT_EQ(d.pixels, px) << c.w << "x" << c.h;
    }
    EXPECT_TRUE(png::Encode(0, 4, nullptr).empty());
}

TEST(RenderPng, WriteProducesTheEncodedFileAndReportsFailure) {
    auto dir = std::filesystem::temp_directory_path() / "kf_png_test";
    std::filesystem::create_directories(dir);
    std::string path = (dir / "shot.png").string();
    const uint32_t px[2] = {0xFF0000FFu, 0x00FF0080u};
    ASSERT_TRUE(png::Write(path, 2, 1, px));
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, png::Encode(2, 1, px));
    EXPECT_FALSE(png::Write((dir / "missing" / "x.png").string(), 2, 1, px));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace kf::engine
