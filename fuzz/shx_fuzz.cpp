// Fuzz target: the SHX font reader, then every glyph of what it read, stroked into a sink
// that stops the run on a non-finite coordinate or strokes that do not pair up.
// fuzz-link: sys_shx
//
// Input: one byte that picks the font's name (and so the code page and scale factor),
// then the font file.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tolvek/sys/shx/shx_draw.h"
#include "tolvek/sys/shx/shx_font_cache.h"

namespace {

// 0 unicode font, 1 big font of code page 936, 2 shape font of code page 437, 3 shape
// font of a code page without conversion, 4 big font of code page 950, 5 a name outside
// every table.
const char* const kNames[] = {"VODADUV", "ZEDADOD", "ROMANS", "P131", "CHINESET", "Q"};

void Fail(const char* what) {
    std::fprintf(stderr, "shx_fuzz: %s\n", what);
    std::abort();
}

class CheckingSink : public ShxDraw {
public:
    void BeginStroke(float x, float y) override {
        if (open_) Fail("BeginStroke inside a stroke");
        open_ = true;
        Check(x, y);
    }
    void EndStroke() override {
        if (!open_) Fail("EndStroke outside a stroke");
        open_ = false;
    }
    void LineTo(float x, float y) override {
        if (!open_) Fail("LineTo outside a stroke");
        Check(x, y);
    }
    bool Open() const { return open_; }

private:
    static void Check(float x, float y) {
        if (!std::isfinite(x) || !std::isfinite(y)) Fail("non-finite coordinate");
    }
    bool open_ = false;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || size > (1u << 20)) return 0;
    const char* name = kNames[data[0] % (sizeof kNames / sizeof kNames[0])];
    const auto font = sys::ReadShxFont(name, data + 1, static_cast<int>(size - 1));
    if (font == nullptr) return 0;
    for (wchar_t c = 0; c < 0x10000; ++c) {
        sys::ShxGlyph* glyph = font->FindGlyph(&c);
        if (glyph == nullptr) continue;
        CheckingSink sink;
        try {
            glyph->Draw(&sink, 3.0f, -2.0f, 250.0f, 0.7f);
        } catch (const char*) {
        }
        if (sink.Open()) Fail("stroke left open");
        try {
            if (!std::isfinite(glyph->Draw(nullptr, 0.0f, 0.0f, 250.0f, 0.7f))) Fail("non-finite extent");
            if (!std::isfinite(glyph->Advance())) Fail("non-finite advance");
        } catch (const char*) {
        }
    }
    return 0;
}
