// ui::SketchContext::PickText_Composite: finds, while a sketch is drawn into it, the value
// text under a point, the first value text of a kind at or after a wanted index, or (for the
// sketch editor) the bar path piece under a pick box.
//
// Texts are drawn after the path, so a text found later replaces a path result; once a text
// is found nothing else is tested.
#pragma once

#include <memory>
#include <string>

#include "platform/windows.h"
#include "tolvek/ui/sketch/sketch_composite.h"
#include "tolvek/ui/sketch/sketch_geometry.h"

namespace ui {

class GdiPlusHelper;

namespace SketchContext {

class PickText_Composite final : public Composite {
public:
    // Mode 0 finds by tag; nonzero finds under the point; bit 1 (2) also tests path pieces.
    enum { kFindTag = 0, kPoint = 1, kPointAndPath = 3 };
    // Result states.
    enum { kNothing = 0, kText = 1, kLine = 2, kArc = 3, kUnpickable = -1 };

    // dc measures the texts (none in mode 0, which measures nothing); point is in sketch
    // units and is read during drawing; neither is owned.
    PickText_Composite(HDC dc, SketchFont font, const float* point, int wantedTag, int mode);
    ~PickText_Composite();
    PickText_Composite(const PickText_Composite&) = delete;
    PickText_Composite& operator=(const PickText_Composite&) = delete;

    // {left, top, right, bottom}, for path pieces; set after construction when mode bit 1
    // is used.
    const float* box = nullptr;

    void BeginPath() override {}
    void StrokePath(std::uint32_t, float) override {}
    void PathLine(float x1, float y1, float x2, float y2, int tag) override;
    void PathArc(float cx, float cy, float r, float start, float sweep, int tag) override;
    void SetTag(int tag) override { currentTag_ = tag; }
    void DrawText(const wchar_t* text, int length, std::uint32_t colour, SketchFont font, float x, float y,
                  float angleDegrees, int align) override;
    void DrawLine(std::uint32_t, float, float, float, float, float) override {}
    void FillDot(std::uint32_t, float, float, float) override {}
    void DrawArc(std::uint32_t, float, float, float, float, float, float) override {}

    int State() const { return state_; }
    // In point mode the tag of the text found; in mode 0 the tag asked for, then the found one.
    int WantedTag() const { return wantedTag_; }

    // The text found.
    std::wstring text;
    std::uint32_t colour = 0;
    float x = 0;
    float y = 0;
    float angle = 0;
    int align = 0;
    int tag = 0;
    // Its box, clockwise from the alignment origin, in sketch units.
    Vec2f corners[4];
    // The path piece found: a line's ends, or an arc.
    Vec2f lineFrom;
    Vec2f lineTo;
    SketchArc arc;

    // Whether the segment meets the box {left, top, right, bottom}.
    static bool SegmentMeetsBox(float x1, float y1, float x2, float y2, const float* box);
    static bool ArcMeetsBox(float cx, float cy, float r, float start, float sweep, const float* box);

private:
    void Keep(const wchar_t* text, int length, std::uint32_t colour, float x, float y, float angle,
              int align);

    std::unique_ptr<GdiPlusHelper> measure_;
    SketchFont font_;
    const float* point_;
    int wantedTag_;
    int mode_;
    int currentTag_ = 0;
    int state_ = kNothing;
};

} // namespace SketchContext
} // namespace ui
