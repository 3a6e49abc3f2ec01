/*
 * Keeps a group of upright stirrups as a set of rows with one height, elevation and bar spec, and
 * gives it the entity behaviour of copying, comparing, storing and counting. Row work is handed to
 * the shared row functions, while the outline and the merge test belong to this class. Clone,
 * IsEqual, Write and ReadRecord each list the fields by hand, so a new field has to go into all
 * four.
 */
#include "plugins/pellimor/caps/czm_long_gu_jin.h"

#include <cmath>
#include <new>

#include "plugins/pellimor/detail/item_records.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/plugin/rebar_spacing_spec_stream.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"
#include "tolvek/sys/plugin/staged_read.h"

namespace pellimor {

const sys::ClassDescriptor CZM_LongGuJin::ClassDesc{"CZM_LongGuJin", &sys::ZrRebar::ClassDesc,
                                                    &CZM_LongGuJin::Create};

sys::HandledObject* CZM_LongGuJin::Create() {
    // A failed allocation gives null here instead of an exception.
    return new (std::nothrow) CZM_LongGuJin();
}

const sys::ClassDescriptor* CZM_LongGuJin::GetClassDesc() const {
    return &ClassDesc;
}

sys::HandledObject* CZM_LongGuJin::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, [this](CZM_LongGuJin& b) {
        b.ownerId_ = ownerId_;
        b.elevation = elevation;
        b.height = height;
        b.barSpec = barSpec;
        b.name = name;
        b.rows = rows;
    });
}

bool CZM_LongGuJin::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const CZM_LongGuJin& o) {
        // The spec is compared by its stored bytes, but the rows through SameRows, so groups whose
        // row ends differ slightly still count as equal.
        return ownerId_ == o.ownerId_ && elevation == o.elevation && height == o.height &&
               barSpec.diameterByte == o.barSpec.diameterByte && barSpec.word == o.barSpec.word &&
               name == o.name && SameRows(rows, o.rows);
    });
}

void CZM_LongGuJin::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    s.WriteByte(kRecordVersion);
    s.WriteUInt64(ownerId_);
    s.WriteWStringN(name.c_str(), static_cast<int>(name.size()));
    // Height goes before elevation, as ReadRecord expects; both are plain var-ints, so a swap on
    // one side would read without an error.
    s.WriteVarInt(height);
    s.WriteVarInt(elevation);
    sys::WriteSpacingSpec(s, barSpec);
    WriteRows(s, rows);
}

void CZM_LongGuJin::Read(sys::ReadStream* stream) {
    sys::ReadStaged(*this, *stream, &CZM_LongGuJin::ReadRecord);
}

void CZM_LongGuJin::ReadRecord(sys::ReadStream& s) {
    ReadVersion(s, kRecordVersion);
    ownerId_ = s.ReadUInt64();
    s.ReadWString(name);
    height = s.ReadVarInt();
    elevation = s.ReadVarInt();
    barSpec = sys::ReadSpacingSpec(s);
    rows = ReadRows(s);
}

sys::GradeDiameter* CZM_LongGuJin::GetGradeDiameter(sys::GradeDiameter* out) const {
    if (out != nullptr) *out = barSpec.Spec();
    return out;
}

int CZM_LongGuJin::GetCount(std::uint16_t* multiplier, int) const {
    if (multiplier != nullptr) *multiplier = 1;
    std::vector<std::vector<double>> lists;
    // The total over all rows is the count; the offsets themselves are dropped.
    return BarOffsets(lists);
}

bool CZM_LongGuJin::ApplyListEdit(int code, const wchar_t* text) {
    return ApplyRowListEdit(code, text, barSpec, name);
}

int CZM_LongGuJin::BarOffsets(std::vector<std::vector<double>>& lists) const {
    return RowBarOffsets(barSpec, rows, lists);
}

// Appends five points, the last repeating a to close the stirrup. For a = (0,0), b = (1000,0) and
// height 500 the upper corners are (1000,500) and (0,500).
void CZM_LongGuJin::StirrupOutline(const sys::Point2d& a, const sys::Point2d& b,
                                   std::vector<sys::PolyVertex>& out) const {
    const sys::Point2d up = b.Subtract(a).Normalized().Perpendicular().Multiply(height);
    out.emplace_back(a);
    out.emplace_back(b);
    out.emplace_back(b.Add(up));
    out.emplace_back(a.Add(up));
    out.emplace_back(a);
}

bool CZM_LongGuJin::CanMergeWith(const CZM_LongGuJin& o) const {
    if (rows.empty() || o.rows.empty()) return false;
    const auto squared = [](const CZM_BarRow& r) { return r.end.Subtract(r.start).LengthSquared(); };
    // The tolerance is on squared lengths, so it tightens as rows grow: near 1000, a difference of
    // 0.04 gives about 80 and passes, 0.06 gives about 120 and fails.
    return barSpec.diameterByte == o.barSpec.diameterByte && barSpec.word == o.barSpec.word && name == o.name &&
           height == o.height && std::abs(squared(rows.front()) - squared(o.rows.front())) < 100;
}

} // namespace pellimor
