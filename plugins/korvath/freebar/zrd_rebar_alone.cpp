/*
 * Stores, draws and reports the bars of one member, all derived from base, vector and the packed
 * layout word. The spacing form repeats the first bar to its left until the width is covered; the
 * count form draws one bar that stands for Number of them. WorldDraw and GetCount take the bar
 * count from the same function, so picture and quantity agree. Clone, IsEqual, Write and Read each
 * list the fields by hand, so a new field must be added to all four.
 */
#include "plugins/korvath/freebar/zrd_rebar_alone.h"

#include <new>
#include <vector>

#include "plugins/korvath/common/bar_tube.h"
#include "plugins/korvath/freebar/bar_count_for_width.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

const sys::ClassDescriptor ZrdRebarAlone::ClassDesc{"ZrdRebarAlone", &sys::ZrRebar::ClassDesc,
                                                    &ZrdRebarAlone::Create};

ZrdRebarAlone::ZrdRebarAlone(std::uint64_t ownerId, const sys::Point3d& baseValue, const sys::Point2d& vectorValue,
                             const EndShape& start, const EndShape& end, const RebarSpec& specValue,
                             std::int32_t layoutValue)
    : spec(specValue), base(baseValue), layout(layoutValue), vector(vectorValue), startShape(start), endShape(end)
{
    ownerId_ = ownerId;
}

ZrdRebarAlone::~ZrdRebarAlone() { ownerId_ = 0; }

// Gives null instead of throwing when memory runs out.
sys::HandledObject* ZrdRebarAlone::Create() { return new (std::nothrow) ZrdRebarAlone(); }

const sys::ClassDescriptor* ZrdRebarAlone::GetClassDesc() const { return &ClassDesc; }

sys::HandledObject* ZrdRebarAlone::Clone(sys::HandledObject* target) const
{
    return sys::CloneWith(*this, target, "ZrdRebarAlone Error !", [this](ZrdRebarAlone& to) {
        to.ownerId_ = ownerId_;
        to.spec = spec;
        to.startShape = startShape;
        to.endShape = endShape;
        to.vector = vector;
        to.base = base;
        to.layout = layout;
    });
}

bool ZrdRebarAlone::IsEqual(const sys::HandledObject* other) const
{
    return sys::EqualAs(this, other, [this](const ZrdRebarAlone& o) {
        return ownerId_ == o.ownerId_ && spec == o.spec && !startShape.Differs(o.startShape) &&
               !endShape.Differs(o.endShape) && vector == o.vector && base == o.base && layout == o.layout;
    });
}

// The order and widths here are the record format, and Read must take them in the same sequence.
// The leading byte is the version. Owner and layout pass through a cast of the same width, so
// their bits survive the round trip.
void ZrdRebarAlone::Write(sys::WriteStream* s) const
{
    s->WriteByte(0);
    s->WriteUInt32(color_.Value());
    s->WriteInt64(static_cast<std::int64_t>(ownerId_));
    spec.Write(*s);
    startShape.Write(*s);
    endShape.Write(*s);
    s->WritePoint2d(vector);
    s->WritePoint3d(base);
    s->WriteUInt32(static_cast<std::uint32_t>(layout));
}

void ZrdRebarAlone::Read(sys::ReadStream* s)
{
    // Read whole before anything changes: a record that ends early leaves the bars as they were.
    s->ReadByte(); // version: every version so far has this form
    const std::uint32_t color = s->ReadUInt32();
    const auto owner = static_cast<std::uint64_t>(s->ReadInt64());
    RebarSpec readSpec;
    readSpec.Read(*s);
    EndShape start;
    start.Read(*s);
    EndShape end;
    end.Read(*s);
    const sys::Point2d readVector = s->ReadPoint2d();
    const sys::Point3d readBase = s->ReadPoint3d();
    const auto readLayout = static_cast<std::int32_t>(s->ReadUInt32());
    // Nothing below reads from the stream, so the fields change together.
    color_.Set(color);
    ownerId_ = owner;
    spec = readSpec;
    startShape = start;
    endShape = end;
    vector = readVector;
    base = readBase;
    layout = readLayout;
}

sys::Point2d ZrdRebarAlone::Side() const
{
    // A bar without length has no direction to normalise. It gets a default point as its side.
    if (vector.LengthSquared() == 0.0) return {};
    const sys::Point2d u = vector.Normalized();
    // The unit vector turned a quarter to the left: a bar towards +x lays its neighbours towards
    // +y.
    return {-u.y, u.x};
}

void ZrdRebarAlone::WorldDraw(sys::WorldDraw* draw, int)
{
    if (draw == nullptr) return;
    const sys::Point2d n2 = Side();
    const sys::Point3d n{n2.x, n2.y, 0.0};
    sys::Point3d p0 = base;
    sys::Point3d p1 = base.Add({vector.x, vector.y, 0.0});
    // p0 and p1 are captured by reference, so each call draws the bar where the loop has moved it.
    // The path is rebuilt every time because both end shapes alter it.
    const auto drawBar = [&] {
        std::vector<sys::Point3d> path{p0, p1};
        startShape.ApplyToPath(path, n, true);
        endShape.ApplyToPath(path, n, false);
        DrawBarTube(*draw, path);
    };
    if (!IsSpacingForm()) {
        drawBar();
        return;
    }
    // For example, layout 16384401 is 1000 << 14 | 200 << 1 | 1: spacing form, spacing 200, width
    // 1000.
    const int s = Number();
    const int c = BarCountForWidth(Width(), s);
    // The width still to be covered. With width 1000, spacing 300 and five bars, the steps are
    // 300, 300, 300 and then the remaining 100, so the bars lie at 0, 300, 600, 900 and 1000.
    int m = Width();
    for (int i = 0; i < c; ++i) {
        drawBar();
        // The last gap is what the width leaves, so the last bar lies exactly on its edge.
        const int step = i + 2 == c ? m : s;
        p0 = p0.Add(n.Multiply(step));
        p1 = p1.Add(n.Multiply(step));
        m -= s;
    }
}

// Only the position and direction are transformed; the spacing and width in layout and the end
// shapes keep their sizes. The side follows by itself, being worked out from vector at each use.
void ZrdRebarAlone::TransformBy(const sys::Matrix44& matrix)
{
    base = matrix.TransformPoint3d(base);
    vector = matrix.TransformVector2d(vector);
}

sys::GradeDiameter* ZrdRebarAlone::GetGradeDiameter(sys::GradeDiameter* out) const
{
    if (out != nullptr) *out = sys::GradeDiameter(spec.grade, spec.diameter);
    return out;
}

int ZrdRebarAlone::GetCount(std::uint16_t* multiplier, int) const
{
    if (multiplier != nullptr) *multiplier = 1;
    // Number means the spacing in one form and the bar count in the other, so it must not be read
    // without checking the form.
    return IsSpacingForm() ? BarCountForWidth(Width(), Number()) : Number();
}

sys::Point2d ZrdRebarAlone::MidPoint() const
{
    sys::Point2d p0{base.x, base.y};
    sys::Point2d p1 = p0 + vector;
    if (IsSpacingForm()) {
        // Half the width towards the side the bars are laid on. A bar from (0,0) to (1000,0) with
        // width 400 has its middle at (500,200).
        const sys::Point2d shift = Side() * (Width() / 2.0);
        p0 = p0 + shift;
        p1 = p1 + shift;
    }
    return (p0 + p1) * 0.5;
}

// Builds the sketch as one run of records: start shape, straight part, end shape, and a last
// record of length 0. The array is local, so the visitor can use it only during the call.
void ZrdRebarAlone::DescribeShape(Perform* visitor, int, int) const
{
    if (visitor == nullptr) return;
    sys::RebarShapeVertex records[kMaxSketchRecords];
    int n = 0;
    int startCode = 0;
    int endCode = 0;
    // Room is kept for the straight part and the closing vertex.
    startShape.AppendShapeRecords(records, kMaxSketchRecords - 2, &n, &startCode);
    records[n++].length = static_cast<std::int64_t>(vector.Length());
    // The limit is one higher than for the start because the straight part is now in. A start that
    // fills 48 records leaves n at 49, so the end adds none and the closing vertex takes the last
    // of the 50.
    endShape.AppendShapeRecords(records, kMaxSketchRecords - 1, &n, &endCode);
    records[n++].length = 0;
    visitor->Polyline(records, n, startCode, endCode);
}

} // namespace korvath
