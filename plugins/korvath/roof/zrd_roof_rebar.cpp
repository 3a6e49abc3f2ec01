/*
 * Keeps a set of bars as runs and turns them into 3D tubes, plan lines, a labelled layout drawing,
 * a list sketch and a count. The runs supply bar points and segment lengths; the two legs are held
 * once for the whole entity as vectors, where a zero vector means no leg. DescribeShape hands out
 * lengths in the order start leg, segments, end leg, and EditLength counts records in that same
 * order, so the two must change together. A list edit alters the runs and legs themselves, and the
 * drawings then follow from them.
 */
#include "plugins/korvath/roof/zrd_roof_rebar.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <new>
#include <string>

#include "plugins/korvath/common/bar_tube.h"
#include "plugins/korvath/common/coordinate_clusters.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/number_text.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/rebar/rebar_shape_vertex.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

namespace {

// More runs than this are not made by the layout: a record that claims more is not read.
constexpr std::uint32_t kMaxRuns = 100000;
// A length typed in the rebar list is at least this.
constexpr int kMinListLength = 50;

} // namespace

const sys::ClassDescriptor ZrdRoofRebar::ClassDesc{"ZrdRoofRebar", &sys::ZrRebar::ClassDesc,
                                                   &ZrdRoofRebar::Create};

ZrdRoofRebar::ZrdRoofRebar(std::uint64_t owner, const RebarSpecN& specification, std::uint8_t direction,
                           sys::Color colour)
    : sys::ZrRebar(owner), directionCode(direction), spec(specification) {
    SetColor(colour);
}

ZrdRoofRebar::~ZrdRoofRebar() = default;

// Answers null when memory runs out instead of throwing.
sys::HandledObject* ZrdRoofRebar::Create() {
    return new (std::nothrow) ZrdRoofRebar;
}

const sys::ClassDescriptor* ZrdRoofRebar::GetClassDesc() const {
    return &ClassDesc;
}

// A field added to the class has to be added here and in IsEqual, Write and Read as well, or
// copies and saved records lose it.
sys::HandledObject* ZrdRoofRebar::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, "ZrdRoofRebar Error !", [this](ZrdRoofRebar& to) {
        to.ownerId_ = ownerId_;
        to.runs = runs;
        to.barNumber = barNumber;
        to.directionCode = directionCode;
        to.spec = spec;
        to.startLeg = startLeg;
        to.endLeg = endLeg;
    });
}

bool ZrdRoofRebar::IsEqual(const sys::HandledObject* other) const {
    if (other == nullptr) return false;
    if (other == this) return true;
    // The kind test has to pass before the cast below; the base comparison covers the state that
    // this class does not list itself.
    if (!other->IsKindOf(&ClassDesc) || !sys::Entity::IsEqual(other)) return false;
    const auto& o = *static_cast<const ZrdRoofRebar*>(other);
    return ownerId_ == o.ownerId_ && runs == o.runs && barNumber == o.barNumber &&
           directionCode == o.directionCode && spec == o.spec && startLeg.IsEqual(o.startLeg) &&
           endLeg.IsEqual(o.endLeg);
}

// The order of these calls is the record format, and Read takes the values back in exactly this
// order.
void ZrdRoofRebar::Write(sys::WriteStream* stream) const {
    stream->WriteByte(0);
    spec.Write(*stream);
    stream->WriteByte(directionCode);
    stream->WriteUInt32(color_.Value());
    stream->WriteInt64(static_cast<std::int64_t>(ownerId_));
    stream->WriteWString(barNumber.c_str());
    stream->WritePoint3d(startLeg);
    stream->WritePoint3d(endLeg);
    stream->WriteVarUInt(static_cast<std::uint32_t>(runs.size()));
    for (const RoofRebarRun& run : runs)
        run.Write(*stream);
}

// Everything is read into locals first and the members are assigned only after the last run has
// arrived, so a throw midway leaves them untouched.
void ZrdRoofRebar::Read(sys::ReadStream* stream) {
    stream->ReadByte(); // every version reads alike
    RebarSpecN readSpec;
    readSpec.Read(*stream);
    const std::uint8_t direction = stream->ReadByte();
    const std::uint32_t colour = stream->ReadUInt32();
    const std::uint64_t owner = static_cast<std::uint64_t>(stream->ReadInt64());
    std::wstring number;
    stream->ReadWString(number);
    const sys::Point3d start = stream->ReadPoint3d();
    const sys::Point3d end = stream->ReadPoint3d();
    const std::uint32_t n = stream->ReadVarUInt();
    // Tested before the loop, so a damaged count is refused at once: 100000 runs are still read,
    // 100001 are not.
    if (n > kMaxRuns) throw "err";
    std::vector<RoofRebarRun> readRuns;
    for (std::uint32_t i = 0; i < n; ++i) {
        RoofRebarRun run;
        run.Read(*stream);
        // The list grows as runs arrive; nothing is reserved from the count the record claims.
        readRuns.push_back(std::move(run));
    }
    spec = readSpec;
    directionCode = direction;
    color_ = sys::Color(colour);
    ownerId_ = owner;
    barNumber = std::move(number);
    startLeg = start;
    endLeg = end;
    runs = std::move(readRuns);
}

// A leg is an offset from the bar's end: the bar (0,0,0) to (3000,0,0) with the start leg
// (0,0,-120) becomes (0,0,-120), (0,0,0), (3000,0,0). The run must give at least one point when a
// leg is set.
std::vector<sys::Point3d> ZrdRoofRebar::BarWithLegs(const RoofRebarRun& run, int i) const {
    std::vector<sys::Point3d> bar = run.BarPoints(i);
    if (!startLeg.IsEqual(sys::Point3d::Origin)) bar.insert(bar.begin(), bar.front().Add(startLeg));
    if (!endLeg.IsEqual(sys::Point3d::Origin)) bar.push_back(bar.back().Add(endLeg));
    return bar;
}

void ZrdRoofRebar::WorldDraw(sys::WorldDraw* draw, int) {
    if (draw == nullptr) return;
    for (const RoofRebarRun& run : runs) {
        // The bars of a varying run differ in shape, so each is worked out by itself; other runs
        // compute one bar and move it.
        if (run.IsVarying()) {
            for (int i = 0; i < run.count; ++i) {
                const std::vector<sys::Point3d> bar = BarWithLegs(run, i);
                DrawBarTube(*draw, bar);
            }
            continue;
        }
        const std::vector<sys::Point3d> bar = BarWithLegs(run, 0);
        // A run's own spacing goes before that of the specification, and 0 stands for none. At
        // 150, bar 3 is shifted by 450.
        const double s = run.ownSpacing != 0 ? run.ownSpacing : spec.number;
        for (int i = 0; i < run.count; ++i) {
            // Each shift is measured from the first bar, so the matrix is restored after each bar;
            // otherwise the shifts would add up.
            draw->PushMatrix();
            draw->TranslateBy(run.stepDirection.Multiply(s * i));
            DrawBarTube(*draw, bar);
            draw->PopMatrix();
        }
    }
}

// Legs are left out and heights dropped: the plan uses the bare bar points.
void ZrdRoofRebar::DrawPlan(sys::WorldDraw* draw) const {
    if (draw == nullptr) return;
    const double s = spec.number;
    for (const RoofRebarRun& run : runs) {
        if (run.IsVarying()) {
            for (int i = 0; i < run.count; ++i) {
                std::vector<sys::Point2d> plan;
                for (const sys::Point3d& p : run.BarPoints(i))
                    plan.emplace_back(p.x, p.y);
                draw->DrawPolyline(plan.data(), static_cast<int>(plan.size()), 1.0, true);
            }
            continue;
        }
        std::vector<sys::Point2d> plan;
        for (const sys::Point3d& p : run.BarPoints(0))
            plan.emplace_back(p.x, p.y);
        for (int i = 0; i < run.count; ++i) {
            const sys::Point3d step = run.stepDirection.Multiply(s * i);
            draw->PushMatrix();
            // The step's height is left out so that a run climbing a slope stays in the drawing
            // plane.
            draw->Translate(step.x, step.y, 0.0);
            draw->DrawPolyline(plan.data(), static_cast<int>(plan.size()), 1.0, true);
            draw->PopMatrix();
        }
    }
}

void ZrdRoofRebar::DrawLayout(sys::WorldDraw* draw, const std::wstring& ownerLabel) const {
    if (draw == nullptr || runs.empty()) return;
    // The middle run stands for the whole set: index 2 of five runs, index 1 of two.
    const RoofRebarRun& run = runs.size() > 1 ? runs[runs.size() / 2] : runs.front();
    const std::vector<sys::Point3d> p = run.BarPoints(0);
    if (p.size() < 2) return;
    const std::vector<RoofSegmentLength> lengths = run.SegmentLengths();
    const sys::Point2d first(p.front().x, p.front().y);
    const sys::Point2d last(p.back().x, p.back().y);
    const sys::Point2d dir = last.Subtract(first).Normalized();
    const sys::Point2d perp = dir.Perpendicular();
    const float angle = static_cast<float>(std::atan2(dir.y, dir.x));
    for (std::size_t k = 0; k + 1 < p.size() && k < lengths.size(); ++k) {
        std::wstring text;
        // Kind 2 packs a range into one value, the first number in the upper 32 bits and the
        // second in the lower: 3000 and 3600 print as "3000~3600".
        if (lengths[k].kind == 2) {
            text = std::to_wstring(lengths[k].value >> 32) + L"~" +
                   std::to_wstring(lengths[k].value & 0xFFFFFFFFu);
        } else {
            text = std::to_wstring(lengths[k].value);
        }
        // The text sits 50 beside the middle of its segment but is turned to the bar's overall
        // direction, so the texts of a bent bar stay parallel.
        const sys::Point2d mid =
            sys::Point2d((p[k].x + p[k + 1].x) / 2, (p[k].y + p[k + 1].y) / 2).Add(perp.Multiply(50));
        draw->DrawText(sys::Point3d(mid.x, mid.y, 0), text.c_str(), 200.0f, angle, 1, 0.7f);
    }
    std::vector<sys::Point2d> shape;
    // Draws one leg's number and adds its tip to the shape; a missing leg adds nothing.
    const auto leg = [&](const sys::Point3d& vector, const sys::Point2d& at, double turn, bool start) {
        if (vector.IsEqual(sys::Point3d::Origin)) return;
        const int l = static_cast<int>(vector.Length());
        sys::Point2d q;
        sys::Point2d t;
        // A leg with a plan part is drawn slanting at the given turn from the bar. An upright leg
        // has no direction in plan, so it is laid square to the bar at its length.
        if (std::hypot(vector.x, vector.y) >= 2) {
            q = at.Add(dir.Rotated(turn).Multiply(l));
            t = start ? at.Subtract(q).Normalized() : q.Subtract(at).Normalized();
        } else {
            q = at.Add(perp.Multiply(l));
            // The direction is opposite at the two ends, which puts the numbers of upright legs on
            // the outer side of both.
            t = start ? q.Subtract(at).Normalized() : at.Subtract(q).Normalized();
        }
        const sys::Point2d mid =
            sys::Point2d((q.x + at.x) / 2, (q.y + at.y) / 2).Add(t.Perpendicular().Multiply(20));
        draw->DrawText(sys::Point3d(mid.x, mid.y, 0), std::to_wstring(l).c_str(), 150.0f,
                       static_cast<float>(std::atan2(t.y, t.x)), 1, 0.7f);
        shape.push_back(q);
    };
    // These calls must keep this order, since each leg appends its tip: start tip, first, last,
    // end tip form one continuous line.
    leg(startLeg, first, -3 * 3.14159265358979 / 4, true);
    shape.push_back(first);
    shape.push_back(last);
    leg(endLeg, last, -3.14159265358979 / 4, false);
    draw->DrawPolyline(shape.data(), static_cast<int>(shape.size()), 20.0, false);
    std::wstring label = ownerLabel + L" " + barNumber + ((directionCode & 1) != 0 ? L"Y向" : L"X向") + L" ";
    std::uint16_t multiplier = 1;
    label += std::to_wstring(GetCount(&multiplier, 0));
    spec.AppendSpacingText(label, true);
    // The label goes to the other side of the bar from the segment lengths, so they do not
    // overlap.
    const sys::Point2d at =
        sys::Point2d((first.x + last.x) / 2, (first.y + last.y) / 2).Subtract(perp.Multiply(50));
    draw->DrawText(sys::Point3d(at.x, at.y, 0), label.c_str(), 200.0f, angle, 9, 0.7f);
}

// An entity without runs answers a default value, and a specification with grade 0 is reported as
// grade 1.
sys::GradeDiameter* ZrdRoofRebar::GetGradeDiameter(sys::GradeDiameter* out) const {
    if (out == nullptr) return out;
    if (runs.empty()) {
        *out = sys::GradeDiameter();
        return out;
    }
    *out = sys::GradeDiameter(spec.spec.grade == 0 ? 1 : spec.spec.grade, spec.spec.diameter);
    return out;
}

// The multiplier is always 1, because the bars of all runs are already added up in the total.
int ZrdRoofRebar::GetCount(std::uint16_t* multiplier, int) const {
    if (multiplier != nullptr) *multiplier = 1;
    std::uint16_t total = 0;
    for (const RoofRebarRun& run : runs)
        total = static_cast<std::uint16_t>(total + run.count);
    return total;
}

namespace {

// -1 for a leg with a plan part, else 2 up, 1 down, 0 none.
int LegKind(const sys::Point3d& leg) {
    // Up to 1 of sideways offset still counts as upright, so (0.4, 0, -120) is a leg going down
    // and not a slanting one.
    if (std::abs(leg.x) > 1 || std::abs(leg.y) > 1) return -1;
    if (leg.z > 0) return 2;
    if (leg.z < 0) return 1;
    return 0;
}

sys::RebarShapeVertex SketchRecord(const RoofSegmentLength& length) {
    sys::RebarShapeVertex record;
    record.flags = static_cast<std::uint16_t>(length.kind * 2);
    record.length = static_cast<std::int64_t>(length.value);
    return record;
}

} // namespace

// Takes one of two forms: a level single-segment bar with upright legs or none goes out as a plain
// polyline, and other bars as a profile scaled to the cell. Both describe the first run only.
void ZrdRoofRebar::DescribeShape(Perform* visitor, int width, int height) const {
    if (visitor == nullptr || runs.empty()) return;
    const RoofRebarRun& run = runs.front();
    std::vector<RoofSegmentLength> lengths = run.SegmentLengths();
    const int startKind = LegKind(startLeg);
    const int endKind = LegKind(endLeg);
    const auto legLength = [](const sys::Point3d& leg) {
        return RoofSegmentLength{0, static_cast<std::uint64_t>(static_cast<std::int64_t>(leg.Length()))};
    };
    if (run.segments.size() == 1 && startKind >= 0 && endKind >= 0) {
        const sys::Point3d& v = run.segments.front();
        const double plan = std::hypot(v.x, v.y);
        // Nearly level counts as level: a rise of 2 over 3000 is 0.00067 and passes, a rise of 3
        // is 0.001 and takes the profile form.
        if (plan > 0 && std::abs(v.z / plan) < 0.0009) {
            std::vector<sys::RebarShapeVertex> records;
            if (!startLeg.IsEqual(sys::Point3d::Origin)) records.push_back(SketchRecord(legLength(startLeg)));
            records.push_back(SketchRecord(lengths.front()));
            if (!endLeg.IsEqual(sys::Point3d::Origin)) records.push_back(SketchRecord(legLength(endLeg)));
            // Records stand for points and each length belongs to the point it starts from, so a
            // last one without a length closes the line.
            records.emplace_back();
            visitor->Polyline(records.data(), static_cast<int>(records.size()), startKind, endKind);
            return;
        }
    }
    std::vector<sys::Point3d> p = run.BarPoints(0);
    if (p.size() < 2) return;
    // Origin and direction are taken before the legs are inserted, so that a slanting leg cannot
    // turn the profile's axis.
    const sys::Point2d origin(p.front().x, p.front().y);
    const sys::Point2d dir = sys::Point2d(p.back().x, p.back().y).Subtract(origin).Normalized();
    if (!startLeg.IsEqual(sys::Point3d::Origin)) {
        p.insert(p.begin(), p.front().Add(startLeg));
        lengths.insert(lengths.begin(), legLength(startLeg));
    }
    if (!endLeg.IsEqual(sys::Point3d::Origin)) {
        p.push_back(p.back().Add(endLeg));
        lengths.push_back(legLength(endLeg));
    }
    std::vector<sys::Point2d> profile;
    // A profile point is the distance along the bar in plan and the height: a bar from
    // (1000,1000,3000) to (1000,4000,4500) gives (0,3000) and (3000,4500).
    for (const sys::Point3d& q : p)
        profile.emplace_back(sys::Point2d(q.x, q.y).Subtract(origin).Dot(dir), q.z);
    if (lengths.size() == 1) {
        const sys::Point2d d = profile[1].Subtract(profile[0]).Normalized();
        // A lone segment steeper than about 8 degrees (cosine 0.99) is turned level, as it has no
        // bend for the sketch to show.
        if (std::abs(d.x) < 0.99) {
            const double turn = -std::atan2(d.y, d.x);
            for (sys::Point2d& q : profile)
                q = q.Rotated(turn);
        }
    }
    // In a cell 300 wide the margins of 65 leave 170 for the shape; in height 15 stay free at
    // either side. The same offsets are added back to each point below.
    const int margin = width > 200 ? 65 : 30;
    QuantizePoints(&profile, width - 2 * margin, height - 30, -1);
    std::vector<sys::RebarShapeVertex> records(profile.size());
    for (std::size_t i = 0; i < profile.size(); ++i) {
        // There is one point more than there are lengths, so the last record carries a position
        // only.
        if (i < lengths.size()) records[i] = SketchRecord(lengths[i]);
        records[i].x = static_cast<float>(profile[i].x + margin);
        records[i].y = static_cast<float>(profile[i].y + 15);
    }
    visitor->FreeShape(records.data(), static_cast<int>(lengths.size() + 1), 0, 2);
}

void ZrdRoofRebar::AppendDescription(std::wstring* text) const {
    if (text == nullptr) return;
    *text += barNumber;
    *text += (directionCode & 1) != 0 ? L"Y向" : L"X向";
}

bool ZrdRoofRebar::ApplyListEdit(int code, const wchar_t* text) {
    if (text == nullptr) return false;
    // The high byte is the column and the low byte the record: 0x102 edits the length of record 2.
    const int column = code & 0xFF00;
    if (column == 0x400) {
        RebarSpec parsed;
        if (!RebarSpec::Parse(text, &parsed)) return false;
        spec.spec = parsed;
    } else if (column == 0x100) {
        EditLength(code & 0xFF, text);
    }
    // The cached drawing still shows the old bars, so it is dropped after the edit.
    if (sys::Editor* editor = sys::OpenEditor()) editor->DropCachedDrawing(this);
    return true;
}

void ZrdRoofRebar::EditLength(int record, const wchar_t* text) {
    // The sign says which end moves and is no part of the length, hence the absolute value below:
    // "-4000" means 4000 long, changed at the end.
    const bool atStart = text[0] == L'+';
    const bool atEnd = text[0] == L'-';
    const bool noSign = !atStart && !atEnd;
    // Held within int so that a huge or broken number cannot overflow the conversion.
    double typed = std::abs(sys::ParseDouble(text));
    // Only NaN differs from itself; as 0 it then ends up at the minimum of 50.
    if (!(typed == typed)) typed = 0;
    const int length = std::max(kMinListLength, static_cast<int>(std::min(typed, static_cast<double>(INT_MAX))));
    const bool hasStart = !startLeg.IsEqual(sys::Point3d::Origin);
    const bool hasEnd = !endLeg.IsEqual(sys::Point3d::Origin);
    const int segments = runs.empty() ? 0 : static_cast<int>(runs.front().segments.size());
    // A leg keeps its direction and only changes length. With both legs and two segments, record 0
    // is the start leg, 1 and 2 are the segments and 3 is the end leg.
    if (hasStart && record == 0) {
        startLeg = startLeg.Normalized() * length;
        return;
    }
    if (hasEnd && record == (hasStart ? 1 : 0) + segments) {
        endLeg = endLeg.Normalized() * length;
        return;
    }
    const int s = record - (hasStart ? 1 : 0);
    // A varying run has no single length that could be set, so the edit leaves it alone.
    if (s < 0 || s >= segments || runs.front().IsVarying()) return;
    const auto delta = static_cast<std::int64_t>(length - runs.front().segments[static_cast<std::size_t>(s)].Length());
    // Without a sign the change goes to a free end where there is one: a single segment with only
    // a start leg grows at its end, one with only an end leg at its start.
    bool moveStart = atStart || (noSign && s == 0 && !hasStart);
    bool moveEnd = atEnd || (noSign && (s > 0 || (s == segments - 1 && !hasEnd)));
    // A single segment with two legs, or with none, has no preferred end and changes at both.
    if (noSign && segments == 1 && hasStart == hasEnd) moveStart = moveEnd = true;
    // The change is halved unless exactly one end was chosen: 500 more gives 250 at either end.
    std::int64_t startShare = static_cast<std::int64_t>(static_cast<double>(delta) * 0.5);
    std::int64_t endShare = startShare;
    if (moveStart != moveEnd) {
        startShare = moveStart ? delta : 0;
        endShare = moveEnd ? delta : 0;
    }
    // The other runs change by the same amount, not to the same length: setting 3500 to 4000 in
    // the first run takes a segment of 3200 to 3700.
    for (RoofRebarRun& run : runs) {
        if (static_cast<std::size_t>(s) >= run.segments.size()) continue;
        sys::Point3d& segment = run.segments[static_cast<std::size_t>(s)];
        const sys::Point3d d = segment.Normalized();
        if (startShare != 0) {
            segment = segment + d * static_cast<double>(startShare);
            // Moving the bar's start back by what the segment gained keeps the points behind the
            // segment in place.
            run.firstBarStart = run.firstBarStart - d * static_cast<double>(startShare);
        }
        if (endShare != 0) segment = segment + d * static_cast<double>(endShare);
    }
}

} // namespace korvath
