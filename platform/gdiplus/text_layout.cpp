// Text layout shared by drawing and measuring.
#include "platform/gdiplus/text_layout.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/gdi/gdi_object_table.h"
#include "platform/gdiplus/font_engine.h"

namespace platform::gdiplus {

// Works in layout units throughout: it lets pango break the text, replaces pango's vertical
// metrics with the font's own, drops the lines that do not show and then places the rest. Bounds,
// Draw and RangeBoxes read the same lines_ and dy_, which keeps measuring and drawing in step. On
// an early return layout_ stays null and Ok() is false.
TextLayout::TextLayout(const wchar_t* text, int length, const Gdiplus::Font& font, double emWorld,
                       const Gdiplus::RectF& rect, const Gdiplus::StringFormat& format, bool antialias)
    : rect_(rect), antialias_(antialias) {
    platform::gdi::GdiGuard guard(platform::gdi::GdiLock());
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // sizes, before the division by emWorld.
    if (!(emWorld > 0) || !std::isfinite(emWorld) || !font.IsAvailable())
        return;
    k_ = kLayoutEm / emWorld;
    // byteOf_ holds the byte offset of each character and one last entry for the end, which is why
    // Length() is its size minus one. The text "a宋b" gives 0, 1, 4, 5.
    std::string utf8 = ToUtf8(text, length, &byteOf_);
    int flags = format.GetFormatFlags();
    pad_ = format.Typographic() ? 0.0 : kLayoutEm / 6.0;

    layout_ = pango_layout_new(TextContext(antialias));
    PangoFontDescription* desc = MakeDescription(font.Family().Face(), font.GetStyle());
    pango_layout_set_font_description(layout_, desc);
    // The layout keeps its own copy of the description, and below its own reference to the
    // attribute list, so both are released here.
    pango_font_description_free(desc);
    PangoAttrList* attrs = pango_attr_list_new();
    if (font.GetStyle() & Gdiplus::FontStyleUnderline)
        pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (font.GetStyle() & Gdiplus::FontStyleStrikeout)
        pango_attr_list_insert(attrs, pango_attr_strikethrough_new(TRUE));
    if (flags & Gdiplus::StringFormatFlagsNoFontFallback)
        pango_attr_list_insert(attrs, pango_attr_fallback_new(FALSE));
    pango_layout_set_attributes(layout_, attrs);
    pango_attr_list_unref(attrs);
    pango_layout_set_text(layout_, utf8.data(), static_cast<int>(utf8.size()));

    // From here on, 0 for W or H means no limit; negative, infinite and NaN sizes are turned into
    // it as well.
    double W = std::isfinite(rect.Width) && rect.Width > 0 ? rect.Width * k_ : 0;
    double H = std::isfinite(rect.Height) && rect.Height > 0 ? rect.Height * k_ : 0;
    double wrap = W - 2 * pad_;
    // A width too large for pango's integer units is treated as no width, which keeps the cast
    // below from overflowing.
    if (!(flags & Gdiplus::StringFormatFlagsNoWrap) && W > 0 && wrap * PANGO_SCALE < INT_MAX / 4) {
        // The padding takes a third of an em, so a narrow rectangle can leave nothing or less. The
        // floor of 1 matters because pango reads a negative width as no wrapping.
        pango_layout_set_width(layout_, static_cast<int>(std::max(1.0, wrap) * PANGO_SCALE));
        pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
    }

    bool trailing = (flags & Gdiplus::StringFormatFlagsMeasureTrailingSpaces) != 0;
    PangoLayoutIter* it = pango_layout_get_iter(layout_);
    do {
        PangoLayoutLine* line = pango_layout_iter_get_line_readonly(it);
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(it, nullptr, &logical);
        Line l{};
        // Borrowed from layout_, not owned. The layout must not be changed after this loop, or the
        // stored lines would no longer belong to it.
        l.line = line;
        l.start = line->start_index;
        l.length = line->length;
        l.top = logical.y / double(PANGO_SCALE);
        l.height = logical.height / double(PANGO_SCALE);
        l.baseline = pango_layout_iter_get_baseline(it) / double(PANGO_SCALE);
        l.width = logical.width / double(PANGO_SCALE);
        if (!trailing) {
            // The width up to the end of the last character that is not a space.
            const char* begin = utf8.data() + l.start;
            const char* end = begin + l.length;
            const char* last = nullptr;
            for (const char* p = begin; p < end; p = g_utf8_next_char(p))
                if (!g_unichar_isspace(g_utf8_get_char(p)))
                    last = p;
            if (!last) {
                l.width = 0;
            } else {
                int x = 0;
                // The index counts from the start of the whole text, not of the line, and TRUE
                // asks for the character's trailing edge. For "ab  " that is the right side of b.
                pango_layout_line_index_to_x(line, static_cast<int>(last - utf8.data()), TRUE, &x);
                l.width = std::max(0, x) / double(PANGO_SCALE);
            }
        }
        lines_.push_back(l);
    } while (pango_layout_iter_next_line(it));
    pango_layout_iter_free(it);

    // Pango reports one line even for empty text; without this an empty string would measure a
    // full line high.
    if (utf8.empty())
        lines_.clear();
    // Lines are spaced by the font's own metrics, as GDI+ spaces them, whatever fallback
    // fonts the characters needed: a character then sits on the same baseline alone as in
    // its line.
    FamilyMetrics fm = MetricsOf(font.Family().Face(), font.GetStyle());
    // Overwrites the top, height and baseline taken from pango above; the width and the byte range
    // stay.
    for (size_t i = 0; i < lines_.size(); ++i) {
        lines_[i].height = fm.lineSpacing * kLayoutEm;
        lines_[i].top = static_cast<double>(i) * lines_[i].height;
        lines_[i].baseline = lines_[i].top + fm.ascent * kLayoutEm;
    }
    // Which lines show.
    bool limit = (flags & Gdiplus::StringFormatFlagsLineLimit) != 0;
    for (const Line& l : lines_) {
        double top = l.top - (lines_.empty() ? 0 : lines_.front().top);
        // With room for 2.5 lines, tops at 0, 1 and 2 all lie inside and three lines show, but
        // with the limit the third would end at 3 and two show. The small allowance keeps rounding
        // from dropping a line that fits exactly.
        bool shows = H <= 0 || (limit ? top + l.height <= H + 1e-6 * kLayoutEm : top < H);
        // Tops grow from line to line, so nothing after the first hidden line can show.
        if (!shows)
            break;
        ++visibleLines_;
    }
    lines_.resize(static_cast<size_t>(visibleLines_));
    double textH = lines_.empty() ? 0 : lines_.back().top + lines_.back().height - lines_.front().top;
    Gdiplus::StringAlignment align = format.GetAlignment();
    // In right-to-left text near means the right-hand side, so the two ends change places and
    // centre stays.
    if (flags & Gdiplus::StringFormatFlagsDirectionRightToLeft) {
        if (align == Gdiplus::StringAlignmentNear)
            align = Gdiplus::StringAlignmentFar;
        else if (align == Gdiplus::StringAlignmentFar)
            align = Gdiplus::StringAlignmentNear;
    }
    for (Line& l : lines_) {
        if (W > 0) {
            // May be negative when a line is wider than the rectangle; centred text then sticks
            // out on both sides. With W 100, no padding and a width of 30 the room is 70, so dx is
            // 35 centred and 70 at the far end.
            double room = W - 2 * pad_ - l.width;
            l.dx = pad_ + (align == Gdiplus::StringAlignmentCenter ? room / 2
                           : align == Gdiplus::StringAlignmentFar  ? room
                                                                   : 0);
        } else {
            // Without a width the rectangle's X is an anchor: the padded line starts at it, is
            // centred on it or ends at it.
            l.dx = align == Gdiplus::StringAlignmentCenter ? -l.width / 2
                   : align == Gdiplus::StringAlignmentFar  ? -l.width - pad_
                                                           : pad_;
        }
    }
    Gdiplus::StringAlignment lineAlign = format.GetLineAlignment();
    // The same rule vertically: 16 units of text in a height of 40 start at 12 when centred and at
    // 24 at the far end. Without a height, Y is the anchor.
    if (H > 0)
        dy_ = lineAlign == Gdiplus::StringAlignmentCenter ? (H - textH) / 2
              : lineAlign == Gdiplus::StringAlignmentFar  ? H - textH
                                                          : 0;
    else
        dy_ = lineAlign == Gdiplus::StringAlignmentCenter ? -textH / 2
              : lineAlign == Gdiplus::StringAlignmentFar  ? -textH
                                                          : 0;
    if (!lines_.empty())
        dy_ -= lines_.front().top;
    clip_ = !(flags & Gdiplus::StringFormatFlagsNoClip) && W > 0 && H > 0;
    if (!lines_.empty()) {
        int endByte = lines_.back().start + lines_.back().length;
        // Counts the characters that start before the end of the last visible line, leaving out
        // the end entry. With offsets 0, 1, 4, 5 and an end at byte 4 it searches for 3 and
        // answers 2.
        fitted_ = static_cast<int>(std::upper_bound(byteOf_.begin(), byteOf_.end() - 1, endByte - 1) - byteOf_.begin());
        // When no line was dropped the whole text fits, including any characters that belong to no
        // line's byte range.
        if (visibleLines_ == static_cast<int>(pango_layout_get_line_count(layout_)))
            fitted_ = Length();
    }
}

TextLayout::~TextLayout() {
    if (layout_) {
        platform::gdi::GdiGuard guard(platform::gdi::GdiLock());
        g_object_unref(layout_);
    }
}

Gdiplus::RectF TextLayout::ToWorld(double x, double y, double w, double h) const {
    return Gdiplus::RectF(static_cast<Gdiplus::REAL>(rect_.X + x / k_), static_cast<Gdiplus::REAL>(rect_.Y + y / k_),
                          static_cast<Gdiplus::REAL>(w / k_), static_cast<Gdiplus::REAL>(h / k_));
}

Gdiplus::RectF TextLayout::Bounds() const {
    if (lines_.empty())
        return Gdiplus::RectF(rect_.X, rect_.Y, 0, 0);
    double x0 = 1e300, x1 = -1e300;
    for (const Line& l : lines_) {
        // dx is where the glyphs start, so the padding is added back on both sides; this is what
        // makes the default format measure wider.
        x0 = std::min(x0, l.dx - pad_);
        x1 = std::max(x1, l.dx + l.width + pad_);
    }
    double y0 = dy_ + lines_.front().top;
    double y1 = dy_ + lines_.back().top + lines_.back().height;
    return ToWorld(x0, y0, x1 - x0, y1 - y0);
}

Gdiplus::RectF TextLayout::InkBounds() const {
    Gdiplus::RectF b = Bounds();
    // One em in world units, as k_ is kLayoutEm divided by the em: 16 for a 16 px font, added on
    // each side.
    double grow = kLayoutEm / k_;
    b.Inflate(static_cast<Gdiplus::REAL>(grow), static_cast<Gdiplus::REAL>(grow));
    if (clip_) {
        // Nothing is drawn outside the layout rectangle.
        double x0 = std::max<double>(b.X, rect_.X), y0 = std::max<double>(b.Y, rect_.Y);
        double x1 = std::min<double>(b.X + b.Width, rect_.X + rect_.Width);
        double y1 = std::min<double>(b.Y + b.Height, rect_.Y + rect_.Height);
        return Gdiplus::RectF(static_cast<Gdiplus::REAL>(x0), static_cast<Gdiplus::REAL>(y0),
                              static_cast<Gdiplus::REAL>(std::max(0.0, x1 - x0)),
                              static_cast<Gdiplus::REAL>(std::max(0.0, y1 - y0)));
    }
    return b;
}

void TextLayout::Draw(cairo_t* cr) const {
    if (!layout_ || lines_.empty())
        return;
    platform::gdi::GdiGuard guard(platform::gdi::GdiLock());
    cairo_save(cr);
    // Underlines and strike-outs are rectangles: they follow the text's antialiasing, not
    // the shapes' smoothing (a stroke thinner than a pixel would vanish without it).
    cairo_set_antialias(cr, antialias_ ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
    if (clip_) {
        // Saving the state does not set the current path aside, so what the caller left there
        // would otherwise join the clip.
        cairo_new_path(cr);
        // The clip is set before the translate and scale below because rect_ is in world units.
        cairo_rectangle(cr, rect_.X, rect_.Y, rect_.Width, rect_.Height);
        cairo_clip(cr);
    }
    cairo_translate(cr, rect_.X, rect_.Y);
    cairo_scale(cr, 1 / k_, 1 / k_);
    for (const Line& l : lines_) {
        cairo_new_path(cr);
        // Pango draws a line with its baseline at the current point, so the baseline is used here
        // and not the top.
        cairo_move_to(cr, l.dx, dy_ + l.baseline);
        pango_cairo_show_layout_line(cr, l.line);
    }
    cairo_restore(cr);
}

std::vector<Gdiplus::RectF> TextLayout::RangeBoxes(int first, int count) const {
    std::vector<Gdiplus::RectF> out;
    if (!layout_ || count <= 0)
        return out;
    int last = std::min(first + count, Length());
    for (const Line& l : lines_) {
        double x0 = 1e300, x1 = -1e300;
        for (int i = std::max(0, first); i < last; ++i) {
            int b = byteOf_[static_cast<size_t>(i)];
            // Compares bytes with bytes. Characters outside this line's range, such as a line
            // break, add nothing to its box.
            if (b < l.start || b >= l.start + l.length)
                continue;
            int a = 0, e = 0;
            pango_layout_line_index_to_x(l.line, b, FALSE, &a);
            pango_layout_line_index_to_x(l.line, b, TRUE, &e);
            // In right-to-left text the trailing edge lies left of the leading one, so the smaller
            // and the larger are sorted out for each character.
            x0 = std::min(x0, std::min(a, e) / double(PANGO_SCALE));
            x1 = std::max(x1, std::max(a, e) / double(PANGO_SCALE));
        }
        // Still inverted when the range has no character on this line, which then gets no box; a
        // character of zero width does get one.
        if (x1 >= x0)
            out.push_back(ToWorld(l.dx + x0, dy_ + l.top, x1 - x0, l.height));
    }
    return out;
}

} // namespace platform::gdiplus
