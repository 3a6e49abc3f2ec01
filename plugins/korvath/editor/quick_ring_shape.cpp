/*
 * Lays the stirrup zones of one beam span as polylines on the editor canvas, labels them, and
 * turns typed text or dragged grips back into changed zones, ring sets and bar records. Rebuild
 * stores the span's axis, width and view mode, and RebuildAtOffset derives the base line, zone
 * lines, labels and hoop ticks from them, so Rebuild has to run before there is anything to draw
 * or drag. Typed text passes from SetText through ApplyText, a dragged grip through MoveGrip; Edit
 * wraps a change of one shape in an undo step and AfterEdit refreshes what depends on it. One zone
 * index is shared by zones, zoneLines and the five label lists.
 */
#include "plugins/korvath/editor/quick_ring_shape.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/editor/beam_edit_canvas.h"
#include "plugins/korvath/editor/beam_edit_form.h"
#include "plugins/korvath/editor/editor_state.h"
#include "plugins/korvath/editor/quick_kua_shape.h"
#include "plugins/korvath/editor/quick_shape_clone.h"
#include "plugins/korvath/editor/ring_ordinal_split.h"
#include "plugins/korvath/editor/stirrup_label_pieces.h"
#include "plugins/korvath/editor/stirrup_labels.h"
#include "plugins/korvath/editor/stirrup_text_edit.h"
#include "plugins/korvath/editor/stirrup_zone_counting.h"
#include "plugins/korvath/editor/stirrup_zone_grips.h"
#include "plugins/korvath/specs/notation_text.h"
#include "plugins/korvath/specs/rebar_spec_n.h"
#include "tolvek/sys/quick/quick_action.h"
#include "tolvek/sys/quick/vector_image.h"
#include "tolvek/sys/quick/quick_render.h"

namespace korvath {

namespace {

// Projects a plan point on the beam's direction: x is the distance along the beam from the
// editor's origin, y the offset across it, and z is dropped. With origin (100, 0) and direction
// (1, 0), the point (350, 0) gives x = 250. The result is a true length only while the direction
// is a unit vector.
sys::Point2d ToBeam(const sys::Point3d& p) {
    const BeamEditorState& state = EditorState();
    const sys::Point2d d = sys::Point2d(p.x, p.y) - state.origin;
    return {d.Dot(state.direction), d.Dot(state.direction.Perpendicular())};
}

void DrawOpen(sys::QuickDraw::IRender* renderer, const Polyline2d& line, double width) {
    if (line.size() >= 2) renderer->DrawPolyline(line.data(), static_cast<int>(line.size()), width, false);
}

} // namespace

// Only the sets and zones are filled here. The axis stays empty until Rebuild is called, and with
// an empty axis no zone line is laid.
QuickRingShape::QuickRingShape(const StirrupSet& set, const std::vector<StirrupZone>& spanZones, int spanZoneStart)
    : spanIndex(set.spanIndex), startOffset(spanZoneStart) {
    (set.kind == 0 ? kind0Rings : kind1Rings).push_back(set);
    // The length becomes signed here because a grip may shrink a zone past nothing; SpanZones
    // clamps it on the way back.
    for (const StirrupZone& z : spanZones)
        zones.push_back({z.kind, static_cast<std::int32_t>(z.length), z.spacing, z.stirrupCount, z.legs});
}

sys::QuickDraw::IShape* QuickRingShape::Clone(IShape* target) {
    return CloneQuickShape<QuickRingShape>(target, [this](QuickRingShape& copy) { copy = *this; });
}

// An empty shape takes a set of any span; after that the span of the first set held, of either
// kind, decides.
bool QuickRingShape::AddRingSet(const StirrupSet& set) {
    const StirrupSet* first = !kind0Rings.empty() ? &kind0Rings.front() : !kind1Rings.empty() ? &kind1Rings.front() : nullptr;
    if (first != nullptr && first->spanIndex != set.spanIndex) return false;
    std::vector<StirrupSet>& list = set.kind == 1 ? kind1Rings : kind0Rings;
    // A list holds one kind only, so a set whose kind differs from the list's first is turned away
    // and the shape stays as it was.
    if (!list.empty() && list.front().kind != set.kind) return false;
    list.push_back(set);
    return true;
}

Polyline2d QuickRingShape::PlacedBaseLine() const {
    Polyline2d line = spanAxis;
    if (line.size() < 2) return line;
    double length = 0.0;
    // Measured on the axis before its first point moves; the remainder below subtracts startOffset
    // on that basis.
    for (std::size_t i = 1; i < line.size(); ++i) length += line[i].Subtract(line[i - 1]).Length();
    long long zoned = 0;
    for (const ShapeStirrupZone& z : zones) zoned += z.length;
    // A first zone that starts before the span: the line is extended back along its first leg.
    if (startOffset < 0) line[0] = line[0].Add(line[1].Subtract(line[0]).Normalized().Multiply(startOffset));
    // The line ends where the zones do: what the span has beyond them (or lacks) moves its
    // last point back (or on) along the last leg.
    const double remainder = length - static_cast<double>(zoned) - startOffset;
    // A difference of 2 or less leaves the end point exactly on the axis.
    if (std::fabs(remainder) > 2.0) {
        const std::size_t n = line.size();
        line[n - 1] = line[n - 1].Subtract(line[n - 1].Subtract(line[n - 2]).Normalized().Multiply(remainder));
    }
    return line;
}

// The three span fields must be set first, since PlacedBaseLine reads spanAxis. The offset is what
// lifts the highest point to level: with a highest y of 300 and a level of -500 it is -800.
void QuickRingShape::Rebuild(double level, const QuickKuaShape& span, int mode) {
    spanAxis = span.axis;
    spanWidth = span.width;
    viewMode = mode;
    // The highest point of the base line as it will be laid.
    const Polyline2d line = PlacedBaseLine();
    double high = line.empty() ? 0.0 : line.front().y;
    for (const sys::Point2d& p : line) high = std::max(high, p.y);
    RebuildAtOffset(level - high);
}

// Filters run from cheap to costly: group kind, a ring set to tell the span by, the calculation
// chain, then the span index or the position. The record is copied only after all of them pass.
bool QuickRingShape::AddGroupBars(const RebarShapeEdit& record, int groupKind, const std::vector<QuickKuaShape*>& spans) {
    if (groupKind != 9 && groupKind != 10) return false;
    const StirrupSet* first = !kind1Rings.empty() ? &kind1Rings.front() : !kind0Rings.empty() ? &kind0Rings.front() : nullptr;
    if (first == nullptr) return false;
    // A span whose calculation is linked into another's chain shows no group bars of its own.
    if (const BeamCalcContext* context = CurrentEditorContext();
        context != nullptr && first->spanIndex >= 0 && static_cast<std::size_t>(first->spanIndex) < context->calculators.size()) {
        // A calculator without an owner, or owned by itself, stands alone or leads; one with a
        // different owner is the linked case.
        const BeamRebarCalculator* calculator = context->calculators[static_cast<std::size_t>(first->spanIndex)].get();
        if (calculator != nullptr && calculator->owner != nullptr && calculator->owner != calculator) return false;
    }
    // A tag of 0 or more is a span index and settles the matter alone; position is consulted only
    // for a negative tag.
    if (record.tag >= 0) {
        if (record.tag != first->spanIndex) return false;
    } else {
        const std::size_t count = record.lines.size();
        if (count == 0) return false;
        // Picks the bar that stands for the record: index 3 from five lines up, otherwise the
        // middle one, so 1 line gives index 0, 2 or 3 lines give 1, and 4 lines give 2.
        const RebarShapeLine& bar = record.lines[count >= 5 ? 3 : count / 2];
        if (bar.drawn.empty()) return false;
        const auto span = std::find_if(spans.begin(), spans.end(),
                                       [&](const QuickKuaShape* s) { return s != nullptr && s->serial == first->spanIndex; });
        if (span == spans.end()) return false;
        const double x = ToBeam(bar.drawn.front()).x;
        // The start bound follows startOffset, so a first zone reaching back before the span still
        // claims its bars, with 1 unit of tolerance. The end bound is the span's right side with
        // no tolerance.
        if (x < (*span)->Left() + startOffset - 1 || x > (*span)->Right()) return false;
    }
    (groupKind == 9 ? legBars : kind10Bars).push_back(record);
    return true;
}

std::vector<StirrupZone> QuickRingShape::SpanZones() const {
    std::vector<StirrupZone> out;
    for (const ShapeStirrupZone& z : zones) {
        StirrupZone zone;
        zone.kind = z.zoneKind;
        // A zone a grip shrank to nothing has no negative length to store.
        zone.length = static_cast<std::uint32_t>(std::max<std::int32_t>(z.length, 0));
        zone.spacing = z.spacing;
        zone.stirrupCount = z.count;
        zone.legs = z.legs;
        out.push_back(zone);
    }
    return out;
}

void QuickRingShape::RebuildInPlace() { RebuildAtOffset(yOffset); }

// The order matters: UpdateLabels sizes its lists by zoneLines and counts against baseLine,
// yOffset and sectionWidth, so all four must be current before it runs. The hoop ticks depend on
// none of the labels and come last.
void QuickRingShape::RebuildAtOffset(double offset) {
    legTicks.clear();
    zoneLines.clear();
    sectionWidth = spanWidth;
    baseLine = PlacedBaseLine();
    yOffset = offset;
    // Without a usable base line zoneLines stays empty, so UpdateLabels leaves all label lists
    // empty too instead of keeping old texts.
    if (baseLine.size() < 2) {
        UpdateLabels();
        return;
    }
    // From here on baseLine holds laid positions with yOffset included, while spanAxis stays
    // without it. Code that compares beam points with baseLine has to add yOffset to them first.
    for (sys::Point2d& p : baseLine) p.y += yOffset;
    // A negative start is already built into the base line by PlacedBaseLine, so only a positive
    // one is passed on as a gap before the first zone.
    zoneLines = LayZoneLines(baseLine, std::max(startOffset, 0), zones);
    UpdateLabels();

    // View mode 2 returns after the labels are made, so it shows zones and texts but no hoop
    // ticks.
    if (viewMode == 2) return;
    for (const StirrupSet& set : kind1Rings) {
        if (set.positions.empty()) continue;
        // Kept per set: runs of different sets at the same place each get their ticks.
        std::vector<double> taken;
        std::vector<int> offsets(set.positions.begin(), set.positions.end());
        for (const sys::Point3d& location : set.locations) {
            sys::Point2d a = ToBeam(location);
            // A run beside one already ticked (the same place along the beam) adds nothing.
            if (std::any_of(taken.begin(), taken.end(), [&](double x) { return std::fabs(x - a.x) < 5.0; })) continue;
            taken.push_back(a.x);
            // The last position is the distance from the run's location to its last ring, so b is
            // where the run ends.
            const double last = static_cast<double>(set.positions.back());
            sys::Point2d b = ToBeam({location.x + set.direction.x * last, location.y + set.direction.y * last, location.z});
            a.y += yOffset;
            b.y += yOffset;
            // A run whose last position is 0 has both ends at one point. Moving b by 1 along x
            // gives the tick maker two distinct points to take a direction from.
            if (b.Subtract(a).Length() < 1e-9) b = a.Add({1.0, 0.0});
            for (Polyline2d& tick : RingTicks(a, b, offsets)) legTicks.push_back(std::move(tick));
        }
    }
}

double QuickRingShape::TopY() const {
    if (baseLine.empty()) return yOffset;
    double top = baseLine.front().y;
    for (const sys::Point2d& p : baseLine) top = std::max(top, p.y);
    return top;
}

// The pointer goes into zoneLines and is valid only until that vector is rebuilt. Callers have to
// handle null, which means no zone line has any point.
const Polyline2d* QuickRingShape::FirstZoneLine() const {
    for (const Polyline2d& line : zoneLines)
        if (!line.empty()) return &line;
    return nullptr;
}

// The points are changed in place, so first still points at the same line afterwards and the drag
// is read as the change of its first y.
void QuickRingShape::TransformBy(const sys::Matrix44& m, sys::QuickDraw* canvas) {
    const Polyline2d* first = FirstZoneLine();
    const double before = first != nullptr ? first->front().y : 0.0;
    for (auto* list : {&zoneLines, &legTicks})
        for (Polyline2d& line : *list)
            for (sys::Point2d& p : line) p = m.TransformPoint2d(p);
    // The base line moves along with the zone lines, so TopY and later label counts see the
    // dragged position.
    for (sys::Point2d& p : baseLine) p = m.TransformPoint2d(p);
    // Without a canvas only the geometry moves; yOffset and the span model keep their values.
    if (canvas == nullptr || first == nullptr) return;
    const double dy = first->front().y - before;
    yOffset += dy;
    if (auto* edit = dynamic_cast<BeamEditCanvas*>(canvas); edit != nullptr && edit->beam != nullptr)
        if (BeamSpanModel* span = edit->beam->GetSpan(spanIndex))
            // The working copy's drawing offset follows the drag; 确定保存 stores the drawing's
            // y in its place.
            span->stirrupSketchY = static_cast<std::int32_t>(span->stirrupSketchY + dy);
}

void QuickRingShape::ConstrainDrag(sys::Point2d& delta, const sys::Point2d&) {
    delta.x = 0.0;
    const Polyline2d* first = FirstZoneLine();
    if (first == nullptr) return;
    const double limit = EditorState().bandBottom;
    // Shortens the move instead of refusing it: with the first zone point at 900, a limit of 1000
    // and a drag of 250, the shape still moves by 100.
    if (first->front().y + delta.y > limit) delta.y = limit - first->front().y;
}

void QuickRingShape::Describe(std::wstring& title, std::wstring& prompt) {
    title = L"【箍筋】";
    prompt = L"?箍筋";
}

void QuickRingShape::ExtendMaxY(double& y) {
    // Leaves y alone when no zone line has been laid.
    if (const Polyline2d* first = FirstZoneLine()) y = std::max(y, first->front().y);
}

void QuickRingShape::Draw(sys::QuickDraw::IRender* renderer, bool) {
    if (renderer == nullptr) return;
    // Bounded by both lists, since zones can change in number before zoneLines is laid again.
    for (std::size_t i = 0; i < zoneLines.size() && i < zones.size(); ++i) {
        const Polyline2d& z = zoneLines[i];
        sys::Point2d a, b;
        if (z.size() < 2 || !LabelSegment(z, a, b)) continue;
        renderer->SetColor(0x00FFFF);
        DrawOpen(renderer, z, 20.0);
        const sys::Point2d u = b.Subtract(a).Normalized();
        const sys::Point2d n = u.Perpendicular();
        const sys::Point2d mid = a.Add(b).Multiply(0.5);
        const double angle = std::atan2(u.y, u.x);
        renderer->SetColor(0xFFFFFF);
        const auto text = [&](const std::wstring& label, int flag, const sys::Point2d& at, int align) {
            // The key is what SetText later splits into zone and flag: the spacing label (0x20) of
            // zone 2 gets 2 * 256 + 32 = 544. A flag of 0 gives key 0, which names no label.
            renderer->SetTextKey(flag != 0 ? static_cast<std::intptr_t>(i * 256 + static_cast<std::size_t>(flag)) : 0);
            renderer->DrawText(label.c_str(), static_cast<int>(label.size()), at, 150.0, angle, align, 0.6);
            // The key is cleared after each text so that nothing drawn later is taken for this
            // label.
            renderer->SetTextKey(0);
        };
        if (i < ringCountLabels.size() && !ringCountLabels[i].empty())
            text(ringCountLabels[i], kCountLabel, mid.Add(n.Multiply(30.0)), 1);
        // The count label sits 30 off the zone line on one side; spacing and the lower labels
        // start 20 off on the other side and step away from it by 160 each.
        sys::Point2d at = mid.Subtract(n.Multiply(20.0));
        // A zone of kind 4 shows its spacing without a text key.
        const bool fixed = zones[i].zoneKind == 4;
        text(SpacingLegsText(zones[i].spacing, zones[i].legs), fixed ? 0 : kSpacingLabel, at, 9);
        at = at.Subtract(n.Multiply(160.0));
        ForEachLowerLabel(i, [&](const std::wstring& label, int flag, bool stepAfter) {
            text(label, flag, at, 9);
            if (stepAfter) at = at.Subtract(n.Multiply(160.0));
        });
    }
    renderer->SetColor(0xFF0000);
    for (const Polyline2d& tick : ZoneEndTicks(zoneLines)) DrawOpen(renderer, tick, 8.0);
    renderer->SetColor(0x00FF00);
    for (const Polyline2d& tick : legTicks) DrawOpen(renderer, tick, 8.0);
}

void QuickRingShape::GetGrips(sys::QuickDraw::IGripList* grips) {
    if (grips == nullptr) return;
    // A span whose calculation heads a chain of further spans has its zones laid out over
    // the whole chain: they are not dragged here. Without the calculation the span stands
    // alone.
    const BeamCalcContext* context = CurrentEditorContext();
    const bool headsChain = context != nullptr && spanIndex >= 0 &&
                            static_cast<std::size_t>(spanIndex) < context->calculators.size() &&
                            context->calculators[static_cast<std::size_t>(spanIndex)] != nullptr &&
                            !context->calculators[static_cast<std::size_t>(spanIndex)]->members.empty();
    // The grip's code itself is stored in the pointer-sized data, with no memory behind it;
    // MoveGrip casts it back to a number and must never dereference it.
    for (const ZoneGrip& grip : StirrupZoneGrips(zoneLines, zones, headsChain))
        grips->Add(grip.at, reinterpret_cast<void*>(static_cast<std::intptr_t>(grip.code)), false);
}

// Runs change on this shape and records it for undo. The callable must return false only when it
// left the shape untouched, because then nothing is recorded, refreshed or redrawn.
template <class F>
bool QuickRingShape::Edit(sys::QuickDraw* canvas, bool zonesChange, F&& change, bool wholeLevel) {
    bool changed = false;
    EditorState().WithShapes([&] {
        // The copy has to be taken before change runs, since the change happens in place. If
        // nothing changed, the unique_ptr discards it; otherwise release hands it to the undo
        // record.
        std::unique_ptr<IShape> before(canvas != nullptr ? Clone(nullptr) : nullptr);
        changed = change();
        if (!changed) return;
        if (canvas != nullptr) {
            canvas->BeginRecord();
            canvas->RecordReplace(this, before.release());
        }
        // Called inside the open record, so that what the canvas regenerates falls between
        // BeginRecord and EndRecord as well.
        AfterEdit(canvas, zonesChange, wholeLevel);
        if (canvas != nullptr) canvas->EndRecord();
    });
    if (changed && canvas != nullptr) canvas->Redraw();
    return changed;
}

// A change of specs, sizes or bar lengths needs new labels only. Changed zones also need new
// rings, and these come before the rebuild because ticks and labels are made from the ring sets.
void QuickRingShape::AfterEdit(sys::QuickDraw* canvas, bool zonesChange, bool wholeLevel) {
    if (!zonesChange) {
        UpdateLabels();
        return;
    }
    zonesEdited = true;
    // Cut toward zero when wholeLevel is set: -812.6 becomes -812. The level is taken before the
    // canvas is handed this shape.
    const double level = wholeLevel ? std::trunc(yOffset) : yOffset;
    if (auto* editor = dynamic_cast<BeamEditCanvas*>(canvas)) editor->RegenerateStirrups(*this);
    RebuildAtOffset(level);
}

void QuickRingShape::MoveGrip(void* gripData, const sys::Point2d& delta, const wchar_t*, int, sys::QuickDraw* canvas) {
    const int code = static_cast<int>(reinterpret_cast<std::intptr_t>(gripData));
    if (code == 0) return;
    // The zones are cut across the span's width as it is now.
    sectionWidth = spanWidth;
    // The outline is the span's plain axis raised by yOffset, not baseLine, which has already been
    // stretched or cut to the old zones.
    Edit(
        canvas, true,
        [&] {
            Polyline2d outline = spanAxis;
            for (sys::Point2d& p : outline) p.y += yOffset;
            return MoveZoneGrip(zoneLines, zones, outline, code, delta, startOffset);
        },
        true);
}

bool QuickRingShape::ApplySpacingText(int zone, std::wstring_view typed) {
    if (zone < 0 || static_cast<std::size_t>(zone) >= zones.size()) return false;
    // At most the first 19 characters are read; the rest of a longer text is ignored.
    return ApplySpacingLegsText(typed.substr(0, std::min<std::size_t>(typed.size(), 19)),
                                zones[static_cast<std::size_t>(zone)]);
}

namespace {

// A zone past the end of the list gives an empty string. The index must not be negative; ApplyText
// checks that before calling.
std::wstring LabelOf(const std::vector<std::wstring>& list, int zone) {
    return static_cast<std::size_t>(zone) < list.size() ? list[static_cast<std::size_t>(zone)] : std::wstring();
}

// A spec found in the first 19 characters of a label, read in plain form.
bool LabelSpec(std::wstring label, RebarSpec& spec) {
    label.resize(std::min<std::size_t>(label.size(), 19));
    NormalizeNotationText(label);
    return RebarSpec::Find(label, &spec) && !spec.IsEmpty();
}

// The larger height always goes to height and the smaller to the second height: 400 with a second
// height of 600 is stored as 600 and 400. A second height of 0 means there is none and stays 0.
void ApplySection(StirrupSet& set, const notation::BeamSection& section) {
    set.width = section.width;
    set.height = std::max(section.height, section.secondHeight);
    set.SetSecondHeight(section.secondHeight != 0 ? std::min(section.height, section.secondHeight) : 0u);
}

} // namespace

// Compares the typed text with the label now shown and calls ApplyChange only for a real
// difference, so retyping the same spec returns false and leaves no undo step.
bool QuickRingShape::ApplyText(int zone, int flag, std::wstring typed, int side) {
    if (zone < 0 || static_cast<std::size_t>(zone) >= zones.size()) return false;
    // Full-width digits and letters are read as plain ones, the spacing's as well.
    NormalizeNotationText(typed);
    if (flag == kSpacingLabel) return ApplySpacingText(zone, typed);
    const bool whole = !typed.empty() && typed[0] == L'=';
    switch (flag) {
    case kCountLabel: {
        RebarSpec was, now;
        // Both texts must hold a spec; a label without one cannot be given one here.
        if (!LabelSpec(LabelOf(ringCountLabels, zone), was) || !RebarSpec::Find(typed, &now) || now.IsEmpty() || now == was)
            return false;
        return ApplyChange(whole, zone, flag, now, {}, {}, 0);
    }
    case kKind1SizeLabel:
    case kKind0SizeLabel: {
        const auto section = RingSizeChange(LabelOf(flag == kKind1SizeLabel ? ringSizeLabels1 : ringSizeLabels0, zone), typed);
        return section.has_value() && ApplyChange(whole, zone, flag, {}, *section, {}, 0);
    }
    case kLegBarLabel: {
        const auto text = LegLengthChangeText(LabelOf(legBarLabels, zone), typed, side);
        return text.has_value() && ApplyChange(whole, zone, flag, {}, {}, *text, side);
    }
    case kKind10Label: {
        const std::wstring label = LabelOf(kind10Labels, zone);
        RebarSpec was, now;
        const bool hasWas = LabelSpec(label, was);
        const bool hasNow = RebarSpec::Find(typed, &now) && !now.IsEmpty();
        const int n0 = TrailingNumberPair(label).first;
        const int n = TrailingNumberPair(typed).first;
        // Spec and length may be changed separately, and what was not typed is kept from the
        // label. With a label length of 300 and a typed text that gives 350 but no new spec, the
        // old spec goes on with 350; a new spec without a length keeps 300.
        const bool newSpec = hasWas && hasNow && now != was;
        if (!newSpec && !(n != n0 && n > 0)) return false;
        const RebarSpec spec = newSpec ? now : was;
        const int length = n0 > 0 && n > 0 && n != n0 ? n : n0;
        // A label without a spec or a length has none to keep: no bar takes an empty spec or
        // a length of 0 from it.
        if (!hasWas || length <= 0) return false;
        // ApplyChange reads the spec and the length back out of this text, so its form has to suit
        // both RebarSpec::Find and TrailingNumberPair.
        return ApplyChange(whole, zone, flag, {}, {}, L"L" + spec.Format(false) + L"-" + std::to_wstring(length), 0);
    }
    default:
        return false;
    }
}

bool QuickRingShape::ApplyChange(bool whole, int zone, int flag, const RebarSpec& spec,
                                 const notation::BeamSection& section, std::wstring_view text, int side) {
    if (zone < 0 || static_cast<std::size_t>(zone) >= zones.size()) return false;
    // With a single zone, zone and span are the same, so the splitting below is skipped.
    whole = whole || zones.size() == 1;
    // Rings are addressed by ordinal: with counts of 10, 20 and 10, zone 2 has 30 rings before it
    // and covers the next 10.
    int before = 0;
    for (int i = 0; i < zone; ++i) before += zones[static_cast<std::size_t>(i)].count;
    const int n = zones[static_cast<std::size_t>(zone)].count;

    if (flag == kCountLabel || flag == kKind1SizeLabel || flag == kKind0SizeLabel) {
        const std::function<void(StirrupSet&)> change = [&](StirrupSet& set) {
            if (flag == kCountLabel) set.spec = spec;
            else ApplySection(set, section);
        };
        const std::function<void(std::vector<StirrupSet>&)> sort = [this](std::vector<StirrupSet>& list) { SortRingSets(list); };
        bool changed = false;
        for (std::vector<StirrupSet>* list : {&kind1Rings, &kind0Rings}) {
            // A size label touches only the list of its own ring kind, while a count label changes
            // the spec in both.
            if ((flag == kKind1SizeLabel && list != &kind1Rings) || (flag == kKind0SizeLabel && list != &kind0Rings)) continue;
            // Kept for comparison, so that a change that leaves the list equal does not count as
            // one.
            const std::vector<StirrupSet> was = *list;
            if (whole) std::for_each(list->begin(), list->end(), change);
            else SplitRingsByOrdinal(*list, n, before, sort, change, &StirrupSet::positions);
            changed = changed || *list != was;
        }
        return changed;
    }
    if (flag != kLegBarLabel && flag != kKind10Label) return false;

    std::vector<RebarShapeEdit>& list = flag == kLegBarLabel ? legBars : kind10Bars;
    const NumberPair pair = TrailingNumberPair(text);
    RebarSpec newSpec;
    // Checked before any bar is split, so a text that cannot be used leaves the list as it was.
    if (flag == kKind10Label && (!RebarSpec::Find(text, &newSpec) || newSpec.IsEmpty() || pair.first <= 0)) return false;
    std::vector<std::size_t> affected;
    if (whole) {
        for (std::size_t i = 0; i < list.size(); ++i) affected.push_back(i);
    } else {
        const std::vector<Polyline2d> pieces = LabelPieces();
        if (static_cast<std::size_t>(zone) >= pieces.size()) return false;
        const ZonePieceFrame frame{&pieces[static_cast<std::size_t>(zone)], viewMode, yOffset, false};
        // The count is fixed before the loop because split-off parts are appended to the same list
        // and must not be split again.
        const std::size_t count = list.size();
        for (std::size_t i = 0; i < count; ++i) {
            std::vector<RebarShapeEdit> parts;
            if (SplitBarsByZone(list[i], parts, sectionWidth, frame)) affected.push_back(i);
            // Parts are collected separately and moved in only after the split, since push_back
            // may reallocate the list. For the same reason affected holds indexes, not pointers.
            for (RebarShapeEdit& part : parts) {
                list.push_back(std::move(part));
                affected.push_back(list.size() - 1);
            }
        }
    }
    for (std::size_t i : affected) {
        if (flag == kLegBarLabel) {
            SetLegLengths(list[i], pair.first, pair.second, EditorState().foundationBeam, side);
        } else {
            list[i].spec = newSpec;
            SetLengthBothEnds(list[i], pair.first);
        }
    }
    return !affected.empty();
}

// Only zones with a leg count of 0 are filled. For legs 4 and normalLegs 2, a zone of kind 0 gets
// 2 and any other kind 4; with normalLegs 0 both get 4.
void QuickRingShape::FillMissingLegs(const StirrupSpec& notation) {
    const std::uint8_t other = notation.normalLegs != 0 ? notation.normalLegs : notation.legs;
    for (ShapeStirrupZone& zone : zones)
        if (zone.legs == 0) zone.legs = zone.zoneKind != 0 && notation.legs != 0 ? notation.legs : other;
}

std::vector<Polyline2d> QuickRingShape::LabelPieces() const { return StirrupLabelPieces(zones, zoneLines, baseLine); }

void QuickRingShape::UpdateLabels() {
    const std::size_t count = zoneLines.size();
    // Every list gets one empty entry per zone line, which wipes old texts and keeps list index
    // and zone index the same.
    for (auto* list : {&ringSizeLabels1, &ringSizeLabels0, &ringCountLabels, &legBarLabels, &kind10Labels})
        list->assign(count, std::wstring());
    const bool single = count == 1;
    // The first zone's count decides for the whole shape whether rings are labelled by stored zone
    // counts or tallied by position.
    const bool counted = !zones.empty() && zones.front().count != 0;
    const std::vector<Polyline2d> pieces = LabelPieces();
    for (std::size_t i = 0; i < count && i < zones.size() && i < pieces.size(); ++i) {
        if (pieces[i].size() < 2) continue;
        const ZonePieceFrame frame{&pieces[i], viewMode, yOffset, single};
        if (counted) {
            // Sets are tried in order until one reports the zone as labelled, so the list order
            // decides which set names it.
            for (const StirrupSet& set : kind1Rings)
                if (LabelRingZone(set, &ringCountLabels[i], zones[i].count, ringSizeLabels1[i], frame)) break;
            // Sets of kind 0 add a size label but no count, hence the null count text.
            for (const StirrupSet& set : kind0Rings)
                if (LabelRingZone(set, nullptr, zones[i].count, ringSizeLabels0[i], frame)) break;
        } else {
            const bool endZone = i == 0 || i + 1 == zones.size();
            // The tally is shared by all sets of the zone before it is written out; entries are
            // then appended until the label takes no more.
            std::vector<RingTallyEntry> tally;
            for (const StirrupSet& set : kind1Rings) CountRingsInZone(set, tally, ringSizeLabels1[i], endZone, frame);
            for (const RingTallyEntry& e : tally)
                if (!AppendBoundedEntry(ringCountLabels[i], RebarSpecN{e.spec, static_cast<std::uint16_t>(e.count)}.FormatCount(true)))
                    break;
            std::vector<RingTallyEntry> inner;
            for (const StirrupSet& set : kind0Rings) CountRingsInZone(set, inner, ringSizeLabels0[i], endZone, frame);
        }
        std::vector<BarTallyEntry> legs, tens;
        for (const RebarShapeEdit& record : legBars) CountBarsInZone(record, legs, frame);
        for (const RebarShapeEdit& record : kind10Bars) CountBarsInZone(record, tens, frame);
        std::vector<TalliedLength> lengths;
        // Leg bars are listed by length with an empty spec, while the kind-10 bars below carry
        // their spec text too.
        for (const BarTallyEntry& e : legs) lengths.push_back({e.length, {}});
        legBarLabels[i] = LegBarLabelText(lengths);
        lengths.clear();
        for (const BarTallyEntry& e : tens) lengths.push_back({e.length, e.spec.Format(true)});
        kind10Labels[i] = Kind10LabelText(lengths);
    }
}

// Sorts by the distance of each set's first ring along the base line. Splitting by ordinal relies
// on this order, as it counts rings from the start of the span.
void QuickRingShape::SortRingSets(std::vector<StirrupSet>& list) const {
    const auto key = [this](const StirrupSet& set) {
        if (set.locations.empty()) return 0.0;
        const double first = set.positions.empty() ? 0.0 : static_cast<double>(set.positions.front());
        const sys::Point3d& p = set.locations.front();
        sys::Point2d x = ToBeam({p.x + set.direction.x * first, p.y + set.direction.y * first, p.z});
        // The base line includes yOffset, so the ring point needs it as well before the two are
        // compared.
        x.y += yOffset;
        double along = 0.0;
        for (std::size_t i = 1; i < baseLine.size(); ++i) {
            const sys::Point2d d = baseLine[i].Subtract(baseLine[i - 1]);
            const double length = d.Length();
            if (length < 1e-9) continue;
            const sys::Point2d u = d.Multiply(1.0 / length);
            const sys::Point2d r = x.Subtract(baseLine[i - 1]);
            const double t = r.Dot(u);
            // The ring belongs to the first leg it projects onto while lying within half the
            // section width of it. With legs of 3000 and 2000, a ring 450.7 into the second gets
            // 3000 + 450 = 3450. A ring that fits no leg gets the full length and sorts to the
            // end.
            if (t >= 0.0 && t < length && std::fabs(r.Dot(u.Perpendicular())) <= sectionWidth / 2.0)
                return along + std::trunc(t);
            along += std::trunc(length);
        }
        return along;
    };
    // Distances are cut to whole units, so ties do occur; the stable sort keeps tied sets in their
    // previous order.
    std::stable_sort(list.begin(), list.end(), [&](const StirrupSet& a, const StirrupSet& b) { return key(a) < key(b); });
}

void QuickRingShape::SetText(std::uint64_t textTag, const wchar_t* text, unsigned length, sys::QuickDraw* canvas) {
    if (text == nullptr) return;
    const int zone = static_cast<int>(textTag / 256);
    const int flag = static_cast<int>(textTag % 256);
    // Copied by the given length, so the text need not end in a null character.
    const std::wstring typed(text, length);
    auto* editor = dynamic_cast<BeamEditCanvas*>(canvas);
    std::wstring_view rest;
    // Without an editor canvas there are no other shapes to reach, so even a text meant for every
    // span is applied to this one alone.
    if (ReachOfTypedText(typed, &rest) != StirrupEditReach::EverySpan || editor == nullptr) {
        const int side = editor != nullptr ? editor->StirrupSupportSide(spanIndex) : 0;
        Edit(canvas, flag == kSpacingLabel, [&] { return ApplyText(zone, flag, typed, side); });
        return;
    }
    // The same label of every span, as one undo step holding each changed span; the text
    // keeps one "=" so that each span takes it whole.
    bool any = false;
    EditorState().WithShapes([&] {
        bool open = false;
        for (QuickRingShape* shape : editor->RingShapes()) {
            // Each shape is copied before its own change; the copy is dropped if the text changes
            // nothing there.
            std::unique_ptr<IShape> before(shape->Clone(nullptr));
            if (!shape->ApplyText(zone, flag, std::wstring(rest), editor->StirrupSupportSide(shape->spanIndex))) continue;
            // The record is opened at the first shape that really changes, so a text without
            // effect leaves no empty undo step.
            if (!open) canvas->BeginRecord();
            open = true;
            canvas->RecordReplace(shape, before.release());
            shape->AfterEdit(canvas, flag == kSpacingLabel);
        }
        if (open) canvas->EndRecord();
        any = open;
    });
    if (any) canvas->Redraw();
}

// Repeats Draw's layout with line widths halved, without text keys, and with the spacing text
// lacking the legs.
bool QuickRingShape::ExportImage(sys::VectorImage& image) {
    image.SetLayer(L"箍筋");
    const auto line = [&](const sys::Point2d& a, const sys::Point2d& b) {
        image.AddLine(static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x), static_cast<float>(b.y));
    };
    // The ticks come as one list for all zones, and the index runs on through the loop below.
    const std::vector<Polyline2d> ticks = ZoneEndTicks(zoneLines);
    std::size_t tick = 0;
    for (std::size_t i = 0; i < zoneLines.size() && i < zones.size(); ++i) {
        const Polyline2d& z = zoneLines[i];
        sys::Point2d a, b;
        if (z.size() < 2 || !LabelSegment(z, a, b)) continue;
        image.SetColor(0x00FFFF);
        image.SetLineWidth(10.0f);
        for (std::size_t k = 1; k < z.size(); ++k) line(z[k - 1], z[k]);
        const sys::Point2d u = b.Subtract(a).Normalized();
        const sys::Point2d at = a.Add(b).Multiply(0.5).Subtract(u.Perpendicular().Multiply(20.0));
        image.SetColor(0xFFFFFF);
        const float angle = static_cast<float>(std::atan2(u.y, u.x));
        const auto text = [&](const std::wstring& label, const sys::Point2d& p, int align) {
            image.AddText(static_cast<float>(p.x), static_cast<float>(p.y), label.c_str(), 150.0f, angle, align, 0.6f);
        };
        const sys::Point2d n = u.Perpendicular();
        if (i < ringCountLabels.size() && !ringCountLabels[i].empty())
            text(ringCountLabels[i], a.Add(b).Multiply(0.5).Add(n.Multiply(30.0)), 1);
        text(SpacingExportText(zones[i].spacing), at, 9);
        sys::Point2d lower = at.Subtract(n.Multiply(160.0));
        ForEachLowerLabel(i, [&](const std::wstring& label, int, bool stepAfter) {
            text(label, lower, 9);
            if (stepAfter) lower = lower.Subtract(n.Multiply(160.0));
        });
        // The zone's own end ticks: the first zone's start tick, then the one at its end.
        image.SetColor(0x00FFFF);
        // The first zone takes two ticks and each later one a single tick, because neighbours
        // share a boundary: three zones use 2 + 1 + 1 = 4.
        for (int own = i == 0 ? 2 : 1; own > 0 && tick < ticks.size(); --own, ++tick)
            if (ticks[tick].size() >= 2) line(ticks[tick].front(), ticks[tick].back());
    }
    image.SetColor(0x00FF00);
    image.SetLineWidth(5.0f);
    for (const Polyline2d& t : legTicks)
        if (t.size() >= 2) line(t.front(), t.back());
    return true;
}

} // namespace korvath
