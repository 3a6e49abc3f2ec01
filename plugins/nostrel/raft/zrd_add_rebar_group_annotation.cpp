// A raft bar group in plan: its representative bar, the number, count and spec, the legs'
// lengths, the joints with their kind and length and the straight pieces between them with
// the totals over the legs. Every text carries the key the in-place edit reads back.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "plugins/nostrel/raft/zrd_add_rebar.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/number_text.h"
#include "tolvek/sys/geometry/plan_points.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/plugin/readable_direction.h"

namespace nostrel {

namespace {

using BarLine = ZrdAddRebar::BarLine;
using ChildRebar = ZrdAddRebar::ChildRebar;

// A text key joins three fields by OR: one of these part codes from bit 16 up, the group index
// from bit 8, and in the low byte a number counted from 1 for parts that repeat. The third joint
// of group 2 gets 0x30000 | 0x200 | 3 = 0x30203. An index or number above 255 would run into the
// next field.
constexpr std::uint64_t kKeyNumber = 0x10000;
constexpr std::uint64_t kKeySpec = 0x20000;
constexpr std::uint64_t kKeyJoint = 0x30000;
constexpr std::uint64_t kKeyPiece = 0x40000;
constexpr std::uint64_t kKeyStartLeg = 0x50000;
constexpr std::uint64_t kKeyEndLeg = 0x60000;
constexpr std::uint64_t kKeyFirstTotal = 0x70000;
constexpr std::uint64_t kKeyLastTotal = 0x80000;
// A straight part shorter than this has no usable direction, so DrawPlan gives up before it
// normalizes one.
constexpr double kNoLength = 1.4901161193847656e-08; // 2^-26
constexpr float kWidth = 0.8f;

void ZrdAddRebarGroupAnnotationSetColour(sys::WorldDraw* draw, int r, int g, int b) {
    draw->SetColor(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b));
}

// Red sits in the lowest byte, then green, then blue, and the top byte is ignored: 0x00FF8040
// gives red 0x40, green 0x80 and blue 0xFF.
void SetColourWord(sys::WorldDraw* draw, std::uint32_t c) {
    ZrdAddRebarGroupAnnotationSetColour(draw, c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

std::wstring Whole(int v) {
    wchar_t buf[sys::kFormatNumberBufferSize] = {};
    sys::FormatNumber(v, 0, buf);
    return buf;
}

// A whole number as the piece and range texts write it: nothing for 0.
std::wstring IntToText(int v) {
    return v == 0 ? std::wstring() : std::to_wstring(v);
}

// A leg's length, with the last bar's after "~" when it differs.
std::wstring LegText(const RaftBarEndSegment& leg) {
    std::wstring t = Whole(leg.length);
    if (leg.lastLength != 0 && leg.lastLength != leg.length) t += L"~" + Whole(leg.lastLength);
    return t;
}

float Angle(const sys::Point2d& d) {
    return static_cast<float>(std::atan2(d.y, d.x));
}

// Puts a group's texts on the plan. It borrows the draw target, so it must not outlive the
// DrawPlan call that makes it.
class Texts {
public:
    Texts(sys::WorldDraw* draw, int index, bool keys) : draw_(draw), index_(index), keys_(keys) {}
    void Put(std::uint64_t code, const std::wstring& text, const sys::Point2d& at, int height, float angle,
             int alignment, float width = kWidth) {
        // The key goes to the draw target ahead of the text it belongs to; with keys off the text
        // is drawn without one.
        if (keys_) draw_->SetTextKey((static_cast<std::uint64_t>(index_) << 8) | code);
        draw_->DrawText(sys::PointAtLevel(at, 0.0), text.c_str(), static_cast<float>(height), angle,
                        alignment, width);
    }

private:
    sys::WorldDraw* draw_;
    int index_;
    bool keys_;
};

// Adds up the legs through TotalLength, which gets ProjectBendFactor as a callback for the value
// at each bend angle. The sum comes back through the pointer, and the start value of 0 covers a
// call that leaves it untouched.
int LegsTotal(const RaftBarEnd& legs, int diameter) {
    int total = 0;
    legs.TotalLength(diameter, &ProjectBendFactor, &total);
    return total;
}

} // namespace

// Lengths that differ by 1 at most read as one number: 3000 and 3001 give "3000", while 3000 and
// 3200 give "3000~3200". A b of 0 means there is no second value. The subtraction runs in long
// long so that far apart values can't overflow.
std::wstring RangeText(int a, int b) {
    if (b == 0 || std::abs(static_cast<long long>(a) - b) <= 1) return IntToText(a);
    return IntToText(a) + L"~" + IntToText(b);
}

// Works on the polyline from RepresentativeBar, whose order the indices below rely on: points 0 to
// e-1 are the start legs from the outermost inwards, e and e+1 the ends of the straight part, and
// e+2 to n-1 the end legs going outwards.
void ChildRebar::DrawPlan(sys::WorldDraw* draw, int index, const std::vector<BarLine>& lines,
                          std::uint32_t colour, int drawFlags, bool noKeys) const {
    if (draw == nullptr || owner == nullptr) return;
    const int e = startLegs.SegmentCount(), f = endLegs.SegmentCount();
    std::vector<sys::Point3d> points;
    const int n = RepresentativeBar(e, f, &points, lines);
    SetColourWord(draw, colour);
    std::vector<sys::PolyVertex> v;
    v.reserve(points.size());
    for (const sys::Point3d& p : points)
        v.emplace_back(p.x, p.y);
    auto P = [&](int k) { return v[static_cast<std::size_t>(k)].point; };
    const sys::Point2d straight = P(e + 1) - P(e);
    // This also catches an empty line list, for which RepresentativeBar leaves every point at the
    // origin.
    if (straight.Length() < kNoLength) return;
    const sys::Point2d D = straight.Normalized();

    std::vector<sys::PolyVertex> kept;
    // Radial bars drop points that hardly turn: a cosine above 0.9997 is a bend of less than about
    // 1.4 degrees, and the last kept point then moves on to the new one. Only the drawn outline
    // uses the thinned list; the texts go on indexing v, so their leg numbers stay right.
    if (owner->RebarKind() == ZrdAddRebar::kRadialBars && n > 2) {
        kept = {v[0], v[1]};
        sys::Point2d dir = (P(1) - P(0)).Normalized();
        for (int k = 2; k < n; ++k) {
            const sys::Point2d next = (P(k) - kept.back().point).Normalized();
            if (std::fabs(next.Dot(dir)) > 0.9997) {
                kept.back() = v[static_cast<std::size_t>(k)];
            } else {
                kept.push_back(v[static_cast<std::size_t>(k)]);
                dir = next;
            }
        }
    } else {
        kept = v;
    }
    draw->DrawStrokedPolyline(kept.data(), static_cast<int>(kept.size()), 60, 10, 0, 0, false);

    const bool isCad = draw->Kind() == sys::kDrawKindCad;
    Texts texts(draw, index, !isCad && !noKeys);
    ZrdAddRebarGroupAnnotationSetColour(draw, 0, 255, 255);
    // The direction passed points away from the bar at its outermost point, which is the last
    // leg's tip or, without legs, the end of the straight part.
    if (startLegs.IsMechanical()) startLegs.DrawMechanical2d(draw, (P(0) - P(1)).Normalized(), P(0));
    if (endLegs.IsMechanical()) endLegs.DrawMechanical2d(draw, (P(n - 1) - P(n - 2)).Normalized(), P(n - 1));

    sys::Point2d c = D;
    sys::MakeReadable(c);
    const sys::Point2d g = c.Perpendicular() * 40;
    // L is signed: if MakeReadable turns c against D, L becomes negative and c * L still runs from
    // P(e) to P(e + 1). With a straight part of 4000 and alongPos 25, A lies 1000 from the start
    // end either way, which is also where AddGrip puts the grip.
    const double L = straight.Dot(c);
    const sys::Point2d A = P(e) + c * (L * alongPos / 100.0);

    const int numberHeight = RaftTextHeight(1), jointHeight = RaftTextHeight(2);
    const int lengthHeight = RaftTextHeight(3), legHeight = RaftTextHeight(4);
    {
        // The star marks a locked owner on screen only; it is left out for CAD output and when
        // keys are off.
        const bool star = owner->IsLocked() && !isCad && !noKeys;
        std::wstring number = star ? L"\u2606" : L"";
        number += owner->label.substr(0, 50);
        if (star) ZrdAddRebarGroupAnnotationSetColour(draw, 255, 255, 255);
        texts.Put(kKeyNumber, number, A + g - c * 100, numberHeight, Angle(c), 2, star ? 1.0f : kWidth);
    }
    {
        ZrdAddRebarGroupAnnotationSetColour(draw, 0, 255, 255);
        std::wstring text = Whole(GroupBarCount());
        // A group of odd bars takes the owner's second spec, the same choice BarDiameter makes.
        const sys::GradeDiameter gd = (flags & kOddBars) ? owner->spec.SecondSpec() : owner->spec.Spec();
        wchar_t spec[sys::GradeDiameter::kFormatCapacity] = {};
        gd.Format(spec, false);
        text += spec;
        text += L"@" + std::to_wstring(owner->spec.Spacing());
        texts.Put(kKeySpec, text, A + g, numberHeight, Angle(c), 0);
    }
    for (int k = 0; k < e; ++k) {
        // Segments count outwards from the bar while k counts inwards from the tip, hence the
        // reversed index. With e = 2, k = 0 labels the outer leg from segments[1] under key number
        // 2.
        const RaftBarEndSegment& leg = startLegs.segments[static_cast<std::size_t>(e - k - 1)];
        const sys::Point2d u = (P(k + 1) - P(k)).Normalized();
        texts.Put(kKeyStartLeg | static_cast<std::uint64_t>(e - k), LegText(leg),
                  sys::Point2d::MidPoint(P(k), P(k + 1)) + u.Perpendicular() * 30, legHeight, Angle(u), 1);
    }
    // n is e + f + 2, so w is the first end leg point and P(w - 1) the end of the straight part.
    const int w = n - f;
    for (int j = 0; j < f; ++j) {
        const sys::Point2d u = (P(w + j) - P(w + j - 1)).Normalized();
        texts.Put(kKeyEndLeg | static_cast<std::uint64_t>(j + 1),
                  LegText(endLegs.segments[static_cast<std::size_t>(j)]),
                  sys::Point2d::MidPoint(P(w + j - 1), P(w + j)) + u.Perpendicular() * 30, legHeight,
                  Angle(u), 1);
    }

    int p = 0, q = 0;
    EndLengths(&p, &q, &lines);
    // Both ends are reduced by K further down, so a missing last length has to become the first
    // one here or it would turn negative.
    if (q == 0) q = p;
    const int diameter = BarDiameter();
    const int jointCount = static_cast<int>(joints.size());
    if (jointCount == 0) {
        texts.Put(kKeyPiece | 1, RangeText(p, q), A - g, lengthHeight, Angle(c), 8);
    } else {
        const sys::Point2d I = P(e);
        sys::Point2d F = I;
        // S is the distance from the start of the straight part to the centre of the current
        // joint.
        double S = 0;
        for (int k = 0; k < jointCount; ++k) {
            const RaftJoint& joint = joints[static_cast<std::size_t>(k)];
            const int h = std::max(joint.length / 2, 75);
            S += joint.position;
            // The position is the clear length between laps, so half of each adjoining lap is
            // added. Positions 3000 and 2000 with laps of 600 put the centres at 3000 + 300 = 3300
            // and 3300 + 2000 + 600 = 5900.
            S += k == 0
                     ? std::trunc(joint.LapLength() * 0.5)
                     : std::trunc((joints[static_cast<std::size_t>(k - 1)].LapLength() + joint.LapLength()) *
                                  0.5);
            if (joint.kind & RaftJoint::kFlag)
                ZrdAddRebarGroupAnnotationSetColour(draw, 255, 128, 64);
            else
                ZrdAddRebarGroupAnnotationSetColour(draw, 0, 255, 255);
            if (joint.Type() == 3) {
                // This line reaches 8.2 past the joint mark at both ends, so it shows beyond the
                // mark drawn over it.
                const sys::Point2d r[2] = {I + D * (S - h - 10) + D * 1.8, I + D * (S + h + 10) - D * 1.8};
                draw->DrawPolyline(r, 2, 20, false);
            }
            const sys::Point2d mark[2] = {I + D * (S - h), I + D * (S + h)};
            draw->DrawPolyline(mark, 2, 70, false);
            wchar_t jt[16] = {};
            // A negative result from Format is taken as an empty text below.
            const int len = joint.Format(jt, nullptr);
            texts.Put(kKeyJoint | static_cast<std::uint64_t>(k + 1),
                      std::wstring(jt, static_cast<std::size_t>(std::max(len, 0))),
                      I + D * S - c.Perpendicular() * 40, jointHeight, Angle(c), 9);
            ZrdAddRebarGroupAnnotationSetColour(draw, 0, 255, 255);
            int piece = joint.position + joint.EffectiveLength();
            if (k > 0) piece += joints[static_cast<std::size_t>(k - 1)].EffectiveLength();
            const sys::Point2d G = mark[1];
            // F enters as the far end of the previous mark, or the bar's start for the first
            // joint, and becomes the text point halfway to this mark's far end. It is set to G at
            // the end of the pass for the next piece.
            F = sys::Point2d::MidPoint(F, G) - D;
            // With start legs the first piece gets two texts: its own length and, in brackets, the
            // total including the legs.
            if (k == 0 && e > 0) {
                texts.Put(kKeyPiece | 1, IntToText(piece), F + c * 10, lengthHeight, Angle(c), 10);
                const int total = piece + LegsTotal(startLegs, diameter);
                texts.Put(kKeyFirstTotal | 1, L"[" + Whole(total) + L"]", F - D * 10, lengthHeight, Angle(c),
                          8);
            } else {
                texts.Put(kKeyPiece | static_cast<std::uint64_t>(k + 1), IntToText(piece), F, lengthHeight,
                          Angle(c), 9);
            }
            F = G;
        }
        // K is where the last joint begins, so the last piece counts that joint in full: with S =
        // 6300, a joint length of 600 and a bar of 9000, K is 6000 and the piece 3000.
        const int K = static_cast<int>(S - joints.back().length / 2);
        p -= K;
        q -= K;
        // R is measured on the drawn bar and only places the text; the lengths written come from p
        // and q.
        const double R = std::trunc(straight.Dot(D)) - K;
        F = F + D * (R * 0.5);
        // There is one piece more than there are joints, so the last piece takes the number after
        // the last joint's.
        const std::uint64_t last = static_cast<std::uint64_t>(jointCount + 1);
        if (f > 0) {
            texts.Put(kKeyPiece | last, RangeText(p, q), F + D * 10, lengthHeight, Angle(c), 10);
            const int legs = LegsTotal(endLegs, diameter);
            texts.Put(kKeyLastTotal | last, L"[" + RangeText(q + legs, p + legs) + L"]", F - D * 10,
                      lengthHeight, Angle(c), 8);
        } else {
            texts.Put(kKeyPiece | last, RangeText(p, q), F, lengthHeight, Angle(c), 9);
        }
    }

    // A group holding both even and odd bars has its odd bars' joints measured from the other end,
    // as in Draw3d. This second row shows them beside the bar, counted back from its end, on
    // screen only and when bit 0 of drawFlags asks for it.
    if (!isCad && (flags & (kEvenBars | kOddBars)) == 0 && (drawFlags & 1) != 0 && jointCount > 0) {
        ZrdAddRebarGroupAnnotationSetColour(draw, 125, 128, 128);
        const sys::Point2d J = P(e + 1) - g * 2;
        double S = 0;
        for (int k = 0; k < jointCount; ++k) {
            const RaftJoint& joint = joints[static_cast<std::size_t>(k)];
            const int h = std::max(joint.length / 2, 50);
            S += joint.position;
            S += k == 0 ? joint.length / 2
                        : joint.length / 2 - joints[static_cast<std::size_t>(k - 1)].length / 2;
            const sys::Point2d mark[2] = {J - D * (S - h), J - D * (S + h)};
            draw->DrawPolyline(mark, 2, 70, false);
        }
    }
    ZrdAddRebarGroupAnnotationSetColour(draw, 0, 255, 255);
    SetColourWord(draw, colour);
}

} // namespace nostrel
