// Graphics: drawing and measuring strings.
#include <cwchar>

#include "platform/gdi/dc_object.h"
#include "platform/gdiplus/graphics_impl.h"
#include "platform/gdiplus/text_layout.h"

namespace Gdiplus {

using platform::gdiplus::Canvas;
using platform::gdiplus::TextLayout;

namespace {

// Resolves the length convention shared by the string methods: -1 means the string ends with a
// null and is measured with wcslen, while other values pass through unchanged. A length such as -2
// therefore reaches the callers, which reject it. A null string with -1 gives 0 instead of being
// read; the callers test the pointer themselves afterwards.
INT TextLength(const WCHAR* string, INT length) {
    if (length == -1)
        return string ? static_cast<INT>(std::wcslen(string)) : 0;
    return length;
}

} // namespace

// Checks the arguments, lays the text out and then paints it through a Canvas. The other
// DrawString overloads end up here, so the rules on arguments live in one place. Failures go
// through SetStatus as well as being returned.
Status Graphics::DrawString(const WCHAR* string, INT length, const Font* font, const RectF& layoutRect,
                            const StringFormat* stringFormat, const Brush* brush) {
    length = TextLength(string, length);
    if (!string || !font || !brush || length < 0)
        return SetStatus(InvalidParameter);
    if (!font->IsAvailable())
        return SetStatus(InvalidParameter);
    // Empty text succeeds without a layout or a canvas, but only after the arguments were checked:
    // an empty string with a null brush is still InvalidParameter.
    if (length == 0)
        return Ok;
    const StringFormat& format = stringFormat ? *stringFormat : *StringFormat::GenericDefault();
    TextLayout text(string, length, *font, FontEmWorld(*font), layoutRect, format, impl_->TextAntialias());
    if (!text.Ok())
        return SetStatus(InvalidParameter);
    Canvas canvas(*impl_);
    // A canvas can fail for reasons of its own, so its error is passed on rather than
    // InvalidParameter.
    if (!canvas.Ready())
        return SetStatus(canvas.Error());
    cairo_t* cr = canvas.Cr();
    platform::gdiplus::SetSource(canvas, *brush);
    RectF ink = text.InkBounds();
    // Edges are passed, not a size: ink at X 10 with Width 30 goes in as 10 and 40.
    canvas.Touch(ink.X, ink.Y, ink.X + ink.Width, ink.Y + ink.Height);
    text.Draw(cr);
    // Words drawn on a printer page are kept with the page, as GDI's are, so that readers
    // of the printed document find them.
    if (impl_->printer && impl_->hdc) {
        // The shared pointer holds the device context while its device is used. When the lookup
        // finds nothing, or a context of another type, the text stays drawn and is simply not
        // noted.
        const std::shared_ptr<platform::gdi::DeviceContext> dc = platform::gdi::LookupDc(impl_->hdc);
        if (dc && dc->type == platform::gdi::DeviceContext::Type::Device && dc->device) {
            // The top and bottom left corners are mapped so that the height comes out in device
            // units. With a world transform that scales by 2, ink at Y 10 and Height 12 gives
            // corners at 20 and 44, hence a height of 24.
            PointF corners[2] = {PointF(ink.X, ink.Y), PointF(ink.X, ink.Y + ink.Height)};
            impl_->WorldToDevice().TransformPoints(corners, 2);
            dc->device->NoteText(std::wstring_view(string, static_cast<std::size_t>(length)), corners[0].X,
                                 corners[0].Y, corners[1].Y - corners[0].Y);
        }
    }
    return Ok;
}

// The origin becomes a layout rectangle of zero width and height, and the null format makes the
// main overload fall back on GenericDefault.
Status Graphics::DrawString(const WCHAR* string, INT length, const Font* font, const PointF& origin, const Brush* brush) {
    return DrawString(string, length, font, RectF(origin.X, origin.Y, 0, 0), nullptr, brush);
}

Status Graphics::DrawString(const WCHAR* string, INT length, const Font* font, const PointF& origin,
                            const StringFormat* stringFormat, const Brush* brush) {
    return DrawString(string, length, font, RectF(origin.X, origin.Y, 0, 0), stringFormat, brush);
}

// Builds the same layout as DrawString, so measured and drawn text agree for equal arguments.
// Empty text is laid out here too instead of returning early. The two counters are optional, and
// no output is written when a check or the layout fails.
Status Graphics::MeasureString(const WCHAR* string, INT length, const Font* font, const RectF& layoutRect,
                               const StringFormat* stringFormat, RectF* boundingBox, INT* codepointsFitted,
                               INT* linesFilled) const {
    length = TextLength(string, length);
    if (!string || !font || !boundingBox || length < 0 || !font->IsAvailable())
        return SetStatus(InvalidParameter);
    const StringFormat& format = stringFormat ? *stringFormat : *StringFormat::GenericDefault();
    TextLayout text(string, length, *font, FontEmWorld(*font), layoutRect, format, impl_->TextAntialias());
    if (!text.Ok())
        return SetStatus(InvalidParameter);
    *boundingBox = text.Bounds();
    if (codepointsFitted)
        *codepointsFitted = text.CodepointsFitted();
    if (linesFilled)
        *linesFilled = text.LinesFilled();
    return Ok;
}

Status Graphics::MeasureString(const WCHAR* string, INT length, const Font* font, const SizeF& layoutRectSize,
                               const StringFormat* stringFormat, SizeF* size, INT* codepointsFitted,
                               INT* linesFilled) const {
    if (!size)
        return SetStatus(InvalidParameter);
    RectF box;
    // Measures at the origin and keeps just the size of the box; on failure the caller's size is
    // left as it was.
    Status s = MeasureString(string, length, font, RectF(0, 0, layoutRectSize.Width, layoutRectSize.Height),
                             stringFormat, &box, codepointsFitted, linesFilled);
    if (s == Ok)
        *size = SizeF(box.Width, box.Height);
    return s;
}

Status Graphics::MeasureString(const WCHAR* string, INT length, const Font* font, const PointF& origin,
                               const StringFormat* stringFormat, RectF* boundingBox) const {
    return MeasureString(string, length, font, RectF(origin.X, origin.Y, 0, 0), stringFormat, boundingBox);
}

Status Graphics::MeasureString(const WCHAR* string, INT length, const Font* font, const RectF& layoutRect,
                               RectF* boundingBox) const {
    return MeasureString(string, length, font, layoutRect, nullptr, boundingBox);
}

Status Graphics::MeasureString(const WCHAR* string, INT length, const Font* font, const PointF& origin,
                               RectF* boundingBox) const {
    return MeasureString(string, length, font, RectF(origin.X, origin.Y, 0, 0), nullptr, boundingBox);
}

// Fills one region for each range stored in the format, in the same order. Here the format is
// required, because it carries the ranges. More regions than ranges are accepted, and the surplus
// ones are not touched.
Status Graphics::MeasureCharacterRanges(const WCHAR* string, INT length, const Font* font, const RectF& layoutRect,
                                        const StringFormat* stringFormat, INT regionCount, Region* regions) const {
    length = TextLength(string, length);
    if (!string || !font || !stringFormat || !regions || length < 0 || !font->IsAvailable())
        return SetStatus(InvalidParameter);
    const std::vector<CharacterRange>& ranges = stringFormat->Ranges();
    if (regionCount < static_cast<INT>(ranges.size()))
        return SetStatus(InvalidParameter);
    TextLayout text(string, length, *font, FontEmWorld(*font), layoutRect, *stringFormat, impl_->TextAntialias());
    if (!text.Ok())
        return SetStatus(InvalidParameter);
    // Ranges are checked before the first region is changed, so a bad range leaves the caller's
    // regions intact. The sums use 64 bits because First plus Length could overflow an INT.
    for (const CharacterRange& r : ranges) {
        long long first = r.First, count = r.Length;
        // A negative length counts backwards from First: First 5 with Length -2 becomes first 3
        // and count 2, the characters 3 and 4.
        if (count < 0) {
            first += count;
            count = -count;
        }
        if (first < 0 || first + count > text.Length())
            return SetStatus(InvalidParameter);
    }
    for (size_t i = 0; i < ranges.size(); ++i) {
        INT first = ranges[i].First, count = ranges[i].Length;
        if (count < 0) {
            first += count;
            count = -count;
        }
        // Emptied first, since Union would otherwise keep whatever area the region already
        // covered. A range may produce several boxes, which are gathered into the one region.
        regions[i].MakeEmpty();
        for (const RectF& box : text.RangeBoxes(first, count))
            regions[i].Union(box);
    }
    return Ok;
}

} // namespace Gdiplus
