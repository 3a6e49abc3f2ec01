/*
 * Draws the bars of the elevation's groups with their hooks, joints and lengths, and writes a
 * typed text back into the bars. The two halves meet in the text codes: a number is drawn under a
 * key made of the item's index and a code, and the edit functions switch on that same code to find
 * the level or length to change. An edit picks the code's range, reads the number and then changes
 * the matching bars of the whole group, while the functions that test a text use the same ranges,
 * so both agree on what is a number. Levels are read from a bar's first point, and a bar that is
 * not a dowel is drawn one storey height above its stored top.
 */
#include "plugins/durvane/elevation/qiang_gj_group_texts.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <string>

#include "plugins/durvane/elevation/elevation_bar_edits.h"
#include "plugins/durvane/rules/length_rounding.h"

namespace durvane {

namespace {

using Render = sys::QuickDraw::IRender;

constexpr double kBarWidth = 12; // g, the size unit of the elevation
constexpr double kQiangGjGroupTextsHalfBar = 6;
constexpr double kTextHeight = 48;
constexpr double kUpright = std::numbers::pi / 2;
constexpr int kCentred = 1;
constexpr std::int32_t kQiangGjGroupTextsClosedTop = CQiang_LiJin::kStraightEnd;

constexpr int kJointColour = 0xFF0000;
constexpr int kReverseSleeveColour = 0xF85722;
constexpr int kLengthColour = 0xFFA500;
constexpr int kDowelSpecColour = 0x008000;
constexpr int kBarTextColour = 0xFFFF00;
constexpr int kPileMarkColour = 0xD2691E;
constexpr int kGapColour = 0xADD8E6;
constexpr int kStrengtheningTopText = 0x7C7A41;
constexpr int kHorizontalJointColour = 0x961C51;

std::int32_t Whole(double v) {
    // The negated test also catches NaN, for which both comparisons are false. NaN and values
    // outside the range give 0; others are cut towards zero, so 2950.9 becomes 2950.
    if (!(v > -2147483648.0 && v < 2147483648.0)) return 0;
    return static_cast<std::int32_t>(v);
}

std::wstring Number(double v) { return std::to_wstring(Whole(v)); }
// The fraction is cut before RoundBarLength sees the length, so it cannot influence the rounding.
std::wstring Rounded(double v) { return std::to_wstring(RoundBarLength(Whole(v))); }

std::wstring LetterSpec(sys::GradeDiameter spec) {
    wchar_t buffer[sys::GradeDiameter::kFormatCapacity] = {};
    spec.Format(buffer, true);
    return buffer;
}

void QiangGjGroupTextsLine(Render* r, double x1, double y1, double x2, double y2, double width) {
    // Two vertices with bulge 0 make a straight piece; the polyline call is used because it takes
    // a width.
    const sys::PolyVertex v[2] = {{{x1, y1}, 0.0f}, {{x2, y2}, 0.0f}};
    r->DrawBulgePolyline(v, 2, width, false);
}

// A text; key 0 leaves it not editable.
void QiangGjGroupTextsText(Render* r, std::uint64_t key, const std::wstring& text, double x, double y, double angle) {
    r->SetTextKey(static_cast<std::uint64_t>(key));
    const sys::Point2d at(x, y);
    r->DrawText(text.c_str(), static_cast<int>(text.size()), at, kTextHeight, angle, kCentred, 1.0);
    // The key stays set on the renderer until it is changed, so it is cleared here; otherwise the
    // next text drawn directly would carry this one's key.
    r->SetTextKey(0);
}

// The closed-top value shares the field with real hook lengths, so it must be kept out here or it
// would be drawn as a hook with that number.
bool DrawnHook(std::int32_t hook) { return hook != 0 && hook != kQiangGjGroupTextsClosedTop; }

// The joint marks both bar kinds draw alike: a cross (kind 0) and a filled dot (kind 1).
void DrawCrossMark(Render* r, double x, double y) {
    QiangGjGroupTextsLine(r, x - 24, y + 24, x + 24, y - 24, kBarWidth);
    QiangGjGroupTextsLine(r, x - 24, y - 24, x + 24, y + 24, kBarWidth);
}

void DrawDotMark(Render* r, double x, double y) {
    const sys::Point2d centre(x, y);
    r->FillCircle(centre, 15);
}

void DrawHooks(Render* r, const CQiang_LiJin& bar, double x, double z0, double top, int colour, std::size_t item) {
    // Needs a bar with at least one point; DrawVerticalSlot checks this before it calls.
    const QiangBarPoint& p = bar.points.front();
    const bool dowel = bar.IsDowel();
    if (DrawnHook(bar.bottomLeg)) {
        const double d = p.bottomLegSide ? 1 : -1;
        r->SetColor(colour);
        QiangGjGroupTextsLine(r, x - kQiangGjGroupTextsHalfBar * d, z0, x + 94 * d, z0, kBarWidth);
        // An item can hold a dowel and a bar together, so their hooks have separate codes: 6 and 7
        // reach the dowels, 16 and 17 the other bars. The side is shown by the drawing, so the
        // number has no sign. Widening to long long first keeps the absolute value of INT32_MIN
        // defined.
        QiangGjGroupTextsText(r, GroupTextKey(item, dowel ? 6 : 16), std::to_wstring(std::abs(static_cast<long long>(bar.bottomLeg))),
             x + 44 * d, z0 - 58, 0);
    }
    if (bar.topLeg == kQiangGjGroupTextsClosedTop) {
        r->SetColor(colour);
        QiangGjGroupTextsLine(r, x - 50, top, x + 50, top, kBarWidth);
        r->SetColor(kBarTextColour);
        QiangGjGroupTextsText(r, 0, L"封", x, top + kQiangGjGroupTextsHalfBar, 0);
    } else if (DrawnHook(bar.topLeg)) {
        const double d = p.topLegSide ? 1 : -1;
        r->SetColor(colour);
        QiangGjGroupTextsLine(r, x - kQiangGjGroupTextsHalfBar * d, top, x + 94 * d, top, kBarWidth);
        QiangGjGroupTextsText(r, GroupTextKey(item, dowel ? 7 : 17), std::to_wstring(std::abs(static_cast<long long>(bar.topLeg))),
             x + 44 * d, top + kQiangGjGroupTextsHalfBar, 0);
    }
}

// The joint is drawn at z0, the bar's lower end. A joint kind not listed here draws no mark.
void DrawJoint(Render* r, const CQiang_LiJin& bar, double x, double z0, std::size_t item) {
    r->SetColor(kJointColour);
    switch (bar.jointKind) {
    case 0:
        DrawCrossMark(r, x, z0);
        break;
    case 1:
        DrawDotMark(r, x, z0);
        break;
    case 2:
        QiangGjGroupTextsLine(r, x, z0 + 24, x, z0 - 24, 2 * kBarWidth);
        break;
    case 3: {
        const double lap = bar.jointLength;
        // The lap runs down from the bar's foot, half a bar width to the side: z0 = 3000 and a lap
        // of 600 give a line from 3000 to 2400.
        QiangGjGroupTextsLine(r, x + kQiangGjGroupTextsHalfBar, z0, x + kQiangGjGroupTextsHalfBar, z0 - lap, kBarWidth);
        QiangGjGroupTextsText(r, GroupTextKey(item, 9), std::to_wstring(bar.jointLength), x + 58, z0 - lap / 2 - 29, kUpright);
        break;
    }
    case 6: {
        r->SetColor(kReverseSleeveColour);
        const sys::Point2d a(x + 22, z0 + 36), b(x - 22, z0 - 36);
        r->DrawLine(a, b);
        QiangGjGroupTextsLine(r, x, z0 + 24, x, z0 - 24, 2 * kBarWidth);
        break;
    }
    default:
        break;
    }
}

void DrawLengths(Render* r, const CQiang_LiJin& bar, double x, double z0, double z1, double top,
                 const ElevationSpan& span, std::size_t item) {
    if (bar.IsDowel()) {
        // The dowel depth splits the dowel into two editable numbers: z0 = -600, z1 = 900 and a
        // depth of 600 show 900 above the split (code 1) and 600 below it (code 8). The text with
        // the spec shows the rounded total of 1500 and has no key.
        const double pile = bar.dowelDepth;
        r->SetColor(kLengthColour);
        QiangGjGroupTextsText(r, GroupTextKey(item, 1), Number(z1 - z0 - pile), x - 10, (z0 + pile + z1) / 2, kUpright);
        QiangGjGroupTextsText(r, GroupTextKey(item, 8), Number(pile), x - 10, z0 + pile / 2, kUpright);
        r->SetColor(kDowelSpecColour);
        QiangGjGroupTextsText(r, 0, LetterSpec(bar.spec) + L"-" + Rounded(z1 - z0), x + 58, (z0 + z1) / 2, kUpright);
        return;
    }
    const double middle = (z0 + top) / 2;
    r->SetColor(kBarTextColour);
    QiangGjGroupTextsText(r, GroupTextKey(item, 3), Rounded(top - z0 + bar.jointLength), x + 58, middle, kUpright);
    const std::wstring spec = LetterSpec(bar.spec) + L"-";
    // The text stands upright, so moving it down in y puts the spec in front of the length. The
    // shift is estimated from the number of characters: four of them give 4 * 48 * 0.8 = 153.6.
    QiangGjGroupTextsText(r, 0, spec, x + 58, middle - static_cast<double>(spec.size()) * kTextHeight * 0.8, kUpright);
    // The split at the storey's top is shown for a bar without a hook or closed top that reaches
    // past it: z0 = 900, span.top = 2900 and top = 3800 give 2000 (code 4) and 900 (code 5).
    if (bar.topLeg == 0 && span.top < top) {
        r->SetColor(kLengthColour);
        QiangGjGroupTextsText(r, GroupTextKey(item, 4), Number(span.top - z0), x - 10, (z0 + span.top) / 2, kUpright);
        QiangGjGroupTextsText(r, GroupTextKey(item, 5), Number(top - span.top), x - 10, (span.top + top) / 2, kUpright);
    }
}

// Runs the change on the lower bars of the items when dowels is set, otherwise on the upper ones.
// Both the item's flag and the pointer must be set, so half-filled items are passed over.
void ForBars(std::vector<LiJinGroupItem>& items, bool dowels, auto change) {
    for (LiJinGroupItem& item : items) {
        const bool present = dowels ? item.hasLower : item.hasUpper;
        WallBar* bar = dowels ? item.lower.bar : item.upper.bar;
        if (present && bar != nullptr) change(*bar);
    }
}

} // namespace

std::int32_t BarStoreyHeight(const WallBar& bar) { return StoreyHeightOfOwner(bar.OwnerId()); }

// A dowel's stored top is its drawn top. For another bar the storey height is added: a stored 900
// with a storey of 2900 is drawn up to 3800. The edits of codes 3 and 5 subtract the same height,
// so the two must change together. A bar without points gives 0.
double VerticalBarTop(const CQiang_LiJin& bar) {
    if (bar.points.empty()) return 0;
    const double z1 = bar.points.front().top.z;
    return bar.IsDowel() ? z1 : z1 + BarStoreyHeight(bar);
}

// The same rule as VerticalBarTop, with the bar's isDowel field making the choice.
double StrengtheningBarTop(const CQiang_ZQJin& bar) {
    if (bar.points.empty()) return 0;
    const double z1 = bar.points.front().top.z;
    return bar.isDowel ? z1 : z1 + BarStoreyHeight(bar);
}

void DrawVerticalSlot(Render* r, const CQiang_LiJin& bar, double x, int colour, const ElevationSpan& span,
                      std::size_t item) {
    if (r == nullptr || bar.points.empty()) return;
    const double z0 = bar.points.front().bottom.z, z1 = bar.points.front().top.z;
    const double top = VerticalBarTop(bar);
    // The helpers below set their own colours before drawing, so the colour set here holds for the
    // bar's line and does not have to survive them.
    r->SetColor(colour);
    QiangGjGroupTextsLine(r, x, z0, x, top, kBarWidth);
    DrawHooks(r, bar, x, z0, top, colour, item);
    if (!bar.IsDowel()) DrawJoint(r, bar, x, z0, item);
    DrawLengths(r, bar, x, z0, z1, top, span, item);
    if (bar.IsDowel()) {
        r->SetColor(kPileMarkColour);
        // The mark lies where the dowel depth ends. Code 8 moves the foot and the depth together,
        // so after such an edit it falls on the span's bottom.
        const double yp = std::trunc(z0 + bar.dowelDepth);
        const sys::Point2d a(x - 16, yp), b(x + 16, yp);
        r->DrawLine(a, b);
    }
}

// Draws the piece between the span's bottom and the foot of a raised bar. Its number has code 2,
// and that edit moves the bar's foot and the dowel's top to the same level. Highlighting changes
// the line's colour but not the text's.
void DrawVerticalGap(Render* r, const CQiang_LiJin& bar, double x, bool highlighted, const ElevationSpan& span,
                     std::size_t item) {
    if (r == nullptr || bar.points.empty()) return;
    const double z0 = bar.points.front().bottom.z;
    r->SetColor(highlighted ? kJointColour : kGapColour);
    QiangGjGroupTextsLine(r, x, z0, x, span.bottom, kBarWidth);
    r->SetColor(kGapColour);
    QiangGjGroupTextsText(r, GroupTextKey(item, 2), Number(z0 - span.bottom), x - kQiangGjGroupTextsHalfBar, (z0 + span.bottom) / 2, kUpright);
}

void DrawStrengtheningSlot(Render* r, const CQiang_ZQJin& bar, double x, int colour, const ElevationSpan& span,
                           std::size_t item) {
    if (r == nullptr || bar.points.empty()) return;
    const double z0 = bar.points.front().bottom.z, z1 = bar.points.front().top.z;
    const double top = StrengtheningBarTop(bar);
    r->SetColor(colour);
    QiangGjGroupTextsLine(r, x, z0, x, top, kBarWidth);
    // A bar hooked at its foot has its hook there, any other at its top.
    const std::int32_t hook = bar.isDowel ? bar.bottomLeg : bar.topLeg;
    if (DrawnHook(hook)) {
        // Here the sign of the stored hook is its side, unlike the vertical bars, which keep the
        // side in their points. A hook of -150 goes from x - 6 to x - 106 and its text keeps the
        // minus sign.
        const double d = hook < 1 ? -1 : 1;
        const double y = bar.isDowel ? z0 : top;
        r->SetColor(colour);
        QiangGjGroupTextsLine(r, x - kQiangGjGroupTextsHalfBar, y, x - kQiangGjGroupTextsHalfBar + 100 * d, y, kBarWidth);
        r->SetColor(bar.isDowel ? kDowelSpecColour : kStrengtheningTopText);
        QiangGjGroupTextsText(r, GroupTextKey(item, bar.isDowel ? 6 : 7), std::to_wstring(hook), x - kQiangGjGroupTextsHalfBar + 50 * d,
             bar.isDowel ? y - 58 : y + kQiangGjGroupTextsHalfBar, 0);
    }
    const std::wstring spec = LetterSpec(bar.spec.Spec());
    if (bar.isDowel) {
        r->SetColor(kLengthColour);
        // A strengthening dowel is split at the span's bottom and not at a stored depth: z0 =
        // -600, z1 = 900 and span.bottom = 0 show 900 and 600.
        QiangGjGroupTextsText(r, GroupTextKey(item, 1), Number(z1 - span.bottom), x - kQiangGjGroupTextsHalfBar, z1 - (z1 - span.bottom) / 2, kUpright);
        QiangGjGroupTextsText(r, GroupTextKey(item, 8), Number(span.bottom - z0), x - kQiangGjGroupTextsHalfBar, z0 + (span.bottom - z0) / 2, kUpright);
        r->SetColor(kDowelSpecColour);
        QiangGjGroupTextsText(r, 0, spec + L"-" + Rounded(z1 - z0), x + 58, (z1 + z0) / 2, kUpright);
        return;
    }
    r->SetColor(kBarTextColour);
    QiangGjGroupTextsText(r, GroupTextKey(item, 3), Number(top - z0), x - kQiangGjGroupTextsHalfBar, (top + z0) / 2, kUpright);
    const std::wstring label = spec + L"-";
    QiangGjGroupTextsText(r, 0, label, x - kQiangGjGroupTextsHalfBar, (top + z0) / 2 - static_cast<double>(label.size()) * kTextHeight * 0.7, kUpright);
    if (bar.topLeg == 0) {
        r->SetColor(kLengthColour);
        QiangGjGroupTextsText(r, GroupTextKey(item, 4), Number(span.top - z0), x + 58, (span.top + z0) / 2, kUpright);
        QiangGjGroupTextsText(r, GroupTextKey(item, 5), Number(top - span.top), x + 58, (span.top + top) / 2, kUpright);
    }
}

// Kinds 2, 3 and 6 may carry a minus sign and get the same mark as their positive form, so -3 is
// drawn as 3. The result -1 means no mark and falls to the default case in DrawHorizontalRun.
int MarkedJointKind(int kind) {
    if (kind == 0 || kind == 1) return kind;
    if (kind == 2 || kind == -2 || kind == 3 || kind == -3 || kind == 6 || kind == -6) return kind < 0 ? -kind : kind;
    return -1;
}

void DrawHorizontalRun(Render* r, const CQiang_SPGangJin& bar, double x1, double x2, double y, int colour,
                       const std::vector<RunJoint>& joints, double direction, RunLabel label, std::size_t item) {
    if (r == nullptr) return;
    r->SetColor(colour);
    QiangGjGroupTextsLine(r, x1, y, x2, y, kBarWidth);
    // A direction of 0 counts as forward, so the lap below still gets a length.
    const double d = direction < 0 ? -1 : 1;
    for (const RunJoint& joint : joints) {
        // The index comes from the caller's list and may lie beyond this bar's joints; such an
        // entry is skipped before the record is read.
        if (joint.index >= bar.joints.size()) continue;
        const QiangBarJoint& record = bar.joints[joint.index];
        const double x = joint.x;
        r->SetColor(kHorizontalJointColour);
        switch (MarkedJointKind(record.kind)) {
        case 0:
            DrawCrossMark(r, x, y);
            break;
        case 1:
            DrawDotMark(r, x, y);
            break;
        case 3:
            // The lap is laid out from the joint in the run's direction: x = 1200, a lap of 480
            // and d = -1 give a line to 720 with the text at 960.
            QiangGjGroupTextsLine(r, x, y + kQiangGjGroupTextsHalfBar, x + d * record.lapLength, y + kQiangGjGroupTextsHalfBar, kBarWidth);
            // The joint's index is the text code, and EditHorizontalGroupText uses the code as an
            // index into the joints again.
            QiangGjGroupTextsText(r, GroupTextKey(item, static_cast<int>(joint.index)), std::to_wstring(record.lapLength),
                 x + d * record.lapLength / 2, y + 16, 0);
            break;
        case 6: {
            const sys::Point2d a(x + 36, y + 22), b(x - 36, y - 22);
            r->DrawLine(a, b);
            QiangGjGroupTextsLine(r, x + 24, y, x - 24, y, 2 * kBarWidth);
            break;
        }
        case 2:
            QiangGjGroupTextsLine(r, x + 24, y, x - 24, y, 2 * kBarWidth);
            break;
        default:
            break;
        }
    }
    if (label.shown) {
        r->SetColor(0x0D5E5C);
        r->SetTextKey(static_cast<std::uint64_t>(GroupTextKey(item, kSpecLabelCode)));
        const std::wstring text = LetterSpec(bar.spec.Spec());
        const sys::Point2d at(label.at, y + 10);
        // Drawn directly and not through the text helper because it needs alignment 2, so the key
        // has to be set and cleared here as well.
        r->DrawText(text.c_str(), static_cast<int>(text.size()), at, kTextHeight, 0, 2, 1.0);
        r->SetTextKey(0);
    }
}

namespace {

// The range a text typed under a vertical group's code is kept in; none for a code that edits
// nothing. Lengths and depths take any number an int holds; the hooks stop short of 65535, which
// stands for the closed top, and the lap is kept in 16 bits.
const BarNumberRange* VerticalTextRange(int code) {
    switch (code) {
    case 1: case 2: case 3: case 4: case 5: case 8: return &kAnyBarNumber;
    case 6: case 7: case 16: case 17: return &kVerticalHookRange;
    case 9: return &kLapLengthRange;
    default: return nullptr;
    }
}

const BarNumberRange* StrengtheningTextRange(int code) {
    return code >= 1 && code <= 8 ? &kAnyBarNumber : nullptr;
}

// Whether the text gives a number the code keeps; nothing is said.
bool Takes(const BarNumberRange* range, const std::wstring& text) {
    // The null test comes first because a code that edits nothing has no range to read the text
    // against.
    return range != nullptr && TypedBarDecimal(text, *range).has_value();
}

} // namespace

bool VerticalGroupTextTakes(int code, const std::wstring& text) {
    return Takes(VerticalTextRange(code), text);
}

bool StrengtheningGroupTextTakes(int code, const std::wstring& text) {
    return Takes(StrengtheningTextRange(code), text);
}

bool HorizontalGroupTextTakes(int code, const std::wstring& text) {
    // The spec label takes a grade and diameter, so it is tested before the codes that are joint
    // indices. For those the answer depends on the number alone: a true result does not say that a
    // bar has such a joint.
    if (code == kSpecLabelCode) return sys::GradeDiameter::FromText(text.c_str()).IsValid();
    return code >= 0 && Takes(&kLapLengthRange, text);
}

void EditVerticalGroupText(std::vector<LiJinGroupItem>& items, int code, const std::wstring& text,
                           const ElevationSpan& span) {
    const BarNumberRange* range = VerticalTextRange(code);
    if (range == nullptr) return;
    const std::optional<std::int32_t> read = TypedBarDecimal(text, *range);
    // A text that gives no number in the code's range leaves the whole group as it was.
    if (!read) return;
    const std::int32_t v = *read;
    auto bars = [&](auto change) {
        ForBars(items, false, [&](WallBar& b) {
            // The cast passes over bars of another class, and the test for points protects the
            // front() calls in the changes below.
            if (auto* bar = dynamic_cast<CQiang_LiJin*>(&b); bar != nullptr && !bar->points.empty()) change(*bar);
        });
    };
    auto dowels = [&](auto change) {
        ForBars(items, true, [&](WallBar& b) {
            if (auto* bar = dynamic_cast<CQiang_LiJin*>(&b); bar != nullptr && !bar->points.empty()) change(*bar);
        });
    };
    const double bottom = span.bottom, top = span.top;
    switch (code) {
    case 1:
    case 2:
        // Codes 1 and 2 move the meeting level of bar and dowel, so both ends must be set together
        // or a gap or overlap would appear. With bottom = 0, typing 900 puts the bar's foot and
        // the dowel's top at 900 and records a stub of 900.
        bars([&](CQiang_LiJin& b) { b.points.front().bottom.z = bottom + v; });
        dowels([&](CQiang_LiJin& b) {
            b.points.front().top.z = bottom + v;
            b.dowelStub = v;
        });
        break;
    case 3:
        // The typed length is measured from the bar's foot to its drawn top, and the storey height
        // is taken off for storing: a foot at 900, a length of 2900 and a storey of 2900 store
        // 900. The height is asked per bar, since it depends on the bar's owner.
        bars([&](CQiang_LiJin& b) { b.points.front().top.z = b.points.front().bottom.z + v - BarStoreyHeight(b); });
        break;
    case 4:
        // The same meeting level as in codes 1 and 2, given from the storey's top: top = 2900,
        // bottom = 0 and a typed 2000 put it at 900, and the stub becomes 2900 - 0 - 2000 = 900.
        bars([&](CQiang_LiJin& b) { b.points.front().bottom.z = top - v; });
        dowels([&](CQiang_LiJin& b) {
            b.points.front().top.z = top - v;
            b.dowelStub = Whole(top - bottom - v);
        });
        break;
    case 5:
        // The number is how far the bar reaches past the span's top: 900 above 2900 is drawn at
        // 3800 and stored as 900 for a storey of 2900.
        bars([&](CQiang_LiJin& b) { b.points.front().top.z = v + top - BarStoreyHeight(b); });
        break;
    case 6:
    case 7:
        dowels([&](CQiang_LiJin& b) { EditVerticalHook(b, code == 7, v); });
        break;
    case 16:
    case 17:
        bars([&](CQiang_LiJin& b) { EditVerticalHook(b, code == 17, v); });
        break;
    case 8:
        dowels([&](CQiang_LiJin& b) {
            // Depth and foot are changed as a pair, because the drawing finds the split by adding
            // the depth to the foot.
            b.dowelDepth = v;
            b.points.front().bottom.z = bottom - v;
        });
        break;
    case 9:
        // The lap does not touch the points, so the main bar of an item is changed even when it
        // has none. The range was tested before the cast, so the number fits 16 bits.
        for (LiJinGroupItem& item : items)
            if (auto* bar = dynamic_cast<CQiang_LiJin*>(item.MainBar())) EditLapLength(*bar, static_cast<std::uint16_t>(v));
        break;
    default:
        break;
    }
}

void EditStrengtheningGroupText(std::vector<LiJinGroupItem>& items, int code, const std::wstring& text,
                                const ElevationSpan& span) {
    const BarNumberRange* range = StrengtheningTextRange(code);
    if (range == nullptr) return;
    const std::optional<std::int32_t> read = TypedBarDecimal(text, *range);
    if (!read) return;
    const std::int32_t v = *read;
    auto each = [&](bool dowels, auto change) {
        ForBars(items, dowels, [&](WallBar& b) {
            if (auto* bar = dynamic_cast<CQiang_ZQJin*>(&b); bar != nullptr && !bar->points.empty()) change(*bar);
        });
    };
    const double bottom = span.bottom, top = span.top;
    switch (code) {
    case 1:
    case 2:
        // Here the dowels alone move; the standing bars keep their feet, unlike with these codes
        // in a vertical group.
        each(true, [&](CQiang_ZQJin& b) { b.points.front().top.z = v + bottom; });
        break;
    case 3:
        // As for the vertical bars, the storey height is taken off because StrengtheningBarTop
        // adds it again when drawing.
        each(false, [&](CQiang_ZQJin& b) { b.points.front().top.z = b.points.front().bottom.z + v - BarStoreyHeight(b); });
        break;
    case 4:
        each(false, [&](CQiang_ZQJin& b) { b.points.front().bottom.z = top - v; });
        break;
    case 5:
        each(false, [&](CQiang_ZQJin& b) { b.points.front().top.z = v + top - BarStoreyHeight(b); });
        break;
    case 6:
        // The foot's hook belongs to the dowels, matching the end at which DrawStrengtheningSlot
        // draws it; the typed sign is kept as the side.
        each(true, [&](CQiang_ZQJin& b) { EditStrengtheningHook(b, false, v); });
        break;
    case 7:
        for (LiJinGroupItem& item : items)
            if (auto* bar = dynamic_cast<CQiang_ZQJin*>(item.MainBar())) EditStrengtheningHook(*bar, true, v);
        break;
    case 8:
        // A strengthening dowel is split at the span's bottom when drawn, so moving its foot is
        // enough and no depth is stored.
        each(true, [&](CQiang_ZQJin& b) { b.points.front().bottom.z = bottom - v; });
        break;
    default:
        break;
    }
}

void EditHorizontalGroupText(std::vector<std::unique_ptr<SpJinGroupItem>>& items, int code, const std::wstring& text) {
    if (code == kSpecLabelCode) {
        const sys::GradeDiameter spec = sys::GradeDiameter::FromText(text.c_str());
        if (!spec.IsValid()) return;
        // Grade and diameter are replaced throughout the group, while each bar passes its own
        // spacing back in, so different spacings survive the edit.
        for (std::unique_ptr<SpJinGroupItem>& item : items)
            if (item != nullptr && item->bar != nullptr) item->bar->spec.Set(spec, item->bar->spec.Spacing());
        return;
    }
    if (code < 0) return;
    const std::optional<std::int32_t> read = TypedBarDecimal(text, kLapLengthRange);
    if (!read) return;
    const std::int32_t v = *read;
    const auto index = static_cast<std::size_t>(code);
    for (std::unique_ptr<SpJinGroupItem>& item : items) {
        // Bars of one group may have different numbers of joints; one without this joint is
        // skipped and the others are still changed.
        if (item == nullptr || item->bar == nullptr || index >= item->bar->joints.size()) continue;
        // The joint's present kind is passed back in, so the edit changes the lap and leaves the
        // kind as it was.
        item->bar->SetJoint(item->bar->joints[index].kind, v, code);
    }
}

} // namespace durvane
