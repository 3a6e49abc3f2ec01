/*
 * Keeps, draws, counts and edits rows of equal stirrups that hang from width lines. Row r of
 * positions belongs to the point pair 2r and 2r + 1 of widthLines, and each position is an offset
 * from that line to its right-hand side; StirrupsIn and WorldDraw both place stirrups by this rule
 * and have to agree. The sketch, the width edit and the merge test look at the first width line
 * only. A stirrup whose width is 10 or less is shown as a single straight tie instead of a closed
 * outline.
 */
#include "plugins/durvane/bars/cqiang_ydl_gu_jin.h"

#include <cmath>
#include <cwchar>
#include <new>

#include "plugins/durvane/bars/wall_bar_numbers.h"
#include "plugins/durvane/common/record_reads.h"
#include "plugins/durvane/wall/wall_records.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace durvane {

namespace {

double PlanLengthSquared(const sys::Point3d& a, const sys::Point3d& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    return dx * dx + dy * dy;
}

} // namespace

const sys::ClassDescriptor CQiang_YDLGuJin::ClassDesc{"CQiang_YDLGuJin", &sys::ZrRebar::ClassDesc,
                                                      &CQiang_YDLGuJin::Create};

// Returns null when memory runs out, since the nothrow form of new does not throw.
sys::HandledObject* CQiang_YDLGuJin::Create() {
    return new (std::nothrow) CQiang_YDLGuJin();
}

// Appends the spacing to the default name, so 200 adds "@200". The buffer has room for the sign,
// eight digits and the terminator, so spacing must stay below 100000000.
CQiang_YDLGuJin::CQiang_YDLGuJin(std::uint64_t ownerId, unsigned spacing) : WallBar(ownerId) {
    wchar_t text[10];
    std::swprintf(text, 10, L"@%u", spacing);
    name += text;
}

// A field added to the class has to be added here, in IsEqual and in Write and Read, or copies and
// stored records lose it.
sys::HandledObject* CQiang_YDLGuJin::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, [this](CQiang_YDLGuJin& bar) {
        bar.ownerId_ = ownerId_;
        bar.spec = spec;
        bar.widthLines = widthLines;
        bar.isDowel = isDowel;
        bar.positions = positions;
        bar.height = height;
        bar.name = name;
    });
}

// Coordinates are compared exactly, unlike in CanMergeWith, which allows a tolerance. The sizes
// are compared first so that the loop stays inside both lists.
bool CQiang_YDLGuJin::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const CQiang_YDLGuJin& o) -> bool {
        if (widthLines.size() != o.widthLines.size()) return false;
        for (std::size_t i = 0; i < widthLines.size(); ++i)
            if (widthLines[i].x != o.widthLines[i].x || widthLines[i].y != o.widthLines[i].y ||
                widthLines[i].z != o.widthLines[i].z)
                return false;
        return ownerId_ == o.ownerId_ && spec.diameterByte == o.spec.diameterByte && spec.word == o.spec.word &&
               positions == o.positions && isDowel == o.isDowel && height == o.height && name == o.name;
    });
}

// The order and the integer forms must match Read field by field: the counts of rows and positions
// are unsigned, the count of width points is signed. A negative position survives the unsigned
// form, because Read casts it back: -50 is written as 4294967246 and read as -50.
void CQiang_YDLGuJin::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    s.WriteByte(kVersion);
    s.WriteUInt64(ownerId_);
    sys::WriteSpacingSpec(s, spec);
    s.WriteVarUInt(static_cast<std::uint32_t>(positions.size()));
    for (const std::vector<std::int32_t>& row : positions) {
        s.WriteVarUInt(static_cast<std::uint32_t>(row.size()));
        for (std::int32_t c : row) s.WriteVarUInt(static_cast<std::uint32_t>(c));
    }
    s.WriteVarUInt(static_cast<std::uint32_t>(height));
    s.WriteByte(isDowel ? 1 : 0);
    s.WriteVarInt(static_cast<std::int32_t>(widthLines.size()));
    for (const sys::Point3d& p : widthLines) s.WritePoint3d(p);
    s.WriteWString(name.c_str());
}

// Everything is read before anything is kept, so a record that ends early leaves the bar as it
// was.
void CQiang_YDLGuJin::Read(sys::ReadStream* stream) {
    sys::ReadStream& s = *stream;
    const int version = s.ReadByte();
    // A record newer than this class is refused before any field changes. The thrown value is a
    // character pointer, so a handler for std::exception does not catch it.
    if (version > kVersion) throw "err";
    const std::uint64_t owner = s.ReadUInt64();
    const sys::RebarSpacingSpec readSpec = sys::ReadSpacingSpec(s);
    std::vector<std::vector<std::int32_t>> readPositions;
    const std::int32_t rows = ReadVarUCount(s);
    for (std::int32_t r = 0; r < rows; ++r) {
        std::vector<std::int32_t> row;
        const std::int32_t n = ReadVarUCount(s);
        for (std::int32_t k = 0; k < n; ++k) row.push_back(static_cast<std::int32_t>(s.ReadVarUInt()));
        readPositions.push_back(std::move(row));
    }
    const auto readHeight = static_cast<std::int32_t>(s.ReadVarUInt());
    const bool dowel = s.ReadByte() != 0;
    std::vector<sys::Point3d> lines;
    const std::int32_t points = ReadVarCount(s);
    for (std::int32_t k = 0; k < points; ++k) lines.push_back(s.ReadPoint3d());
    std::wstring readName = ReadText(s);
    ownerId_ = owner;
    spec = readSpec;
    positions = std::move(readPositions);
    height = readHeight;
    isDowel = dowel;
    widthLines = std::move(lines);
    name = std::move(readName);
}

sys::GradeDiameter* CQiang_YDLGuJin::GetGradeDiameter(sys::GradeDiameter* out) const {
    if (out != nullptr) *out = spec.Spec();
    return out;
}

std::size_t CQiang_YDLGuJin::StirrupTotal() const {
    std::size_t n = 0;
    for (const std::vector<std::int32_t>& row : positions) n += row.size();
    return n;
}

int CQiang_YDLGuJin::GetCount(std::uint16_t* groups, int) const {
    if (groups != nullptr) *groups = 1;
    return static_cast<std::uint16_t>(StirrupTotal());
}

int CQiang_YDLGuJin::GetCountIn(std::uint16_t* groups, const sys::PartitionObj* partitions) const {
    if (partitions == nullptr || partitions->Selected() == 0) return GetCount(groups, 0);
    if (groups != nullptr) *groups = 1;
    return static_cast<std::uint16_t>(StirrupsIn(*partitions, partitions->Selected()));
}

bool CQiang_YDLGuJin::LiesInPartition(const sys::PartitionObj& partitions, std::int32_t current) const {
    return StirrupsIn(partitions, current) > 0;
}

// Counts the stirrups whose corner at the first point of the width line lies in the partition; the
// far corner is not tested. The offset (sin phi, -cos phi) points to the right of the line: with a
// line along positive x, phi is 0 and a position of 200 lies at p0.y - 200. A line of no length
// also gives phi = 0. Rows without a full pair of points are not counted.
std::uint32_t CQiang_YDLGuJin::StirrupsIn(const sys::PartitionObj& partitions, std::int32_t current) const {
    std::uint32_t n = 0;
    for (std::size_t r = 0; r < positions.size() && 2 * r + 1 < widthLines.size(); ++r) {
        const sys::Point3d& p0 = widthLines[2 * r];
        const sys::Point3d& p1 = widthLines[2 * r + 1];
        const double phi = std::atan2(p1.y - p0.y, p1.x - p0.x);
        for (std::int32_t c : positions[r]) {
            const sys::Point2d place(p0.x + c * std::sin(phi), p0.y - c * std::cos(phi));
            if (partitions.IndexOfPoint(&place) == current) ++n;
        }
    }
    return n;
}

void CQiang_YDLGuJin::AppendDescription(std::wstring* text) const {
    if (text != nullptr) *text += name;
}

bool CQiang_YDLGuJin::CanMergeWith(const CQiang_YDLGuJin& other) const {
    if (isDowel != other.isDowel || spec.diameterByte != other.spec.diameterByte || spec.word != other.spec.word ||
        height != other.height)
        return false;
    // Without a first width line there is no width to compare: such bars merge with nothing.
    if (widthLines.size() < 2 || other.widthLines.size() < 2) return false;
    const double q = PlanLengthSquared(widthLines[0], widthLines[1]);
    const double q2 = PlanLengthSquared(other.widthLines[0], other.widthLines[1]);
    // The tolerance applies to squared plan lengths, so it is about half a per mille of the width.
    // For 300 the square is 90000 and the difference must stay below 90: 300.1 (90060) merges,
    // 300.2 (90120) does not.
    return std::fabs(q - q2) < 0.001 * q;
}

// Rows and width points are appended together to keep their pairing, which needs exactly two
// points per row in this bar beforehand. With two rows and four points here, row 0 of other
// becomes row 2 and its points become 4 and 5. The other bar must be a different object, as a
// vector cannot insert a range of its own elements.
void CQiang_YDLGuJin::MergeFrom(const CQiang_YDLGuJin& other) {
    positions.insert(positions.end(), other.positions.begin(), other.positions.end());
    widthLines.insert(widthLines.end(), other.widthLines.begin(), other.widthLines.end());
}

void CQiang_YDLGuJin::DescribeShape(Perform* visitor, int, int) const {
    if (visitor == nullptr || widthLines.size() < 2) return;
    const sys::Point3d& a = widthLines[0];
    const sys::Point3d& b = widthLines[1];
    const double w = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
    if (w > 10) {
        // The fraction is dropped, so 300.9 is shown as 300. The test comes before the cast
        // because casting an infinite or too large value is undefined; such a width is shown as 0.
        const auto width = std::isfinite(w) && w < 4294967295.0 ? static_cast<std::uint64_t>(w) : 0;
        visitor->Stirrup(width, static_cast<std::uint32_t>(height), 2, 2,
                         sys::ZrRebarBase::Perform::kStirrupRatio);
    } else {
        visitor->StraightBar(static_cast<std::uint32_t>(height), 1, 2, 90);
    }
}

bool CQiang_YDLGuJin::ApplyEdit(int code, const wchar_t* text) {
    if (text == nullptr) return false;
    const int column = (code >> 8) & 0xFF;
    const int row = code & 0xFF;
    // Row 0 of column 1 is the height and row 1 the width, the two sides that DescribeShape hands
    // to the visitor.
    if (column == 1 && row == 0) {
        const std::optional<std::int32_t> v = TypedBarNumber(text, kStirrupSideRange);
        if (!v) return false;
        height = *v;
        return true;
    }
    if (column == 1 && row == 1) {
        // Stirrups without a width line have no width to edit; the edit is refused rather than
        // reading points that are not there.
        if (widthLines.size() < 2) return false;
        const std::optional<std::int32_t> typed = TypedBarNumber(text, kStirrupSideRange);
        if (!typed) return false;
        const double v = *typed;
        const sys::Point3d& a = widthLines[0];
        const sys::Point3d& b = widthLines[1];
        const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
        const double len = std::sqrt(dx * dx + dy * dy + dz * dz);
        // Without a length there is no direction to stretch along; the negated test refuses NaN as
        // well.
        if (!(len > 0)) return false;
        // The first point stays and the second moves along the line in 3D, so its slope is kept:
        // from (0, 0, 0) and (300, 0, 0), a typed 400 gives (400, 0, 0).
        widthLines[1] = sys::Point3d(a.x + dx / len * v, a.y + dy / len * v, a.z + dz / len * v);
        return true;
    }
    if (const std::optional<bool> edited = EditSpecOrName(column, text, spec, name)) return *edited;
    return false;
}

void CQiang_YDLGuJin::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    if (draw == nullptr) return;
    SetDrawColour(draw, colorMode, 124, 122, 65);
    const double h = height;
    for (std::size_t r = 0; r < positions.size() && 2 * r + 1 < widthLines.size(); ++r) {
        const sys::Point3d& p0 = widthLines[2 * r];
        const sys::Point3d& p1 = widthLines[2 * r + 1];
        const double phi = std::atan2(p1.y - p0.y, p1.x - p0.x);
        // Along the width line x, up y, and z to the right-hand side of the line.
        draw->PushMatrix();
        draw->Translate(p0.x, p0.y, p0.z);
        draw->Rotate(phi, sys::Point3d(0, 0, 1));
        // The quarter turn about x makes local y point up and local z point to the right of the
        // line, so a position can be used directly as a shift in z. The turn by phi has to come
        // first. Every PushMatrix needs its PopMatrix, or the next row would start from this one's
        // axes.
        draw->Rotate(std::acos(-1.0) / 2, sys::Point3d(1, 0, 0));
        const double l = std::sqrt(PlanLengthSquared(p0, p1));
        if (l > 10) {
            const auto fl = static_cast<float>(l), fh = static_cast<float>(-h);
            // The width line is the top edge and the outline hangs down to -h. The first corner is
            // repeated as the fifth point to close it.
            const float outline[15] = {0, 0, 0, fl, 0, 0, fl, fh, 0, 0, fh, 0, 0, 0, 0};
            for (std::int32_t c : positions[r]) {
                draw->PushMatrix();
                draw->Translate(0, 0, c);
                draw->DrawBandOutline(outline, 5, 3, 3, 8, 12);
                draw->PopMatrix();
            }
        } else {
            // The tie stands at x = 10 and reaches 30 beyond the height at both ends, where it
            // bends back to x = -20. With h = 400 the straight part runs from 30 down to -430.
            const sys::Point3d tie[4] = {{-20, 0, 0}, {10, 30, 0}, {10, -h - 30, 0}, {-20, -h, 0}};
            for (std::int32_t c : positions[r]) {
                draw->PushMatrix();
                draw->Translate(0, 0, c);
                draw->DrawTube(4, 8, tie, 4, 10, false);
                draw->PopMatrix();
            }
        }
        draw->PopMatrix();
    }
}

} // namespace durvane
