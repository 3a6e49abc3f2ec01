// A text laid out once: its lines, its clusters and its glyph runs, with every position
// relative to the start of its line, so that alignment and paragraph alignment can move lines
// without laying the text out again. Internal to the layer.
//
// Invariants the hit tests and the drawing rely on: the runs' character ranges cover every
// character of the text exactly once; a run's cluster map has one entry per character and
// never decreases; the clusters (in logical order) cover every character exactly once; the
// advances of a line's runs add up to the line's width with trailing white space.
#pragma once

#include <vector>

#include "platform/d2d/dwrite.h"

namespace platform::d2d {

// Glyph index of a glyph that draws nothing (a paragraph separator, an empty glyph).
inline constexpr UINT16 kNoGlyph = 0xFFFF;

struct LayoutLine {
    UINT32 position = 0; // first character
    UINT32 length = 0;   // characters, the paragraph separator that ends it included
    float top = 0;       // from the top of the text
    float height = 0;
    float baseline = 0; // from the top of the text
    float width = 0;    // trailing white space left out
    float widthWithSpace = 0;
    bool wrapped = false; // ended by wrapping rather than by a paragraph end
};

struct LayoutRun {
    UINT32 line = 0;
    float x = 0; // visual left, from the line's start
    float width = 0;
    IDWriteFontFace* face = nullptr; // lives for the process (FontSystem)
    float emSize = 0;
    UINT32 bidiLevel = 0;
    UINT32 textPosition = 0;
    std::vector<UINT16> glyphs; // logical order
    std::vector<FLOAT> advances;
    std::vector<DWRITE_GLYPH_OFFSET> offsets;
    std::vector<UINT16> clusterMap; // one entry per character
};

struct LayoutCluster {
    UINT32 position = 0;
    UINT32 length = 0;
    UINT32 line = 0;
    float x = 0; // visual left, from the line's start
    float width = 0;
    UINT32 bidiLevel = 0;
    bool whitespace = false; // white space or a paragraph separator
    bool separator = false;  // the characters that end a paragraph
};

struct LayoutModel {
    std::vector<LayoutLine> lines; // at least one
    std::vector<LayoutRun> runs;
    std::vector<LayoutCluster> clusters; // logical order
    float height = 0;
    float width = 0; // widest line, trailing white space left out
    float widthWithSpace = 0;
    UINT32 maxBidiLevel = 0;
};

} // namespace platform::d2d
