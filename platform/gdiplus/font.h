// Font: a family at an em size in a unit, with a style.
#pragma once

#include "platform/gdi/font.h"
#include "platform/gdiplus/font_family.h"

namespace Gdiplus {

class Graphics;

class PLATFORM_API Font {
public:
    Font(const FontFamily* family, REAL emSize, INT style = FontStyleRegular, Unit unit = UnitPoint);
    // A family that cannot be found is replaced by the generic sans-serif family.
    Font(const WCHAR* familyName, REAL emSize, INT style = FontStyleRegular, Unit unit = UnitPoint,
         const FontCollection* fontCollection = nullptr);
    // The GDI font's face, height (in the DC's pixels), weight, italic, underline and strike-out.
    Font(HDC hdc, const LOGFONTW* logfont);
    Font(HDC hdc, HFONT hfont);
    explicit Font(HDC hdc);
    Font(const Font&) = default;
    Font& operator=(const Font&) = default;
    ~Font();

    Font* Clone() const;
    Status GetFamily(FontFamily* family) const;
    REAL GetSize() const { return size_; }
    INT GetStyle() const { return style_; }
    Unit GetUnit() const { return unit_; }
    BOOL IsAvailable() const { return family_.IsAvailable(); }
    // The line spacing in the graphics' page units, or in pixels at the resolution.
    REAL GetHeight(const Graphics* graphics) const;
    REAL GetHeight(REAL dpi) const;
    Status GetLastStatus() const;

    const FontFamily& Family() const { return family_; }
    // The em size in pixels at the resolution.
    double EmPixels(double dpi) const;

private:
    void FromLogFont(HDC hdc, const LOGFONTW* logfont);
    Status SetStatus(Status s) const;

    FontFamily family_;
    REAL size_ = 0;
    INT style_ = FontStyleRegular;
    Unit unit_ = UnitPoint;
    mutable Status lastStatus_ = Ok;
};

} // namespace Gdiplus
