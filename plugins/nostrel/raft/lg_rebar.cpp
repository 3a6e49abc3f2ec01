/*
 * Folds runs of bar sites into rows plus perpendicular offsets, and answers the counts, texts and
 * shapes of the rebar list from that compact form. Write and Read must mirror each other field by
 * field, because the stream carries no field names and the kind bits in flags decide which fields
 * follow.
 */
#include "plugins/nostrel/raft/lg_rebar.h"

#include <cmath>
#include <cwchar>

#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace nostrel {

namespace {

// Counts of rows and offsets were variable-length before version 7 of the raft's record.
std::uint32_t ReadCount(sys::ReadStream& s, int recordVersion) {
    // Write emits the fixed 32-bit form, so its output must be read with a recordVersion of 7 or
    // more.
    return recordVersion >= 7 ? s.ReadUInt32() : s.ReadVarUInt();
}

constexpr double kSameRowStart = 5.0; // mm along the direction

// Truncated towards zero; values beyond int (never from a real layout) give 0.
std::int32_t Truncate(double v) {
    // NaN fails the comparison and gives 0 as well; -7.9 becomes -7.
    return std::fabs(v) < 2e9 ? static_cast<std::int32_t>(v) : 0;
}

} // namespace

LGRebar::LGRebar(std::uint64_t owner, const std::vector<BarRun>& runs, const sys::GradeDiameter& barSpec,
                 std::uint8_t kindFlags, std::uint16_t along, std::uint16_t across, const sys::Point2d& dir)
    : spec(barSpec), direction(dir), flags(kindFlags), spacingAlong(along), spacingAcross(across), ownerId(owner) {
    if (!runs.empty()) barLength = static_cast<std::uint16_t>(runs.front().length);
    const sys::Point2d perpendicular = direction.Perpendicular();
    for (const BarRun& run : runs) {
        // front() and back() below need at least one site.
        if (run.sites.empty()) continue;
        const sys::Point2d p = run.sites.front().position;
        // The signed distance from first to last site along the direction, so the sites have to be
        // in order along the run.
        const std::int32_t a = Truncate((run.sites.back().position - p).Dot(direction));
        const auto n = static_cast<std::uint16_t>(run.sites.size());
        Row* same = nullptr;
        // Single bars are never merged: Write stores no offsets for a count of 1, so copies
        // attached to such a row would be lost on saving.
        if (n >= 2) {
            for (Row& row : rows) {
                // Lengths are compared after truncation and without tolerance: 2999.9 becomes 2999
                // and does not join a row of 3000. Only the start along the direction has some
                // play.
                if (row.runLength == a && row.count == n && std::fabs((p - row.first).Dot(direction)) <= kSameRowStart) {
                    same = &row;
                    break;
                }
            }
        }
        // Offsets are measured from the row's own first bar, not from the previous copy: runs
        // lying 0, 600 and 1200 across give one row with offsets 600 and 1200.
        if (same != nullptr)
            same->offsets.push_back(Truncate((p - same->first).Dot(perpendicular)));
        else
            rows.push_back({a, n, p, {}});
    }
}

std::vector<sys::Point2d> LGRebar::RowPositions(const Row& row) const {
    std::vector<sys::Point2d> positions;
    for (int i = 0; i < row.count; ++i) {
        // The last bar stands at the stored run length, so an uneven remainder ends up in the last
        // gap: 5 bars at 600 over 2500 stand at 0, 600, 1200, 1800 and 2500.
        const bool last = row.count >= 2 && i == row.count - 1;
        positions.push_back(row.first + direction * (last ? static_cast<double>(row.runLength)
                                                           : static_cast<double>(i) * spacingAlong));
    }
    return positions;
}

sys::GradeDiameter* LGRebar::GetGradeDiameter(sys::GradeDiameter* out) const {
    *out = spec;
    return out;
}

int LGRebar::GetCount(std::uint16_t* multiplier, int) const {
    // The total below already includes the offset copies, so nothing is left to multiply.
    if (multiplier != nullptr) *multiplier = 1;
    std::uint16_t total = 0;
    // A row of 5 bars with 2 offsets counts 5 * 3 = 15.
    for (const Row& row : rows)
        total = static_cast<std::uint16_t>(total + (row.count <= 1 ? row.count : row.count * (row.offsets.size() + 1)));
    return total;
}

void LGRebar::AppendDescription(std::wstring* text) const {
    wchar_t buffer[40] = {};
    if (IsChair())
        std::swprintf(buffer, 40, L"@%d", spacingAlong);
    else
        std::swprintf(buffer, 40, L"%d*%d%ls", spacingAlong, spacingAcross, IsStaggered() ? L"梅" : L"矩");
    text->append(buffer);
}

void LGRebar::DescribeShape(Perform* visitor, int, int) const {
    if (IsChair()) {
        const int values[4] = {footLength, barLength, topWidth, 0};
        visitor->Special(values, 2);
    } else {
        // The S hook turns its first hook the other way.
        visitor->StraightBar(barLength, GroupKind() == 2 ? -2 : 2, 2, 100);
    }
}

void LGRebar::Write(sys::WriteStream& s) {
    // Read rebuilds this field from spacingAlong for chairs, so equalising it first keeps a saved
    // group equal to its reloaded copy under operator==. This is why Write is not const.
    if (IsChair()) spacingAcross = spacingAlong;
    s.WriteByte(spec.grade);
    s.WriteByte(spec.diameter);
    s.WriteUInt64(ownerId);
    // Has to precede the sizes: Read needs the kind to know which 16-bit fields come next.
    s.WriteByte(flags);
    s.WriteUInt16(barLength);
    s.WriteUInt16(spacingAlong);
    if (IsChair()) {
        s.WriteUInt16(topWidth);
        s.WriteUInt16(footLength);
    } else {
        s.WriteUInt16(spacingAcross);
    }
    s.WriteDouble(direction.x);
    s.WriteDouble(direction.y);
    s.WriteUInt32(static_cast<std::uint32_t>(rows.size()));
    for (const Row& row : rows) {
        s.WritePoint2d(row.first);
        s.WriteUInt16(row.count);
        // Read skips the same two parts on the same test; a row with count 0 still stores them.
        if (row.count == 1) continue;
        s.WriteUInt32(static_cast<std::uint32_t>(row.runLength));
        s.WriteUInt32(static_cast<std::uint32_t>(row.offsets.size()));
        for (std::int32_t offset : row.offsets) s.WriteInt32(offset);
    }
}

void LGRebar::Read(sys::ReadStream& s, int recordVersion) {
    spec.grade = s.ReadByte();
    spec.diameter = s.ReadByte();
    ownerId = s.ReadUInt64();
    flags = s.ReadByte();
    barLength = s.ReadUInt16();
    spacingAlong = s.ReadUInt16();
    if (IsChair()) {
        topWidth = s.ReadUInt16();
        footLength = s.ReadUInt16();
        spacingAcross = spacingAlong;
    } else {
        spacingAcross = s.ReadUInt16();
    }
    direction.x = s.ReadDouble();
    direction.y = s.ReadDouble();
    // Rows are appended below, so a group that is read into again must start empty.
    rows.clear();
    // The counts come from the file: the lists grow one read element at a time, so a count
    // past the data ends in the stream's "err" rather than in a huge allocation.
    const std::uint32_t rowCount = ReadCount(s, recordVersion);
    for (std::uint32_t i = 0; i < rowCount; ++i) {
        Row row;
        row.first = s.ReadPoint2d();
        row.count = s.ReadUInt16();
        if (row.count != 1) {
            // Records before version 4 hold the run length in 16 bits. The cast back to signed
            // restores a negative length that Write stored as unsigned.
            row.runLength = recordVersion >= 4 ? static_cast<std::int32_t>(s.ReadUInt32()) : s.ReadUInt16();
            const std::uint32_t offsetCount = ReadCount(s, recordVersion);
            for (std::uint32_t k = 0; k < offsetCount; ++k) row.offsets.push_back(s.ReadInt32());
        }
        rows.push_back(std::move(row));
    }
}

// Doubles are compared exactly and rows in order, so the same bars listed in another row order
// make the groups unequal.
bool LGRebar::operator==(const LGRebar& o) const {
    return spec.grade == o.spec.grade && spec.diameter == o.spec.diameter && direction.x == o.direction.x &&
           direction.y == o.direction.y && flags == o.flags && barLength == o.barLength &&
           spacingAlong == o.spacingAlong && spacingAcross == o.spacingAcross && topWidth == o.topWidth &&
           footLength == o.footLength && rows == o.rows && ownerId == o.ownerId;
}

} // namespace nostrel
