/*
 * Draws a wall's elevation and lets the user edit its bar rows and openings by dragging grips or
 * typing over texts. Load copies the wall's data into shapes, and Draw tags each text with a key
 * and GetGrips each grip with an id. MoveGrip and SetText receive these ids and keys back and hand
 * them to ApplyGrip and ApplyText, so both sides must number alike. Every such edit runs through
 * RecordedWhenChanged, which tries it on the value and makes an undo record when the value
 * differs. The drawing behind the shapes reads the wall itself through the pointer Load keeps.
 */
#include "plugins/durvane/secondarywall/erci_ggq_quick.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cwchar>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "platform/windows.h"
#include "plugins/durvane/common/floor_info.h"
#include "tolvek/sys/prompt/typed_leading_number.h"
#include "tolvek/sys/quick/fill_polygon.h"
#include "tolvek/sys/quickcanvas/quick_dimension.h"
#include "tolvek/ui/plugin/window_thread_call.h"
#include "tolvek/ui/text/expression_evaluator.h"

namespace durvane {

namespace {

constexpr int kBarColour = 0xFF0000;
constexpr int kLevelColour = 0xD2691E;
constexpr int kBarLineColour = 0x808080;
constexpr int kOutlineColour = 0xFFFFFF;
// Text heights and the offsets in Draw are in the drawing's own units, the same as the wall's
// lengths.
constexpr double kRowText = 50.0;
// The bar band: 12 wide, its hooks bent round 5.
constexpr double kBandWidth = 12.0;
constexpr double kHookBend = 5.0;
constexpr double kOpeningText = 100.0;
constexpr int kStandingCentred = 1;
constexpr int kHangingCentred = 9;
constexpr double kHalfPi = std::numbers::pi / 2;

// The key is set just before the text is drawn. It is the number that SetText later gets for this
// text, so it must match a branch of the shape's ApplyText.
void Text(sys::QuickDraw::IRender* r, int key, const std::wstring& text, const sys::Point2d& at, double height,
          double angle, int alignment) {
    r->SetTextKey(key);
    r->DrawText(text.c_str(), static_cast<int>(text.size()), at, height, angle, alignment, 1.0);
}

// Limits first and converts second, since converting a double outside the int32 range is
// undefined. The fraction is cut off towards zero: 1499.9 becomes 1499, and 3e9 becomes
// 2147483647.
std::int32_t Clamped(double v) { return static_cast<std::int32_t>(std::clamp<double>(v, INT32_MIN, INT32_MAX)); }

// A typed move: the text's value, evaluated with d the row's whole-millimetre diameter and
// rounded; 0 (no move) when it does not evaluate.
std::int32_t EvaluatedMove(const wchar_t* text, const ErCiXYJ& row) {
    sys::ExpressionVariables variables;
    sys::SetExpressionVariable(variables, "d", std::floor(row.spacing.Spec().Diameter()));
    const double value = sys::EvaluateExpression(variables, text, &sys::ExpressionBuiltinFunction);
    // DBL_MAX marks a failed evaluation and is itself a finite number, so isfinite alone would let
    // it through as a huge move.
    if (value == DBL_MAX || !std::isfinite(value)) return 0;
    return Clamped(value + 0.5);
}

// Moves v by n against or along the cursor's side.
void MoveBy(std::int32_t& v, std::int32_t n, double side) {
    if (n == 0) return;
    // The sum is formed in double, so it cannot overflow before Clamped limits it. With v = 100
    // and n = 50, a side of -1 gives 50 and a side of 0 or more gives 150; a negative n turns the
    // move round.
    v = Clamped(side < 0 ? static_cast<double>(v) - n : static_cast<double>(v) + n);
}

// The text's angle and normal, turned so that the text never reads upside down.
void Upright(const sys::Point2d& d, double& angle, sys::Point2d& normal) {
    angle = d.Angle();
    normal = d.Perpendicular();
    // The small tolerance settles the vertical case: -90 degrees is turned to +90 while +90 stays,
    // so upright texts all read the same way. The normal is negated with the angle, which keeps an
    // offset along it on the same side of the text as it is read.
    if (angle < -kHalfPi + 0.0001 || angle > kHalfPi + 0.0001) {
        angle += std::numbers::pi;
        normal = -normal;
    }
}

// A shape's change as one undo record of the canvas, counted as a modification.
template <typename Change>
void Recorded(sys::QuickDraw* quick, sys::QuickDraw::IShape* shape, Change change) {
    // The cast gives null for a null pointer as well as for a canvas of another type; the change
    // is then made without a record or a count.
    auto* canvas = dynamic_cast<ErciGGQ_Quick*>(quick);
    if (canvas == nullptr) {
        change();
        return;
    }
    canvas->BeginRecord();
    ++canvas->modifyCount;
    // The shape must still hold its old value here and take the new one before EndRecord, so the
    // change runs between the two calls.
    canvas->RecordModify(shape);
    change();
    canvas->EndRecord();
}

bool Same(const ErCiXYJ& a, const ErCiXYJ& b) { return a.SameAs(b); }
bool Same(const ErCiOpening& a, const ErCiOpening& b) { return a == b; }

// The change tried on the shape's value first: only one that changed it is recorded, so that a
// text refused, or one that leaves the value as it was, makes no undo step and leaves the form
// unmodified.
template <typename Value, typename Change>
void RecordedWhenChanged(sys::QuickDraw* quick, sys::QuickDraw::IShape* shape, Value& value, Change change) {
    // The change is made on the live value, compared with the copy, and then taken back, so that
    // Recorded meets the shape in its old state. The new value is kept aside and moved in inside
    // the record. A change may therefore run freely and return early, but it must touch nothing
    // except this value, since nothing else is put back.
    const Value before = value;
    change();
    if (Same(value, before)) return;
    Value after = std::move(value);
    value = before;
    Recorded(quick, shape, [&] { value = std::move(after); });
}

// A grip's data pointer carries a small id and points at nothing, so it must never be
// dereferenced.
std::intptr_t GripId(void* data) { return reinterpret_cast<std::intptr_t>(data); }
void* GripData(std::intptr_t id) { return reinterpret_cast<void*>(id); }

void SetBendLength(ErCiBend& bend, std::int32_t n) {
    if (n == 0) return;
    const bool positive = bend.length > 0;
    std::int32_t length = n < 0 ? -n : n;
    if (n == INT32_MIN) length = INT32_MAX;
    // The typed sign is relative to the bend's present one: a positive number keeps the side, a
    // negative one flips it. A bend of -80 becomes -120 for a typed 120, and 120 for a typed -120.
    bend.length = (positive != (n < 0)) ? length : -length;
}

} // namespace

const wchar_t* RowLayerText(std::uint8_t layers) {
    // The value 3 has to be tested before the single bits, since it contains both and would
    // otherwise be answered by the first bit's text.
    if (layers == 3) return L"双层";
    if (layers == 4) return L"中";
    if ((layers & 1) != 0) return L"近";
    if ((layers & 2) != 0) return L"远";
    return L"";
}

// ---- the canvas ----

void ErciGGQ_Quick::Load(const ErCiCGGQiangGj& source) {
    // The wall is kept by pointer and read again at each DrawUnder, so it must outlive its use by
    // this canvas. Rows and openings are copied into the shapes, and Load removes no shapes added
    // earlier.
    wall = &source;
    for (const ErCiXYJ& item : source.barItems) {
        auto* shape = new ErciXYJ_Shape(this); // the canvas owns its shapes
        shape->row = item;
        AddShape(shape);
    }
    // front() on an empty path is undefined, so a wall without nodes gets no opening shapes.
    if (!source.path.empty()) {
        for (const ErCiOpening& opening : source.path.front().openings) {
            auto* shape = new ErciDK_Shape(this);
            shape->opening = opening;
            AddShape(shape);
        }
    }
}

void ErciGGQ_Quick::DrawUnder(IRender* r, bool measuring) {
    if (wall == nullptr) return;
    // Everything below is given in heights from the floor, and the translation brings the wall's
    // bottom to 0. With a bottom offset of 50, a storey height of 3000 and a top offset of -100, b
    // is 50 and t is 2900; they land at 0 and 2850, and the storey level at 2950.
    const double b = wall->bottomOffset;
    r->PushMatrix();
    r->Translate(0, -b);
    const double h = wall->StoreyHeight();
    const double t = wall->topOffset + h;
    r->SetColor(kLevelColour);
    // The level lines run across the whole window, so their length follows the current view.
    // Counted in a measurement, they would make the extents depend on the zoom.
    if (!measuring && window != nullptr) {
        RECT client{};
        GetClientRect(window, &client);
        const double x0 = ScreenToWorld(client.left, 0).x, x1 = ScreenToWorld(client.right - 1, 0).x;
        auto level = [&](double y) {
            const sys::Point2d a(x0, y), c(x1, y);
            r->DrawLine(a, c);
        };
        level(b);
        level(t);
        if (t < h) level(h);
    }
    sys::QuickDimension dimension;
    dimension.textHeight = 100.0;
    auto height = [&](double y0, double y1) {
        dimension.textFormat = std::to_wstring(static_cast<long long>(std::fabs(y1 - y0)));
        const sys::Point2d p1(-1000, y0), p2(-1000, y1);
        dimension.DrawAligned(r, p1, p2, sys::Point2d(-1100, y0));
    };
    height(b, t);
    // A wall that stops below the storey level gets a second dimension for the gap, on the same
    // line as the first: 100 in the example with t = 2900 and h = 3000.
    if (t < h) height(h, t);
    r->SetColor(kOutlineColour);
    const double l = wall->Length();
    const sys::PolyVertex outline[] = {{{0, b}, 0}, {{l, b}, 0}, {{l, t}, 0}, {{0, t}, 0}};
    r->DrawBulgePolyline(outline, 4, 1.0, true);
    r->PopMatrix();
}

// ---- a bar row ----

sys::QuickDraw::IShape* ErciXYJ_Shape::Clone(IShape* target) {
    // A given target of the right type is overwritten and keeps its own canvas; one of another
    // type comes back untouched. Without a target a new shape is made on this canvas.
    auto* copy = target != nullptr ? dynamic_cast<ErciXYJ_Shape*>(target) : new ErciXYJ_Shape(canvas);
    if (copy == nullptr) return target;
    copy->row = row;
    return copy;
}

void ErciXYJ_Shape::Draw(sys::QuickDraw::IRender* r, bool selected) {
    r->SetColor(kBarColour);
    const sys::Point2d d = row.direction;
    sys::Point2d p = d.Perpendicular();
    sys::Point2d s, e;
    row.EndPoints(s, e);
    std::vector<sys::PolyVertex> sketch;
    row.SketchPolyline(sketch);
    // The hooks are drawn by the fill call from the row's two hook codes; the sketch points
    // describe just the body and its bends.
    sys::FillPolygon(r, sketch.data(), static_cast<int>(sketch.size()), row.startHook, row.endHook, kHookBend,
                     kBandWidth, true);

    std::vector<std::int32_t> offsets;
    row.Positions(offsets);
    if (selected && row.count == 0) {
        r->SetColor(kBarLineColour);
        // c is where the sketched bar stands within the row's range, so the line for position v
        // lies v - c away from it along p. For a range from 0 to 3000 and a fraction of 0.5, c is
        // 1500 and the bar at 200 is drawn at -1300.
        const double c = row.acrossStart + (row.acrossEnd - row.acrossStart) * static_cast<double>(row.rowFraction);
        for (std::int32_t v : offsets) {
            const sys::Point2d a = s - p * c + p * v, b = e - p * c + p * v;
            r->DrawLine(a, b);
        }
    }

    r->SetColor(kBarColour);
    double angle = 0;
    // From here on p is the text's normal and may point the other way. The position lines above
    // need the row's own perpendicular and must be drawn before this call.
    Upright(d, angle, p);
    const sys::Point2d m = (s + e) * 0.5;
    const double len = static_cast<double>(row.alongEnd) - row.alongStart;
    // The label's shift from the middle of the bar: a fraction of 0.5 gives none, and 0.75 on a
    // length of 4000 moves the texts 1000 along the bar. GetGrips repeats this sum so that grip 5
    // sits on the label.
    const sys::Point2d o = d * ((row.labelFraction - 0.5) * len);
    wchar_t buffer[64];
    // The ">" and "<" marks show that an end is not held from its own side; ApplyText reads them
    // back under key 3, so the two must change together.
    std::swprintf(buffer, 64, L"%ls%lld%ls", row.StartFromOrigin() ? L"" : L">", static_cast<long long>(std::fabs(len)),
                  row.EndFromFarCorner() ? L"" : L"<");
    Text(r, 3, buffer, m + p * 15 + o, kRowText, angle, kStandingCentred);
    std::wstring notation;
    wchar_t spec[sys::RebarSpacingSpec::kFormatCapacity] = {};
    // A count row shows its stored count, a spaced row the number of positions just computed. The
    // latter is derived, which is why ApplyText drops a leading number typed for a spaced row.
    if (row.count != 0) {
        row.spacing.Spec().Format(spec, true);
        notation = std::to_wstring(row.count) + spec;
    } else {
        row.spacing.Format(spec, true);
        notation = std::to_wstring(offsets.size()) + spec;
    }
    notation += RowLayerText(row.layers);
    Text(r, 2, notation, m - p * 15 + o, kRowText, angle, kHangingCentred);
    std::wstring description;
    row.AppendDescription(&description);
    // The notation above it starts at 15 and is 50 high, so 75 leaves a gap of 10 between the two
    // lines.
    Text(r, 1, description, m - p * 75 + o, kRowText, angle, kHangingCentred);

    // The bends' lengths, each on its own segment counted from the body outwards.
    const std::size_t starts = row.startBends.size();
    auto bendText = [&](int key, const sys::Point2d& a, const sys::Point2d& b, std::int32_t length) {
        const sys::Point2d u = (b - a).Normalized();
        double turn = 0;
        sys::Point2d n;
        Upright(u, turn, n);
        Text(r, key, std::to_wstring(length), (a + b) * 0.5 + n * 15, kRowText, turn, kStandingCentred);
    };
    for (std::size_t k = 0; k < starts && starts - k >= 1 && sketch.size() > starts; ++k) {
        const std::size_t i = starts - k; // from vertex i towards vertex i - 1
        bendText(4 + static_cast<int>(k), sketch[i].point, sketch[i - 1].point, row.startBends[k].length);
    }
    for (std::size_t k = 0; k < row.endBends.size(); ++k) {
        const std::size_t i = starts + 1 + k;
        // A sketch with fewer points than the bends call for ends the labelling instead of being
        // read past its end.
        if (i + 1 >= sketch.size()) break;
        bendText(4 + static_cast<int>(starts + k), sketch[i].point, sketch[i + 1].point, row.endBends[k].length);
    }
}

void ErciXYJ_Shape::GetGrips(sys::QuickDraw::IGripList* grips) {
    const sys::Point2d d = row.direction, p = d.Perpendicular();
    sys::Point2d s, e;
    row.EndPoints(s, e);
    const sys::Point2d m = (s + e) * 0.5;
    const double len = static_cast<double>(row.alongEnd) - row.alongStart;
    const sys::Point2d o = d * ((row.labelFraction - 0.5) * len);
    grips->Add(m + o, GripData(5), false);
    grips->Add(s, GripData(1), true);
    grips->Add(e, GripData(2), true);
    // A spaced row also offers the two ends of its range. They are measured from the sketched bar:
    // with a width of 3000 and a fraction of 0.25, one lies 750 to one side and the other 2250 to
    // the other.
    if (row.count == 0) {
        const double w = static_cast<double>(row.acrossEnd) - row.acrossStart;
        grips->Add(m - p * (w * row.rowFraction), GripData(3), true);
        grips->Add(m + p * (w * (1 - row.rowFraction)), GripData(4), true);
    }
}

void ErciXYJ_Shape::MoveGrip(void* data, const sys::Point2d& offset, const wchar_t* text, int, sys::QuickDraw* quick) {
    RecordedWhenChanged(quick, this, row, [&] { ApplyGrip(static_cast<int>(GripId(data)), offset, text); });
}

void ErciXYJ_Shape::ApplyGrip(int id, const sys::Point2d& offset, const wchar_t* text) {
    const sys::Point2d d = row.direction, p = d.Perpendicular();
    // The drag is split into its parts along and across the row, and each grip uses the part it
    // needs. When a text was typed, the drag gives just the side and the text the distance: grip 2
    // dragged backwards with "50" takes alongEnd from 4000 to 3950.
    const double along = d.Dot(offset), across = p.Dot(offset);
    switch (id) {
    case 1:
        if (text == nullptr) row.alongStart = Clamped(row.alongStart + along);
        else
            MoveBy(row.alongStart, sys::ReadImeLeadingInt32(text), along);
        break;
    case 2:
        if (text == nullptr) row.alongEnd = Clamped(row.alongEnd + along);
        else MoveBy(row.alongEnd, EvaluatedMove(text, row), along);
        break;
    case 3:
        if (text == nullptr) row.acrossStart = Clamped(row.acrossStart + across);
        else MoveBy(row.acrossStart, EvaluatedMove(text, row), across);
        break;
    case 4:
        if (text == nullptr) row.acrossEnd = Clamped(row.acrossEnd + across);
        else MoveBy(row.acrossEnd, EvaluatedMove(text, row), across);
        break;
    case 5: {
        // An empty range or a row of no length keeps its fraction (nothing to divide by).
        const double w = static_cast<double>(row.acrossEnd) - row.acrossStart;
        const double len = static_cast<double>(row.alongEnd) - row.alongStart;
        // Dragging the label across the row moves the sketched bar within its range, and dragging
        // it along the bar slides the texts. With a width of 3000, a move of 600 takes a fraction
        // of 0.5 to 0.7; a typed text has no effect on this grip.
        if (w != 0) row.rowFraction = static_cast<float>(std::clamp(row.rowFraction + across / w, 0.0, 1.0));
        if (len != 0) row.labelFraction = static_cast<float>(std::clamp(row.labelFraction + along / len, 0.0, 1.0));
        break;
    }
    default: break;
    }
}

void ErciXYJ_Shape::SetText(std::uint64_t key, const wchar_t* text, unsigned length, sys::QuickDraw* quick) {
    // The string is built from the given length, so the text need not end in a null. A null text
    // counts as empty.
    const std::wstring typed = text != nullptr ? std::wstring(text, length) : std::wstring();
    // Limiting the key before narrowing keeps a huge one from wrapping round to a valid small
    // number; it then matches no branch of ApplyText.
    const int k = static_cast<int>(std::min<std::uint64_t>(key, INT32_MAX));
    RecordedWhenChanged(quick, this, row, [&] { ApplyText(k, typed); });
}

void ErciXYJ_Shape::ApplyText(int key, const std::wstring& text) {
    const int starts = static_cast<int>(row.startBends.size()), ends = static_cast<int>(row.endBends.size());
    if (key == 1) {
        // The last "@" and the digits after it are replaced by the mark "[@]", so "tie@200mid" is
        // kept as "tie[@]mid". The number typed here does not reach the row's spacing, which is
        // changed under key 2.
        const std::size_t i = text.rfind(L'@');
        if (i == std::wstring::npos) {
            row.pattern = text;
            return;
        }
        std::size_t k = 1;
        while (i + k < text.size() && text[i + k] >= L'0' && text[i + k] <= L'9') ++k;
        row.pattern = text.substr(0, i) + L"[@]" + text.substr(i + k);
    } else if (key == 2) {
        // The notation keeps the row's mode: a count row takes its count and bar, a spaced row
        // its spacing notation (a leading count is dropped).
        if (row.count != 0) {
            // The count is what stands before the first grade letter (its leading number), the bar
            // what follows from it, taken when it is one; without a letter the whole text is tried
            // as the bar and the count stays. A count of 0 would make it a spaced row, and a
            // negative one no bars: such a text changes nothing.
            const std::size_t letter = text.find_first_of(L"ABCDabcd");
            const std::wstring from = letter == std::wstring::npos ? text : text.substr(letter);
            const sys::GradeDiameter bar = sys::GradeDiameter::FromText(from.c_str());
            std::int32_t count = row.count;
            if (letter != std::wstring::npos && letter > 0)
                count = sys::ReadImeLeadingInt32(text.substr(0, letter));
            if (count <= 0) return;
            row.count = count;
            if (bar.IsValid()) row.spacing.SetSpec(bar.grade, std::floor(bar.Diameter()));
        } else {
            // "21C8@200" is read as "C8@200". A rest that is no valid notation leaves the row as
            // it was.
            std::size_t i = 0;
            while (i < text.size() && text[i] >= L'0' && text[i] <= L'9') ++i;
            const std::wstring rest = text.substr(i);
            const sys::RebarSpacingSpec spec = sys::RebarSpacingSpec::FromText(rest.c_str());
            if (!spec.IsValid()) return;
            row.spacing = spec;
        }
    } else if (key == 3) {
        // The length between its marks, a ">" before it and a "<" after it, which set the
        // anchor modes of the start and of the end; the length is the leading number after a
        // ">", and one of 0 (or none) leaves the row's end.
        std::wstring_view length = text;
        const bool startMarked = !length.empty() && length.front() == L'>';
        if (startMarked) length.remove_prefix(1);
        const bool endMarked = !text.empty() && text.back() == L'<';
        // Bit 1 stands for an unmarked start and bit 2 for an unmarked end: ">3000" gives 2,
        // "3000<" gives 1 and a plain "3000" gives 3. Marks at both ends would give 0, which is
        // stored as 3.
        row.anchorModes = (startMarked ? 0 : 1) | (endMarked ? 0 : 2);
        if (row.anchorModes == 0) row.anchorModes = 3;
        if (const std::int32_t n = sys::ReadImeLeadingInt32(length); n != 0)
            row.alongEnd = Clamped(static_cast<double>(row.alongStart) + n);
    } else if (key >= 4 && key < 4 + starts + ends) {
        // A bend's length, the text's leading number, its sign turning the bend; 0 leaves it.
        ErCiBend& bend = key < 4 + starts ? row.startBends[static_cast<std::size_t>(key - 4)]
                                          : row.endBends[static_cast<std::size_t>(key - 4 - starts)];
        SetBendLength(bend, sys::ReadImeLeadingInt32(text));
    }
}

// ---- an opening ----

sys::QuickDraw::IShape* ErciDK_Shape::Clone(IShape* target) {
    auto* copy = target != nullptr ? dynamic_cast<ErciDK_Shape*>(target) : new ErciDK_Shape(canvas);
    if (copy == nullptr) return target;
    copy->opening = opening;
    return copy;
}

void ErciDK_Shape::Draw(sys::QuickDraw::IRender* r, bool selected) {
    const double x0 = opening.start, x1 = opening.end, y0 = opening.bottom, h = opening.height;
    const sys::PolyVertex box[] = {{{x0, y0}, 0}, {{x1, y0}, 0}, {{x1, y0 + h}, 0}, {{x0, y0 + h}, 0}};
    r->DrawBulgePolyline(box, 4, 1.0, true);
    // The mark runs from the lower right corner to the upper left one, with its knee past the
    // diagonal: at (700, 1400) for an opening of 1000 by 2000 that starts at 0, 0.
    const sys::PolyVertex mark[] = {{{x1, y0}, 0}, {{x0 + 0.7 * (x1 - x0), y0 + 0.7 * h}, 0}, {{x0, y0 + h}, 0}};
    r->DrawBulgePolyline(mark, 3, 1.0, false);
    // The width and height texts, and with them keys 1 and 2, are drawn for a selected opening
    // alone.
    if (!selected) return;
    Text(r, 1, std::to_wstring(Clamped(x1 - x0)), sys::Point2d((x0 + x1) / 2, y0 + 30), kOpeningText, 0,
         kStandingCentred);
    Text(r, 2, std::to_wstring(opening.height), sys::Point2d(x1 - 30, y0 + h / 2), kOpeningText, kHalfPi,
         kStandingCentred);
}

void ErciDK_Shape::GetGrips(sys::QuickDraw::IGripList* grips) {
    const double x0 = opening.start, x1 = opening.end, y0 = opening.bottom, h = opening.height;
    // The ids go round the middles of the sides: 1 left, 2 bottom, 3 right, 4 top. ApplyGrip
    // relies on this for the direction of a typed move.
    grips->Add(sys::Point2d(x0, y0 + h / 2), GripData(1), false);
    grips->Add(sys::Point2d((x0 + x1) / 2, y0), GripData(2), false);
    grips->Add(sys::Point2d(x1, y0 + h / 2), GripData(3), false);
    grips->Add(sys::Point2d((x0 + x1) / 2, y0 + h), GripData(4), false);
}

void ErciDK_Shape::MoveGrip(void* data, const sys::Point2d& offset, const wchar_t* text, int, sys::QuickDraw* quick) {
    RecordedWhenChanged(quick, this, opening, [&] { ApplyGrip(static_cast<int>(GripId(data)), offset, text); });
}

// Every grip moves the whole opening; its width and height stay.
void ErciDK_Shape::ApplyGrip(int id, const sys::Point2d& offset, const wchar_t* text) {
    if (id < 1 || id > 4) return;
    // The width is taken before the start moves, because the end is rebuilt from it afterwards.
    const double width = opening.end - opening.start;
    const std::int32_t n = text != nullptr ? sys::ReadImeLeadingInt32(text) : 0;
    switch (id) {
    case 1:
    case 3:
        if (text != nullptr) {
            // A typed distance goes outwards from the side that was gripped, whatever way the
            // mouse went. An opening from 500 to 1500 moved by "200" goes to 300 and 1300 at grip
            // 1, and to 700 and 1700 at grip 3.
            if (n != 0) opening.start += id == 1 ? -n : n;
        } else {
            opening.start += offset.x;
        }
        opening.end = opening.start + width;
        break;
    case 2:
    case 4:
        // Here too the grip sets the direction: a typed number lowers the opening at grip 2 and
        // raises it at grip 4.
        if (text != nullptr) MoveBy(opening.bottom, n, id == 2 ? -1 : 1);
        else opening.bottom = Clamped(opening.bottom + offset.y);
        break;
    default: break;
    }
}

void ErciDK_Shape::SetText(std::uint64_t key, const wchar_t* text, unsigned length, sys::QuickDraw* quick) {
    const std::wstring typed = text != nullptr ? std::wstring(text, length) : std::wstring();
    RecordedWhenChanged(quick, this, opening,
                        [&] { ApplyText(static_cast<int>(std::min<std::uint64_t>(key, INT32_MAX)), typed); });
}

// An opening is no smaller than 100 mm either way: a size below it (a text without a number
// too) is ignored without a word.
void ErciDK_Shape::ApplyText(int key, const std::wstring& text) {
    constexpr std::int32_t kSmallestOpening = 100;
    if (key != 1 && key != 2) return;
    const std::int32_t n = sys::ReadImeLeadingInt32(text);
    if (n < kSmallestOpening) return;
    // The start and the bottom stay fixed, so a new width moves the right side and a new height
    // the top.
    if (key == 1) opening.end = opening.start + n;
    else opening.height = n;
}

void ErciGGQ_Quick::RunOnCanvasThread(const std::function<void()>& fn) {
    ui::RunOnWindowThread(Window(), kRunOnCanvasMessage, fn);
}

} // namespace durvane
