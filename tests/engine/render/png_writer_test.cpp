// The screenshot writer: files that libpng reads back pixel for pixel, compression that makes a
// flat picture small, and failures reported instead of a broken file.
#include "engine/render/png_writer.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/render/textures.hpp"

namespace kf::engine {
namespace {

// Checks png::Encode and png::Decode against each other: pixels go through both and must come out
// unchanged, so no stored reference picture is needed. Size limits, damaged input and bad paths
// are covered separately. Pixels are 32-bit values with red in the top byte and alpha in the
// lowest. Only the last test touches the disk, in a temporary directory that it removes at its
// end.
TEST(RenderPng, EncodedImagesReadBackPixelForPixel) {
    struct Case {
        int w, h;
    };
    // 1x1, odd sizes, and one larger than a deflate window.
    for (Case c : {Case{1, 1}, Case{3, 2}, Case{7, 5}, Case{200, 100}}) {
        std::vector<uint32_t> px(static_cast<size_t>(c.w) * c.h);
        // The odd multiplier, taken modulo 2^32, gives each index its own value, so swapped or
        // shifted pixels can't compare equal. Pixel 1 is 0x9E3779B1, so alpha varies too.
        for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint32_t>(i * 2654435761u);
        std::vector<uint32_t> back;
        int w = 0, h = 0;
        ASSERT_TRUE(png::Decode(png::Encode(c.w, c.h, px.data()), w, h, back)) << c.w << "x" << c.h;
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
        EXPECT_EQ(back, px) << c.w << "x" << c.h;
    }
    EXPECT_TRUE(png::Encode(0, 4, nullptr).empty());
}

TEST(RenderPng, AFlatPictureIsCompressed) {
    // A sky gradient the size of a battle frame: raw it would be 3.6 MB.
    const int w = 1280, h = 720;
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[static_cast<size_t>(y) * w + x] = PackRGBA(40, 60, static_cast<uint8_t>(y / 3), 255);
    // 1280 * 720 * 4 is 3,686,400 bytes, so the limit asks for about 36 to 1.
    EXPECT_LT(png::Encode(w, h, px.data()).size(), 100u * 1024u);
}

TEST(RenderPng, BrokenFilesAreRefused) {
    const uint32_t px[4] = {0xFF0000FFu, 0x00FF0080u, 0x0000FFFFu, 0x12345678u};
    std::vector<uint8_t> file = png::Encode(2, 2, px);
    ASSERT_FALSE(file.empty());
    std::vector<uint32_t> back;
    int w = 0, h = 0;
    std::vector<uint8_t> cut(file.begin(), file.begin() + static_cast<long>(file.size() / 2));
    EXPECT_FALSE(png::Decode(cut, w, h, back)) << "a file cut in half";
    std::vector<uint8_t> notPng = {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0};
    EXPECT_FALSE(png::Decode(notPng, w, h, back));
    std::vector<uint8_t> flipped = file;
    // XOR with a nonzero value is certain to change the byte.
    flipped[file.size() / 2] ^= 0x5A;
    // Decode may refuse the file or return other pixels; only success with the original picture
    // fails the test.
    EXPECT_FALSE(png::Decode(flipped, w, h, back) && back == std::vector<uint32_t>(px, px + 4))
        << "a damaged byte never reads back as the picture";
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
    std::vector<uint32_t> back;
    int w = 0, h = 0;
    ASSERT_TRUE(png::Read(path, w, h, back));
    EXPECT_EQ(back, std::vector<uint32_t>(px, px + 2));
    // The directory "missing" is never created, so the file can't be opened.
    EXPECT_FALSE(png::Write((dir / "missing" / "x.png").string(), 2, 1, px));
    EXPECT_FALSE(png::Read((dir / "missing.png").string(), w, h, back));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace kf::engine
