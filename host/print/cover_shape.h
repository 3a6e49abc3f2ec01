#pragma once
// The shapes of a designed cover page as data: what the cover file stores and what the
// print code and the designer read. Coordinates are page units on a 420 x 594 portrait page,
// y growing downwards.
//
// Printing a shape (Print, the text fields) is in cover_print.cpp; the canvas behaviour
// (drawing, grips, moves, in-place text editing) that the cover designer uses is in
// cover_shape_canvas.cpp.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tolvek/ui/shape/shape.h"

namespace sys {
class MemoryStream;
}
namespace ui {
class GdiPlusHelper;
}

namespace host::print {

// The canvas's selection and hidden bits are the base's flags; they are never stored.
class CoverShape : public ui::ShapeControl::Shape {
public:
    // Draws the shape in page units with the pen and text colour already set.
    virtual void Print(ui::GdiPlusHelper& g) = 0;
    // The 4-character record tag of the class ("Text", "Line", "Rect", "TabG", "TabJ", "Imag").
    virtual const char* TypeTag() const = 0;
    // One record payload at the stream's position, its version byte first.
    virtual void Write(sys::MemoryStream& out) const = 0;
    // Reads one payload. A payload of a newer version than 0 throws "err": a page that was
    // designed by a newer program is refused rather than read half and saved back.
    virtual void Read(sys::MemoryStream& in) = 0;

    // The canvas: every shape may be dragged as a whole.
    bool CanMove() override { return true; }
};

class CoverText : public CoverShape {
public:
    enum Alignment : std::int32_t { kLeft = 0, kCentre = 1, kRight = 2 };

    void Print(ui::GdiPlusHelper& g) override;
    // Appends the text as shown: the fields replaced by their values.
    void ExpandFields(std::wstring& out) const;
    Shape* Clone() override;
    void Draw(ui::ShapeControl::Monitor* monitor) override;
    void GetGrips(ui::ShapeControl::GripList* grips) override;
    void MoveGrip(int index, const ui::PointF* delta, bool commit) override;
    void SetText(int id, const wchar_t* text, int length) override;
    const wchar_t* GetText(int) override { return text.c_str(); }
    void Transform(const float* m) override;
    void Move(const ui::PointF* delta, bool commit) override;
    // The context menu's edits; each sets coverModified when it changes the text.
    void ToggleBold();
    void SetAlignment(std::int32_t a);
    void StepFontSize(bool up);
    const char* TypeTag() const override { return "Text"; }
    void Write(sys::MemoryStream& out) const override;
    void Read(sys::MemoryStream& in) override;

    float x = 0;
    float y = 0;
    std::wstring text;
    // A leading "$" means bold and is not part of the face name.
    std::wstring fontName = L"宋体";
    std::int32_t fontSize = 12;
    // Font index cached by the designer canvas; 0 = not yet asked. Never stored.
    std::int32_t fontHandle = 0;
    std::int32_t alignment = kLeft;
};

class CoverLine : public CoverShape {
public:
    void Print(ui::GdiPlusHelper& g) override;
    Shape* Clone() override;
    const char* TypeTag() const override { return "Line"; }
    void Draw(ui::ShapeControl::Monitor* monitor) override;
    void GetGrips(ui::ShapeControl::GripList* grips) override;
    void MoveGrip(int index, const ui::PointF* delta, bool commit) override;
    void Transform(const float* m) override;
    void Move(const ui::PointF* delta, bool commit) override;
    void Write(sys::MemoryStream& out) const override;
    void Read(sys::MemoryStream& in) override;

    float startX = 0, startY = 0;
    float endX = 0, endY = 0;
};

class CoverRect : public CoverShape {
public:
    CoverRect() = default;
    // From two corners: the smaller x and y are the origin, the differences the extent.
    CoverRect(float x1, float y1, float x2, float y2);

    void Print(ui::GdiPlusHelper& g) override;
    Shape* Clone() override;
    const char* TypeTag() const override { return "Rect"; }
    void Draw(ui::ShapeControl::Monitor* monitor) override;
    void GetGrips(ui::ShapeControl::GripList* grips) override;
    // Moves one corner with the opposite one fixed; width and height stay at least 5.
    void MoveGrip(int index, const ui::PointF* delta, bool commit) override;
    void Transform(const float* m) override;
    void Move(const ui::PointF* delta, bool commit) override;
    void Write(sys::MemoryStream& out) const override;
    void Read(sys::MemoryStream& in) override;

    float x = 0, y = 0;
    float width = 0, height = 0;
};

// The weight statistics table. Its rows come from the rebar list being printed and are
// never stored.
class CoverTableG : public CoverRect {
public:
    using CoverRect::CoverRect;
    void Print(ui::GdiPlusHelper& g) override;
    Shape* Clone() override;
    const char* TypeTag() const override { return "TabG"; }
    void Draw(ui::ShapeControl::Monitor* monitor) override;

    std::int32_t textFont = 0;
    std::int32_t symbolFont = 0;
    std::vector<std::pair<std::wstring, std::wstring>> rows;
};

// The joint statistics table.
class CoverTableJ : public CoverTableG {
public:
    using CoverTableG::CoverTableG;
    Shape* Clone() override;
    const char* TypeTag() const override { return "TabJ"; }
};

// A picture. The picture is kept as its PNG bytes (shared by clones, which never change it);
// no picture shows the program's default picture.
class CoverImage : public CoverRect {
public:
    using CoverRect::CoverRect;
    void Print(ui::GdiPlusHelper& g) override;
    Shape* Clone() override;
    const char* TypeTag() const override { return "Imag"; }
    void Draw(ui::ShapeControl::Monitor* monitor) override;
    void Write(sys::MemoryStream& out) const override;
    void Read(sys::MemoryStream& in) override;

    std::shared_ptr<const std::vector<std::uint8_t>> png;
};

// Drawing order and file order; the list owns its shapes.
using CoverShapeList = std::vector<std::unique_ptr<CoverShape>>;

// The shape of a record tag with neutral values, or null for a tag of no shape.
std::unique_ptr<CoverShape> MakeCoverShape(const char tag[4]);

// The font size one step up or down the ladder 8, 9, ... 14, 16, ... 28, 36, 48, 72.
std::int32_t SteppedFontSize(std::int32_t size, bool up);

} // namespace host::print
