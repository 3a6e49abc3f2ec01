// A drawing sink for the section-picture tests: keeps the texts drawn, by the value tag set
// before each, and counts lines and polylines.
#pragma once

#include <map>
#include <string>

#include "tolvek/ui/shape/shape_monitor.h"

namespace korvath::picturetest {

// Keeps the texts drawn, by the value tag set before each.
class TextMonitor final : public ui::ShapeControl::Monitor {
public:
    // Any font request gets the same non-zero id, as no glyphs are drawn.
    int GetFont(const wchar_t*, float) override { return 1; }
    void DrawLine(const ui::PointF*, const ui::PointF*, std::uint32_t, float) override { ++lines; }
    void DrawBulgePolyline(const ui::BulgeVertex*, std::uint32_t, std::uint32_t, float, bool) override {}
    // Only plain polylines count as outlines; bulged and wide ones are ignored.
    void DrawPolyline(const ui::PointF*, std::uint32_t, std::uint32_t, float, bool) override { ++outlines; }
    void DrawBulgeArc(const ui::PointF*, const ui::PointF*, float, std::uint32_t, float) override {}
    void DrawArc(const ui::PointF*, float, float, float, std::uint32_t, float) override {}
    void DrawCircle(const ui::PointF*, float, std::uint32_t, float) override {}
    void FillCircle(const ui::PointF*, float, std::uint32_t) override {}
    void FillRect(float, float, float, float, std::uint32_t) override {}
    // Both sizes are written so that the caller never reads unset values; layout that depends on
    // text size sees every text as empty.
    void MeasureText(const wchar_t*, int, int, float* size) override { size[0] = size[1] = 0; }
    void SetPartIndex(int) override {}
    // The tag stays in force until the next call, so several texts may be drawn under it.
    void SetTextId(int id) override { tag_ = id; }
    void DrawText(const wchar_t* text, int length, const ui::PointF*, int, float, int, std::uint32_t, float) override {
        // Built from the given length, not up to a terminator. A later text under the same tag
        // replaces the earlier one, so the map holds the last.
        texts[tag_] = std::wstring(text, static_cast<std::size_t>(length));
    }
    void DrawString(const wchar_t* text, const ui::PointF*, int, float, int, std::uint32_t, float) override {
        texts[tag_] = text;
    }
    void DrawWidePolyline(const ui::BulgeVertex*, std::uint32_t, int, int, float, std::uint32_t, float) override {}
    void DrawDimension(const ui::PointF*, const ui::PointF*, const ui::PointF*, float, const wchar_t*, int,
                       const ui::ShapeControl::DimStyle*) override {}
    void DrawCheckBox(const ui::PointF*, float, bool) override {}
    // Both corners are set to the origin, giving an empty view.
    void GetViewBounds(ui::PointF* min, ui::PointF* max) override { *min = *max = {}; }
    void DrawShxText(const wchar_t*, float, const ui::PointF*, float, int, std::uint32_t, float) override {}
    void DrawImage(Gdiplus::Image*, float, float, float, float) override {}

    // SHX and dimension texts are not kept here.
    std::map<int, std::wstring> texts;
    int lines = 0;
    int outlines = 0;

private:
    // Texts drawn before any tag is set are filed under 0.
    int tag_ = 0;
};


} // namespace korvath::picturetest
