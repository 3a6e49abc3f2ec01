/*
 * Holds the data side of the wall ties: construction with a mark, copying, comparison, the record
 * and the plain counts. The ties live in rows, each with its own frame and list of positions, and
 * the counts are taken from those positions rather than stored. Write and Read have to keep one
 * field order, and a new field also belongs in Clone and IsEqual.
 */
#include "plugins/durvane/bars/cqiang_la_gou.h"

#include <cstdio>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "plugins/durvane/common/record_reads.h"
#include "plugins/durvane/wall/wall_records.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace durvane {

const sys::ClassDescriptor CQiang_LaGou::ClassDesc{"CQiang_LaGou", &sys::ZrRebar::ClassDesc, &CQiang_LaGou::Create};

sys::HandledObject* CQiang_LaGou::Create() {
    return new (std::nothrow) CQiang_LaGou();
}

CQiang_LaGou::CQiang_LaGou(std::uint64_t ownerId, const sys::RebarTieSpec& spec) : WallBar(ownerId) {
    // Spacings of 400 across and 600 along with a nonzero pattern give "400x600矩". Only the text
    // is made here; tieSpec is not touched.
    name = std::to_wstring(spec.spacingAcross) + L"x" + std::to_wstring(spec.spacingAlong) +
           (spec.pattern != 0 ? L"矩" : L"梅");
}

sys::HandledObject* CQiang_LaGou::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, [this](CQiang_LaGou& tie) {
        tie.ownerId_ = ownerId_;
        tie.rows = rows;
        tie.tieSpec = tieSpec;
        tie.length = length;
        tie.name = name;
        tie.isDowel = isDowel;
    });
}

bool CQiang_LaGou::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const CQiang_LaGou& o) -> bool {
        // Rows compare with the tolerance of QiangTieRow, while length, name and the dowel flag
        // have to match exactly.
        return ownerId_ == o.ownerId_ && rows == o.rows && tieSpec.Equals(o.tieSpec) && length == o.length &&
               name == o.name && isDowel == o.isDowel;
    });
}

void CQiang_LaGou::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    s.WriteByte(kVersion);
    s.WriteUInt64(ownerId_);
    sys::WriteTieSpec(s, tieSpec);
    s.WriteVarInt(length);
    s.WriteVarInt(static_cast<std::int32_t>(rows.size()));
    for (const QiangTieRow& row : rows) {
        s.WritePoint2d(row.direction);
        s.WritePoint2d(row.origin);
        // Each row carries its own position count, since rows may differ in length and Read has no
        // other way to find where the next row starts.
        s.WriteVarInt(static_cast<std::int32_t>(row.positions.size()));
        for (const sys::Point2d& p : row.positions) s.WritePoint2d(p);
    }
    s.WriteWString(name.c_str());
    // The flag that came with version 3 stands last, so Read can take the older records through
    // the same steps and just leave it out.
    s.WriteByte(isDowel ? 1 : 0);
}

// Everything is read before the member changes: a record that does not read leaves the tie
// as it was.
void CQiang_LaGou::Read(sys::ReadStream* stream) {
    sys::ReadStream& s = *stream;
    const int version = s.ReadByte();
    if (version > kVersion) throw "err";
    const std::uint64_t owner = s.ReadUInt64();
    const sys::RebarTieSpec spec = sys::ReadTieSpec(s);
    const std::int32_t readLength = s.ReadVarInt();
    std::vector<QiangTieRow> readRows;
    const std::int32_t rowCount = ReadVarCount(s);
    for (std::int32_t r = 0; r < rowCount; ++r) {
        QiangTieRow row;
        row.direction = s.ReadPoint2d();
        row.origin = s.ReadPoint2d();
        const std::int32_t n = ReadVarCount(s);
        for (std::int32_t k = 0; k < n; ++k) row.positions.push_back(s.ReadPoint2d());
        readRows.push_back(std::move(row));
    }
    std::wstring readName = ReadText(s);
    // Records before version 3 say nothing about dowels, so the flag this tie already has is kept.
    const bool dowel = version >= 3 ? s.ReadByte() != 0 : isDowel;
    ownerId_ = owner;
    tieSpec = spec;
    length = readLength;
    rows = std::move(readRows);
    name = std::move(readName);
    isDowel = dowel;
}

sys::GradeDiameter* CQiang_LaGou::GetGradeDiameter(sys::GradeDiameter* out) const {
    if (out != nullptr) *out = tieSpec.bar;
    return out;
}

// Rows without positions add nothing, and a tie entity without rows gives 0.
std::size_t CQiang_LaGou::PositionCount() const {
    std::size_t n = 0;
    for (const QiangTieRow& row : rows) n += row.positions.size();
    return n;
}

// Both the whole-entity count and the fallback of GetCountIn when no partition is selected.
int CQiang_LaGou::GetCount(std::uint16_t* groups, int) const {
    if (groups != nullptr) *groups = 1;
    return static_cast<int>(PositionCount());
}

void CQiang_LaGou::AppendDescription(std::wstring* text) const {
    if (text != nullptr) *text += name;
}

} // namespace durvane
