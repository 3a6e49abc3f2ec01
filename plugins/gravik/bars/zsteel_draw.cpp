// The plan drawing of a slab rebar group: its representative bar (two for a split group or a
// beam) with hook legs, ticks or joint symbols at its ends, its pieces and splices with their
// editable texts, the notation with the count, its length, number and support marks, a hidden
// beam's stirrup lines; in 3D the computed runs; and the layout lines of every bar.
//
// The edit commands draw the group with pick tags (mode 128: which bar line, mode 64: which
// end of which bar line) so that a pick tells them what was hit.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <numbers>

#include "plugins/gravik/bars/bar_numbers.h"
#include "plugins/gravik/bars/end_texts.h"
#include "plugins/gravik/bars/plan_geometry.h"
#include "plugins/gravik/bars/zsteel.h"
#include "plugins/gravik/common/display_switches.h"
#include "plugins/gravik/rules/slab_formulas.h"
#include "plugins/gravik/settings/slab_project_settings.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/export/cad_layer_key.h"
#include "tolvek/sys/geometry/point3d.h"

namespace gravik {

namespace {

constexpr int kGroup1Code = 65536;
constexpr int kGroup2Code = 131072;
constexpr int kJointBit = 16777216;

void KindColour(int kind, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b) {
    switch (kind) {
    case 2:
    case 3: r = 255, g = 0, b = 255; return;
    case 4: r = 0, g = 128, b = 128; return;
    case 5: r = 135, g = 206, b = 250; return;
    case 6:
    case 7: r = 205, g = 0, b = 205; return;
    default: r = 255, g = 0, b = 0; return;
    }
}

void Line(sys::WorldDraw* draw, const sys::Point2d& a, const sys::Point2d& b, double width, bool closed = false) {
    const sys::Point2d points[2] = {a, b};
    draw->DrawPolyline(points, 2, width, closed);
}

void Text(sys::WorldDraw* draw, const sys::Point2d& at, const std::wstring& text, double height, float angle) {
    draw->DrawText(sys::Point3d(at.x, at.y, 0), text.c_str(), static_cast<float>(height), angle, 1, 0.7f);
}

const wchar_t* JointWord(int joint) {
    // The order is that of the joint codes 0 to 6; a code outside them, such as -1, gives an empty
    // word.
    static const wchar_t* const kWords[] = {L"搭", L"套筒", L"正反套", L"对焊", L"单面焊", L"双面焊", L"机接"};
    return joint >= 0 && joint <= 6 ? kWords[joint] : L"";
}

std::vector<std::int32_t> Legs(const std::wstring& end, sys::GradeDiameter bar, std::int32_t thickness) {
    // A text of one character or none has no legs; it is drawn as a tick or a joint symbol
    // instead.
    if (end.size() <= 1) return {};
    return EvalSlabLengthList(end, bar, thickness);
}

bool PlainEnd(const std::wstring& end) { return end.empty() || end == L"0"; }

// The hook legs on the hook side, or a tick for a plain end; only the first two legs.
void AddEndShape(std::vector<sys::Point2d>& line, const std::vector<std::int32_t>& legs, const std::wstring& end,
                 const sys::Point2d& d, const sys::Point2d& f, const sys::Point2d& g, bool atStart) {
    // Legs grow outwards from the bar end, so at the start each goes in at the front. A bar from
    // (0, 0) to (3000, 0) with legs 150 and 200 and f = (0, 1) begins (-200, 150), (0, 150), (0,
    // 0). An end with neither legs nor a plain text gains no vertex.
    if (!legs.empty()) {
        if (atStart) {
            line.insert(line.begin(), line.front() + f * legs[0]);
            if (legs.size() > 1) line.insert(line.begin(), line.front() - d * legs[1]);
        } else {
            line.push_back(line.back() + f * legs[0]);
            if (legs.size() > 1) line.push_back(line.back() + d * legs[1]);
        }
    } else if (PlainEnd(end)) {
        // The tick adds one vertex, 100 back along the bar and 50 to the side; DrawBarEndsTagged
        // has to count it at the start.
        if (atStart) line.insert(line.begin(), line.front() + g * 50 + d * 100);
        else line.push_back(line.back() + g * 50 - d * 100);
    }
}

void DrawJointEnd(sys::WorldDraw* draw, std::wstring& end, const sys::Point2d& p, const sys::Point2d& d,
                  bool atStart) {
    const int code = ParseBarEndSymbol(end);
    // A negative code draws nothing, and neither do the codes without a case below.
    if (code < 0) return;
    const sys::Point2d n = d.Perpendicular();
    // The sign turns the 400 long box of code 0 inwards from whichever end it marks.
    const double w = atStart ? 400 : -400;
    switch (code) {
    case 0: {
        const sys::Point2d box[4] = {p - n * 25, p + n * 25, p + n * 25 + d * w, p - n * 25 + d * w};
        draw->DrawPolyline(box, 4, 25, true);
        Line(draw, p - n * 50, p + n * 50, 20);
        Line(draw, p - n * 50 + d * w, p + n * 50 + d * w, 20);
        break;
    }
    case 4:
    case 5: {
        const sys::Point2d box[4] = {p - d * 70 - n * 50, p - d * 70 + n * 50, p + d * 70 + n * 50,
                                     p + d * 70 - n * 50};
        draw->DrawPolyline(box, 4, 15, true);
        // Codes 4 and 5 share the box; the diagonal tells them apart.
        if (code == 5) Line(draw, p - d * 70 - n * 50, p + d * 70 + n * 50, 15);
        break;
    }
    case 6:
        for (const double at : {-60.0, 0.0, 60.0}) Line(draw, p + d * at - n * 50, p + d * at + n * 50, 15);
        break;
    case 7:
        for (const double at : {-20.0, 40.0, 100.0})
            Line(draw, p + d * at - n * 50, p + d * at + n * 50 - d * 40, 15);
        break;
    default: break;
    }
}

} // namespace

// Walks along the bar with p at the centre of the joint after each piece, drawing joint, joint
// text and piece length. The text keys carry the group code and the index, so a picked text can be
// traced to its piece.
void ZSteel::DrawSegments(sys::WorldDraw* draw, const std::vector<ZSteelSegment>& list, const sys::Point2d& start,
                          const sys::Point2d& n, bool highlight, int groupCode) const {
    const sys::Point2d d = direction;
    const float angle = static_cast<float>(std::atan2(d.y, d.x));
    const int textHeight = ModuleSlabProjectSettings().TextHeight;
    auto colourBack = [&](bool withRuns) {
        if (highlight) draw->SetColor(255, 0, 0);
        else if (!rebarIds.empty() || (withRuns && !runs.empty())) draw->SetColor(255, 0, 255);
        else draw->SetColor(255, 255, 255);
    };
    sys::Point2d p = start;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const ZSteelSegment& piece = list[i];
        const double t = piece.lapLength >= 201 ? piece.lapLength : 200;
        // Neighbouring pieces overlap by the lap, so each step is the length less half the lap on
        // either side. Pieces of 9000 (lap 400) and 6000 (lap 0) put the joint at 8800 and the end
        // at 8800 + 6000 - 200 = 14600, which is 9000 + 6000 - 400. The sum is taken in 64 bits so
        // that two large laps cannot overflow.
        const std::int64_t u =
            i == 0 ? piece.lapLength / 2 : (static_cast<std::int64_t>(list[i - 1].lapLength) + piece.lapLength) / 2;
        p = p + d * (static_cast<double>(piece.length) - static_cast<double>(u));
        // The last piece has no joint after it, so its lap only enters the step above.
        if (i + 1 < list.size()) {
            Line(draw, p - d * (t / 2), p + d * (t / 2), 80);
            std::wstring text = JointWord(piece.joint);
            // Only joint 0 is a lap with a length of its own: it gets thick end marks and the lap
            // length after its word.
            if (piece.joint == 0) {
                Line(draw, p - d * (t / 2), p - d * (t / 2) + d * 20, 120);
                Line(draw, p + d * (t / 2) - d * 20, p + d * (t / 2), 130);
                text += std::to_wstring(piece.lapLength);
            }
            draw->SetTextKey(static_cast<std::uint64_t>(groupCode + static_cast<int>(i) + kJointBit));
            Text(draw, p - n * 190, text, 130, angle);
            if (piece.marked) {
                const sys::Point2d m = d.Perpendicular();
                draw->SetColor(255, 255, 0);
                const sys::Point2d flag[4] = {p + m * 20, p + d * 50 + m * 120, p + m * 220, p - d * 50 + m * 120};
                draw->DrawPolyline(flag, 4, 10, true);
                // The marker changed the colour, so it is set back before anything else is drawn.
                colourBack(false);
            }
        }
        std::wstring length = std::to_wstring(RoundToStep(piece.length, 10));
        // The second length is shown only when it differs by 50 or more: 3000 and 3040 give 3000,
        // while 3000 and 3500 give 3000~3500.
        if (piece.length2 > 0 && std::llabs(static_cast<long long>(piece.length2) - piece.length) > 49)
            length += L"~" + std::to_wstring(RoundToStep(piece.length2, 10));
        draw->SetColor(0, 255, 0);
        draw->SetTextKey(static_cast<std::uint64_t>(groupCode + static_cast<int>(i)));
        const double l = i == 0 ? piece.length : piece.length - 2 * t;
        Text(draw, p - d * (l / 2) - n * 200, length, textHeight - 30, angle);
        colourBack(true);
    }
}

// Draws two polylines with a gap between them, so that a pick hits one end or the other. With a
// bar of 3000 and split 1000, the head covers 0 to 1000 with the start hook, the tail 2000 to 3000
// with the end hook.
void ZSteel::DrawBarEndsTagged(sys::WorldDraw* draw, const std::vector<sys::Point2d>& line, std::int32_t split,
                               std::size_t hookVertices, int tagBase) const {
    // The tick of a plain start is one leading vertex too.
    std::size_t k = hookVertices;
    if (k == 0 && PlainEnd(leftEnd)) k = 1;
    // Both bar points, line[k] and line[k + 1], must exist before they are used below.
    if (line.size() < k + 2) return;
    const sys::Point2d d = direction;
    std::vector<sys::Point2d> head(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(k + 2));
    // line[k] is the bar start, so the vertex after it is pulled back from the bar end to the cut.
    head[k + 1] = line[k] + d * static_cast<double>(split);
    draw->SetEntity(static_cast<std::uint64_t>(tagBase + 1));
    draw->DrawPolyline(head.data(), static_cast<int>(head.size()), 30, false);
    std::vector<sys::Point2d> tail(line.begin() + static_cast<std::ptrdiff_t>(k), line.end());
    // The copy begins at the bar start, which is replaced by the cut measured back from the bar
    // end.
    tail[0] = line[k + 1] - d * static_cast<double>(split);
    draw->SetEntity(static_cast<std::uint64_t>(tagBase + 2));
    draw->DrawPolyline(tail.data(), static_cast<int>(tail.size()), 30, false);
}

void ZSteel::DrawTaggedGroups(ZSteel& group, sys::WorldDraw* draw) { group.DrawPlan(draw, kTagPerGroup, false); }

void ZSteel::DrawTaggedEnds(ZSteel& group, sys::WorldDraw* draw) { group.DrawPlan(draw, kTagPerEnd, false); }

// Draws from the representative bar and the stored texts, so it also works before the calculation.
// The mode bits only add pick tags; highlight selects the export colours and, on a CAD draw, the
// layer.
void ZSteel::DrawPlan(sys::WorldDraw* draw, int mode, bool highlight) {
    const bool tagEnds = (mode & kTagPerEnd) != 0, tagGroups = (mode & kTagPerGroup) != 0;
    const SlabProjectSettings& settings = ModuleSlabProjectSettings();
    const int textHeight = settings.TextHeight;
    if (highlight) {
        draw->SetColor(255, 0, 0);
        if (draw->Kind() == sys::kDrawKindCad) {
            const wchar_t* layer = L"Layer:Z3D_DJ";
            // Top bars go to one of two layers by their direction; kinds not named here keep the
            // first layer.
            if (kind == kTopBars) layer = IsMostlyHorizontal(direction) ? L"Layer:Z3D_TCJx" : L"Layer:Z3D_TCJy";
            else if (kind == kSupportTopBars) layer = L"Layer:Z3D_MJ";
            else if (kind == kDistributionBars) layer = L"Layer:Z3D_FBJ";
            else if (kind == kTemperatureBars) layer = L"Layer:Z3D_WDJ";
            draw->SetTextKey(sys::CadLayerKey(layer));
        }
    }
    const sys::Point2d d = direction;
    sys::Point2d g = d.Perpendicular();
    // Hooks of top and support top bars turn to the side opposite those of the other kinds; g
    // remains the side for texts and for the second bar line.
    sys::Point2d f = kind == kTopBars || kind == kSupportTopBars ? g.Negated() : g;
    float angle = static_cast<float>(std::atan2(d.y, d.x));
    // Turns texts that would stand upside down: a bar along (-1, 0) has the angle pi and gets 2
    // pi, which reads upright. g and f flip together so that hooks and texts keep their sides
    // relative to each other. The margin of 0.015 keeps nearly vertical bars from flipping over a
    // rounding error.
    if (std::fabs(angle) > std::numbers::pi / 2 + 0.015) {
        g = g.Negated();
        f = f.Negated();
        angle += static_cast<float>(std::numbers::pi);
    }
    const sys::GradeDiameter bar = spec.Spec();
    const std::vector<std::int32_t> leftLegs = Legs(leftEnd, bar, leftThickness);
    const std::vector<std::int32_t> rightLegs = Legs(rightEnd, bar, rightThickness);
    auto drawBar = [&](const sys::Point2d& s, const sys::Point2d& e, const std::vector<ZSteelSegment>& pieces,
                       int code, int groupTag, int endTagBase) {
        std::vector<sys::Point2d> line = {s, e};
        AddEndShape(line, leftLegs, leftEnd, d, f, g, true);
        AddEndShape(line, rightLegs, rightEnd, d, f, g, false);
        if (tagGroups) draw->SetEntity(static_cast<std::uint64_t>(groupTag));
        if (tagEnds) {
            const std::int32_t length = RoundToStep((e - s).Length(), RoundingStep(kind));
            // AddEndShape draws at most two legs, so the count of leading vertices is capped at
            // two even when the text gives more.
            DrawBarEndsTagged(draw, line, length / 3, std::min<std::size_t>(leftLegs.size(), 2), endTagBase);
        } else {
            draw->DrawPolyline(line.data(), static_cast<int>(line.size()), 30, false);
        }
        // An end with legs already shows its hook; a symbol is tried only where there are none.
        if (leftLegs.empty()) DrawJointEnd(draw, leftEnd, s, d, true);
        if (rightLegs.empty()) DrawJointEnd(draw, rightEnd, e, d, false);
        DrawSegments(draw, pieces, s, g, highlight, code);
    };
    const sys::Point2d s1 = barStart + d * endOffsets[0], e1 = barEnd + d * endOffsets[1];
    const bool beam = kind == kStrengtheningBars || kind == kHiddenBeam;
    drawBar(s1, e1, segments1, kGroup1Code, 1, 128);
    if (splitInTwo || beam) {
        // The second line lies a beam width away for a beam, and a fixed 300 away for a split
        // group.
        const double o = beam ? beamWidth : 300;
        drawBar(barStart + d * endOffsets[2] + g * o, barEnd + d * endOffsets[3] + g * o, segments2, kGroup2Code, 2,
                64);
    }
    // Clears the tag so that the stirrup lines and texts below do not count as part of the last
    // bar line.
    if (tagEnds || tagGroups) draw->SetEntity(0);
    if (kind == kHiddenBeam) {
        // Count and first position repeat those in ComputeRebar, so the plan shows as many
        // stirrups as are calculated; change both together. With a spacing of 200 the lines stand
        // at 50, 250, 450 and so on.
        const int count = BarCountInLength((layoutTo - layoutFrom).Length(), spec.Spacing(), 50);
        const sys::Point2d a = layoutFrom + d * 50, b = a + f * beamWidth;
        for (int i = 0; i < count; ++i) Line(draw, a + d * (spec.Spacing() * i), b + d * (spec.Spacing() * i), 10);
    }
    wchar_t notation[48] = {};
    std::wstring text;
    // A beam shows its lengthwise bars; other kinds show the count before the notation, or the
    // notation alone while the count is 0.
    if (beam) {
        beamBars.Format(notation, false);
        text = notation;
    } else {
        spec.Format(notation, false);
        text = (barCount > 0 ? std::to_wstring(barCount) : L"") + notation;
    }
    if (text.size() > 39) text.resize(39);
    if (highlight) draw->SetColor(0, 0, 0);
    else draw->SetColor(0, 255, 255);
    // textRatio slides the notation along the bar: 0.5 puts it at the middle.
    sys::Point2d u = barStart + d * ((barEnd - barStart).Length() * textRatio) + g * 50;
    Text(draw, kind == kHiddenBeam ? u + g * beamWidth : u, text, textHeight, angle);
    u = u - g * (1.3 * textHeight);
    // A bar in pieces has its lengths written by DrawSegments, so the whole length is given only
    // without pieces.
    if (segments1.empty()) {
        const std::int32_t length = RoundToStep((e1 - s1).Length(), RoundingStep(kind));
        if (skewed && barCount > 1) {
            auto range = [&](int a0, int a1) {
                // Moving the end out or the start in changes each bar by the same amount, so one
                // shift serves both edges.
                const double shift = endOffsets[a1] - endOffsets[a0];
                const double b0 = (firstEnd - firstStart).Length() + shift, c0 = (lastEnd - lastStart).Length() + shift;
                if (std::fabs(c0 - b0) <= 50) return std::to_wstring(RoundToStep(c0, 10));
                const double lo = std::min(b0, c0), hi = std::max(b0, c0);
                // The outermost bars lie a start distance inside the edges, so the range is
                // narrowed by that share of the difference. Edges of 2000 and 4000 over a width of
                // 4000 with a start distance of 100 give k = 2000 / 4000 * 100 = 50, shown as
                // 2050~3950.
                const double k = layoutWidth > 0 ? (hi - lo) / layoutWidth * startDistance : 0;
                return std::to_wstring(RoundToStep(lo + k, 10)) + L"~" + std::to_wstring(RoundToStep(hi - k, 10));
            };
            Text(draw, u, range(0, 1), textHeight, angle);
            if (splitInTwo) {
                const double m = endOffsets[2] < endOffsets[0] || endOffsets[3] < endOffsets[1] ? -1000 : 1000;
                Text(draw, u + g * 300 + d * m, range(2, 3), textHeight, angle);
            }
        } else {
            Text(draw, u, std::to_wstring(length), textHeight, angle);
            if (splitInTwo && barCount > 1) {
                const std::int32_t second = RoundToStep(
                    (barEnd + d * endOffsets[3] - (barStart + d * endOffsets[2])).Length(), RoundingStep(kind));
                // Both lengths are already rounded; the second is written only if it differs by 50
                // or more.
                if (std::abs(second - length) > 49) {
                    const double m = endOffsets[2] < endOffsets[0] || endOffsets[3] < endOffsets[1] ? -800 : 800;
                    Text(draw, u + g * 300 + d * m, std::to_wstring(second), textHeight, angle);
                }
            }
        }
    }
    // With NumberBySlab set only top and support top bars show their number. A number of a single
    // character is not drawn.
    if (number.size() > 1 && (!settings.NumberBySlab || kind == kTopBars || kind == kSupportTopBars)) {
        // u is now below the bar, and this lifts it above: with a text height of 250 it went from
        // 50 to -275 and now comes to 400.
        u = u + g * (2.7 * textHeight);
        Text(draw, u, number, textHeight + 30, angle);
    }
    auto legText = [&](const sys::Point2d& at, std::int32_t leg) {
        // Bottom bars have the text beside the leg on the g side, other kinds on the opposite
        // side: a leg of 150 gives 75 - 50 = 25 or -(75 + 25) = -100. The sign of the leg is
        // dropped only in the text.
        const double side = kind == kBottomBars ? leg / 2 - 50 : -(leg / 2 + 25);
        Text(draw, at + g * side, std::to_wstring(std::llabs(static_cast<long long>(leg))), 100, angle);
    };
    if (!leftLegs.empty()) legText(s1 - d * 120, leftLegs[0]);
    if (!rightLegs.empty()) legText(e1 + d * 120, rightLegs[0]);
    // Only the first mark is drawn, and only if both its lengths are positive. Each text stands
    // half its length in from its own bar end.
    if (!supportMarks.empty() && supportMarks.front().front > 0 && supportMarks.front().back > 0) {
        if (!highlight) draw->SetColor(255, 0, 0);
        const SupportMark& mark = supportMarks.front();
        Text(draw, barStart + d * (mark.front / 2) - g * (textHeight + 130), std::to_wstring(mark.front),
             0.7 * textHeight, angle);
        Text(draw, barEnd - d * (mark.back / 2) - g * (textHeight + 130), std::to_wstring(mark.back),
             0.7 * textHeight, angle);
    }
    // Undoes the layer key set at the top, so that it does not carry over to what is drawn next.
    if (highlight && draw->Kind() == sys::kDrawKindCad) draw->SetTextKey(0);
}

void ZSteel::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    // Returns before PushMatrix, so that each push has its PopMatrix at the end.
    if (draw == nullptr) return;
    draw->PushMatrix();
    draw->Translate(0, 0, 10);
    const int renderMode = draw->RenderMode();
    std::uint8_t r = 255, g = 255, b = 255;
    // The group stays white until it has bars or runs; the kind's colour shows that it has been
    // calculated.
    if (!rebarIds.empty() || !runs.empty()) KindColour(kind, r, g, b);
    draw->SetColor(r, g, b);
    // Mode 0 draws the plan and mode 3 the calculated runs and stirrup sets, which are empty
    // before the calculation.
    if (renderMode == 0) {
        DrawPlan(draw, colorMode, false);
    } else if (renderMode == 3) {
        for (const MySteel& run : runs) run.Draw(draw, colorMode);
        for (const GuJin& set : stirrups) set.Draw(draw, colorMode);
    }
    if (ModuleDisplaySwitches().ShowBarLayoutLines && colorMode == 1 && barCount > 1 && kind >= 1 && kind <= 5) {
        if (kind == 2 || kind == 3) draw->SetColor(0, 255, 0);
        else if (kind == 4 || kind == 5) draw->SetColor(0, 128, 128);
        else draw->SetColor(0, 255, 255);
        // BarPositions measures square across the layout, while a skewed edge is longer than that
        // width. With a width of 3000 and a start edge of 3600 the ratio is 1.2, so a bar at 1500
        // starts 1800 along the edge. A zero width gives 0 instead of a division by zero.
        const float rs = layoutWidth > 0 ? static_cast<float>((lastStart - firstStart).Length() / layoutWidth) : 0.0f;
        const float re = layoutWidth > 0 ? static_cast<float>((lastEnd - firstEnd).Length() / layoutWidth) : 0.0f;
        for (const double p : BarPositions()) {
            if (skewed)
                draw->DrawLine2d(firstStart + startEdgeDirection * (p * rs), firstEnd + endEdgeDirection * (p * re));
            else
                draw->DrawLine2d(firstStart + layoutDirection * p, firstEnd + layoutDirection * p);
        }
    }
    draw->PopMatrix();
}

// The drawing export's filter record: a first byte, then the flags of what to export.
void ZSteel::DrawInPenColor(sys::WorldDraw* draw, void* options) {
    if (draw == nullptr || options == nullptr) return;
    const auto* bytes = static_cast<const std::uint8_t*>(options);
    std::uint32_t flags = 0;
    // The flags start at byte 4 and are copied out, because a byte pointer does not promise the
    // alignment of a 32-bit read.
    std::memcpy(&flags, bytes + 4, sizeof flags);
    // The first byte must be 0 and bit 12 set; then the kind needs its own bit: 14 for kinds 2 and
    // 3, 15 for 4 and 5, 13 for the rest, beams included.
    if (bytes[0] != 0 || !(flags & (1u << 12))) return;
    const std::uint32_t need = kind == 2 || kind == 3 ? 1u << 14 : kind == 4 || kind == 5 ? 1u << 15 : 1u << 13;
    if (!(flags & need)) return;
    DrawPlan(draw, 0, true);
}

} // namespace gravik
