/*
 * Keeps a column's cap: its shape parameters, the ids of its bars and the outline it is cut to,
 * with a pointer back to the column. The cap has no floor or level of its own; these are asked of
 * the column each time, and a cap without a column answers 0. Bars are known by id only, so
 * listing or clearing them goes through the database or a transaction. The column is not part of
 * the written record, so whoever reads a cap must hand the column in.
 */
#include "plugins/pellimor/column/zhu_mao_zu_jian.h"

#include <algorithm>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/plugin/editor_opener_hook.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace pellimor {

namespace {

// Records below this version end after the bar ids, and reading them leaves the outline empty.
constexpr int kFirstVersionWithOutline = 3;

// Coordinates and bulges are compared exactly and in order. The same ring started from another
// vertex counts as different.
bool SameOutline(const std::vector<sys::PolyVertex>& a, const std::vector<sys::PolyVertex>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].point.x != b[i].point.x || a[i].point.y != b[i].point.y || a[i].bulge != b[i].bulge) return false;
    return true;
}

} // namespace

// The parameters are copied, but the column is only pointed at and must outlive the cap's use of
// it.
CZhuMao_ZuJian::CZhuMao_ZuJian(const ZhuMao_Data& parameters, CZhuGouJian* column) : owner_(column) {
    data.AssignValues(parameters);
}

bool CZhuMao_ZuJian::Equals(const CZhuMao_ZuJian& other) const {
    // Only whether each cap has a column is compared, not which one, so equal caps on two columns
    // are equal.
    if ((owner_ != nullptr) != (other.owner_ != nullptr)) return false;
    return data.Equals(other.data) && rebarIds == other.rebarIds && SameOutline(cutOutline, other.cutOutline);
}

// The order of the fields is the record's format and must stay in step with Read. A new field
// needs a higher version and a check for it there.
void CZhuMao_ZuJian::Write(sys::WriteStream& s) const {
    s.WriteByte(kRecordVersion);
    data.Write(&s);
    // The record counts in 16 bits; a cap never has more bars or outline vertices.
    const std::size_t ids = std::min<std::size_t>(rebarIds.size(), 0xFFFF);
    s.WriteUInt16(static_cast<std::uint16_t>(ids));
    for (std::size_t i = 0; i < ids; ++i) s.WriteInt64(static_cast<std::int64_t>(rebarIds[i]));
    const std::size_t vertices = std::min<std::size_t>(cutOutline.size(), 0xFFFF);
    s.WriteUInt16(static_cast<std::uint16_t>(vertices));
    for (std::size_t i = 0; i < vertices; ++i) {
        s.WritePoint2d(cutOutline[i].point);
        s.WriteFloat(static_cast<float>(cutOutline[i].bulge));
    }
}

void CZhuMao_ZuJian::Read(sys::ReadStream& s, CZhuGouJian* owner) {
    const int version = s.ReadByte();
    // A record from a newer version is refused before any member has changed. What is thrown is a
    // plain character string, so a handler for std::exception does not catch it.
    if (version > kRecordVersion) throw "err";
    owner_ = owner;
    data.Read(&s);
    // The count is read first and sizes the list; the loop then fills in the ids.
    rebarIds.assign(s.ReadUInt16(), 0);
    for (std::uint64_t& id : rebarIds) id = s.ReadUInt64();
    cutOutline.clear();
    if (version >= kFirstVersionWithOutline) {
        const std::uint16_t n = s.ReadUInt16();
        for (std::uint16_t i = 0; i < n; ++i) {
            sys::PolyVertex v;
            v.point = s.ReadPoint2d();
            v.bulge = s.ReadFloat();
            cutOutline.push_back(v);
        }
    }
    CleanOutline(cutOutline);
}

void CZhuMao_ZuJian::ClearBars(sys::Transaction* transaction) {
    // A cap of no column keeps the ids of the bars it cannot erase.
    if (owner_ == nullptr) return;
    // Erasing needs a transaction. Without one, only the list of ids is emptied.
    if (transaction != nullptr)
        for (std::uint64_t id : rebarIds)
            if (sys::HandledObject* object = transaction->GetObject(id, true)) object->SetErased();
    rebarIds.clear();
}

int CZhuMao_ZuJian::CollectRebar(sys::HandledTableOnlyAdd* list) const {
    sys::Database* database = OpenDatabase();
    if (list == nullptr || owner_ == nullptr || database == nullptr) return 0;
    int added = 0;
    // Ids that are 0 or no longer lead to an object are passed over, so the result can be smaller
    // than the number of ids.
    for (std::uint64_t id : rebarIds)
        if (id != 0 && database->GetObject(id) != nullptr) {
            list->AddRebarId(id);
            ++added;
        }
    return added;
}

std::uint64_t CZhuMao_ZuJian::FloorId() const {
    return owner_ != nullptr ? owner_->BlockId() : 0;
}

std::uint64_t CZhuMao_ZuJian::ColumnId() const {
    return owner_ != nullptr ? owner_->Handle() : 0;
}

std::int32_t CZhuMao_ZuJian::ColumnTopOffset() const {
    return owner_ != nullptr ? owner_->section.TopOffset(false) : 0;
}

std::int32_t CZhuMao_ZuJian::ColumnTopLevel() const {
    int height = 0;
    // On an unknown floor the height falls back to 0, and the level is then the column's top
    // offset alone.
    if (owner_ != nullptr && !GetFloorInfo(FloorId(), nullptr, &height, nullptr)) height = 0;
    return height + ColumnTopOffset();
}

std::int32_t CZhuMao_ZuJian::ColumnTopElevation() const {
    int height = 0, bottom = 0;
    // Both values are reset together, so a failed query cannot leave half a level. With a floor
    // bottom of 3000, a height of 3000 and an offset of -50 the result is 5950.
    if (owner_ != nullptr && !GetFloorInfo(FloorId(), nullptr, &height, &bottom)) height = bottom = 0;
    return bottom + height + ColumnTopOffset();
}

// Adds up the parts that the kind of cap has. With a slope of 300 and a panel of 200, a single
// slope gives 300, a drop panel 200, and a slope with panel 500.
std::int32_t CZhuMao_ZuJian::CapHeight() const {
    switch (data.kind) {
    case SingleSlope:
        return data.slopeHeight;
    case VariableSlope:
    case SlopeAndPanel:
        return data.slopeHeight + data.panelHeight;
    case DropPanel:
    case Cage:
        return data.panelHeight;
    default:
        return 0;
    }
}

// The key decides what out must point to: two 32-bit integers for 1, a box for 2. Other keys are
// the column's, whose own rules then hold.
bool CZhuMao_ZuJian::GetProperty(int key, void* out) const {
    if (owner_ == nullptr || out == nullptr) return false;
    switch (key) {
    case 1: {
        auto* levels = static_cast<std::int32_t*>(out);
        levels[0] = ColumnTopElevation();
        levels[1] = BottomElevation();
        return true;
    }
    case 2:
        return PlanBox(static_cast<sys::Bound2d*>(out));
    default:
        return owner_->GetProperty(key, out);
    }
}

void CZhuMao_ZuJian::TransformOutline(const sys::Matrix44& matrix) {
    for (sys::PolyVertex& v : cutOutline) {
        v.point = matrix.TransformPoint2d(v.point);
        v.bulge = 0;
    }
}

void CZhuMao_ZuJian::OpenEditor() {
    sys::OpenThroughHook(*this);
}

} // namespace pellimor
