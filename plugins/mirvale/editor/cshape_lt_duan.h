// The shapes of the stair editor's canvas. Every shape answers its kind (0 a flight, 1 the
// landing slab); a flight shape owns a copy of one flight assembly with its place in the side
// view, so that editing never touches the stair until the form commits. Neither has grips nor
// can be dragged: the user picks them and edits their texts in place.
#pragma once

#include <cstdint>
#include <string>

#include "plugins/mirvale/staircalc/lt_zz.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/quick/quick_draw.h"
#include "tolvek/sys/quick/quick_shape.h"

namespace mirvale {

class CShapeQuick_SPLT;

class CShape_LT : public sys::QuickDraw::IShape {
public:
    virtual int Kind() = 0;
};

class CShape_LT_Duan final : public CShape_LT {
public:
    explicit CShape_LT_Duan(CShapeQuick_SPLT* owner) : canvas(owner) {}
    IShape* Clone(IShape* target) override;
    // The flight's detail, as the stair's kind draws it (nothing when the stair is gone).
    void Draw(sys::QuickDraw::IRender* renderer, bool highlighted) override;
    // The canvas's in-place editor hands back an edited text under the key it was drawn with.
    void SetText(std::uint64_t textTag, const wchar_t* text, unsigned length, sys::QuickDraw* canvas) override;
    // One edit, one undo record: the flight shapes as they were are recorded, the text is read
    // into this flight (and, where it keeps the stair's length, the others), and the flights
    // are laid out again. Counted as a change even when the text is refused.
    void EditText(std::uint32_t key, const std::wstring& text, CShapeQuick_SPLT* owner);
    // Among the canvas's flight shapes; 0 when not among them.
    int FlightIndex() const;
    int Kind() override { return 0; }

    CShapeQuick_SPLT* canvas = nullptr;
    LT_ZZ assembly;
    sys::Point2d position{0.0, 0.0};
    std::int32_t direction = 1;
    std::int32_t textHeight = 0; // every draw sets 100
};

// The landing slab after the last flight: the plan of the picked flight's landing with its
// beams, their callouts edited in place and handed to that flight.
class CShape_LB final : public CShape_LT {
public:
    explicit CShape_LB(CShapeQuick_SPLT* owner) : canvas(owner) {}
    IShape* Clone(IShape* target) override;
    // Nothing when no flight is picked or the stair is gone.
    void Draw(sys::QuickDraw::IRender* renderer, bool highlighted) override;
    void SetText(std::uint64_t textTag, const wchar_t* text, unsigned length, sys::QuickDraw* canvas) override;
    // Its own record (which holds nothing to change back), then the picked flight's edit with
    // its record; ignored when there is no flight to hand it to.
    void EditText(std::uint32_t key, const std::wstring& text, CShapeQuick_SPLT* owner);
    int Kind() override { return 1; }

    CShapeQuick_SPLT* canvas = nullptr;
};

} // namespace mirvale
