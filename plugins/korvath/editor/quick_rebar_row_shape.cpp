/*
 * Turns a bar record into the drawn line of a row and carries grips, typed labels and drags back
 * into that record. Rebuild lays the outline from the record's first line, cuts it into pieces at
 * the joints and derives the joint marks and zones; hit tests, grips and measurements read these
 * lists, so they are as fresh as the last Rebuild or TransformBy. Grip and text changes run inside
 * Edit, which clones the row beforehand for undo and afterwards brings plan views and the screen
 * along. Within such a change the handlers measure the old geometry first, then write to
 * barRecord, and Rebuild(true) follows to make the two agree again.
 */
#include "plugins/korvath/editor/quick_rebar_row_shape.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <cwctype>
#include <optional>

#include "plugins/korvath/common/leading_number.h"
#include "plugins/korvath/common/range_refusal.h"
#include "plugins/korvath/editor/beam_edit_canvas.h"
#include "plugins/korvath/editor/beam_edit_form.h"
#include "plugins/korvath/editor/editor_state.h"
#include "plugins/korvath/editor/layout_image_render.h"
#include "plugins/korvath/editor/quick_kua_shape.h"
#include "plugins/korvath/editor/quick_pillar_shape.h"
#include "plugins/korvath/editor/quick_plan_view_shape.h"
#include "plugins/korvath/editor/quick_shape_clone.h"
#include "plugins/korvath/editor/row_text_edit.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/specs/notation_text.h"
#include "plugins/korvath/specs/rebar_spec_n.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/plugin/readable_direction.h"
#include "tolvek/sys/quick/quick_action.h"
#include "tolvek/sys/quick/quick_render.h"

namespace korvath {

namespace {

// A piece's or a segment's length typed on its label; its sign gives the end it is laid off
// from.
constexpr ui::NumberField kPieceLengthField{L"长度", -2147483647.0, 2147483647.0, 0, L"mm"};

// The length a label's text gives: its leading decimal cut to whole millimetres, 0 for a text
// without one. A length past what an int holds could not be laid: none, the refusal said.
std::optional<long long> TypedLabelLength(std::wstring_view text) {
    const double read = LeadingDouble(text);
    // NaN is the one value that differs from itself, so this catches a text without a leading
    // number. It has to come before the cast below, because converting NaN to an integer is
    // undefined.
    if (read != read) return 0;
    // Cuts towards zero, so the sign survives: "-1500.7" becomes -1500, and the callers read the
    // minus as the choice of end.
    const double whole = std::trunc(read);
    if (!FitsFieldAloud(kPieceLengthField, whole)) return std::nullopt;
    return static_cast<long long>(whole);
}

// The "+", "-" and digits of a piece's text, at most 254 of them: "4,500" is 4500.
std::wstring SignsAndDigits(const std::wstring& text) {
    std::wstring kept;
    for (wchar_t c : text) {
        if (kept.size() == 254) break;
        if (c == L'+' || c == L'-' || (c >= L'0' && c <= L'9')) kept.push_back(c);
    }
    return kept;
}

// The stock length a joint drag keeps to when the rules name none.
constexpr int kLongestStockBar = 12000;

// Saturates instead of wrapping, so a limit worked out in 64 bits keeps its sign and direction
// when it does not fit an int.
int ClampToInt(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

// Sums the segments between the point indices from and to, both included. A `to` beyond the list
// is stopped by the size test, so callers may pass size() - 1 even for an empty list, where it
// wraps to the largest value and the sum is 0.
double PolylineLength(const std::vector<sys::Point2d>& points, std::size_t from, std::size_t to) {
    double length = 0.0;
    for (std::size_t i = from + 1; i <= to && i < points.size(); ++i) length += (points[i] - points[i - 1]).Length();
    return length;
}

} // namespace

// Starts with the bare path: one piece, no end shapes, marks or zones. Those appear with the first
// Rebuild(true).
QuickRebarRowShape::QuickRebarRowShape(const RebarShapeEdit& record, int kind) : QuickRebarShape(record, kind) {
    Rebuild(false);
}

// Packs a label's identity into 32 bits: item in bits 0 to 2, index + 1 in bits 3 to 23, point in
// bits 24 to 31. The + 1 lets an index of -1 be stored as 0. Item 2, index 0, point 3 gives 2 + 8
// + 50331648 = 50331658. SetText narrows the tag to unsigned, so no field may move above bit 31.
std::uint64_t QuickRebarRowShape::LabelTag(int item, int index, int point) {
    return static_cast<std::uint64_t>(item & 7) | (static_cast<std::uint64_t>((index + 1) & 0x1FFFFF) << 3) |
           (static_cast<std::uint64_t>(point & 0xFF) << 24);
}

// The geometry is copied as it stands rather than rebuilt, so the clone Edit takes before a change
// holds the old outline together with the old record. A new field that undo must restore has to be
// added to this list.
sys::QuickDraw::IShape* QuickRebarRowShape::Clone(IShape* target) {
    return CloneQuickShape<QuickRebarRowShape>(target, [this](QuickRebarRowShape& copy) {
        copy.outline = outline;
        copy.rowKind = rowKind;
        copy.colour = colour;
        copy.barRecord.Assign(barRecord);
        copy.startPlace = startPlace;
        copy.endPlace = endPlace;
        copy.pieces = pieces;
        copy.jointMarks = jointMarks;
        copy.jointZones = jointZones;
        copy.modified = modified;
        copy.needsName = needsName;
        copy.pickedInPlan = pickedInPlan;
        copy.barLength = 0;
        copy.highlighted = false;
    });
}

// Compares the straight segments alone; the end shapes are left to SameBar. Ends may differ by 5
// in x, and directions by a cosine down to 0.99997, which is about 0.44 degrees. Heights are not
// compared here, so two rows laid at different y can match.
bool QuickRebarRowShape::IsSameRow(const QuickRebarRowShape& other) const {
    if (!RebarShapeEdit::SameBar(barRecord, other.barRecord) || outline.size() != other.outline.size()) return false;
    const std::size_t first = static_cast<std::size_t>(barRecord.startShape.SegmentCount());
    const std::size_t tail = static_cast<std::size_t>(barRecord.endShape.SegmentCount());
    // Keeps both i and i + 1 off the end shape: with 6 points and one segment of shape at each
    // end, i runs from 1 to 3. The equal outline sizes checked above make the same indices valid
    // in the other row.
    for (std::size_t i = first; i + tail + 2 <= outline.size(); ++i) {
        const sys::Point2d& a0 = outline[i];
        const sys::Point2d& a1 = outline[i + 1];
        const sys::Point2d& b0 = other.outline[i];
        const sys::Point2d& b1 = other.outline[i + 1];
        if (std::fabs(a0.x - b0.x) > 5 || std::fabs(a1.x - b1.x) > 5) return false;
        // Written as a negated >= so that a NaN from a degenerate segment counts as a difference.
        if (!(a1.Subtract(a0).Normalized().Dot(b1.Subtract(b0).Normalized()) >= 0.99997)) return false;
    }
    return true;
}

// The point where the start shape ends and the straight part begins, or null when the outline is
// too short, as after a Rebuild of an empty record. The pointer goes into outline, so it must not
// be kept across a Rebuild.
const sys::Point2d* QuickRebarRowShape::StartReference() const {
    const std::size_t s = static_cast<std::size_t>(barRecord.startShape.SegmentCount());
    return s < outline.size() ? &outline[s] : nullptr;
}

// The counterpart at the far end, counted back from the last point. The size test comes first
// because the unsigned subtraction would otherwise wrap.
const sys::Point2d* QuickRebarRowShape::EndReference() const {
    const std::size_t e = static_cast<std::size_t>(barRecord.endShape.SegmentCount());
    return outline.size() > e ? &outline[outline.size() - e - 1] : nullptr;
}

// How far the end shape sticks out past the straight part, measured along the bar. With the
// straight part ending at (0,0), its inner neighbour at (1000,0) and shape points (0,-150) and
// (-200,-150), the projections are 0 and 200, so the reach is 200. Points folded back over the bar
// project negative and leave it at 0, as does a code that IsHook().
int QuickRebarRowShape::HookReach(bool atStart) const {
    const RebarShapeCode& code = atStart ? barRecord.startShape : barRecord.endShape;
    if (code.IsHook()) return 0;
    const std::size_t hooks = static_cast<std::size_t>(atStart ? StartHookPoints() : EndHookPoints());
    if (hooks == 0 || outline.size() < hooks + 2) return 0;
    const std::size_t n = outline.size();
    const sys::Point2d& straight = atStart ? outline[hooks] : outline[n - hooks - 1];
    const sys::Point2d& inner = atStart ? outline[hooks + 1] : outline[n - hooks - 2];
    const sys::Point2d u = straight.Subtract(inner).Normalized();
    double reach = 0.0;
    for (std::size_t k = 0; k < hooks; ++k) {
        const sys::Point2d& h = atStart ? outline[k] : outline[n - 1 - k];
        reach = std::max(reach, u.Dot(h.Subtract(straight)));
    }
    return static_cast<int>(reach);
}

// Without layout the result is the bare path as a single piece. With layout the row is laid at
// barRecord.y, gets its end shapes and is cut at the joints. A record without lines or points
// leaves all four lists empty, so every reader has to allow for that.
void QuickRebarRowShape::Rebuild(bool layout) {
    outline.clear();
    pieces.clear();
    jointMarks.clear();
    jointZones.clear();
    if (barRecord.lines.empty()) return;
    const BarPolyline& path = barRecord.lines.front().path;
    if (path.empty()) return;
    const BeamEditorState& state = EditorState();
    // A state with no direction yet is measured along x, since a zero vector cannot be normalized.
    const sys::Point2d axis = state.direction.LengthSquared() > 0 ? state.direction.Normalized() : sys::Point2d(1, 0);
    const sys::Point2d across = axis.Perpendicular();
    const auto along = [&](const sys::Point3d& p) { return sys::Point2d(p.x, p.y).Subtract(state.origin).Dot(axis); };
    const auto side = [&](const sys::Point3d& p) { return sys::Point2d(p.x, p.y).Subtract(state.origin).Dot(across); };
    const int y = barRecord.y;
    if (barRecord.positionCode >= kOwnPointsRole) {
        // Freely drawn bars hold the points they were drawn at, in the editor's frame.
        for (const sys::Point3d& p : path) outline.push_back({p.x, p.y + y});
    } else if (state.mode != 0 || rowKind == kHaunch) {
        for (const sys::Point3d& p : path) outline.push_back({along(p) + 0.5, state.mode == 1 ? side(p) : p.z});
        // Shifts the whole shape so that its highest point lies at the row's y: heights 300 and
        // 500 with y = -800 become -1000 and -800. Without layout the heights stay as computed.
        if (layout && !outline.empty()) {
            double top = outline.front().y;
            for (const sys::Point2d& p : outline) top = std::max(top, p.y);
            for (sys::Point2d& p : outline) p.y += y - top;
        }
    } else {
        // Such a row is drawn level from its first to its last point; points between them are
        // dropped, and so is a difference in height between the ends.
        const double x0 = along(path.front());
        const double x1 = along(path.back());
        const double y0 = layout ? y : side(path.front());
        outline = {{x0, y0}, {x1, y0}};
    }
    if (!layout || outline.size() < 2) {
        pieces.push_back(outline);
        return;
    }
    // The hooks turn down from top rows and up from bottom rows and from side rows whose
    // bars point downwards.
    const bool upward = rowKind == kBottom || (rowKind == kSide && barRecord.startAxis.z < 0);
    const int sense = upward ? -1 : 1;
    // Both end shapes must be in the outline before anything is cut: the indices s and e below
    // count their points at the front and the back.
    RebarShapeCode::AppendSymbolPath(barRecord.startShape, outline, true, sense);
    RebarShapeCode::AppendSymbolPath(barRecord.endShape, outline, false, sense);
    // Pieces: cut along the straight part at each joint's middle.
    const std::size_t s = static_cast<std::size_t>(StartHookPoints());
    // The first piece opens with the start shape's points and the first straight point, which is
    // where the distances cut and walked begin at 0.
    std::vector<sys::Point2d> piece(outline.begin(), outline.begin() + static_cast<long>(s) + 1);
    double cut = 0.0;
    double walked = 0.0;
    std::vector<double> cuts;
    std::size_t next = s + 1;
    const std::size_t e = outline.size() - static_cast<std::size_t>(EndHookPoints()) - 1;
    for (std::size_t j = 0; j < barRecord.joints.size(); ++j) {
        const RebarJoint& joint = barRecord.joints[j];
        // A joint's middle lies half the previous joint, its own gap and half its own length past
        // the previous middle. Joints of gap 3000, length 400 and gap 5000, length 600 are cut at
        // 3200 and at 3200 + 200 + 5000 + 300 = 8700.
        cut += (j == 0 ? 0.0 : barRecord.joints[j - 1].length / 2.0) + joint.gap + joint.length / 2.0;
        cuts.push_back(cut);
        // Passes the corners that lie before the cut. walked stays the distance of outline[next -
        // 1], not of the last cut, so several joints on one segment are each measured from the
        // same corner.
        while (next <= e && walked + (outline[next] - outline[next - 1]).Length() < cut) {
            walked += (outline[next] - outline[next - 1]).Length();
            piece.push_back(outline[next]);
            ++next;
        }
        // The cut lies past the straight part, so this joint and those after it end no piece.
        // There can therefore be fewer pieces than joints + 1, and code that pairs the two must
        // check both sizes.
        if (next > e) break;
        const sys::Point2d from = outline[next - 1];
        const sys::Point2d point = from + (outline[next] - from).Normalized() * (cut - walked);
        piece.push_back(point);
        pieces.push_back(piece);
        piece = {point};
    }
    // The last piece takes what is left of the outline, the end shape included. After the break
    // above, next is e + 1 and this adds just the end shape's points.
    piece.insert(piece.end(), outline.begin() + static_cast<long>(next), outline.end());
    pieces.push_back(piece);
    // Runs after the cutting because the marks are walked along the finished pieces.
    BuildJointMarks();
    BuildJointZones(cuts);
}

namespace {

// Walks up to `length` along line from its first point, collecting the points passed and the
// stop point.
std::vector<sys::Point2d> WalkFor(const std::vector<sys::Point2d>& line, double length) {
    // A line shorter than length is returned whole, and a length of 0 gives just the first point.
    // BuildJointMarks relies on this for joints of no length.
    std::vector<sys::Point2d> out;
    if (line.empty()) return out;
    out.push_back(line.front());
    for (std::size_t i = 1; i < line.size() && length > 0; ++i) {
        const double segment = (line[i] - line[i - 1]).Length();
        if (segment >= length) {
            out.push_back(line[i - 1] + (line[i] - line[i - 1]).Normalized() * length);
            return out;
        }
        out.push_back(line[i]);
        length -= segment;
    }
    return out;
}

// Removes `length` from the front of line: the points passed go and the first point moves to
// where the walk stops.
void DropFront(std::vector<sys::Point2d>& line, double length) {
    // At least one point is left however long the length is. A length that ends exactly on a
    // corner drops the points before it and makes that corner the first.
    while (line.size() >= 2 && length > 0) {
        const sys::Point2d step = line[1] - line[0];
        const double segment = step.Length();
        if (segment > length) {
            line[0] = line[0] + step.Normalized() * length;
            return;
        }
        length -= segment;
        line.erase(line.begin());
    }
}

} // namespace

// Lays each mark half the joint's length to either side of its cut, following the pieces round
// corners. A 400 long joint cut at 3200 is marked from 3000 to 3400. The index of a mark is the
// index of its joint, which the hit tests return, so no joint may be skipped in this loop.
void QuickRebarRowShape::BuildJointMarks() {
    jointMarks.clear();
    for (std::size_t k = 0; k < barRecord.joints.size() && k + 1 < pieces.size(); ++k) {
        const RebarJoint& joint = barRecord.joints[k];
        double half = joint.length / 2.0;
        const int type = joint.Type();
        // Keeps short laps and sleeves visible and easy to hit: a length of 60 is still marked 150
        // wide. The record's length is untouched.
        if (half < 75 && (type == RebarJoint::kLap || type == RebarJoint::kSleeve || type == RebarJoint::kReverseSleeve))
            half = 75;
        // Walked backwards from the cut and then turned round, so that the mark runs in the bar's
        // direction.
        std::vector<sys::Point2d> back(pieces[k].rbegin(), pieces[k].rend());
        std::vector<sys::Point2d> mark = WalkFor(back, half);
        std::reverse(mark.begin(), mark.end());
        const std::vector<sys::Point2d> ahead = WalkFor(pieces[k + 1], half);
        // Both walks start at the cut, so its second copy is left out.
        mark.insert(mark.end(), ahead.begin() + (ahead.empty() ? 0 : 1), ahead.end());
        jointMarks.push_back(std::move(mark));
    }
}

// Builds for each joint a strip under the straight part, at least 100 long and centred on its cut.
// e is one past the last straight point here, whereas in Rebuild it is that point itself.
void QuickRebarRowShape::BuildJointZones(const std::vector<double>& cuts) {
    jointZones.clear();
    const std::size_t s = static_cast<std::size_t>(StartHookPoints());
    const std::size_t e = outline.size() - static_cast<std::size_t>(EndHookPoints());
    if (e <= s + 1) return;
    // The straight part, 100 below the row.
    std::vector<sys::Point2d> straight(outline.begin() + static_cast<std::ptrdiff_t>(s),
                                       outline.begin() + static_cast<std::ptrdiff_t>(e));
    for (sys::Point2d& p : straight) p.y -= 100.0;
    for (std::size_t k = 0; k < cuts.size() && k < barRecord.joints.size(); ++k) {
        const double half = std::max(barRecord.joints[k].length / 2.0, 50.0);
        std::vector<sys::Point2d> rest = straight;
        const double from = cuts[k] - half;
        if (from > 0) DropFront(rest, from);
        // A zone that would begin before the bar loses the part sticking out: a cut at 30 with
        // half 50 gives from = -20 and a length of 80, so it still ends at 80, half past the cut.
        const double length = from > 0 ? 2.0 * half : 2.0 * half + from;
        // A zone lying wholly before the bar is left out, so a zone's index need not be its
        // joint's.
        if (length <= 0) continue;
        jointZones.push_back(WalkFor(rest, length));
    }
}

namespace {

// The point's projection on the segment from a to b, from a; false for a segment of no length.
bool ProjectOn(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& point, double* along, double* across,
               double* length) {
    // along is signed, negative before a, while across is the plain distance off the line. The
    // length test has to precede the division; on false, along and across are not written.
    const sys::Point2d d = b - a;
    *length = d.Length();
    if (*length < 1e-9) return false;
    const sys::Point2d u = d * (1.0 / *length);
    *along = (point - a).Dot(u);
    *across = std::fabs((point - a).Dot(u.Perpendicular()));
    return true;
}

// The point projects onto the segment, 5 beyond either end at most.
bool WithinSegmentSpan(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& point) {
    // Tests the span alone, not the distance off the line: a point far above the segment passes
    // too.
    double along = 0, across = 0, length = 0;
    return ProjectOn(a, b, point, &along, &across, &length) && along >= -5 && along <= length + 5;
}

// The point lies by one of the segments from point `from` to point `to`: within their span
// and at most 10 off the line.
bool NearSegments(const std::vector<sys::Point2d>& line, std::size_t from, std::size_t to, const sys::Point2d& point) {
    // Segment k joins points k and k + 1, so from 0 to 2 tests two segments. Segments of no length
    // are passed over.
    for (std::size_t k = from; k + 1 <= to && k + 1 < line.size(); ++k) {
        double along = 0, across = 0, length = 0;
        if (ProjectOn(line[k], line[k + 1], point, &along, &across, &length) && along >= -5 && along <= length + 5 &&
            across <= 10)
            return true;
    }
    return false;
}

} // namespace

// True means the start, false the end, and nullopt that the pieces do not tell. The end shapes are
// asked first, because a shape folded back over the bar also lies within the span of a straight
// segment.
std::optional<bool> QuickRebarRowShape::EndAt(const sys::Point2d& point) const {
    if (pieces.empty() || pieces.front().size() < 2 || pieces.back().size() < 2) return std::nullopt;
    const std::vector<sys::Point2d>& head = pieces.front();
    const std::vector<sys::Point2d>& tail = pieces.back();
    const std::size_t s = static_cast<std::size_t>(StartHookPoints());
    const std::size_t e = static_cast<std::size_t>(EndHookPoints());
    if (s > 0 && NearSegments(head, 0, s, point)) return true;
    if (e > 0 && tail.size() > e && NearSegments(tail, tail.size() - 1 - e, tail.size() - 1, point)) return false;
    // The straight segments at the bar's two ends.
    if (head.size() < s + 2 || tail.size() < e + 2) return std::nullopt;
    const sys::Point2d& firstA = head[s];
    const sys::Point2d& firstB = head[s + 1];
    const sys::Point2d& lastA = tail[tail.size() - e - 2];
    const sys::Point2d& lastB = tail[tail.size() - e - 1];
    // With one straight segment in the whole bar, the first and the last are the same, and the
    // span tests below would answer start for both halves. The middle decides instead: on a length
    // of 6000, 2900 is the start and 3100 the end.
    if (pieces.size() == 1 && outline.size() - s - e == 2) {
        double along = 0, across = 0, length = 0;
        if (!ProjectOn(firstA, firstB, point, &along, &across, &length)) return std::nullopt;
        return along < length / 2;
    }
    if (WithinSegmentSpan(firstA, firstB, point)) return true;
    if (WithinSegmentSpan(lastA, lastB, point)) return false;
    // Anywhere else on the bar (a middle piece, an inner segment) the nearer end is meant.
    return (point - head.front()).Length() <= (point - tail.back()).Length();
}

// Gives the joint whose mark lies within 23 of the point, or -1. Where marks overlap, the lower
// joint wins.
int QuickRebarRowShape::JointAt(const sys::Point2d& point) const {
    constexpr double kReach = 23.0;
    for (std::size_t k = 0; k < jointMarks.size(); ++k) {
        const std::vector<sys::Point2d>& mark = jointMarks[k];
        if (mark.empty()) continue;
        double x0 = mark.front().x, x1 = x0, y0 = mark.front().y, y1 = y0;
        for (const sys::Point2d& p : mark) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        // Rejects distant marks by their bounding box, widened by the reach. For a mark of a
        // single point this box is the whole test.
        if (point.x < x0 - kReach || point.x > x1 + kReach || point.y < y0 - kReach || point.y > y1 + kReach) continue;
        // A mark of one point (a butt weld of no length) is hit within the reach of that point.
        if (mark.size() == 1 || (mark.size() == 2 && (mark[1] - mark[0]).Length() < 1e-9)) return static_cast<int>(k);
        for (std::size_t i = 1; i < mark.size(); ++i) {
            const sys::Point2d d = mark[i] - mark[i - 1];
            const double length = d.Length();
            if (length < 1e-9) continue;
            const sys::Point2d u = d * (1.0 / length);
            const double t = (point - mark[i - 1]).Dot(u);
            // Beyond a segment's ends just 1 is allowed, so the reach of 23 widens a mark sideways
            // and hardly lengthens it.
            if (t < -1 || t > length + 1) continue;
            if (std::fabs((point - mark[i]).Dot(u.Perpendicular())) < kReach) return static_cast<int>(k);
        }
    }
    return -1;
}

void QuickRebarRowShape::Draw(sys::QuickDraw::IRender* renderer, bool selected) {
    // The anchorage outlines first: they replace the foreground list, the joint zones join it.
    if (selected) SelectedOutlines(EditorState().highlightLines);
    DrawRow(renderer, selected, false);
}

// The list is emptied before the checks, so a row that cannot be measured also clears what an
// earlier selection left in it.
void QuickRebarRowShape::SelectedOutlines(std::vector<std::vector<sys::Point2d>>& out) const {
    out.clear();
    const BeamEditForm* form = EditorState().editor;
    const sys::Point2d* s = StartReference();
    const sys::Point2d* e = EndReference();
    if (form == nullptr || s == nullptr || e == nullptr) return;
    // The parts of the bar inside the supports its ends stand in, with its end shapes: its
    // anchorages.
    const std::size_t first = static_cast<std::size_t>(StartHookPoints());
    const std::size_t last = outline.size() - 1 - static_cast<std::size_t>(EndHookPoints());
    for (const QuickPillarShape* support : form->helpDraw.SupportShapes()) {
        // The support's own sides are widened to take in every point of its outlines, so the wider
        // of the two counts.
        double low = support->Left();
        double high = support->Right();
        for (const auto& ring : support->outlines)
            for (const sys::Point2d& p : ring) low = std::min(low, p.x), high = std::max(high, p.x);
        if (!(high > low)) continue;
        // The start must stand in the support, with 1 to spare, and lie left of the end. The piece
        // runs from the tip of the start shape to the support's right side, or to the bar's end if
        // that comes first: a start at 50 in a support from 0 to 600 is outlined up to 600.
        if (s->x >= low - 1 && s->x <= high + 1 && s->x < e->x) {
            std::vector<sys::Point2d> piece(outline.begin(), outline.begin() + static_cast<std::ptrdiff_t>(first) + 1);
            piece.emplace_back(std::min(high, e->x), s->y);
            out.push_back(std::move(piece));
        }
        // The same for the right end, from the support's left side to the tip of the end shape. A
        // bar with both ends in one support gets both pieces.
        if (e->x >= low - 1 && e->x <= high + 1 && e->x > s->x) {
            std::vector<sys::Point2d> piece{sys::Point2d(std::max(low, s->x), e->y)};
            piece.insert(piece.end(), outline.begin() + static_cast<std::ptrdiff_t>(last), outline.end());
            out.push_back(std::move(piece));
        }
    }
}

bool QuickRebarRowShape::ExportImage(sys::VectorImage& image) {
    image.SetLayer(L"钢筋");
    LayoutImageRender render(image, LayoutImageRender::Paths::AsLines);
    DrawRow(&render, false, true);
    return true;
}

void QuickRebarRowShape::GetGrips(sys::QuickDraw::IGripList* grips) {
    if (grips == nullptr || outline.size() < 2) return;
    // A joint's grip sits on the cut, the last point of its piece. Its code is 4, 8, 12 and so on,
    // which MoveGrip turns back with code / 4 - 1; changing the one means changing the other.
    for (std::size_t k = 0; k + 1 < pieces.size(); ++k) {
        if (pieces[k].empty()) continue;
        grips->Add(pieces[k].back(), reinterpret_cast<void*>(static_cast<std::intptr_t>(4 * (k + 1))), false);
    }
    // The end grips sit on the first and the last straight point, past any hook.
    const std::size_t first = static_cast<std::size_t>(StartHookPoints());
    const std::size_t ends = static_cast<std::size_t>(EndHookPoints());
    if (first < outline.size()) grips->Add(outline[first], reinterpret_cast<void*>(std::intptr_t{kStartGrip}), false);
    if (ends < outline.size())
        grips->Add(outline[outline.size() - ends - 1], reinterpret_cast<void*>(std::intptr_t{kEndGrip}), false);
}

// Runs a change as one undo step. The clone must be taken before the change, as it is what undo
// puts back. With dropSpent, a bar left with fewer than two points is removed along with its plan
// views. Without a canvas the change runs alone: nothing is recorded, removed or redrawn, and
// modified stays as it was.
template <class F>
void QuickRebarRowShape::Edit(sys::QuickDraw* canvas, F&& change, bool dropSpent) {
    bool spent = false;
    EditorState().WithShapes([&] {
        IShape* before = canvas != nullptr ? Clone(nullptr) : nullptr;
        change();
        if (canvas == nullptr) return;
        spent = dropSpent && (barRecord.lines.empty() || barRecord.lines.front().path.size() < 2);
        canvas->BeginRecord();
        // Recorded also when the row goes: undo brings it back as it was before the drop.
        canvas->RecordReplace(this, before);
        // The row's plan views follow its bars, in the same undo step, and go with it.
        if (auto* editor = dynamic_cast<BeamEditCanvas*>(canvas))
            for (QuickPlanViewShape* view : editor->PlanViewsOf(this)) {
                if (spent) {
                    canvas->RemoveShape(view);
                    continue;
                }
                canvas->RecordModify(view);
                view->Rebuild();
            }
        // A bar of one point is no bar: it would be written back into the beam.
        if (spent) canvas->RemoveShape(this);
        canvas->EndRecord();
        modified = true;
    });
    // The return in the lambda leaves the lambda alone, so the canvas has to be tested again here.
    if (canvas == nullptr) return;
    // The anchorage dimensions follow the moved ends.
    if (dropSpent && !spent) OnSelected(canvas);
    canvas->Redraw();
}

void QuickRebarRowShape::MoveGrip(void* gripData, const sys::Point2d& delta, const wchar_t*, int, sys::QuickDraw* canvas) {
    const int code = static_cast<int>(reinterpret_cast<std::intptr_t>(gripData));
    Edit(canvas, [&] {
        if (code == kStartGrip || code == kEndGrip) MoveEndGrip(code == kStartGrip, delta);
        else if (code >= 4 && code % 4 == 0) MoveJointGrip(code / 4 - 1, delta, canvas);
        // A path cut down to one point is not rebuilt; Edit removes such a row from the canvas.
        if (!barRecord.lines.empty() && barRecord.lines.front().path.size() > 1) Rebuild(true);
    }, true);
}

// Just the part of the drag that runs along the end segment counts. A positive change moves an end
// towards the bar's far end: from 5000, a start drawn in to 4700 and an end drawn out to 5300 both
// give 300 before snapping.
void QuickRebarRowShape::MoveEndGrip(bool atStart, const sys::Point2d& delta) {
    const std::size_t s = static_cast<std::size_t>(StartHookPoints());
    const std::size_t e = outline.size() - static_cast<std::size_t>(EndHookPoints()) - 1;
    if (outline.size() < 2 || e <= s) return;
    const sys::Point2d p = atStart ? outline[s] : outline[e];
    const sys::Point2d n = atStart ? outline[s + 1] : outline[e - 1];
    const double old = (p - n).Length();
    if (old <= 0.0) return;
    const sys::Point2d u = (p - n) / old;
    double now = (p + delta - n).Dot(u);
    // A bar with a single straight segment keeps at least 100 of it; dragging past the
    // neighbouring point would otherwise turn the bar round.
    if (now < 100.0 && e - s == 1) now = 100.0;
    const double change = SnapToMoveStep(atStart ? old - now : now - old, EditorState().step);
    // A change of less than 1 is dropped, as the record moves its ends in whole units.
    if (static_cast<int>(change) != 0) barRecord.MoveEnd(static_cast<int>(change), atStart);
}

// Finds the snap values for both ends, each from the first span that answers. Both are reset
// first, so a canvas that is no beam editor, or an end no span answers for, leaves them empty
// rather than stale.
void QuickRebarRowShape::OnSelected(sys::QuickDraw* canvas) {
    startSnap.reset();
    endSnap.reset();
    auto* editor = dynamic_cast<BeamEditCanvas*>(canvas);
    const sys::Point2d* s = StartReference();
    const sys::Point2d* e = EndReference();
    if (editor == nullptr || s == nullptr || e == nullptr) return;
    std::vector<QuickKuaShape*> spans;
    editor->SortShapesByRow(nullptr, nullptr, nullptr, nullptr, &spans);
    const int diameter = barRecord.spec.DiameterMm();
    for (const QuickKuaShape* span : spans) {
        double out = 0.0;
        if (!startSnap && span->SnapToEnd(s->x, true, diameter, &out)) startSnap = out;
        if (!endSnap && span->SnapToEnd(e->x, false, diameter, &out)) endSnap = out;
    }
}

// Works out where the dropped grip lies along the straight part, compares it with where the joint
// is now, and hands the snapped difference to the record. Both distances start at the straight
// part's first point.
void QuickRebarRowShape::MoveJointGrip(int joint, const sys::Point2d& delta, sys::QuickDraw* canvas) {
    if (joint < 0 || static_cast<std::size_t>(joint) >= barRecord.joints.size() ||
        static_cast<std::size_t>(joint) >= pieces.size())
        return;
    const sys::Point2d* first = StartReference();
    if (first == nullptr || pieces[static_cast<std::size_t>(joint)].empty()) return;
    const sys::Point2d dropped = pieces[static_cast<std::size_t>(joint)].back() + delta;
    // Where the drop lies along the straight part and on which side of it, segment by
    // segment, so that a row laid along a bent or sloping outline is measured along it.
    const std::size_t s = static_cast<std::size_t>(StartHookPoints());
    const std::size_t ends = static_cast<std::size_t>(EndHookPoints());
    // Values for a level row, used as they are when the outline has too few points to be walked.
    double distance = dropped.x - first->x;
    bool above = dropped.y > first->y;
    if (outline.size() >= s + ends + 2) {
        const std::size_t last = outline.size() - ends - 1;
        double along = 0.0;
        for (std::size_t i = s; i < last; ++i) {
            const sys::Point2d a = outline[i];
            const sys::Point2d segment = outline[i + 1] - a;
            const double length = segment.Length();
            if (length <= 0.0) continue;
            const sys::Point2d u = segment / length;
            const double t = (dropped - a).Dot(u);
            // Takes the first segment the drop projects onto. Before the first segment t stays
            // negative, and past the last it runs on, so a drop off either end still gets a
            // distance. With segments of 3000 and 2000, a drop 500 along the second is at 3500.
            if ((t >= 0.0 && t < length) || (i == s && t < 0.0) || i + 1 == last) {
                distance = along + t;
                // The cross product is positive to the left of the segment's direction, which is
                // above for a row running towards +x and holds for sloping segments too.
                above = u.x * (dropped.y - a.y) - u.y * (dropped.x - a.x) > 0.0;
                break;
            }
            along += length;
        }
    }
    double current = 0.0;
    for (int k = 0; k <= joint; ++k) {
        const auto& piece = pieces[static_cast<std::size_t>(k)];
        current += PolylineLength(piece, 0, piece.size() - 1);
    }
    // The first piece includes the start shape, so its drawn length is taken off: 3350 with a
    // shape of 150 leaves 3200, counted from the same zero as distance.
    current -= PolylineLength(outline, 0, static_cast<std::size_t>(StartHookPoints()));
    int shift = static_cast<int>(SnapToMoveStep(distance - current, EditorState().step));
    // Dropped above the row, the joint keeps the pieces it moves within the stock length.
    if (above) shift = LimitJointShift(joint, shift, canvas);
    barRecord.MoveJoint(joint, shift);
}

// Returns the shift, cut back where the piece it lengthens would outgrow the stock length. That
// length is the first one the rules give, or kLongestStockBar. The sums run in 64 bits so that
// large gaps cannot overflow.
int QuickRebarRowShape::LimitJointShift(int joint, int shift, sys::QuickDraw* canvas) const {
    const auto* editor = dynamic_cast<const BeamEditCanvas*>(canvas);
    const int grade = editor != nullptr && editor->beam != nullptr ? editor->beam->ConcreteGrade() : 0;
    JointType type = JointType{};
    std::vector<int> stock;
    ModuleBeamSettings().EvaluateBeamBarRule(rowKind, grade, barRecord.positionCode == 3, false, barRecord.spec, &type,
                                             &stock);
    const std::int64_t limit = stock.empty() ? kLongestStockBar : stock.front();
    const std::size_t j = static_cast<std::size_t>(joint);
    const std::vector<RebarJoint>& joints = barRecord.joints;
    const bool lastJoint = j + 1 == joints.size();
    const int diameter = barRecord.spec.DiameterMm();
    const std::int64_t effective = joints[j].EffectiveLength();
    if (shift < 0) {
        // The piece after the joint grows.
        std::int64_t following = 0;
        if (!lastJoint) {
            // A piece between two joints is its gap plus the effective length of both joints.
            following = std::int64_t{joints[j + 1].gap} + effective + joints[j + 1].EffectiveLength();
        } else if (!pieces.empty()) {
            const std::vector<sys::Point2d>& tail = pieces.back();
            // The end shape's drawn points are left out because endShape.Length adds that shape
            // below; counting both would count it twice.
            const std::size_t straightEnd = tail.size() - std::min(tail.size(), static_cast<std::size_t>(EndHookPoints()));
            following =
                static_cast<std::int64_t>(PolylineLength(tail, 0, straightEnd == 0 ? 0 : straightEnd - 1)) +
                barRecord.endShape.Length(diameter) + effective;
        }
        if (following - shift > limit) return ClampToInt(following - limit - (lastJoint ? effective / 2 : 0));
        return shift;
    }
    // The piece before the joint grows; before the first joint the start's shape counts
    // where a joint would.
    const std::int64_t before =
        j == 0 ? barRecord.startShape.Length(diameter) : joints[j - 1].EffectiveLength();
    const std::int64_t preceding = std::int64_t{joints[j].gap} + shift + effective + before;
    // The shift that fills the stock exactly. With gap 9000, both effective lengths 400 and a
    // limit of 12000, a shift of 3000 would make 12800 and is cut to 2200. If the piece is too
    // long already, the result is negative and the joint moves back.
    if (preceding > limit) return ClampToInt(limit - joints[j].gap - effective - before);
    return shift;
}

// The text is taken by its length, so it needs no terminator, and a null text counts as empty. A
// count label changes the spec and the number of lines, not the path, so no rebuild follows it.
void QuickRebarRowShape::SetText(std::uint64_t textTag, const wchar_t* text, unsigned length, sys::QuickDraw* canvas) {
    const RowLabelId id = DecodeRowLabelId(static_cast<unsigned>(textTag));
    const std::wstring typed = text != nullptr ? std::wstring(text, length) : std::wstring();
    Edit(canvas, [&] {
        ApplyText(id.item, id.index, id.point, typed);
        if (id.item != kCountLabel) Rebuild(true);
    });
}

// Gives the half-open range of k for which the segment from point k - 1 to point k belongs to the
// straight part. A first piece of 5 points, 2 of them the start shape's, with more pieces after
// it, gives 3 to 5: segments 3 and 4. An unknown piece gives an empty range.
void QuickRebarRowShape::LabelledSegments(std::size_t piece, std::size_t* first, std::size_t* last) const {
    *first = *last = 0;
    if (piece >= pieces.size()) return;
    const std::size_t lastPiece = pieces.size() - 1;
    const std::size_t size = pieces[piece].size();
    *first = 1 + (piece == 0 ? static_cast<std::size_t>(StartHookPoints()) : 0);
    *last = size - (piece == lastPiece ? std::min(size, static_cast<std::size_t>(EndHookPoints())) : 0);
}

// The number a segment's label shows; 0 for a segment of an end shape or outside the piece. A
// piece with one straight segment takes its length from the record, a bent one is measured on the
// drawing.
int QuickRebarRowShape::ShownSegmentLength(std::size_t piece, std::size_t k, bool exported) const {
    std::size_t first = 0, last = 0;
    LabelledSegments(piece, &first, &last);
    if (first >= last || k < first || k >= last) return 0;
    const std::size_t lastPiece = pieces.size() - 1;
    if (last - first == 1) {
        int len = 0, full = 0;
        barRecord.StretchLength(static_cast<int>(piece), &len, &full, piece == 0 || piece == lastPiece);
        return len;
    }
    const std::vector<sys::Point2d>& points = pieces[piece];
    double segment = (points[k] - points[k - 1]).Length();
    // A lap or weld's length belongs half to each piece it joins.
    if (!exported && k == first && piece > 0 && piece - 1 < barRecord.joints.size() &&
        barRecord.joints[piece - 1].IsFullLength())
        segment += barRecord.joints[piece - 1].length / 2.0;
    // The drawing stops at the joint's middle, so the other half is added: a last segment drawn
    // 1700 long up to a 400 lap shows 1900. Exported lengths stay as drawn.
    if (!exported && k + 1 == last && piece < barRecord.joints.size() && piece != lastPiece &&
        barRecord.joints[piece].IsFullLength())
        segment += barRecord.joints[piece].length / 2.0;
    return static_cast<int>(segment);
}

// The result says whether the text was dealt with, not whether anything changed. A refused length
// also returns true, or ApplyText would read the same text again as a piece length.
bool QuickRebarRowShape::ApplyBentSegmentText(int item, int point, const std::wstring& text) {
    if (item != kPieceLabel && item != kSegmentLabel) return false;
    if (barRecord.positionCode != kOwnPointsRole || !barRecord.joints.empty() || barRecord.lines.empty() ||
        barRecord.lines.front().drawn.size() < 3)
        return false;
    // point is the index of the segment's end, counted with the start shape: with 2 shape
    // segments, point 3 is straight segment 0.
    const int segment = point - 1 - barRecord.startShape.SegmentCount();
    const std::optional<long long> value = TypedLabelLength(text);
    if (!value) return true;
    // A text that begins with "-" lays the length off at the segment's start.
    const bool fromStart = !text.empty() && text[0] == L'-';
    barRecord.SetSegmentLength(segment, static_cast<int>(std::llabs(*value)), fromStart);
    return true;
}

// Writes a typed label into the record and leaves the rebuild to SetText. Bent bars go first,
// because they use the same two labels as pieces and segments. A text that cannot be read leaves
// the record unchanged.
void QuickRebarRowShape::ApplyText(int item, int index, int point, const std::wstring& text) {
    if (ApplyBentSegmentText(item, point, text)) return;
    if (item == kStartHookLabel || item == kEndHookLabel) {
        const std::optional<HookSegmentText> hook = ParseHookSegmentText(text);
        RebarShapeCode& code = item == kStartHookLabel ? barRecord.startShape : barRecord.endShape;
        if (!hook || index < 0 || index >= code.SegmentCount()) return;
        code.SetSegment(index, static_cast<int>(hook->length), static_cast<int>(hook->angle));
        return;
    }
    if (item == kPieceLabel || item == kSegmentLabel) {
        if (!text.empty() && (text[0] == L'd' || text[0] == L'D')) {
            SwapEndPieces();
            return;
        }
        const bool plus = !text.empty() && text[0] == L'+';
        if (item == kPieceLabel) {
            // A leading "+" asks for the change at both ends, a "-" for it at the start.
            const std::wstring kept = SignsAndDigits(text);
            const std::optional<long long> typed = TypedLabelLength(kept);
            if (!typed) return;
            long long value = *typed;
            // For a piece label "500" gives mode 0, "+500" mode 2, and "-500" mode 1 with the
            // length 500.
            int mode = !kept.empty() && kept[0] == L'+' ? 2 : 0;
            if (value < 0) mode = 1, value = -value;
            // A piece typed 0 gives up the joint that ends it.
            barRecord.SetStretchLength(index, static_cast<int>(value), mode, true);
            return;
        }
        const std::optional<long long> typed = TypedLabelLength(text);
        if (!typed) return;
        long long value = *typed;
        if (index < 0 || static_cast<std::size_t>(index) >= pieces.size()) return;
        const std::size_t piece = static_cast<std::size_t>(index);
        const bool manyPoints = pieces[piece].size() > 2;
        // On a segment label a bare number means mode 2 and a "+" mode 0, the reverse of the piece
        // label; mode 1 is the start in both.
        int mode = plus ? 0 : 2;
        // The first segment of the bar's first piece is lengthened at the bar's start.
        if (piece == 0 && manyPoints && point - 1 == 0 && !plus) value = -value;
        if (value < 0) mode = 1, value = -value;
        if (mode == 2 && (barRecord.startShape.SegmentCount() > 0 || barRecord.endShape.SegmentCount() > 0))
            mode = 0;
        std::int64_t length = value;
        std::size_t first = 0, last = 0;
        LabelledSegments(piece, &first, &last);
        if (manyPoints && last > first + 1 && point >= static_cast<int>(first) && point < static_cast<int>(last)) {
            // The typed length stands for the segment's label: the piece changes by what it
            // differs from the label, so that typing a label back leaves the piece as it is.
            int current = 0, full = 0;
            barRecord.StretchLength(index, &current, &full, false);
            // In a piece of 5000, a segment shown as 2000 and typed as 2300 gives 5300. The shown
            // value has to come from ShownSegmentLength with the same halves of joints as the
            // label, or retyping a label would change the piece.
            length = std::int64_t{current} + value - ShownSegmentLength(piece, static_cast<std::size_t>(point), false);
        }
        // The sum can pass what an int holds even though the typed number did not, so it is
        // refused before the cast.
        if (length < 0 || length > 2147483647) return;
        barRecord.SetStretchLength(index, static_cast<int>(length), mode, false);
        return;
    }
    if (item == kJointLabel) {
        if (index >= 0 && static_cast<std::size_t>(index) < barRecord.joints.size())
            barRecord.joints[static_cast<std::size_t>(index)].ParseText(text, 1);
        return;
    }
    if (item != kCountLabel) return;
    // The label shows the grade as its glyph: typed back, it reads as the grade's letter, as
    // do full-width digits and letters.
    std::wstring normalised = text;
    NormalizeNotationText(normalised);
    std::wstring_view view(normalised);
    while (!view.empty() && std::iswspace(view.front())) view.remove_prefix(1);
    // At most one such character is dropped, after the leading blanks; what follows must read as a
    // count with a spec or as a spec alone.
    if (!view.empty() && (view[0] == L'Q' || view[0] == L'q' || view[0] == L'A' || view[0] == L'a' || view[0] == L'='))
        view.remove_prefix(1);
    RebarSpecN counted;
    int count = 0;
    if (RebarSpecN::ParseCountPrefix(view, &counted)) {
        count = counted.number;
        barRecord.spec = counted.spec;
    } else {
        RebarSpec spec;
        // Reached for a text without a count. count then stays 0, and RowBarCountAfterText decides
        // from the present number of bars. An unreadable or empty spec leaves the record as it
        // was.
        if (RebarSpec::ParseLetter(view, &spec) <= 0 || spec.IsEmpty()) return;
        barRecord.spec = spec;
    }
    const int bars = static_cast<int>(barRecord.lines.size());
    const int wanted = RowBarCountAfterText(barRecord.positionCode, count, bars);
    // Without this test, a record with no lines would have no front line to copy below.
    if (wanted <= 0 || bars == 0) return;
    while (static_cast<int>(barRecord.lines.size()) > wanted) barRecord.lines.erase(barRecord.lines.begin());
    while (static_cast<int>(barRecord.lines.size()) < wanted) {
        // Copied out by value first, as adding a line may move the others in memory.
        RebarShapeLine copy = barRecord.lines.front();
        barRecord.AddLine(std::move(copy));
    }
}

// Lengthening the first gap by the difference gives the first piece the last one's length, and the
// last piece shrinks by as much. With one joint, pieces of 3000 and 5000 become 5000 and 3000.
void QuickRebarRowShape::SwapEndPieces() {
    if (barRecord.joints.empty()) return;
    barRecord.joints.front().gap += EndPiecesDifference();
    if (barRecord.joints.size() >= 3) barRecord.joints.resize(1);
}

// The first gap takes the last piece's length and the joints after the first change order. With
// equal joints and no end shapes, gaps 3000, 4000, 6000 and a last piece of 5000 become 5000,
// 6000, 4000, which leaves 3000 at the end.
void QuickRebarRowShape::MirrorJoints() {
    if (barRecord.joints.empty()) return;
    barRecord.joints.front().gap += EndPiecesDifference();
    std::reverse(barRecord.joints.begin() + 1, barRecord.joints.end());
}

// The last piece's length less the first's, each with its end shape and measured to the middle of
// its joint. It reads the drawn pieces, so it has to be taken before the joints change. A bar in
// one piece gives 0.
int QuickRebarRowShape::EndPiecesDifference() {
    if (pieces.empty()) Rebuild(true);
    if (pieces.size() < 2) return 0;
    const int diameter = RebarSpec::DiameterMm(barRecord.spec.diameter);
    const std::vector<sys::Point2d>& head = pieces.front();
    const std::vector<sys::Point2d>& tail = pieces.back();
    const std::size_t s = static_cast<std::size_t>(StartHookPoints());
    // The index of the last straight point. The end shape's drawn points are passed over because
    // endShape.Length already stands for them; min keeps the subtraction from wrapping.
    const std::size_t tailEnd = tail.size() - std::min(tail.size(), static_cast<std::size_t>(EndHookPoints()) + 1);
    int start = barRecord.startShape.Length(diameter);
    for (std::size_t i = s + 1; i < head.size(); ++i) start = static_cast<int>(start + (head[i] - head[i - 1]).Length());
    int end = barRecord.endShape.Length(diameter);
    for (std::size_t i = 1; i <= tailEnd && i < tail.size(); ++i) end = static_cast<int>(end + (tail[i] - tail[i - 1]).Length());
    return end - start;
}

void QuickRebarRowShape::TransformBy(const sys::Matrix44& m, sys::QuickDraw* canvas) {
    // A freely drawn bar is measured by its first point, the others by their straight start.
    const bool ownPoints = barRecord.positionCode >= kOwnPointsRole;
    const sys::Point2d* reference = ownPoints ? (outline.empty() ? nullptr : &outline.front()) : StartReference();
    // Kept as a number, since the points are moved in place and the pointer would then show the
    // new height.
    const double before = reference != nullptr ? reference->y : 0.0;
    for (sys::Point2d& p : outline) p = m.TransformPoint2d(p);
    for (auto* lines : {&pieces, &jointMarks, &jointZones})
        for (auto& line : *lines)
            for (sys::Point2d& p : line) p = m.TransformPoint2d(p);
    // Without a canvas just the drawn points move; the record keeps its y, and the next
    // Rebuild(true) lays the row back there.
    if (canvas == nullptr) return;
    // The row keeps where it was dropped: its y grows by every move (set to the last drag's
    // offset, a second drag would lose the first), so a rebuild lays it there again.
    reference = ownPoints ? (outline.empty() ? nullptr : &outline.front()) : StartReference();
    if (reference != nullptr) barRecord.y += static_cast<int>(reference->y - before);
}

// Rows move up and down only, whatever their kind.
void QuickRebarRowShape::ConstrainDrag(sys::Point2d& delta, const sys::Point2d&) {
    delta.x = 0.0;
    // A freely drawn bar goes where it is dragged.
    if (barRecord.positionCode >= kOwnPointsRole) return;
    // A row never rises into the beam's drawing.
    const sys::Point2d* reference = StartReference();
    const double limit = EditorState().bandBottom;
    // Shortens the move so that the row stops at the limit: from -500 with a limit of -400, a move
    // of 300 becomes 100. A row already above the limit is pushed down to it.
    if (reference != nullptr && reference->y + delta.y > limit) delta.y = limit - reference->y;
}

// Adds the row's kind and its bar count to the title, as in "【面筋】" followed by the count, and sets
// the prompt to "?面筋". The prompt is cut to 19 characters, the question mark included.
void QuickRebarRowShape::Describe(std::wstring& title, std::wstring& prompt) {
    switch (rowKind) {
    case kTop: prompt = L"面"; break;
    case kSide: prompt = L"腰"; break;
    case kBottom: prompt = L"底"; break;
    case kHaunch: prompt = L"加腋"; break;
    default: break;
    }
    prompt += L"筋";
    title += L"【" + prompt + L"】";
    title += RebarSpecN::FromSpec(barRecord.spec, static_cast<std::uint16_t>(barRecord.lines.size())).FormatCount();
    prompt = (L"?" + prompt).substr(0, 19);
}

// Counts the height of the straight start alone, not the end shapes; an empty row leaves y as it
// is.
void QuickRebarRowShape::ExtendMaxY(double& y) {
    if (const sys::Point2d* p = StartReference()) y = std::max(y, p->y);
}

} // namespace korvath
