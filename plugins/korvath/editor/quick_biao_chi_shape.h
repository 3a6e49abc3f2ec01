// QuickBiaoChiShape: a free ruler (标尺) on the editor canvas (kind 10): the distance between
// a start and an end point, dimensioned horizontally, vertically or along them as the
// placement point decides, changed by typing a length. The beam stores its rulers as three
// points each, in the editor's layout coordinates.
#pragma once

#include <string>

#include "plugins/korvath/editor/quick_edit_shape.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/quick/quick_action.h"

namespace korvath {

class QuickBiaoChiShape final : public QuickEditShape {
public:
    // The preview of a ruler being placed: the measured points given, the cursor as the
    // placement point.
    class BiaoChiJig final : public sys::QuickDraw::DrawJig {
    public:
        const sys::Point2d* BasePoint() override { return nullptr; }
        void Draw(sys::QuickDraw::IRender* renderer, const sys::Point2d& cursorWorld, const POINT& cursorPixel) override;
        sys::Point2d start;
        sys::Point2d end;
    };

    QuickBiaoChiShape() = default;
    QuickBiaoChiShape(const sys::Point2d& s, const sys::Point2d& e, const sys::Point2d& p)
        : start(s), end(e), place(p) {}
    // From a stored ruler: start, end and placement, one after the other.
    explicit QuickBiaoChiShape(const sys::Point2d* stored) : start(stored[0]), end(stored[1]), place(stored[2]) {}

    // Start, end and placement into out[0..2], as the beam stores them.
    void GetPoints(sys::Point2d* out) const;

    IShape* Clone(IShape* target) override;
    void Draw(sys::QuickDraw::IRender* renderer, bool highlighted) override;
    // A typed length: 0 removes the ruler, a negative one moves its start, a positive one its
    // end; each change is one undo step, and one within 1 of the measure changes nothing.
    void SetText(std::uint64_t textTag, const wchar_t* text, unsigned length, sys::QuickDraw* canvas) override;
    int Kind() override { return kRuler; }
    void Describe(std::wstring& title, std::wstring& prompt) override;
    // The "标尺" layer set, no primitive recorded: the layout drawing shows no free rulers.
    bool ExportImage(sys::VectorImage& image) override;

    sys::Point2d start;
    sys::Point2d end;
    sys::Point2d place;
};

} // namespace korvath
