// Brushes as cairo sources and pens as cairo strokes; the hatch patterns.
#include <cmath>
#include <vector>

#include "platform/gdiplus/graphics_impl.h"

namespace platform::gdiplus {
namespace {

// Turns GDI+ brushes and pens into cairo drawing state. SetSource chooses by brush type between a
// plain colour, a repeated 8 x 8 hatch tile and a two-stop linear gradient, and installs the
// result on the canvas's cairo context. StrokeWithPen calls it first with the pen's brush, then
// sets cap, join, width and dashes and strokes the path already in the context, leaving world
// space for the duration when the pen is thin. The hatch tiles come from a bit table that is built
// once and then only read.
void SetRgba(cairo_t* cr, const Gdiplus::Color& c) {
    cairo_set_source_rgba(cr, c.GetR() / 255.0, c.GetG() / 255.0, c.GetB() / 255.0, c.GetA() / 255.0);
}

// cairo's ARGB32 pixels hold colour already multiplied by alpha. Adding 127 before dividing rounds
// to nearest: 201 at alpha 128 is 25728 / 255 = 100.9 and yields 101, where plain integer division
// would yield 100.
std::uint32_t Premultiplied(const Gdiplus::Color& c) {
    std::uint32_t a = c.GetA();
    auto mul = [a](std::uint32_t v) { return (v * a + 127) / 255; };
    return (a << 24) | (mul(c.GetR()) << 16) | (mul(c.GetG()) << 8) | mul(c.GetB());
}

// Hatch patterns of our own design, one 8 x 8 tile each, row by row from the top.
struct HatchTable {
    std::uint8_t rows[Gdiplus::HatchStyleTotal][8];
    HatchTable() {
        // Builds a tile from a predicate over x and y. Column 0 goes into the top bit, 0x80, and
        // SetSource tests with the same mask, so the two must change together. For the vertical
        // style, x == 0 makes each row 0x80.
        auto fill = [&](int style, auto bit) {
            for (int y = 0; y < 8; ++y) {
                std::uint8_t r = 0;
                for (int x = 0; x < 8; ++x)
                    if (bit(x, y))
                        r = static_cast<std::uint8_t>(r | (0x80 >> x));
                rows[style][y] = r;
            }
        };
        // Takes the rows as literal bytes, leftmost pixel in the top bit. The list must not exceed
        // eight values, since y is not checked against the tile height.
        auto set = [&](int style, std::initializer_list<int> v) {
            int y = 0;
            for (int r : v)
                rows[style][y++] = static_cast<std::uint8_t>(r);
        };
        // The % operator keeps the sign of its left operand, and x - y goes down to -7. At x = 0,
        // y = 3 plain -3 % 4 is -3, which would pass a test such as < 2; mod returns 1, so the
        // stripes continue unbroken below the main diagonal.
        auto mod = [](int v, int m) { return ((v % m) + m) % m; };
        fill(Gdiplus::HatchStyleHorizontal, [](int, int y) { return y == 0; });
        fill(Gdiplus::HatchStyleVertical, [](int x, int) { return x == 0; });
        fill(Gdiplus::HatchStyleForwardDiagonal, [](int x, int y) { return x == y; });
        fill(Gdiplus::HatchStyleBackwardDiagonal, [](int x, int y) { return x == 7 - y; });
        fill(Gdiplus::HatchStyleCross, [](int x, int y) { return x == 0 || y == 0; });
        fill(Gdiplus::HatchStyleDiagonalCross, [](int x, int y) { return x == y || x == 7 - y; });
        // The percentage patterns: an ordered threshold map, so that each density holds the
        // dots of every lighter one.
        static const int order[8][8] = {{0, 32, 8, 40, 2, 34, 10, 42},  {48, 16, 56, 24, 50, 18, 58, 26},
                                        {12, 44, 4, 36, 14, 46, 6, 38},  {60, 28, 52, 20, 62, 30, 54, 22},
                                        {3, 35, 11, 43, 1, 33, 9, 41},   {51, 19, 59, 27, 49, 17, 57, 25},
                                        {15, 47, 7, 39, 13, 45, 5, 37},  {63, 31, 55, 23, 61, 29, 53, 21}};
        // Dots lit out of 64 for each density. The map holds each value from 0 to 63 once, so the
        // test order < n lights exactly n pixels: 3 gives about 5 percent and 32 gives half.
        static const int dots[12] = {3, 6, 13, 16, 19, 26, 32, 38, 45, 48, 51, 58};
        // Adding i to the first percentage style relies on the twelve percentage styles having
        // consecutive enum values in rising density.
        for (int i = 0; i < 12; ++i)
            fill(Gdiplus::HatchStyle05Percent + i, [i](int x, int y) { return order[y][x] < dots[i]; });
        // x - y is constant along a line falling to the right and x + y along one rising to the
        // right. The modulus sets the spacing and the comparison the thickness: == 0 with 4 lights
        // one pixel in four, < 2 lights two in four, and < 3 with 8 lights three in eight.
        fill(Gdiplus::HatchStyleLightDownwardDiagonal, [&](int x, int y) { return mod(x - y, 4) == 0; });
        fill(Gdiplus::HatchStyleLightUpwardDiagonal, [&](int x, int y) { return mod(x + y, 4) == 3; });
        fill(Gdiplus::HatchStyleDarkDownwardDiagonal, [&](int x, int y) { return mod(x - y, 4) < 2; });
        fill(Gdiplus::HatchStyleDarkUpwardDiagonal, [&](int x, int y) { return mod(x + y, 4) >= 2; });
        fill(Gdiplus::HatchStyleWideDownwardDiagonal, [&](int x, int y) { return mod(x - y, 8) < 3; });
        fill(Gdiplus::HatchStyleWideUpwardDiagonal, [&](int x, int y) { return mod(x + y, 8) >= 5; });
        fill(Gdiplus::HatchStyleLightVertical, [&](int x, int) { return mod(x, 4) == 0; });
        fill(Gdiplus::HatchStyleLightHorizontal, [&](int, int y) { return mod(y, 4) == 0; });
        fill(Gdiplus::HatchStyleNarrowVertical, [&](int x, int) { return mod(x, 2) == 0; });
        fill(Gdiplus::HatchStyleNarrowHorizontal, [&](int, int y) { return mod(y, 2) == 0; });
        fill(Gdiplus::HatchStyleDarkVertical, [&](int x, int) { return mod(x, 4) < 2; });
        fill(Gdiplus::HatchStyleDarkHorizontal, [&](int, int y) { return mod(y, 4) < 2; });
        // Limiting the diagonal to the upper four rows leaves the lower four blank, which breaks
        // the line into dashes when the tile repeats.
        fill(Gdiplus::HatchStyleDashedDownwardDiagonal, [&](int x, int y) { return y < 4 && mod(x - y, 4) == 0; });
        fill(Gdiplus::HatchStyleDashedUpwardDiagonal, [&](int x, int y) { return y < 4 && mod(x + y, 4) == 3; });
        fill(Gdiplus::HatchStyleDashedHorizontal, [](int x, int y) { return (y == 0 && x < 4) || (y == 4 && x >= 4); });
        fill(Gdiplus::HatchStyleDashedVertical, [](int x, int y) { return (x == 0 && y < 4) || (x == 4 && y >= 4); });
        set(Gdiplus::HatchStyleSmallConfetti, {0x80, 0x08, 0x40, 0x02, 0x10, 0x01, 0x20, 0x04});
        set(Gdiplus::HatchStyleLargeConfetti, {0xB1, 0x30, 0x03, 0x1B, 0xD8, 0xC0, 0x0C, 0x8D});
        set(Gdiplus::HatchStyleZigZag, {0x81, 0x42, 0x24, 0x18, 0x81, 0x42, 0x24, 0x18});
        set(Gdiplus::HatchStyleWave, {0x00, 0x18, 0xA4, 0x03, 0x00, 0x18, 0xA4, 0x03});
        set(Gdiplus::HatchStyleDiagonalBrick, {0x01, 0x02, 0x04, 0x08, 0x18, 0x24, 0x42, 0x81});
        set(Gdiplus::HatchStyleHorizontalBrick, {0xFF, 0x80, 0x80, 0x80, 0xFF, 0x08, 0x08, 0x08});
        set(Gdiplus::HatchStyleWeave, {0x88, 0x54, 0x22, 0x45, 0x88, 0x14, 0x22, 0x51});
        set(Gdiplus::HatchStylePlaid, {0xAA, 0x55, 0xAA, 0x55, 0xF0, 0xF0, 0xF0, 0xF0});
        set(Gdiplus::HatchStyleDivot, {0x00, 0x10, 0x08, 0x10, 0x00, 0x01, 0x80, 0x01});
        set(Gdiplus::HatchStyleDottedGrid, {0xAA, 0x00, 0x80, 0x00, 0x80, 0x00, 0x80, 0x00});
        set(Gdiplus::HatchStyleDottedDiamond, {0x80, 0x00, 0x22, 0x00, 0x08, 0x00, 0x22, 0x00});
        set(Gdiplus::HatchStyleShingle, {0x03, 0x84, 0x48, 0x30, 0x0C, 0x02, 0x01, 0x01});
        // Trellis: a lattice of solid rows between rows of paired dots.
        set(Gdiplus::HatchStyleTrellis, {0xFF, 0x66, 0xFF, 0x99, 0xFF, 0x66, 0xFF, 0x99});
        set(Gdiplus::HatchStyleSphere, {0x77, 0x89, 0x8F, 0x8F, 0x77, 0x98, 0xF8, 0xF8});
        fill(Gdiplus::HatchStyleSmallGrid, [&](int x, int y) { return mod(x, 4) == 0 || mod(y, 4) == 0; });
        set(Gdiplus::HatchStyleSmallCheckerBoard, {0x99, 0x66, 0x66, 0x99, 0x99, 0x66, 0x66, 0x99});
        set(Gdiplus::HatchStyleLargeCheckerBoard, {0xF0, 0xF0, 0xF0, 0xF0, 0x0F, 0x0F, 0x0F, 0x0F});
        set(Gdiplus::HatchStyleOutlinedDiamond, {0x82, 0x44, 0x28, 0x10, 0x28, 0x44, 0x82, 0x01});
        set(Gdiplus::HatchStyleSolidDiamond, {0x10, 0x38, 0x7C, 0xFE, 0x7C, 0x38, 0x10, 0x00});
    }
};

// Modes other than tile and clamp, unknown values included, become a mirrored repeat.
cairo_extend_t ExtendFor(Gdiplus::WrapMode mode) {
    switch (mode) {
    case Gdiplus::WrapModeTile:
        return CAIRO_EXTEND_REPEAT;
    case Gdiplus::WrapModeClamp:
        return CAIRO_EXTEND_PAD;
    default:
        return CAIRO_EXTEND_REFLECT;
    }
}

} // namespace

const std::uint8_t* HatchRows(Gdiplus::HatchStyle style) {
    // Built on the first call and kept until the program ends, so the returned row pointer stays
    // valid for callers.
    static const HatchTable table;
    // A style outside the table falls back to entry 0 instead of indexing past the array.
    int s = (style >= 0 && style < Gdiplus::HatchStyleTotal) ? style : 0;
    return table.rows[s];
}

void SetSource(Canvas& canvas, const Gdiplus::Brush& brush) {
    cairo_t* cr = canvas.Cr();
    switch (brush.GetType()) {
    case Gdiplus::BrushTypeHatchFill: {
        const auto& hb = static_cast<const Gdiplus::HatchBrush&>(brush);
        Gdiplus::Color fore, back;
        hb.GetForegroundColor(&fore);
        hb.GetBackgroundColor(&back);
        cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
        // cairo asks for a flush before its pixels are touched directly and for mark_dirty
        // afterwards; without the latter it may go on using stale cached contents.
        cairo_surface_flush(tile);
        unsigned char* data = cairo_image_surface_get_data(tile);
        int stride = cairo_image_surface_get_stride(tile);
        const std::uint8_t* rows = HatchRows(hb.GetHatchStyle());
        std::uint32_t f = Premultiplied(fore), b = Premultiplied(back);
        // The data pointer is null when the surface could not be created, and the loop then writes
        // nothing.
        for (int y = 0; y < 8 && data; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
            for (int x = 0; x < 8; ++x)
                row[x] = (rows[y] & (0x80 >> x)) ? f : b;
        }
        cairo_surface_mark_dirty(tile);
        cairo_pattern_t* p = cairo_pattern_create_for_surface(tile);
        // The pattern holds its own reference to the tile, so the local one can be dropped here.
        // The same holds for the pattern once cairo_set_source has taken it.
        cairo_surface_destroy(tile);
        cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
        // Nearest sampling keeps each hatch pixel purely foreground or background; a smoothing
        // filter would blend the two.
        cairo_pattern_set_filter(p, CAIRO_FILTER_NEAREST);
        cairo_matrix_t m = canvas.DevicePattern();
        cairo_pattern_set_matrix(p, &m);
        cairo_set_source(cr, p);
        cairo_pattern_destroy(p);
        return;
    }
    case Gdiplus::BrushTypeLinearGradient: {
        const auto& lg = static_cast<const Gdiplus::LinearGradientBrush&>(brush);
        Gdiplus::Color colors[2];
        lg.GetLinearColors(colors);
        const double* e = lg.GradientToWorld().Elements();
        cairo_matrix_t m;
        // cairo takes the six elements in the order Matrix stores them, so they pass straight
        // across.
        cairo_matrix_init(&m, e[0], e[1], e[2], e[3], e[4], e[5]);
        // A cairo pattern matrix maps user space to pattern space, the opposite direction to
        // GradientToWorld, hence the inversion. A matrix that cannot be inverted has no usable
        // gradient axis, and the first colour is painted flat instead.
        if (cairo_matrix_invert(&m) != CAIRO_STATUS_SUCCESS) {
            SetRgba(cr, colors[0]);
            return;
        }
        // The gradient runs from 0 to 1 along x in its own space, and the matrix does all the
        // placing. If GradientToWorld only scales x by 200, the inverse sends world x = 50 to
        // 0.25, a quarter of the way between the two colours.
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 1, 0);
        for (int i = 0; i < 2; ++i)
            cairo_pattern_add_color_stop_rgba(p, i, colors[i].GetR() / 255.0, colors[i].GetG() / 255.0,
                                              colors[i].GetB() / 255.0, colors[i].GetA() / 255.0);
        cairo_pattern_set_extend(p, ExtendFor(lg.GetWrapMode()));
        cairo_pattern_set_matrix(p, &m);
        cairo_set_source(cr, p);
        cairo_pattern_destroy(p);
        return;
    }
    // A brush type not handled above paints with the default-constructed Color.
    default: {
        Gdiplus::Color c;
        if (brush.GetType() == Gdiplus::BrushTypeSolidColor)
            static_cast<const Gdiplus::SolidBrush&>(brush).GetColor(&c);
        SetRgba(cr, c);
        return;
    }
    }
}

void StrokeWithPen(Canvas& canvas, GraphicsImpl& g, const Gdiplus::Pen& pen) {
    cairo_t* cr = canvas.Cr();
    SetSource(canvas, pen.FillBrush()); // locked to world space before the matrix may change
    Gdiplus::Matrix toDevice = g.WorldToDevice();
    const double* e = toDevice.Elements();
    // The square root of the determinant's size is an average scale for the two axes. Scaling by 4
    // and 1 gives 2, so a pen of width 0.4 measures 0.8 device pixels and counts as thin.
    double scale = std::sqrt(std::fabs(e[0] * e[3] - e[1] * e[2]));
    double width = pen.GetWidth();
    // Pens thinner than a device pixel (and width 0) draw one pixel wide.
    bool thin = width == 0 || width * scale < 1.0;
    std::vector<Gdiplus::REAL> dashes = pen.DashLengths();
    if (!dashes.empty()) {
        // cairo has one cap setting for line ends and dash ends alike. A dashed pen therefore uses
        // its dash cap throughout, and the start and end caps are not consulted.
        switch (pen.GetDashCap()) {
        case Gdiplus::DashCapRound:
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            break;
        default:
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
            break;
        }
    } else {
        auto isRound = [](Gdiplus::LineCap c) { return c == Gdiplus::LineCapRound || c == Gdiplus::LineCapRoundAnchor; };
        auto isSquare = [](Gdiplus::LineCap c) {
            return c == Gdiplus::LineCapSquare || c == Gdiplus::LineCapSquareAnchor;
        };
        // With a single cap for both ends, round at either end wins over square, and square wins
        // over the rest. A round start with a flat end is drawn round at both.
        if (isRound(pen.GetStartCap()) || isRound(pen.GetEndCap()))
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        else if (isSquare(pen.GetStartCap()) || isSquare(pen.GetEndCap()))
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
        else
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    }
    switch (pen.GetLineJoin()) {
    case Gdiplus::LineJoinBevel:
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL);
        break;
    case Gdiplus::LineJoinRound:
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        break;
    default:
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
        cairo_set_miter_limit(cr, pen.GetMiterLimit());
        break;
    }
    // Dash lengths and offset are multiples of this unit. The pattern {3, 1} at width 4 becomes 12
    // on and 4 off; for a thin pen it becomes 3 and 1 device pixels.
    double unit = width;
    if (thin) {
        // Switching the matrix here does not move the shape, because cairo transformed the path's
        // points when they were added. It changes only how the width and dashes below are
        // measured.
        canvas.UseDevice();
        width = 1.0;
        unit = 1.0;
    }
    cairo_set_line_width(cr, width);
    if (!dashes.empty()) {
        std::vector<double> d;
        for (Gdiplus::REAL v : dashes)
            d.push_back(v * unit);
        cairo_set_dash(cr, d.data(), static_cast<int>(d.size()), pen.GetDashOffset() * unit);
    } else {
        // The dash setting persists in the cairo context, so a solid pen must clear what an
        // earlier dashed stroke left.
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    // Has to come before cairo_stroke, which clears the current path.
    canvas.TouchStroke();
    cairo_stroke(cr);
    if (thin)
        canvas.UseWorld();
}

} // namespace platform::gdiplus
