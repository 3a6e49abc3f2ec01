/*
 * Describes a row of equal bent bars, draws them as tubes and stores the row. The object holds
 * only the base point, two directions, count, spacing and label; the angle and the leg lengths
 * come with each drawing call. BarPoints turns them into six points for the first bar, and Draw3d
 * repeats that bar along the across direction. Lengths and spacing are multiplied straight onto
 * the directions, so both should be unit vectors for the sizes to come out true. Read takes the
 * fields in the order Write puts them.
 */
#include "plugins/korvath/bars/hanger_bar_group.h"

#include <utility>

#include "plugins/korvath/common/bar_tube.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

HangerBarGroup::HangerBarGroup(const sys::Point3d& baseValue, const sys::Point3d& acrossValue,
                               const sys::Point3d& alongValue, std::uint8_t countValue, std::int16_t spacingValue,
                               std::wstring labelValue)
    : count(countValue),
      label(std::move(labelValue)),
      base(baseValue),
      spacing(spacingValue),
      across(acrossValue),
      along(alongValue)
{
}

// The base point and both directions are kept.
void HangerBarGroup::Reset()
{
    count = 0;
    spacing = 0;
    label.clear();
}

bool HangerBarGroup::Equals(const HangerBarGroup& o) const
{
    return count == o.count && spacing == o.spacing && across == o.across && along == o.along && label == o.label &&
           base == o.base;
}

// The angle is in degrees. With along on the x axis, 45 degrees, a bottom of 300, inclines of 400
// and legs of 200, the start incline ends 282.8 behind the base and 282.8 above it, and its leg
// runs on to 482.8 behind.
void HangerBarGroup::BarPoints(int angle, int bottomLength, int legLength, int inclineLength,
                               sys::Point3d out[6]) const
{
    const double a = static_cast<double>(static_cast<float>(angle) * 0.017453292f);
    // Both inclines leave the bottom upwards: the start one back along the beam, the end one
    // forwards, mirrored about the bottom's middle.
    const sys::Point3d r1 = sys::Matrix44::Rotation(across, a).TransformVector3d(-along);
    const sys::Point3d r2 = sys::Matrix44::Rotation(-across, a).TransformVector3d(along);
    // The points run from the start leg's free end to the end leg's, but are worked out from the
    // bottom outwards, since each one builds on its neighbour.
    out[2] = base;
    out[3] = base + along * static_cast<double>(bottomLength);
    out[1] = out[2] + r1 * static_cast<double>(inclineLength);
    out[0] = out[1] - along * static_cast<double>(legLength);
    out[4] = out[3] + r2 * static_cast<double>(inclineLength);
    out[5] = out[4] + along * static_cast<double>(legLength);
}

void HangerBarGroup::Draw3d(sys::WorldDraw& sink, int, std::uint8_t angle, std::uint16_t bottomLength,
                            std::uint16_t legLength, std::uint16_t inclineLength) const
{
    sys::Point3d points[6];
    BarPoints(angle, bottomLength, legLength, inclineLength, points);
    DrawBarTube(sink, points, 6);
    sink.PushMatrix();
    for (int i = 1; i < count; ++i) {
        // Each shift adds to the one before, so with a count of 4 the further bars lie at one, two
        // and three spacings. The pop afterwards removes all the shifts together, leaving the
        // sink's matrix as it was for the next drawing.
        sink.TranslateBy(across * static_cast<double>(spacing));
        DrawBarTube(sink, points, 6);
    }
    sink.PopMatrix();
}

// Gives only the bottom run in plan, from the base over the given length; heights, inclines and
// legs are left out.
void HangerBarGroup::PlanSegment(sys::Point2d& start, sys::Point2d& end, std::uint16_t length) const
{
    const sys::Point3d far = base + along * static_cast<double>(length);
    start = {base.x, base.y};
    end = {far.x, far.y};
}

void HangerBarGroup::TransformBy(const sys::Matrix44& matrix)
{
    // The base is moved as a point, the directions as vectors, so that a shift of the row does not
    // alter the directions.
    base = matrix.TransformPoint3d(base);
    across = matrix.TransformVector3d(across);
    along = matrix.TransformVector3d(along);
}

void HangerBarGroup::Write(sys::WriteStream& s) const
{
    s.WriteByte(count);
    s.WriteInt16(spacing);
    s.WritePoint3d(base);
    s.WritePoint3d(across);
    s.WritePoint3d(along);
    s.WriteWString(label.c_str());
}

void HangerBarGroup::Read(sys::ReadStream& s)
{
    count = s.ReadByte();
    spacing = s.ReadInt16();
    base = s.ReadPoint3d();
    across = s.ReadPoint3d();
    along = s.ReadPoint3d();
    label.clear();
    s.ReadWString(label);
}

} // namespace korvath
