/*
 * Holds a sump pit's values within their ranges, turns its outline into plan shapes, and stores
 * the record in a stream or a settings section. Widths and slopes are worked out per edge: edge i
 * starts at vertex i and takes that vertex's own value, or the pit's when it has none. The offset
 * outlines build on each other, as each starts from the last polyline in the list. The stream
 * carries the outline while the settings section leaves it out, and reading a stream needs the
 * versions r and v from the caller.
 */
#include "plugins/korvath/foundation/sump_pit_params.h"

#include <algorithm>
#include <cmath>

#include "plugins/korvath/foundation/bar_grade_codes.h"
#include "plugins/korvath/foundation/section_fields.h"
#include "tolvek/sys/geometry/line2d.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"
#include "tolvek/sys/xml/xml_node.h"

namespace korvath {

namespace {

constexpr float kDegree = 0.017453292F;

} // namespace

SumpPitParams::SumpPitParams() {
    mouthBars.Set(kGradeC, 16, 200);
}

// The mask comes before the zero test, so 256 becomes 0 and then 90, while 300 becomes 44 and 10
// is raised to 20. The pit's angle must be set before normalising, which compares the vertices
// with it.
void SumpPitParams::SetAngle(int value, bool resetVertices) {
    int a = value & 0xFF;
    if (a == 0) a = kMaxAngle;
    angle = static_cast<std::uint8_t>(std::clamp(a, kMinAngle, kMaxAngle));
    if (resetVertices) {
        for (SumpPitVertex& vertex : outline)
            vertex.angle = 0;
    } else {
        NormaliseVertexAngles();
    }
}

// Looks for one angle shared by the vertices that have their own. Two different ones end the
// search with nothing changed. A shared one equal to the pit's is redundant and cleared: 0xAD (own
// 45) in a pit of 45 still yields 45 from Angle().
void SumpPitParams::NormaliseVertexAngles() {
    int common = 0;
    std::size_t owning = 0;
    for (const SumpPitVertex& vertex : outline) {
        if (!vertex.HasOwnAngle()) continue;
        const int own = vertex.angle & 0x7F;
        if (owning > 0 && own != common) return;
        common = own;
        ++owning;
    }
    if (owning == outline.size() || common == angle)
        for (SumpPitVertex& vertex : outline)
            vertex.angle = 0;
}

void SumpPitParams::SetDepth(int value) {
    // The mask wraps before the clamp: 70000 becomes 4464 and stays, 65536 becomes 0 and is raised
    // to 100.
    depth = static_cast<std::uint16_t>(std::clamp(value & 0xFFFF, kMinDepth, kMaxDepth));
}

int SumpPitParams::ExtensionWidth(int index, int h) const {
    if (index >= 0 && static_cast<std::size_t>(index) < outline.size() &&
        outline[static_cast<std::size_t>(index)].HasText())
        return outline[static_cast<std::size_t>(index)].ExtensionWidth(h);
    return EvaluateWidthExpression(extensionWidth, h);
}

void SumpPitParams::Outlines(std::vector<std::vector<sys::Point2d>>* outlines, int h) const {
    outlines->clear();
    std::vector<sys::Point2d> points;
    OutlinePoints(&points);
    std::vector<int> widths;
    std::vector<int> runs;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        widths.push_back(ExtensionWidth(static_cast<int>(i), h));
        const float radians = static_cast<float>(outline[i].Angle(angle)) * kDegree;
        // The horizontal run of a slope h high: 1000 at 30 degrees gives 1732. At 90 degrees the
        // tangent is so large that the run is cut to 0.
        runs.push_back(TruncateToInt(h / std::tan(static_cast<double>(radians))));
    }
    outlines->push_back(std::move(points));
    // The widths go first, so that the runs are laid off from the widened outline and not from the
    // pit.
    OffsetClosedOutline(outlines, widths);
    OffsetClosedOutline(outlines, runs);
}

// The list must already hold a polyline. Each new point is where the moved edges before and after
// it meet: a counter-clockwise square with its lower left corner at (0, 0) and distances of 100
// gets (-100, -100) there.
void OffsetClosedOutline(std::vector<std::vector<sys::Point2d>>* outlines,
                         const std::vector<int>& distances) {
    const std::vector<sys::Point2d> q = outlines->back();
    const std::size_t n = q.size();
    std::vector<sys::Point2d> moved;
    moved.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t p = i == 0 ? n - 1 : i - 1;
        const std::size_t next = i + 1 == n ? 0 : i + 1;
        const sys::Point2d u1 = q[i].Subtract(q[p]).Normalized();
        const sys::Point2d u2 = q[next].Subtract(q[i]).Normalized();
        // The edge arriving at point i is edge p, so it takes distance p; an edge without an entry
        // stays in place.
        const double d1 = p < distances.size() ? distances[p] : 0.0;
        const double d2 = i < distances.size() ? distances[i] : 0.0;
        const sys::Line2d line1(q[i] - u1.Perpendicular() * d1, u1);
        const sys::Line2d line2(q[i] - u2.Perpendicular() * d2, u2);
        sys::Point2d point;
        if (line1.Intersect(line2, point) == 0) {
            // Edges in one line (or a reversal) meet nowhere: the point moves with its own
            // edge, or with the one before when its own has no length.
            point = u2 == sys::Point2d() ? line1.origin : line2.origin;
        }
        moved.push_back(point);
    }
    outlines->push_back(std::move(moved));
}

void SumpPitParams::SymbolPolyline(std::vector<sys::Point2d>* points) const {
    if (outline.size() < 4) return;
    const sys::Point2d p0(outline[0].x, outline[0].y);
    const sys::Point2d p1(outline[1].x, outline[1].y);
    const sys::Point2d p2(outline[2].x, outline[2].y);
    const sys::Point2d p3(outline[3].x, outline[3].y);
    const sys::Point2d pl(outline.back().x, outline.back().y);
    points->push_back(p0);
    // The bend lies near vertex 3, shifted along the first edge and back along the closing one: a
    // square of 1000 from (0, 0) gives (200, 700). Points are appended, and the caller's list is
    // not cleared.
    points->push_back(p3 + (p1 - p0) * 0.2 - (pl - p0) * 0.3);
    points->push_back(p2);
}

void SumpPitParams::OutlinePoints(std::vector<sys::Point2d>* points) const {
    points->clear();
    for (const SumpPitVertex& vertex : outline)
        points->emplace_back(vertex.x, vertex.y);
}

void SumpPitParams::Transform(const sys::Matrix44& matrix) {
    for (SumpPitVertex& vertex : outline) {
        const sys::Point3d moved = matrix.TransformPoint3d(sys::Point3d(vertex.x, vertex.y, 0.0));
        vertex.x = moved.x;
        vertex.y = moved.y;
    }
}

// Vertices are compared by position in the list, so the same polygon started at another corner
// counts as different.
bool SumpPitParams::Equals(const SumpPitParams& other) const {
    if (this == &other) return true;
    if (outline.size() != other.outline.size()) return false;
    for (std::size_t i = 0; i < outline.size(); ++i)
        if (!outline[i].Equals(other.outline[i])) return false;
    return extensionWidth == other.extensionWidth && name == other.name && mouthBars == other.mouthBars &&
           angle == other.angle && depth == other.depth;
}

void SumpPitParams::Write(sys::WriteStream& stream) const {
    stream.WriteByte(angle);
    stream.WriteUInt16(depth);
    mouthBars.Write(stream);
    stream.WriteWString(extensionWidth.c_str());
    stream.WriteWString(name.c_str());
    WriteSumpPitVertices(stream, outline);
}

void SumpPitParams::Read(sys::ReadStream& stream, int r, int v) {
    angle = stream.ReadByte();
    // Bit 7 is dropped for versions that do not keep the own-angle bits, leaving the plain angle.
    if (!SumpPitKeepsAngles(r, v)) angle &= 0x7F;
    depth = stream.ReadUInt16();
    mouthBars.Read(stream);
    stream.ReadWString(extensionWidth);
    stream.ReadWString(name);
    ReadSumpPitVertices(stream, &outline, r, v);
}

void SumpPitParams::WriteXml(sys::XmlNode& section) const {
    WriteSectionText(section, L"编号", name);
    WriteSectionText(section, L"延伸宽度", extensionWidth);
    WriteSectionInt(section, L"角度", angle);
    WriteSectionInt(section, L"坑深", depth);
    WriteSpacingBars(section, L"坑口筋", mouthBars);
}

void SumpPitParams::ReadXml(const sys::XmlNode& section) {
    name = SectionText(section, L"编号");
    extensionWidth = SectionText(section, L"延伸宽度");
    // Going through the setters holds a typed value to its range, such as an angle of 10 to 20.
    // The outline is not in the section, so its vertices stay and only their angles may be
    // normalised.
    SetAngle(SectionInt(section, L"角度", 45), false);
    SetDepth(SectionInt(section, L"坑深", 1000));
    ReadSpacingBars(section, L"坑口筋", &mouthBars);
}

} // namespace korvath
