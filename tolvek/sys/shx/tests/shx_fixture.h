// Small SHX fonts built in memory for the tests, and a stroke sink that records what it
// receives.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tolvek/sys/shx/shx_draw.h"

namespace shx_test {

using Bytes = std::vector<std::uint8_t>;

inline void Put16(Bytes& b, unsigned v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

inline void Put32(Bytes& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

inline void PutText(Bytes& b, const std::string& s) {
    b.insert(b.end(), s.begin(), s.end());
}

inline void PutName(Bytes& b, const std::string& name) {
    PutText(b, name);
    b.push_back(0);
}

struct Glyph {
    unsigned code;
    Bytes shape;
    std::string name = "";
};

// A shape font of the given version ("1.0" or "1.1"), with an information entry when
// `info` is set (above 21, below 7, modes 0).
inline Bytes ShapesFont(const std::vector<Glyph>& glyphs, const std::string& version = "1.0",
                        bool info = true) {
    Bytes b;
    PutText(b, "AutoCAD-86 shapes " + version + "\r\n\x1a");
    const unsigned n = static_cast<unsigned>(glyphs.size()) + (info ? 1 : 0);
    Put16(b, 0);
    Put16(b, 258);
    Put16(b, n);
    if (info) {
        Put16(b, 0);
        Put16(b, 4 + 4 + 1); // "info" NUL and four bytes
    }
    for (const Glyph& g : glyphs) {
        Put16(b, g.code);
        Put16(b, static_cast<unsigned>(g.name.size() + 1 + g.shape.size()));
    }
    if (info) {
        PutName(b, "info");
        b.insert(b.end(), {21, 7, 0, 0});
    }
    for (const Glyph& g : glyphs) {
        PutName(b, g.name);
        b.insert(b.end(), g.shape.begin(), g.shape.end());
    }
    return b;
}

// A big font with one escape range; the information record has `infoBytes` bytes after
// its name (5: height 120, -, modes 1, width 110, -; otherwise above 30, below 5, modes 2
// and zeros).
inline Bytes BigFont(const std::vector<Glyph>& glyphs, int infoBytes = 5) {
    Bytes b;
    PutText(b, std::string("AutoCAD-86 bigfont 1.0\r\n\x1a\x08", 26));
    b.push_back(0);
    const unsigned n = static_cast<unsigned>(glyphs.size()) + 1;
    Put16(b, n);
    Put16(b, 1);
    Put16(b, 0x81);
    Put16(b, 0xFE);
    Bytes info;
    PutName(info, "big");
    if (infoBytes == 5) {
        info.insert(info.end(), {120, 0, 1, 110, 0});
    } else {
        info.insert(info.end(), {30, 5, 2});
        for (int i = 3; i < infoBytes; ++i)
            info.push_back(0);
    }
    std::vector<Bytes> bodies{info};
    std::vector<unsigned> codes{0};
    for (const Glyph& g : glyphs) {
        Bytes body;
        PutName(body, g.name);
        body.insert(body.end(), g.shape.begin(), g.shape.end());
        bodies.push_back(body);
        codes.push_back(g.code);
    }
    std::uint32_t offset = static_cast<std::uint32_t>(b.size() + 8 * n);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        Put16(b, codes[i]);
        Put16(b, static_cast<unsigned>(bodies[i].size()));
        Put32(b, offset);
        offset += static_cast<std::uint32_t>(bodies[i].size());
    }
    for (const Bytes& body : bodies)
        b.insert(b.end(), body.begin(), body.end());
    return b;
}

// A unicode font (above 25, below 8, modes 0, encoding 1, embedding type 2, then
// `extraInfo` more bytes in the information record).
inline Bytes UniFont(const std::vector<Glyph>& glyphs, int extraInfo = 0) {
    Bytes b;
    PutText(b, "AutoCAD-86 unifont 1.0\r\n\x1a");
    Put32(b, static_cast<std::uint32_t>(glyphs.size() + 1));
    Bytes info;
    PutName(info, "uni");
    info.insert(info.end(), {25, 8, 0, 1, 2});
    for (int i = 0; i < extraInfo; ++i)
        info.push_back(0xEE);
    Put16(b, static_cast<unsigned>(info.size()));
    b.insert(b.end(), info.begin(), info.end());
    for (const Glyph& g : glyphs) {
        Put16(b, g.code);
        Put16(b, static_cast<unsigned>(g.name.size() + 1 + g.shape.size()));
        PutName(b, g.name);
        b.insert(b.end(), g.shape.begin(), g.shape.end());
    }
    return b;
}

struct Point {
    float x, y;
};

// Records every stroke as a polyline; checks that strokes pair up and stay finite.
class RecordingSink : public ShxDraw {
public:
    void BeginStroke(float x, float y) override {
        if (open) unbalanced = true;
        open = true;
        strokes.push_back({{x, y}});
        Check(x, y);
    }
    void EndStroke() override {
        if (!open) unbalanced = true;
        open = false;
    }
    void LineTo(float x, float y) override {
        if (!open) {
            unbalanced = true;
            strokes.push_back({});
        }
        strokes.back().push_back({x, y});
        Check(x, y);
    }

    std::size_t PointCount() const {
        std::size_t n = 0;
        for (const auto& s : strokes)
            n += s.size();
        return n;
    }

    std::vector<std::vector<Point>> strokes;
    bool open = false;
    bool unbalanced = false;
    bool nonFinite = false;

private:
    void Check(float x, float y) {
        if (!std::isfinite(x) || !std::isfinite(y)) nonFinite = true;
    }
};

} // namespace shx_test
