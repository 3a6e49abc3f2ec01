// A composite that writes down what the drawer asks of it, for the drawing tests.
#pragma once

#include <string>
#include <vector>

#include "tolvek/ui/sketch/sketch_composite.h"

namespace sketchtest {

// Keeps drawing calls as plain records that a test can inspect afterwards: path pieces, texts and
// standalone marks go into separate vectors in call order, while path begins and strokes are only
// counted. A path piece gets its tag as an argument, but a text takes whatever SetTag stored last.
// Nothing is cleared between drawings, so a second drawing into the same object adds to the first.
struct PathPiece {
    bool arc;
    float x1, y1, x2, y2; // a line's ends
    float cx, cy, r, start, sweep;
    int tag;
};

struct Text {
    std::wstring text;
    std::uint32_t colour;
    float x, y, angle;
    int align;
    int tag;
};

struct Mark {
    enum Kind { kLine, kDot, kArc } kind;
    std::uint32_t colour;
    float width;
    float x1, y1, x2, y2; // line ends; a dot's or arc's point in x1, y1 and radius in x2
    float start, sweep;
};

class RecordingComposite final : public ui::SketchContext::Composite {
public:
    void BeginPath() override { ++begun; }
    void StrokePath(std::uint32_t, float) override { ++stroked; }
    void PathLine(float x1, float y1, float x2, float y2, int tag) override {
        // The braces fill PathPiece by position, so reordering its float fields would mix up
        // coordinates without a compile error.
        path.push_back({false, x1, y1, x2, y2, 0, 0, 0, 0, 0, tag});
    }
    void PathArc(float cx, float cy, float r, float start, float sweep, int tag) override {
        path.push_back({true, 0, 0, 0, 0, cx, cy, r, start, sweep, tag});
    }
    void SetTag(int tag) override { currentTag = tag; }
    void DrawText(const wchar_t* text, int length, std::uint32_t colour, ui::SketchFont, float x, float y,
                  float angle, int align) override {
        // Copies exactly length characters, so the text needs no terminator and the record
        // outlives the caller's buffer; length must not be negative.
        texts.push_back(
            {std::wstring(text, static_cast<std::size_t>(length)), colour, x, y, angle, align, currentTag});
    }
    void DrawLine(std::uint32_t colour, float width, float x1, float y1, float x2, float y2) override {
        marks.push_back({Mark::kLine, colour, width, x1, y1, x2, y2, 0, 0});
    }
    void FillDot(std::uint32_t colour, float x, float y, float r) override {
        marks.push_back({Mark::kDot, colour, 0, x, y, r, 0, 0, 0});
    }
    void DrawArc(std::uint32_t colour, float width, float x, float y, float r, float start,
                 float sweep) override {
        marks.push_back({Mark::kArc, colour, width, x, y, r, 0, start, sweep});
    }

    int ArcsTagged(int tag) const {
        int n = 0;
        for (const PathPiece& p : path)
            n += p.arc && p.tag == tag ? 1 : 0;
        return n;
    }
    // Gives the first match in drawing order, or null. The pointer leads into texts, so a later
    // DrawText may leave it dangling.
    const Text* TextTagged(int tag) const {
        for (const Text& t : texts)
            if (t.tag == tag) return &t;
        return nullptr;
    }

    int begun = 0;
    int stroked = 0;
    int currentTag = 0;
    std::vector<PathPiece> path;
    std::vector<Text> texts;
    std::vector<Mark> marks;
};

} // namespace sketchtest
