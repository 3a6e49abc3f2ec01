// JPEG pictures through libjpeg. Errors (and warnings, which libjpeg raises for truncated or
// damaged data) leave the decoder through longjmp back to the frame that called setjmp; the
// state that outlives the jump lives behind a pointer fixed before it.
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include <jpeglib.h>

#include "platform/gdiplus/image.h"
#include "platform/gdiplus/image_codec.h"

namespace platform::gdiplus {
namespace {

// Turns JPEG bytes into opaque pixel words and pixel words into JPEG bytes, one scanline at a time
// through a row buffer. Both directions keep the library's state in a heap object and call setjmp
// before creating the libjpeg object. ErrorExit jumps back there, and the ordinary return that
// follows runs the object's destructor, which releases the library's memory. The decoder reads
// through its own source callbacks, which turn missing input into that same error; the encoder
// writes to a memory buffer that is copied out at the end.
struct ErrorManager {
    // Must stay the first member: ErrorExit gets a pointer to base and casts it to the whole
    // ErrorManager.
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// libjpeg requires its error_exit not to return. The value 1 makes setjmp come back non-zero,
// which selects the failure branch.
[[noreturn]] void ErrorExit(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    std::longjmp(err->jump, 1);
}

void EmitMessage(j_common_ptr cinfo, int level) {
    // A warning means damaged data: refuse the picture rather than show a guess.
    if (level < 0)
        ErrorExit(cinfo);
}

// Drops text libjpeg would print to stderr. The encoder keeps the library's own emit_message, so
// its warnings end here.
void OutputMessage(j_common_ptr) {}

// Reads from memory; running out of data is an error, not the fake end marker that the
// library's own memory source supplies.
void InitSource(j_decompress_ptr) {}
// The whole picture is in the buffer from the start, so a request for more means the data ended
// early.
boolean FillInputBuffer(j_decompress_ptr cinfo) {
    ErrorExit(reinterpret_cast<j_common_ptr>(cinfo));
}
// Skipping exactly the bytes left is allowed; one more is an error. The check comes first so that
// the unsigned subtraction below cannot wrap.
void SkipInputData(j_decompress_ptr cinfo, long count) {
    if (count <= 0)
        return;
    jpeg_source_mgr* src = cinfo->src;
    if (static_cast<unsigned long>(count) > src->bytes_in_buffer)
        ErrorExit(reinterpret_cast<j_common_ptr>(cinfo));
    src->next_input_byte += count;
    src->bytes_in_buffer -= static_cast<std::size_t>(count);
}
void TermSource(j_decompress_ptr) {}

struct Decoder {
    jpeg_decompress_struct cinfo{};
    ErrorManager err{};
    jpeg_source_mgr src{};
    // Set only once jpeg_create_decompress has returned, so the destructor leaves an object that
    // was not created alone.
    bool created = false;
    std::vector<std::uint8_t> row;
    ~Decoder() {
        if (created)
            jpeg_destroy_decompress(&cinfo);
    }
};

struct Encoder {
    jpeg_compress_struct cinfo{};
    ErrorManager err{};
    bool created = false;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    std::vector<std::uint8_t> row;
    ~Encoder() {
        if (created)
            jpeg_destroy_compress(&cinfo);
        // jpeg_mem_dest allocates this buffer with malloc, and jpeg_destroy_compress does not
        // release it. Freeing null is harmless.
        std::free(buffer);
    }
};

} // namespace

Gdiplus::Status DecodeJpeg(const std::uint8_t* data, std::size_t size, DecodedImage* out) {
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8)
        return Gdiplus::InvalidParameter;
    auto d = std::make_unique<Decoder>();
    Decoder* dec = d.get();
    dec->cinfo.err = jpeg_std_error(&dec->err.base);
    dec->err.base.error_exit = ErrorExit;
    dec->err.base.emit_message = EmitMessage;
    dec->err.base.output_message = OutputMessage;
    if (setjmp(dec->err.jump)) {
        // Rows decoded before the error are dropped, so no half-filled picture remains.
        out->pixels.clear();
        return Gdiplus::InvalidParameter;
    }
    // Creation clears cinfo except for err, so the error manager is attached before it and the
    // source after it.
    jpeg_create_decompress(&dec->cinfo);
    dec->created = true;
    dec->src.next_input_byte = data;
    dec->src.bytes_in_buffer = size;
    dec->src.init_source = InitSource;
    dec->src.fill_input_buffer = FillInputBuffer;
    dec->src.skip_input_data = SkipInputData;
    dec->src.resync_to_restart = jpeg_resync_to_restart;
    dec->src.term_source = TermSource;
    dec->cinfo.src = &dec->src;
    jpeg_read_header(&dec->cinfo, TRUE);
    // The header alone gives the size, so an oversized picture is refused before decompression
    // allocates its working memory.
    if (!ImageSizeAllowed(dec->cinfo.image_width, dec->cinfo.image_height))
        return Gdiplus::OutOfMemory;
    // libjpeg converts YCCK to CMYK but neither of them to RGB, so these pictures are taken as
    // four components and mixed down in the loop.
    bool cmyk = dec->cinfo.jpeg_color_space == JCS_CMYK || dec->cinfo.jpeg_color_space == JCS_YCCK;
    dec->cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&dec->cinfo);
    int w = static_cast<int>(dec->cinfo.output_width), h = static_cast<int>(dec->cinfo.output_height);
    int comps = dec->cinfo.output_components;
    if (!ImageSizeAllowed(w, h) || comps != (cmyk ? 4 : 3))
        return Gdiplus::InvalidParameter;
    dec->row.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(comps));
    out->pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0xFF000000u);
    while (dec->cinfo.output_scanline < dec->cinfo.output_height) {
        // Taken before the read, because jpeg_read_scanlines advances output_scanline.
        int y = static_cast<int>(dec->cinfo.output_scanline);
        JSAMPROW rows[1] = {dec->row.data()};
        if (jpeg_read_scanlines(&dec->cinfo, rows, 1) != 1)
            return Gdiplus::InvalidParameter;
        std::uint32_t* dst = out->pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        const std::uint8_t* s = dec->row.data();
        for (int x = 0; x < w; ++x) {
            std::uint32_t r, g, b;
            if (cmyk) {
                // Adobe writes CMYK inverted: each byte is 255 minus the ink.
                std::uint32_t c = s[4 * x], m = s[4 * x + 1], ye = s[4 * x + 2], k = s[4 * x + 3];
                // Both values are already inverted, so multiplying them darkens: c = 200 and k =
                // 128 give 200 * 128 / 255 = 100, and k = 0 gives black.
                r = c * k / 255;
                g = m * k / 255;
                b = ye * k / 255;
            } else {
                r = s[3 * x];
                g = s[3 * x + 1];
                b = s[3 * x + 2];
            }
            dst[x] = 0xFF000000u | (r << 16) | (g << 8) | b;
        }
    }
    // Can still jump to the failure branch while reading up to the end marker; the size and format
    // are therefore filled in only afterwards.
    jpeg_finish_decompress(&dec->cinfo);
    // Unit 1 is dots per inch. With any other unit, or a zero density, the resolution already in
    // out stays.
    if (dec->cinfo.density_unit == 1 && dec->cinfo.X_density > 0 && dec->cinfo.Y_density > 0) {
        out->dpiX = dec->cinfo.X_density;
        out->dpiY = dec->cinfo.Y_density;
    }
    out->width = w;
    out->height = h;
    out->format = Gdiplus::PixelFormat24bppRGB;
    out->rawFormat = Gdiplus::ImageFormatJPEG;
    return Gdiplus::Ok;
}

Gdiplus::Status EncodeJpeg(const ImageView& image, int quality, std::vector<std::uint8_t>* out) {
    auto e = std::make_unique<Encoder>();
    Encoder* enc = e.get();
    enc->cinfo.err = jpeg_std_error(&enc->err.base);
    enc->err.base.error_exit = ErrorExit;
    enc->err.base.output_message = OutputMessage;
    if (setjmp(enc->err.jump))
        return Gdiplus::Win32Error;
    jpeg_create_compress(&enc->cinfo);
    enc->created = true;
    jpeg_mem_dest(&enc->cinfo, &enc->buffer, &enc->size);
    enc->cinfo.image_width = static_cast<JDIMENSION>(image.width);
    enc->cinfo.image_height = static_cast<JDIMENSION>(image.height);
    enc->cinfo.input_components = 3;
    enc->cinfo.in_color_space = JCS_RGB;
    // Needs in_color_space set beforehand, and resets quality and density, so both are set after
    // it.
    jpeg_set_defaults(&enc->cinfo);
    jpeg_set_quality(&enc->cinfo, quality < 0 ? 0 : (quality > 100 ? 100 : quality), TRUE);
    enc->cinfo.density_unit = 1;
    // The field holds 16 bits: a resolution outside its range is replaced by 96, and a fraction is
    // cut off, 95.9 becoming 95.
    enc->cinfo.X_density = static_cast<UINT16>(image.dpiX > 0 && image.dpiX < 65535 ? image.dpiX : 96);
    enc->cinfo.Y_density = static_cast<UINT16>(image.dpiY > 0 && image.dpiY < 65535 ? image.dpiY : 96);
    jpeg_start_compress(&enc->cinfo, TRUE);
    enc->row.resize(static_cast<std::size_t>(image.width) * 3);
    while (enc->cinfo.next_scanline < enc->cinfo.image_height) {
        int y = static_cast<int>(enc->cinfo.next_scanline);
        const std::uint32_t* src = image.pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width);
        for (int x = 0; x < image.width; ++x) {
            // JPEG has no alpha: a translucent pixel is laid over black, as premultiplied.
            std::uint32_t p = src[x];
            // The casts keep the low byte: 0xFF336699 is stored as 0x33, 0x66, 0x99.
            enc->row[3 * x] = static_cast<std::uint8_t>(p >> 16);
            enc->row[3 * x + 1] = static_cast<std::uint8_t>(p >> 8);
            enc->row[3 * x + 2] = static_cast<std::uint8_t>(p);
        }
        JSAMPROW rows[1] = {enc->row.data()};
        jpeg_write_scanlines(&enc->cinfo, rows, 1);
    }
    jpeg_finish_compress(&enc->cinfo);
    // Finishing flushes the last bytes and updates buffer and size, so the copy has to follow it.
    out->assign(enc->buffer, enc->buffer + enc->size);
    return Gdiplus::Ok;
}

} // namespace platform::gdiplus
