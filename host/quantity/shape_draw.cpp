/*
 * Turns the shapes of reinforcing bars into lists of sketch items laid out for a cell and hands
 * them to a sink through ShapeDraw::Draw. Each form builds its own list; Polyline does the most,
 * merging equal pieces, laying a hook at either end from the kHooks table, and passing on to
 * DrawLines when the pieces get too narrow for one line. An item holds a point together with the
 * value, text and flags of the leg to the next item. Without a sink nothing is drawn, but
 * DrawLines still records the height it needs.
 */
#include "host/quantity/shape_draw.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "host/quantity/free_shape_fit.h"
#include "tolvek/ui/grid/sketch_draw.h"

// CopyItems copies records as raw bytes, so the two types must agree in layout. The assert
// compares their sizes; the order of the fields has to be kept equal by hand.
static_assert(sizeof(ui::SketchVertex) == sizeof(sys::RebarShapeVertex), "bars and sinks share one record");

namespace {

// An item's flags: bit 0 marks a joint, bits 1 and 2 the value mode (0 for a plain value), bits 3
// to 6 the end kind, and each higher bit is one switch. The stirrup corner, 0x0280, is the flip
// and upright bits together.
constexpr std::uint16_t kJointBit = 0x0001;
constexpr std::uint16_t kModeMask = 0x0006;
constexpr std::uint16_t kModeProduct = 1 << 1;
constexpr std::uint16_t kModeRange = 2 << 1;
constexpr std::uint16_t kModeNone = 3 << 1;
constexpr std::uint16_t kEndMask = 0x0078;
constexpr std::uint16_t kFlipBit = 0x0080;
constexpr std::uint16_t kTextOtherSide = 0x0100;
constexpr std::uint16_t kTextUpright = 0x0200;
constexpr std::uint16_t kAngleFigure = 0x0400;
constexpr std::uint16_t kStirrupCorner = 0x0280;

constexpr float kLineWidth = 2.0f;
constexpr int kMinWidth = 100;
constexpr int kFreeShapeEnd = 255;
constexpr int kMaxEndKind = 19;

// Jointed bars: evenly spread pieces narrower than this are split into lines of pieces
// kPieceStep apart; lines are kLineMargin in from the cell's edges.
constexpr float kOneLinePieceWidth = 64.0f;
constexpr float kPieceStep = 70.0f;
constexpr float kLineMargin = 10.0f;
constexpr float kLineSpacing = 1.3f;

// A hook drawn at the first end: the points from the end item inwards up to the first body
// point, as (x from the anchor, y down from the body line); the last end is its mirror image.
// extent is what the hook reserves in the vertical band (negative: above the line).
struct HookPoint {
    float x, y;
};
struct HookShape {
    // Counts the hook's items in front of the body. items + 1 points are used, the last being the
    // first body point, so the array of five allows at most 4.
    int items;
    float extent;
    HookPoint points[5];
};

constexpr HookShape kHooks[kMaxEndKind + 1] = {
    {0, 0, {{0, 0}}},
    {1, 20, {{0, 20}, {0, 0}}},
    {1, -20, {{0, -20}, {0, 0}}},
    {1, 28, {{0, 28}, {28, 0}}},
    {1, -28, {{0, -28}, {28, 0}}},
    {2, 45, {{0, 25}, {20, 25}, {45, 0}}},
    {2, -45, {{0, -25}, {20, -25}, {45, 0}}},
    {2, 45, {{0, 25}, {20, 25}, {20, 0}}},
    {2, -45, {{0, -25}, {20, -25}, {20, 0}}},
    {3, 45, {{20, 5}, {20, 25}, {0, 25}, {0, 0}}},
    {4, 45, {{58, 5}, {40, 5}, {20, 25}, {0, 25}, {0, 0}}},
    {2, 45, {{20, 25}, {0, 25}, {0, 0}}},
    {2, -45, {{20, -25}, {0, -25}, {0, 0}}},
    {2, 30, {{0, 30}, {0, 16}, {16, 0}}},
    {2, -30, {{0, -30}, {0, -16}, {16, 0}}},
    {3, 45, {{16, 30}, {0, 30}, {0, 16}, {16, 0}}},
    {3, -45, {{16, -30}, {0, -30}, {0, -16}, {16, 0}}},
    {4, 45, {{38, 5}, {20, 5}, {20, 25}, {0, 25}, {0, 0}}},
    {1, -28, {{28, -28}, {0, 0}}},
    {1, 28, {{28, 28}, {0, 0}}},
};

// End kinds 10 and 17 end in a slanted or returning segment, whose value text the renderer
// moves out along the segment.
constexpr float kReturnTextPosition = 1.2f;

// Four bits hold the kind, and the mask keeps a larger one from spilling into the flip bit. Kind
// 10 gives 0x50.
std::uint16_t EndBits(int kind) {
    return static_cast<std::uint16_t>((kind & 15) << 3);
}

void SetEndKind(ui::SketchVertex& v, int kind) {
    v.flags = static_cast<std::uint16_t>((v.flags & ~kEndMask) | EndBits(kind));
}

int Mode(const ui::SketchVertex& v) {
    return v.ValueKind();
}

// Stirrups and straight bars draw only these end kinds.
bool DrawnHook(int kind) {
    return kind == 1 || kind == 2 || kind == 3 || kind == 14 || kind == 15;
}

// A value whose high half is not 0 is a range.
void SetValue(ui::SketchVertex& v, std::uint64_t value) {
    // When the high half is 0 the mode bits stay as they were. 100 in the low half with 400 in the
    // high one becomes a range.
    v.SetValue64(value);
    if ((value >> 32) != 0) v.flags = static_cast<std::uint16_t>((v.flags & ~kModeMask) | kModeRange);
}

// Replaces all flags, so bits to be added have to be set after this call.
void SetPlain(ui::SketchVertex& v, std::int32_t value, std::uint16_t flags) {
    v.value = value;
    v.value2 = 0;
    v.flags = flags;
}

ui::SketchVertex Blank() {
    ui::SketchVertex v;
    std::memset(&v, 0, sizeof v);
    return v;
}

// Works on a copy, so the layout does not change the stored bar. A null pointer or a count below 1
// gives an empty list.
std::vector<ui::SketchVertex> CopyItems(const sys::RebarShapeVertex* vertices, int count) {
    std::vector<ui::SketchVertex> items;
    if (vertices && count > 0) {
        items.resize(static_cast<std::size_t>(count));
        std::memcpy(items.data(), vertices, items.size() * sizeof(ui::SketchVertex));
    }
    return items;
}

// A label may fill all five places without a terminating null; what follows a null is not
// compared.
bool SameText(const ui::SketchVertex& a, const ui::SketchVertex& b) {
    for (int i = 0; i < 5; ++i) {
        if (a.label[i] != b.label[i]) return false;
        if (a.label[i] == 0) break;
    }
    return true;
}

// Piece i (from item i to item i + 1) joins the run of the piece before it.
bool JoinsRun(const std::vector<ui::SketchVertex>& items, std::size_t i) {
    // The joint at a piece's far end belongs to the item after it, so that item's joint type and
    // text have to match too. Reads items i - 1 to i + 1, so i must be an inner piece.
    const ui::SketchVertex& before = items[i - 1];
    const ui::SketchVertex& piece = items[i];
    const ui::SketchVertex& after = items[i + 1];
    return Mode(piece) == 0 && piece.Value64() == before.Value64() &&
           piece.JointType() == before.JointType() && piece.JointType() == after.JointType() &&
           piece.bulge == before.bulge && SameText(piece, before) && SameText(piece, after);
}

// Merges runs of equal inner pieces into their first piece (A * n); the first and the last
// piece never take part. lastBody follows the removed items.
void CompactEqualPieces(std::vector<ui::SketchVertex>& items, int firstBody, int& lastBody) {
    // With firstBody 0 and six pieces of which the inner four are equal, the run found at k = 1 is
    // 4: the first becomes A * 4, three items are erased, and pieces and lastBody fall from 6 to
    // 3.
    int pieces = lastBody - firstBody;
    for (int k = 1; k <= pieces - 2; ++k) {
        const std::size_t start = static_cast<std::size_t>(firstBody + k);
        if (Mode(items[start]) != 0) continue;
        int run = 1;
        while (k + run <= pieces - 2 && JoinsRun(items, start + static_cast<std::size_t>(run)))
            ++run;
        if (run < 2) continue;
        ui::SketchVertex& first = items[start];
        first.value2 = run;
        first.flags = static_cast<std::uint16_t>((first.flags & ~kModeMask) | kModeProduct);
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(start) + 1,
                    items.begin() + static_cast<std::ptrdiff_t>(start) + run);
        pieces -= run - 1;
        lastBody -= run - 1;
    }
}

// Places the hook items of one end around the anchor; answers the hook's vertical extent.
float LayOutHook(std::vector<ui::SketchVertex>& items, int kind, bool atStart, float anchor, float span,
                 bool multiPiece) {
    // Items of the first end are counted from the front and those of the last end from the back,
    // with x mirrored, so one table serves both.
    const int n = static_cast<int>(items.size());
    const HookShape& hook = kHooks[kind];
    if (hook.items == 0) {
        ui::SketchVertex& end = items[atStart ? 0 : n - 1];
        float x = anchor;
        // Without a hook, a jointed bar leaves the anchor and reaches out to 10 from the edge, or
        // 20 when the end has a label: a span of 200 gives 10 and 190.
        if (multiPiece) {
            const float margin = end.HasLabel() ? 20.0f : 10.0f;
            x = atStart ? margin : span - margin;
        }
        end.x = x;
        end.y = 0.0f;
        return 0.0f;
    }
    // The loop includes hook.items, since the last point places the body's own end. Kind 5 gives
    // (25, 25), (45, 25) and (70, 0) at anchor 25, and for the last end (175, 25), (155, 25) and
    // (130, 0) at anchor 175.
    for (int k = 0; k <= hook.items; ++k) {
        ui::SketchVertex& v = items[atStart ? k : n - 1 - k];
        v.x = atStart ? anchor + hook.points[k].x : anchor - hook.points[k].x;
        v.y = hook.points[k].y;
    }
    // Value texts of the hook's steep legs stand upright.
    for (int k = 0; k < hook.items; ++k) {
        const HookPoint a = hook.points[k];
        const HookPoint b = hook.points[k + 1];
        if (std::fabs(b.y - a.y) > std::fabs(b.x - a.x)) {
            // A leg's text belongs to the earlier of its two items, which at the last end is the
            // inner one, hence n - 2 - k.
            ui::SketchVertex& owner = items[atStart ? k : n - 2 - k];
            owner.flags = static_cast<std::uint16_t>(owner.flags | kTextUpright);
        }
    }
    if (kind == 10 || kind == 17)
        items[atStart ? 0 : n - 2].labelPos = atStart ? kReturnTextPosition : -kReturnTextPosition;
    return hook.extent;
}

} // namespace

// A width below 100 is raised to 100 and a negative height becomes 0, which stands for a cell
// without a fixed height.
ShapeDraw::ShapeDraw(ui::SketchDraw* sink, int width, int height, bool compaction)
    : sink_(sink), width_(std::max(width, kMinWidth)), height_(std::max(height, 0)), compaction_(compaction) {
}

// All drawing goes through here. lineOffset is 0 for a shape drawn whole and 1 plus the first
// item's index for a line of a split bar; it is cut to eight bits.
void ShapeDraw::Draw(const std::vector<ui::SketchVertex>& items, std::uint32_t colour, float lineWidth,
                     int lineOffset) {
    if (!sink_ || items.empty()) return;
    sink_->Draw(items.data(), static_cast<int>(items.size()), colour, lineWidth, 0, 0,
                static_cast<std::uint8_t>(lineOffset));
}

// ---- ready items, stirrups, straight bars, special forms

void ShapeDraw::FreeShape(const sys::RebarShapeVertex* vertices, int count, int colour, int lineWidth) {
    Draw(CopyItems(vertices, count), static_cast<std::uint32_t>(colour), static_cast<float>(lineWidth), 0);
}

void ShapeDraw::Stirrup(std::uint64_t width, std::uint64_t height, int endKind1, int endKind2,
                        int ratioBits) {
    if (width == 0 || height == 0) return;
    shapeKind_ = kShapeStirrup;
    // The ratio comes as the bits of a float inside an int, so 0x3F800000 is 1. Infinity and NaN
    // are replaced, since they would spoil the x coordinates.
    float ratio = std::bit_cast<float>(ratioBits);
    if (!std::isfinite(ratio)) ratio = 1.0f;
    const float H = static_cast<float>(height_);
    const float W = static_cast<float>(width_);
    // 10 stays free at top and bottom, and the ratio turns the rest into the width. A cell of 300
    // by 120 with ratio 1.5 gives g = 150 and h = 75, so the box runs from 75 to 225.
    const float g = (H - 20.0f) * ratio;
    const float h = W / 2.0f - g / 2.0f;
    std::vector<ui::SketchVertex> items(5, Blank());
    // Runs from the top right corner down, left, up and back. The first and the last point
    // coincide, so both hooks sit at that corner.
    const HookPoint at[5] = {{h + g, 10.0f}, {h + g, H - 10.0f}, {h, H - 10.0f}, {h, 10.0f}, {h + g, 10.0f}};
    for (int i = 0; i < 5; ++i) {
        items[i].x = at[i].x;
        items[i].y = at[i].y;
    }
    // An assignment, so it must come before SetEndKind and SetValue add their bits.
    items[0].flags = kStirrupCorner;
    if (DrawnHook(endKind1)) SetEndKind(items[0], endKind1);
    SetValue(items[0], height);
    SetValue(items[1], width);
    SetPlain(items[2], 0, kModeNone);
    SetPlain(items[3], 1, kModeNone);
    if (DrawnHook(endKind2)) SetEndKind(items[4], endKind2);
    Draw(items, 0, kLineWidth, 0);
}

void ShapeDraw::StraightBar(std::uint64_t value, int endKind1, int endKind2, int fourth) {
    shapeKind_ = kShapeStraight;
    const float W = static_cast<float>(width_);
    const float H = static_cast<float>(height_);
    std::vector<ui::SketchVertex> items(2, Blank());
    items[0].x = W / 3.0f;
    items[0].y = H / 2.0f;
    items[1].x = 2.0f * W / 3.0f;
    items[1].y = H / 2.0f;
    SetValue(items[0], value);
    // Both ends negative is the plain form; one negative end is drawn flipped.
    if (endKind1 < 0 && endKind2 < 0) {
        endKind1 = -endKind1;
        endKind2 = -endKind2;
    } else if (endKind1 < 0) {
        endKind1 = -endKind1;
        items[0].flags = static_cast<std::uint16_t>(items[0].flags | kFlipBit);
    } else if (endKind2 < 0) {
        endKind2 = -endKind2;
        items[1].flags = static_cast<std::uint16_t>(items[1].flags | kFlipBit);
    }
    // The signs have to be gone by now, since DrawnHook knows positive kinds only.
    if (DrawnHook(endKind1)) SetEndKind(items[0], endKind1);
    if (DrawnHook(endKind2)) SetEndKind(items[1], endKind2);
    // Taken in 64 bits because the lowest int has no positive counterpart in 32.
    const long long magnitude = std::min<long long>(std::llabs(static_cast<long long>(fourth)), width_ - 12);
    if (magnitude >= 10) {
        // The flip is toggled, not set: a bar with just its first end negative has it already and
        // loses it here.
        items[0].flags = static_cast<std::uint16_t>((items[0].flags ^ kFlipBit) | kTextOtherSide);
    } else {
        items[1].flags = static_cast<std::uint16_t>(items[1].flags ^ kFlipBit);
        items[0].flags = static_cast<std::uint16_t>(items[0].flags | kTextUpright);
    }
    Draw(items, 0, kLineWidth, 0);
}

void ShapeDraw::Special(const int values[4], int form) {
    if (!values) return;
    const std::int64_t a = values[0], b = values[1], c = values[2], d = values[3];
    const int W = width_, H = height_, m = W / 2;
    std::vector<ui::SketchVertex> items;
    auto place = [&items](const HookPoint(&at)[6]) {
        items.assign(6, Blank());
        for (int i = 0; i < 6; ++i) {
            items[i].x = at[i].x;
            items[i].y = at[i].y;
        }
    };
    switch (form) {
    case 1: {
        const float y0 = static_cast<float>(H == 0 ? 0 : (H - 45) / 2);
        const float fm = static_cast<float>(m);
        place({{fm - 65, y0 + 20},
               {fm - 45, y0 + 20},
               {fm - 20, y0 + 45},
               {fm + 20, y0 + 45},
               {fm + 45, y0 + 20},
               {fm + 65, y0 + 20}});
        SetPlain(items[0], 4, kModeNone);
        // Each leg is described by its first item: b on the left slope, a on the bottom, the angle
        // d on the right slope and c on the right tail.
        SetPlain(items[1], static_cast<std::int32_t>(b), kTextOtherSide | kTextUpright);
        SetPlain(items[2], static_cast<std::int32_t>(a), 0);
        SetPlain(items[3], 1, kModeNone | kFlipBit | kAngleFigure);
        items[3].angle = static_cast<std::uint8_t>(d);
        SetPlain(items[4], static_cast<std::int32_t>(c), 0);
        break;
    }
    case 2: {
        const float y0 = static_cast<float>(H == 0 ? 0 : (H - 35) / 2);
        const float fm = static_cast<float>(m);
        place({{fm - 40, y0 + 43},
               {fm - 15, y0 + 35},
               {fm - 15, y0 + 5},
               {fm + 15, y0 + 5},
               {fm + 15, y0 + 35},
               {fm + 40, y0 + 27}});
        SetPlain(items[0], 4, kModeNone);
        // b stands at the left side, c at the top and a at the right tail; the right side shows no
        // value.
        SetPlain(items[1], static_cast<std::int32_t>(b), kTextUpright);
        SetPlain(items[2], static_cast<std::int32_t>(c), 0);
        SetPlain(items[3], 1, kModeNone);
        SetPlain(items[4], static_cast<std::int32_t>(a), kTextOtherSide);
        // Right angles, not shown.
        for (int i = 1; i <= 4; ++i)
            items[i].angle = 90;
        break;
    }
    case 3: {
        if (a <= 0) return;
        // A ring: b is its lap; a non-positive one means no lap end.
        std::int64_t lap = b;
        std::uint16_t flags = EndBits(2);
        if (b <= 0) {
            lap = -b;
            flags = 0;
        }
        items.assign(1, Blank());
        // For the ring and the helix the single item's x and y are the size of the cell, not a
        // point.
        items[0].x = static_cast<float>(W);
        items[0].y = static_cast<float>(H);
        items[0].flags = flags;
        // The low 16 bits hold a and the bits above them the lap: a = 500 and b = 300 give 300 *
        // 65536 + 500 = 19661300.
        items[0].SetValue64(static_cast<std::uint64_t>(lap * 65536 + a % 65536));
        shapeKind_ = kShapeCircle;
        break;
    }
    case 4: {
        if (a <= 0 || b <= 0 || c <= 0) return;
        items.assign(1, Blank());
        items[0].x = static_cast<float>(W);
        items[0].y = static_cast<float>(H);
        // The joint bit sets this item apart from a ring's. In the value, c fills the high 32
        // bits, b bits 16 to 31 and a the low 16, so b must stay below 65536 to keep out of c.
        items[0].flags = static_cast<std::uint16_t>(kJointBit | EndBits(2));
        items[0].SetValue64((static_cast<std::uint64_t>(c) << 32) + static_cast<std::uint64_t>(b) * 65536u +
                            static_cast<std::uint64_t>(a % 65536));
        shapeKind_ = kShapeHelix;
        break;
    }
    default:
        return;
    }
    Draw(items, 0, kLineWidth, 0);
}

// ---- bent and jointed bars

void ShapeDraw::DrawFreeShape(std::vector<ui::SketchVertex> items) {
    if (items.empty()) return;
    float fittedWidth = 0.0f, fittedHeight = 0.0f;
    FitFreeShape(items, 0.9f * static_cast<float>(width_), &fittedWidth, &fittedHeight);
    if (!sink_) return;
    if (height_ > 0) {
        // Centred across the cell by the fitted shape, and started at the cell's top by what
        // the sink draws, texts included, so that a value written above the top leg stays
        // inside the cell.
        float extent[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        const int measured = sink_->Measure(items.data(), static_cast<int>(items.size()), extent);
        const float dx = (static_cast<float>(width_) - fittedWidth) / 2.0f;
        float dy = 0.0f;
        // A top at -12 moves everything down by 12. When nothing was measured, or the pair is
        // inverted, the shape is not moved vertically.
        if (measured > 0 && extent[2] <= extent[3]) dy = -extent[2];
        for (ui::SketchVertex& v : items) {
            v.x += dx;
            v.y += dy;
        }
    }
    Draw(items, 0, kLineWidth, 0);
}

void ShapeDraw::Polyline(const sys::RebarShapeVertex* vertices, int count, int endKind1, int endKind2) {
    if (endKind1 == kFreeShapeEnd) {
        DrawFreeShape(CopyItems(vertices, count));
        return;
    }
    // The kinds index kHooks below, so they are checked first. The thrown value is a string
    // literal, to be caught as const char*.
    if (endKind1 < 0 || endKind1 > kMaxEndKind || endKind2 < 0 || endKind2 > kMaxEndKind) throw "err";
    std::vector<ui::SketchVertex> items = CopyItems(vertices, count);
    const int hook1 = kHooks[endKind1].items;
    const int hook2 = kHooks[endKind2].items;
    // Seven items with end kinds 5 and 1 leave 7 - 2 - 1 = 4 body points, hence three pieces. With
    // fewer than two points nothing is drawn.
    const int bodyPoints = static_cast<int>(items.size()) - hook1 - hook2;
    if (bodyPoints < 2) return;
    const bool multiPiece = bodyPoints >= 3;
    const int firstBody = hook1;
    int lastBody = static_cast<int>(items.size()) - 1 - hook2;
    // Comes before any placing, because merging removes items and the spread below counts the
    // pieces that remain.
    if (multiPiece && compaction_) CompactEqualPieces(items, firstBody, lastBody);

    for (ui::SketchVertex& v : items)
        v.x = v.y = 0.0f;
    // A jointed bar is laid out at least 200 wide even in a narrower cell. A single piece without
    // hooks runs from 60 to 240 in a cell of 300.
    const float span = (multiPiece && width_ < 200) ? 200.0f : static_cast<float>(width_);
    const float inset = multiPiece ? 25.0f : 0.2f * span;
    const float extent1 = LayOutHook(items, endKind1, true, inset, span, multiPiece);
    const float extent2 = LayOutHook(items, endKind2, false, span - inset, span, multiPiece);

    float lo = std::min(extent1, extent2);
    float hi = std::max(extent1, extent2);
    // The band reaches 20 above the line when neither hook rises, and a jointed bar without
    // downward hooks gets 20 below it. With no hooks at all that makes a band of 40 and a shift of
    // 20.
    if (extent1 >= 0 && extent2 >= 0) lo = -20.0f;
    if (extent1 < 1 && extent2 < 1 && multiPiece && hi < 25) hi = 20.0f;
    hi = std::max(hi, 0.0f);
    const float band = hi - lo;
    float shift = -lo;

    if (multiPiece) {
        const float x0 = items[firstBody].x;
        const float x1 = items[lastBody].x;
        const int pieces = lastBody - firstBody;
        for (int i = firstBody + 1; i < lastBody; ++i) {
            items[i].x = x0 + (x1 - x0) * static_cast<float>(i - firstBody) / static_cast<float>(pieces);
            items[i].flags = static_cast<std::uint16_t>(items[i].flags | kJointBit);
        }
        // At width 300 without hooks or labels the ends lie at 10 and 290: four pieces of 70 stay
        // on one line, five of 56 go to DrawLines.
        if ((x1 - x0) / static_cast<float>(pieces) <= kOneLinePieceWidth) {
            DrawLines(items, firstBody, lastBody, band, shift);
            return;
        }
    }

    if (sink_ && band < static_cast<float>(height_))
        shift += static_cast<float>((height_ - static_cast<int>(band)) / 2);
    for (ui::SketchVertex& v : items)
        v.y += shift;
    Draw(items, 0, kLineWidth, 0);
}

// A jointed bar whose pieces are too narrow on one line: pieces kPieceStep apart, a new line
// where the next piece would pass the line width; joints at line breaks are drawn as the
// coupler, thread or weld ends they are.
void ShapeDraw::DrawLines(std::vector<ui::SketchVertex>& items, int firstBody, int lastBody, float band,
                          float shift) {
    const int n = static_cast<int>(items.size());
    const float lineWidth = width_ <= 199 ? 200.0f : static_cast<float>(width_);
    // Kept so that the hook after the last body point can be moved along with it, unchanged in
    // shape.
    const float oldLast = items[lastBody].x;
    std::vector<int> breaks;
    float x = items[firstBody].x;
    // At width 300 with five pieces and no hooks, x runs from 10 over 80, 150 and 220 to 290.
    // Another piece would pass 300, so item 4 becomes a break and item 5 lands at 80: line one
    // holds items 0 to 4, line two items 4 and 5.
    for (int j = firstBody + 1; j <= lastBody; ++j) {
        x += kPieceStep;
        // The bar ends at its last body point: a break there would draw a joint where there is
        // none and a line without a piece.
        if (j < lastBody && x + kPieceStep > lineWidth) {
            breaks.push_back(j);
            x = kLineMargin;
        }
        items[j].x = x;
    }
    for (int j = lastBody + 1; j < n; ++j)
        items[j].x += items[lastBody].x - oldLast;

    const int lines = static_cast<int>(breaks.size()) + 1;
    const float spacing = band * kLineSpacing;
    const float total = spacing * static_cast<float>(lines);
    if (lines == 1) {
        if (sink_ && band < static_cast<float>(height_))
            shift += static_cast<float>((height_ - static_cast<int>(band)) / 2);
        for (ui::SketchVertex& v : items)
            v.y += shift;
        Draw(items, 0, kLineWidth, 0);
        return;
    }
    if (!sink_) {
        neededHeight_ = static_cast<int>(std::lround(total));
        return;
    }
    if (total < static_cast<float>(height_)) shift += (static_cast<float>(height_) - total) / 2.0f;
    for (ui::SketchVertex& v : items)
        v.y += shift;

    for (int line = 0; line < lines; ++line) {
        // A break item ends one line and begins the next, so neighbouring ranges share it; the
        // copies below allow it to be restored in between.
        const int first = line == 0 ? 0 : breaks[static_cast<std::size_t>(line - 1)];
        const int last = line == lines - 1 ? n - 1 : breaks[static_cast<std::size_t>(line)];
        ui::SketchVertex* firstItem = &items[first];
        ui::SketchVertex* lastItem = &items[last];
        const ui::SketchVertex keptFirst = *firstItem;
        const ui::SketchVertex keptLast = *lastItem;
        if (line > 0) {
            // Moves the items of all later lines too, so the offsets add up and the third line
            // lies two spacings down.
            for (int j = first; j < n; ++j)
                items[j].y += spacing;
            // At the start of a line, joint types 1, 2 and 3 become end kinds 4, 5 and 10, and an
            // item of another type loses its text. The joint bit goes because the item is now an
            // end.
            switch (firstItem->JointType()) {
            case 1:
                SetEndKind(*firstItem, 4);
                break;
            case 2:
                SetEndKind(*firstItem, 5);
                break;
            case 3:
                SetEndKind(*firstItem, 10);
                break;
            default:
                firstItem->label[0] = 0;
                break;
            }
            firstItem->flags = static_cast<std::uint16_t>(firstItem->flags & ~kJointBit);
        }
        if (line < lines - 1) {
            // x already holds the item's place on the next line, so its place at the end of this
            // one is set here.
            lastItem->x = lineWidth - kLineMargin;
            const int joint = lastItem->JointType();
            if (joint == 1 || joint == 2) {
                SetEndKind(*lastItem, 6);
                lastItem->label[0] = 0;
            }
            lastItem->flags = static_cast<std::uint16_t>(lastItem->flags & ~kJointBit);
        } else if (lastBody - first == 1 && items[lastBody].x > static_cast<float>(width_) / 2.0f) {
            // A last line of one piece is drawn no wider than half the cell.
            const float excess = items[lastBody].x - static_cast<float>(width_) / 2.0f;
            // The first item stays at the margin and the rest move left. In a cell of 100 a last
            // point at 80 exceeds 50 by 30. The excess is computed beforehand because the loop
            // changes the item it is read from.
            for (int j = first + 1; j < n; ++j)
                items[j].x -= excess;
        }
        const std::vector<ui::SketchVertex> drawn(items.begin() + first, items.begin() + last + 1);
        Draw(drawn, 0, kLineWidth, 1 + first);
        // The break item begins the next line as itself again, with its text.
        if (line > 0) {
            firstItem->label[0] = keptFirst.label[0];
        }
        if (line < lines - 1) {
            // The copy was taken before this line's spacing was added, so y is carried over from
            // the moved item, while x goes back to the margin where the next line begins.
            const float y = lastItem->y;
            *lastItem = keptLast;
            lastItem->y = y;
            lastItem->x = kLineMargin;
        }
    }
    if (height_ == 0) {
        // A hair line at the foot of the last line, so that a measure covers every line.
        std::vector<ui::SketchVertex> marker(2, Blank());
        // The marker lies at total, the same height that a call without a sink records after
        // rounding.
        marker[0].x = kLineMargin;
        marker[1].x = kLineMargin + 1.0f;
        marker[0].y = marker[1].y = total;
        marker[0].flags = marker[1].flags = kModeNone;
        Draw(marker, 0, kLineWidth, 0);
    }
}
