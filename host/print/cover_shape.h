#pragma once
// The shapes of a designed cover page as data: what the cover file stores and what the
// print code and the designer read. Coordinates are page units on a 420 x 594 portrait page,
// y growing downwards.
//
// Printing a shape (Print, the text fields) is in cover_print.cpp. The canvas behaviour
// (drawing, grips, in-place editing) belongs to the cover designer, which is not built yet.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sys {
class MemoryStream;
}
namespace ui {
class GdiPlusHelper;
}

namespace host::print {

class CoverShape {
public:
    virtual ~CoverShape() = default;
    // Draws the shape in page units with the pen and text colour already set.
    virtual void Print(ui::GdiPlusHelper& g) = 0;
    virtual std::unique_ptr<CoverShape> Clone() const = 0;
    // The 4-character record tag of the class ("Text", "Line", "Rect", "TabG", "TabJ", "Imag").
    virtual const char* TypeTag() const = 0;
    // One record payload at the stream's position, its version byte first.
    virtual void Write(sys::MemoryStream& out) const = 0;
    // Reads one payload. A payload of a newer version than 0 throws "err": a page that was
    // designed by a newer program is refused rather than read half and saved back.
    virtual void Read(sys::MemoryStream& in) = 0;

    // Canvas flags: bit 0 selected, bit 1 hidden. Never stored.
    std::uint32_t flags = 0;
};

class CoverText : public CoverShape {
public:
    enum Alignment : std::int32_t { kLeft = 0, kCentre = 1, kRight = 2 };

    void Print(ui::GdiPlusHelper& g) override;
    // Appends the text as shown: the fields replaced by their values.
    void ExpandFields(std::wstring& out) const;
    std::unique_ptr<CoverShape> Clone() const override;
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
    std::unique_ptr<CoverShape> Clone() const override;
    const char* TypeTag() const override { return "Line"; }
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
    std::unique_ptr<CoverShape> Clone() const override;
    const char* TypeTag() const override { return "Rect"; }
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
    std::unique_ptr<CoverShape> Clone() const override;
    const char* TypeTag() const override { return "TabG"; }

    std::int32_t textFont = 0;
    std::int32_t symbolFont = 0;
    std::vector<std::pair<std::wstring, std::wstring>> rows;
};

// The joint statistics table.
class CoverTableJ : public CoverTableG {
public:
    using CoverTableG::CoverTableG;
    std::unique_ptr<CoverShape> Clone() const override;
    const char* TypeTag() const override { return "TabJ"; }
};

// A picture. The picture is kept as its PNG bytes (shared by clones, which never change it);
// no picture shows the program's default picture.
class CoverImage : public CoverRect {
public:
    using CoverRect::CoverRect;
    void Print(ui::GdiPlusHelper& g) override;
    std::unique_ptr<CoverShape> Clone() const override;
    const char* TypeTag() const override { return "Imag"; }
    void Write(sys::MemoryStream& out) const override;
    void Read(sys::MemoryStream& in) override;

    std::shared_ptr<const std::vector<std::uint8_t>> png;
};

// Drawing order and file order; the list owns its shapes.
using CoverShapeList = std::vector<std::unique_ptr<CoverShape>>;

// The shape of a record tag with neutral values, or null for a tag of no shape.
std::unique_ptr<CoverShape> MakeCoverShape(const char tag[4]);

} // namespace host::print
