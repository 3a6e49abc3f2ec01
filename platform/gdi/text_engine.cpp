// Pango and fontconfig behind GDI text.
//
// Face names: the Windows faces that the program names resolve through the layer's shared
// font map and its aliases (font_map.cpp).
//
// Metrics: GDI's cell is usWinAscent + usWinDescent of the font. Faces that stand for SimSun
// and its family keep SimSun's proportions (ascent 220/256 and descent 36/256 of the em, no
// leading), so that "宋体" with a 12-pixel cell draws 12-pixel characters as on the systems
// the program was laid out for; the CJK ink of the stand-in font fits that cell. Every other
// face reports the real font's values.
//
// Rendering: greyscale antialiasing (no subpixel colour), slight hinting and whole-pixel
// advances, so widths are integers and measured text matches drawn text.
#include "platform/gdi/text_engine.h"

#include <algorithm>
#include <cmath>
#include <hb-ot.h>
#include <hb.h>

#include "platform/gdi/face_aliases.h"
#include "platform/gdi/font_map.h"
#include "platform/kernel/unicode_text.h"

namespace platform::gdi {

namespace {

// Turns a LOGFONTW into a realized font and measures, positions and renders single lines of text
// with it, through one Pango context for the process. RealizeFont loads the face at a provisional
// size to learn its proportions, derives the GDI metrics from them and then gives the final size
// to a layout kept in the font. A TextLine holds its text as UTF-8 with the byte offset of each
// code point, and puts it into that shared layout when it needs it. Rendering yields only alpha
// coverage; colour is left to the caller.
const char* const kDefaultFace = "宋体";

struct Engine {
    PangoContext* context = nullptr;
    PangoLanguage* language = nullptr;

    Engine() {
        context = NewFontMapContext();
        language = pango_language_from_string("zh-cn");
        pango_context_set_language(context, language);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
        // Pango keeps its own copy of the options, so they can be destroyed right after this call.
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        pango_cairo_context_set_resolution(context, 96);
        pango_context_set_round_glyph_positions(context, TRUE);
    }
};

Engine& engine() {
    static Engine* e = new Engine; // lives as long as the process, like the system's font cache
    return *e;
}

// Vertical metrics of a font in its own units.
struct DesignMetrics {
    // These defaults make the cell equal to the em, and they are what RealizeFont works with when
    // the face cannot be loaded.
    double upem = 1000, winAscent = 800, winDescent = 200, hheaHeight = 1000, maxAdvance = 1000;
};

// Font tables are big-endian. The casts keep bytes above 0x7F from being sign-extended: 0x04 0x80
// gives 1152.
unsigned readU16(const char* p) {
    return (static_cast<unsigned char>(p[0]) << 8) | static_cast<unsigned char>(p[1]);
}

// Reads the values in font units instead of pixels, so that neither the size in desc nor hinting
// rounds the ratios that RealizeFont takes from them.
DesignMetrics designMetrics(PangoFontDescription* desc) {
    DesignMetrics m;
    Engine& e = engine();
    PangoFont* font = pango_context_load_font(e.context, desc);
    if (font == nullptr) return m;
    hb_font_t* scaled = pango_font_get_hb_font(font);
    if (scaled != nullptr) {
        hb_face_t* face = hb_font_get_face(scaled);
        hb_font_t* unscaled = hb_font_create(face); // scale = units per em
        // At least 1, because RealizeFont divides by it.
        m.upem = std::max(1u, hb_face_get_upem(face));
        hb_position_t a = 0, d = 0, ha = 0, hd = 0, gap = 0;
        hb_font_extents_t ext{};
        hb_font_get_h_extents(unscaled, &ext);
        if (!hb_ot_metrics_get_position(unscaled, HB_OT_METRICS_TAG_HORIZONTAL_CLIPPING_ASCENT, &a) || a <= 0)
            a = ext.ascender;
        // HarfBuzz gives the fallback descender as negative below the baseline, while winDescent
        // is a positive depth, hence the sign change.
        if (!hb_ot_metrics_get_position(unscaled, HB_OT_METRICS_TAG_HORIZONTAL_CLIPPING_DESCENT, &d) ||
            d <= 0)
            d = -ext.descender;
        // A sum of zero would later make RealizeFont divide by zero when it derives the em from
        // the cell, so a font without usable values gets a cell of exactly one em.
        if (a + d > 0) {
            m.winAscent = a;
            m.winDescent = d;
        } else {
            m.winAscent = 0.8 * m.upem;
            m.winDescent = 0.2 * m.upem;
        }
        hb_ot_metrics_get_position(unscaled, HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER, &ha);
        hb_ot_metrics_get_position(unscaled, HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER, &hd);
        hb_ot_metrics_get_position(unscaled, HB_OT_METRICS_TAG_HORIZONTAL_LINE_GAP, &gap);
        // The descender is negative, so subtracting it adds its depth: 900 - (-200) + 50 = 1150.
        m.hheaHeight = static_cast<double>(ha) - hd + gap;
        hb_blob_t* hhea = hb_face_reference_table(face, HB_TAG('h', 'h', 'e', 'a'));
        unsigned length = 0;
        const char* data = hb_blob_get_data(hhea, &length);
        // The maximum advance is the 16-bit value at byte 10 of the hhea table, so at least 12
        // bytes are needed. It has to be read before the blob is released, since data points into
        // the blob.
        m.maxAdvance = (data != nullptr && length >= 12) ? readU16(data + 10) : m.upem;
        hb_blob_destroy(hhea);
        hb_font_destroy(unscaled);
    }
    // Released last: the HarfBuzz font obtained from it is borrowed and lives no longer than the
    // Pango font.
    g_object_unref(font);
    return m;
}

} // namespace

RealizedFont::~RealizedFont() {
    if (layout) g_object_unref(layout);
    if (desc) pango_font_description_free(desc);
}

std::unique_ptr<RealizedFont> RealizeFont(const LOGFONTW& lf) {
    Engine& e = engine();
    auto rf = std::make_unique<RealizedFont>();
    std::size_t n = 0;
    // A face name may fill the whole array without a terminating zero, so the array's size bounds
    // the search as well.
    while (n < LF_FACESIZE && lf.lfFaceName[n] != 0)
        ++n;
    std::string face = ToUtf8(std::wstring_view(lf.lfFaceName, n));
    if (face.empty()) face = kDefaultFace;

    rf->desc = pango_font_description_new();
    pango_font_description_set_family(rf->desc, face.c_str());
    // Zero or a negative weight means normal. Other values are brought into 100 to 1000, a scale
    // that Pango shares: 50 becomes 100 and 1200 becomes 1000.
    LONG weight = lf.lfWeight <= 0 ? FW_NORMAL : std::clamp<LONG>(lf.lfWeight, 100, 1000);
    pango_font_description_set_weight(rf->desc, static_cast<PangoWeight>(weight));
    pango_font_description_set_style(rf->desc, lf.lfItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    // A provisional size that only serves to load the face; the real one needs the ratios read
    // next and is set further down.
    pango_font_description_set_absolute_size(rf->desc, 100.0 * PANGO_SCALE);

    DesignMetrics dm = designMetrics(rf->desc);
    double ascentRatio = dm.winAscent / dm.upem, descentRatio = dm.winDescent / dm.upem;
    // External leading is what the hhea line height has beyond the cell, never less than 0. With
    // 1000 units per em, a line height of 1150 and a cell of 1050 give 0.1.
    double leadingRatio = std::max(0.0, (dm.hheaHeight - dm.winAscent - dm.winDescent) / dm.upem);
    if (StandsForSimSun(face)) {
        ascentRatio = 220.0 / 256;
        descentRatio = 36.0 / 256;
        leadingRatio = 0;
    }

    // lfHeight > 0 is the cell (ascent + descent), < 0 the em; 0 asks for the default cell.
    // Heights are capped so that a forged value cannot ask for a font of a million pixels.
    long long height = std::clamp<long long>(lf.lfHeight, -4096, 4096);
    if (height == 0) height = 16;
    FontMetrics& m = rf->metrics;
    // With ratios 0.9 and 0.3, a height of 16 gives an em of 13.33, an ascent of 12 and a descent
    // of 4. The descent is the remainder, so the two always add up to the requested cell. A height
    // of -16 gives an em of 16, an ascent of 14, a descent of 5 and thus a cell of 19.
    if (height > 0) {
        m.emSize = static_cast<double>(height) / (ascentRatio + descentRatio);
        m.ascent = static_cast<int>(std::lround(m.emSize * ascentRatio));
        m.descent = static_cast<int>(height) - m.ascent;
    } else {
        m.emSize = static_cast<double>(-height);
        m.ascent = static_cast<int>(std::lround(m.emSize * ascentRatio));
        m.descent = static_cast<int>(std::lround(m.emSize * descentRatio));
    }
    m.height = m.ascent + m.descent;
    m.internalLeading = std::max(0, m.height - static_cast<int>(std::lround(m.emSize)));
    m.externalLeading = static_cast<int>(std::lround(m.emSize * leadingRatio));
    m.maxCharWidth = static_cast<int>(std::ceil(m.emSize * dm.maxAdvance / dm.upem));
    m.unitsPerEm = dm.upem;
    m.cellUnits = (ascentRatio + descentRatio) * dm.upem;

    // An absolute size is in device units, so the context's resolution does not scale it.
    pango_font_description_set_absolute_size(rf->desc, m.emSize * PANGO_SCALE);
    rf->layout = pango_layout_new(e.context);
    pango_layout_set_font_description(rf->layout, rf->desc);
    pango_layout_set_single_paragraph_mode(rf->layout, TRUE);
    rf->underline = lf.lfUnderline != 0;
    rf->strikeOut = lf.lfStrikeOut != 0;

    PangoFontMetrics* fm = pango_context_get_metrics(e.context, rf->desc, e.language);
    if (fm) {
        // Pango measures the underline position upwards from the baseline, so one below it is
        // negative. The sign is turned to get a downward offset of at least 1 pixel: -1.5 becomes
        // 2.
        m.underlineOffset = std::max(
            1, static_cast<int>(std::lround(
                   -static_cast<double>(pango_font_metrics_get_underline_position(fm)) / PANGO_SCALE)));
        m.underlineThickness =
            std::max(1, static_cast<int>(std::lround(pango_font_metrics_get_underline_thickness(fm) /
                                                     double(PANGO_SCALE))));
        m.strikeOffset = static_cast<int>(
            std::lround(pango_font_metrics_get_strikethrough_position(fm) / double(PANGO_SCALE)));
        pango_font_metrics_unref(fm);
    }
    // Covers missing font metrics and a position that rounds to 0 or below: an ascent of 10 then
    // gives an offset of 3 above the baseline.
    if (m.strikeOffset <= 0) m.strikeOffset = std::max(1, m.ascent / 3);
    // Keeps the start of the underline inside the cell: with a descent of 2, the offset is held to
    // 1.
    m.underlineOffset = std::min(m.underlineOffset, std::max(1, m.descent - 1));

    // GDI's average width is that of the letter x.
    TextLine x(*rf, L"x");
    // Measured only now because it needs the layout with its final size.
    m.aveCharWidth = std::max(1, x.Width());
    m.maxCharWidth = std::max(m.maxCharWidth, m.aveCharWidth);
    return rf;
}

// Stores one offset per code point, in ascending order, which is what ties an index in the text to
// Pango's byte index. "a宋b" takes 5 bytes and has the offsets 0, 1 and 4.
TextLine::TextLine(RealizedFont& font, std::wstring_view text) : font_(font) {
    offsets_.reserve(text.size());
    utf8_.reserve(text.size() * 3);
    for (wchar_t c : text) {
        offsets_.push_back(static_cast<int>(utf8_.size()));
        // Control characters become zero-width spaces, which keep one code point each.
        wchar_t shown = (c >= 0 && c < 0x20) || c == 0x7F ? static_cast<wchar_t>(0x200B) : c;
        AppendUtf8(utf8_, &shown, 1, false);
    }
}

// The line belongs to the layout and stops being valid once another TextLine of the same font sets
// its text. Take it afresh for each use and do not store it.
PangoLayoutLine* TextLine::line() {
    // Measuring and then drawing one text lays it out once.
    if (font_.text != utf8_) {
        pango_layout_set_text(font_.layout, utf8_.data(), static_cast<int>(utf8_.size()));
        font_.text = utf8_;
    }
    return pango_layout_get_line_readonly(font_.layout, 0);
}

// Uses the logical extents, not the ink, so that spaces and side bearings count towards the width.
int TextLine::Width() {
    if (utf8_.empty()) return 0;
    PangoRectangle logical;
    pango_layout_line_get_pixel_extents(line(), nullptr, &logical);
    return logical.width;
}

// Gives the leading edge of code point i in whole pixels; an index at or past the end gives the
// full width.
int TextLine::XAt(std::size_t i) {
    if (i >= offsets_.size()) return Width();
    int x = 0;
    pango_layout_line_index_to_x(line(), offsets_[i], FALSE, &x);
    return PANGO_PIXELS(x);
}

// Gives the same positions as XAt for every index, plus the width as a last entry, but takes most
// of them from one walk over the glyph runs.
std::vector<int> TextLine::Starts() {
    const std::size_t n = offsets_.size();
    std::vector<int> x(n + 1, 0);
    std::vector<bool> placed(n, false);
    if (n > 0) {
        // Pango finds each index's run and cluster from the line's start, so asking it for
        // every position costs the square of the length. The first code point of a cluster in
        // a left-to-right run starts where the glyphs before it end; the rest are asked for.
        int runStart = 0; // Pango units
        for (GSList* r = line()->runs; r; r = r->next) {
            const auto* run = static_cast<const PangoGlyphItem*>(r->data);
            const PangoGlyphString* glyphs = run->glyphs;
            // Even levels run left to right. In the other runs the leading edge is on the right,
            // so their code points stay unplaced and are asked for below.
            if (run->item->analysis.level % 2 == 0) {
                int at = runStart;
                for (int g = 0; g < glyphs->num_glyphs; ++g) {
                    // Glyphs of one cluster share its byte index, so only the first marks a start.
                    // For a letter followed by a combining accent in one cluster, the letter is
                    // placed here and the accent is left to XAt.
                    if (g == 0 || glyphs->log_clusters[g] != glyphs->log_clusters[g - 1]) {
                        const int byte = run->item->offset + glyphs->log_clusters[g];
                        auto it = std::lower_bound(offsets_.begin(), offsets_.end(), byte);
                        if (it != offsets_.end() && *it == byte) {
                            const auto i = static_cast<std::size_t>(it - offsets_.begin());
                            x[i] = PANGO_PIXELS(at);
                            placed[i] = true;
                        }
                    }
                    // The sum stays in Pango units and is rounded only when stored, so rounding
                    // errors do not add up along the line.
                    at += glyphs->glyphs[g].geometry.width;
                }
            }
            // Right-to-left runs are counted too, or the runs after them would start too far left.
            runStart += pango_glyph_string_get_width(const_cast<PangoGlyphString*>(glyphs));
        }
    }
    for (std::size_t i = 0; i < n; ++i)
        if (!placed[i]) x[i] = XAt(i);
    x[n] = Width();
    return x;
}

void TextLine::Render(LONG x, LONG baseline, const RECT& limit, Coverage& out) {
    // Callers reuse one Coverage for several glyphs. Emptying it first means that an early return
    // leaves nothing of the previous glyph to be painted again.
    out.Reset(RECT{0, 0, 0, 0});
    if (utf8_.empty()) return;
    PangoLayoutLine* l = line();
    PangoRectangle ink;
    pango_layout_line_get_pixel_extents(l, &ink, nullptr);
    if (ink.width <= 0 || ink.height <= 0) return;
    // One extra pixel on each side leaves room for antialiased edges that reach past the ink
    // extents.
    RECT box{ClampCoord(static_cast<long long>(x) + ink.x - 1),
             ClampCoord(static_cast<long long>(baseline) + ink.y - 1),
             ClampCoord(static_cast<long long>(x) + ink.x + ink.width + 1),
             ClampCoord(static_cast<long long>(baseline) + ink.y + ink.height + 1)};
    out.Reset(IntersectRects(box, limit));
    if (out.Empty()) return;
    // Cairo draws straight into out.alpha, so the buffer must not be resized while the surface
    // exists, and out.stride has to meet cairo's alignment for A8.
    cairo_surface_t* s =
        cairo_image_surface_create_for_data(out.alpha.data(), CAIRO_FORMAT_A8, out.box.right - out.box.left,
                                            out.box.bottom - out.box.top, out.stride);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    // Moves the origin from the surface to the box: text at x = 100 in a box whose left edge is 98
    // starts at column 2.
    cairo_move_to(cr, static_cast<double>(x) - out.box.left, static_cast<double>(baseline) - out.box.top);
    pango_cairo_show_layout_line(cr, l);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    cairo_surface_destroy(s);
}

void TextLine::RenderTransformed(const double m[6], double x, double baseline, const RECT& limit,
                                 Coverage& out) {
    out.Reset(RECT{0, 0, 0, 0});
    if (utf8_.empty()) return;
    PangoLayoutLine* l = line();
    PangoRectangle ink;
    pango_layout_line_get_pixel_extents(l, &ink, nullptr);
    if (ink.width <= 0 || ink.height <= 0) return;
    // All four corners are needed, because under a rotation or a mirroring any of them can become
    // the outermost one.
    double corners[4][2] = {{x + ink.x - 1, baseline + ink.y - 1},
                            {x + ink.x + ink.width + 1, baseline + ink.y - 1},
                            {x + ink.x - 1, baseline + ink.y + ink.height + 1},
                            {x + ink.x + ink.width + 1, baseline + ink.y + ink.height + 1}};
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (const auto& c : corners) {
        double sx = m[0] * c[0] + m[2] * c[1] + m[4], sy = m[1] * c[0] + m[3] * c[1] + m[5];
        x0 = std::min(x0, sx);
        y0 = std::min(y0, sy);
        x1 = std::max(x1, sx);
        y1 = std::max(y1, sy);
    }
    // Converting an infinity or NaN to an integer is undefined, so such a transform draws nothing.
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return;
    // Limits the double first so that it fits into 64 bits; ClampCoord then brings it into the
    // coordinate range.
    auto clampD = [](double v) { return ClampCoord(static_cast<long long>(std::clamp(v, -4e9, 4e9))); };
    RECT box{clampD(std::floor(x0) - 1), clampD(std::floor(y0) - 1), clampD(std::ceil(x1) + 1),
             clampD(std::ceil(y1) + 1)};
    out.Reset(IntersectRects(box, limit));
    if (out.Empty()) return;
    cairo_surface_t* s =
        cairo_image_surface_create_for_data(out.alpha.data(), CAIRO_FORMAT_A8, out.box.right - out.box.left,
                                            out.box.bottom - out.box.top, out.stride);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    // Cairo applies the transform added last first, so a point goes through m to the surface and
    // is then shifted into the box. Swapping the two calls would turn and scale the shift as well.
    cairo_translate(cr, -static_cast<double>(out.box.left), -static_cast<double>(out.box.top));
    cairo_matrix_t mt;
    cairo_matrix_init(&mt, m[0], m[1], m[2], m[3], m[4], m[5]);
    cairo_transform(cr, &mt);
    cairo_move_to(cr, x, baseline);
    pango_cairo_show_layout_line(cr, l);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    cairo_surface_destroy(s);
}

// Entry i tells whether a line may break before code point i; the additional last entry stands for
// the end of the text.
std::vector<bool> BreakOpportunities(std::wstring_view text) {
    std::vector<bool> result(text.size() + 1, false);
    if (text.empty()) return result;
    std::string utf8;
    for (wchar_t c : text) {
        // Control characters become plain spaces here, not the zero-width spaces of TextLine. Each
        // is still one code point, so Pango's attributes keep the indices of the text.
        wchar_t shown = (c >= 0 && c < 0x20) || c == 0x7F ? L' ' : c;
        AppendUtf8(utf8, &shown, 1, false);
    }
    std::vector<PangoLogAttr> attrs(text.size() + 1);
    // Pango needs room for one attribute more than there are characters. The level of -1 says that
    // the embedding level is unknown.
    pango_get_log_attrs(utf8.data(), static_cast<int>(utf8.size()), -1, engine().language, attrs.data(),
                        static_cast<int>(attrs.size()));
    for (std::size_t i = 0; i < attrs.size(); ++i)
        result[i] = attrs[i].is_line_break;
    return result;
}

} // namespace platform::gdi
