/*
 * Converts between PNG data and pixels packed as 0xRRGGBBAA in 32-bit integers, using libpng on
 * memory buffers. Write encodes the whole image before it touches the disk, and Read loads the
 * whole file before decoding. A libpng error jumps back into EncodeInto or DecodeInto, which free
 * libpng's structs and return false; their callers own the buffers and clear partial results.
 */
#include "engine/render/png_writer.hpp"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/base/log.hpp"

namespace kf::engine::png {

namespace {

// libpng requires that an error handler does not return, so this one ends in a jump to the setjmp
// point of the running encode or decode.
void OnError(png_structp p, png_const_charp message) {
    log::Errorf("[Png] {}", message);
    png_longjmp(p, 1);
}

void OnWarning(png_structp, png_const_charp message) { log::Warnf("[Png] {}", message); }

void AppendBytes(png_structp p, png_bytep data, png_size_t n) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(p));
    out->insert(out->end(), data, data + n);
}

// Memory output has nothing to flush, but a null callback would make libpng use its default, which
// expects a FILE.
void NoFlush(png_structp) {}

struct Source {
    const std::vector<uint8_t>* file;
    size_t at = 0;
};

void TakeBytes(png_structp p, png_bytep data, png_size_t n) {
    auto* src = static_cast<Source*>(png_get_io_ptr(p));
    // png_error does not return, so the copy below runs only when enough bytes remain.
    if (src->at + n > src->file->size()) png_error(p, "the file ends too early");
    std::memcpy(data, src->file->data() + src->at, n);
    src->at += n;
}

// Big-endian bytes of each pixel, the layout of an 8-bit RGBA row.
void ToRow(const uint32_t* px, int w, uint8_t* row) {
    // Shifts make the result independent of the machine's byte order: 0x11223344 becomes 11 22 33
    // 44.
    for (int x = 0; x < w; ++x) {
        uint32_t p = px[x];
        row[4 * x] = static_cast<uint8_t>(p >> 24);
        row[4 * x + 1] = static_cast<uint8_t>(p >> 16);
        row[4 * x + 2] = static_cast<uint8_t>(p >> 8);
        row[4 * x + 3] = static_cast<uint8_t>(p);
    }
}

// libpng reports errors by jumping back here, so nothing with a destructor lives in this frame.
bool EncodeInto(std::vector<uint8_t>& out, int w, int h, const uint32_t* rgba, std::vector<uint8_t>& row) {
    png_structp p = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    if (!p) return false;
    png_infop info = png_create_info_struct(p);
    // setjmp returns zero when first called and nonzero when OnError jumps back, so this branch
    // cleans up after a failure in any libpng call below.
    if (!info || setjmp(png_jmpbuf(p))) {
        png_destroy_write_struct(&p, &info);
        return false;
    }
    png_set_write_fn(p, &out, AppendBytes, NoFlush);
    // Screenshots are written while a headless run waits: a middle compression level keeps a battle
    // frame at a few hundred KB without a long stall.
    png_set_compression_level(p, 6);
    png_set_IHDR(p, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(p, info);
    for (int y = 0; y < h; ++y) {
        // Widening before the multiplication keeps the offset of a large image from overflowing
        // int.
        ToRow(rgba + static_cast<size_t>(y) * w, w, row.data());
        png_write_row(p, row.data());
    }
    png_write_end(p, info);
    png_destroy_write_struct(&p, &info);
    return true;
}

bool DecodeInto(Source& src, int& w, int& h, std::vector<uint32_t>& rgba, std::vector<uint8_t>& row) {
    png_structp p = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    if (!p) return false;
    png_infop info = png_create_info_struct(p);
    if (!info || setjmp(png_jmpbuf(p))) {
        png_destroy_read_struct(&p, &info, nullptr);
        return false;
    }
    png_set_read_fn(p, &src, TakeBytes);
    png_read_info(p, info);
    // Every colour type and depth to 8-bit RGBA.
    png_set_expand(p);
    png_set_strip_16(p);
    png_set_gray_to_rgb(p);
    png_set_add_alpha(p, 0xFF, PNG_FILLER_AFTER);
    int passes = png_set_interlace_handling(p);
    png_read_update_info(p, info);
    w = static_cast<int>(png_get_image_width(p, info));
    h = static_cast<int>(png_get_image_height(p, info));
    // The buffer is sized for four bytes a pixel, so any other row size must stop here before rows
    // are written into it.
    if (png_get_rowbytes(p, info) != static_cast<size_t>(w) * 4) png_error(p, "unexpected row layout");
    std::vector<uint8_t>& all = row;
    all.assign(static_cast<size_t>(w) * h * 4, 0);
    // An interlaced image arrives in several passes, each adding pixels to rows from earlier ones,
    // so the whole image stays in memory until the last pass.
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < h; ++y) png_read_row(p, all.data() + static_cast<size_t>(y) * w * 4, nullptr);
    png_read_end(p, nullptr);
    png_destroy_read_struct(&p, &info, nullptr);
    rgba.resize(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < rgba.size(); ++i) {
        const uint8_t* b = all.data() + 4 * i;
        // The inverse of ToRow: bytes 11 22 33 44 become 0x11223344.
        rgba[i] = (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | b[3];
    }
    return true;
}

}  // namespace

// An empty result means failure, either from unusable arguments or from a libpng error.
std::vector<uint8_t> Encode(int w, int h, const uint32_t* rgba) {
    std::vector<uint8_t> out;
    if (w <= 0 || h <= 0 || !rgba) return out;
    // Owned here and not in EncodeInto, so that a jump out of libpng cannot skip its destructor.
    std::vector<uint8_t> row(static_cast<size_t>(w) * 4);
    if (!EncodeInto(out, w, h, rgba, row)) out.clear();
    return out;
}

bool Write(const std::string& path, int w, int h, const uint32_t* rgba) {
    std::vector<uint8_t> bytes = Encode(w, h, rgba);
    if (bytes.empty()) {
        log::Errorf("[Screenshot] Nothing to write to {}", path);
        return false;
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        log::Errorf("[Screenshot] Cannot open {}", path);
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first so that the file is closed even after a short write. Its result counts
    // because buffered bytes may reach the disk only then.
    ok = std::fclose(f) == 0 && ok;
    if (!ok) log::Errorf("[Screenshot] Writing {} failed", path);
    return ok;
}

bool Decode(const std::vector<uint8_t>& file, int& w, int& h, std::vector<uint32_t>& rgba) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The size test must come first, or the comparison could read past the end of a short file.
    if (file.size() < 8 || std::memcmp(file.data(), kSignature, 8) != 0) {
        log::Error("[Png] Not a PNG file");
        return false;
    }
    Source src{&file, 0};
    std::vector<uint8_t> buffer;
    w = h = 0;
    if (DecodeInto(src, w, h, rgba, buffer)) return true;
    // DecodeInto may have set the size before it failed, so the outputs are reset together.
    rgba.clear();
    w = h = 0;
    return false;
}

bool Read(const std::string& path, int& w, int& h, std::vector<uint32_t>& rgba) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log::Errorf("[Png] Cannot open {}", path);
        return false;
    }
    // The extra parentheses keep this line from being parsed as a function declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Decode(bytes, w, h, rgba);
}

}  // namespace kf::engine::png
