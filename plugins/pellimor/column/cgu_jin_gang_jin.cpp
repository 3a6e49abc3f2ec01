/*
 * Gives a column's stirrup set its class identity, copying, comparison, binary record and list
 * texts. The record carries counts but no field tags, so Write and ReadRecord must keep to one
 * order of fields. Clone and IsEqual name the fields one by one, so a new field has to be added to
 * both as well as to the record.
 */
#include "plugins/pellimor/column/cgu_jin_gang_jin.h"

#include <cmath>
#include <new>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/detail/item_records.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/plugin/nearly_same_paths.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"
#include "tolvek/sys/plugin/staged_read.h"

namespace pellimor {

namespace {

constexpr const wchar_t* kCoreStirrup = L"核心箍";

} // namespace

const sys::ClassDescriptor CGuJin_GangJin::ClassDesc{"CGuJin_GangJin", &sys::ZrRebar::ClassDesc,
                                                     &CGuJin_GangJin::Create};

// Overrides the member defaults of 3, which a set made by the default constructor keeps for both
// hooks.
CGuJin_GangJin::CGuJin_GangJin(const CZhuGouJian& column) : sys::ZrRebar(column.Handle()), startHook(0), endHook(0) {}

CGuJin_GangJin::~CGuJin_GangJin() = default;

sys::HandledObject* CGuJin_GangJin::Create() {
    // Gives null instead of throwing when memory runs out.
    return new (std::nothrow) CGuJin_GangJin();
}

const sys::ClassDescriptor* CGuJin_GangJin::GetClassDesc() const {
    return &ClassDesc;
}

sys::HandledObject* CGuJin_GangJin::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, [this](CGuJin_GangJin& g) {
        g.ownerId_ = ownerId_;
        g.gradeDiameter = gradeDiameter;
        g.startHook = startHook;
        g.endHook = endHook;
        g.baseZone = baseZone;
        g.shapeKind = shapeKind;
        g.legLengths = legLengths;
        g.heights = heights;
        g.adjustedCounts = adjustedCounts;
        g.paths = paths;
        g.text = text;
    });
}

bool CGuJin_GangJin::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const CGuJin_GangJin& o) {
        return gradeDiameter.grade == o.gradeDiameter.grade &&
               gradeDiameter.diameter == o.gradeDiameter.diameter && startHook == o.startHook &&
               endHook == o.endHook && baseZone == o.baseZone && ownerId_ == o.ownerId_ &&
               shapeKind == o.shapeKind && legLengths == o.legLengths && heights == o.heights &&
               adjustedCounts == o.adjustedCounts && text == o.text && sys::NearlySamePaths(paths, o.paths);
    });
}

void CGuJin_GangJin::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    s.WriteByte(kRecordVersion);
    s.WriteUInt64(ownerId_);
    s.WriteByte(baseZone);
    s.WriteByte(shapeKind);
    s.WriteUInt16(RecordCount16(paths.size()));
    for (const auto& path : paths) {
        s.WriteUInt16(RecordCount16(path.size()));
        for (const sys::PolyVertex& v : path) {
            // Coordinates are doubles in memory but 32-bit floats in the record, so a value such
            // as 0.1 comes back slightly changed.
            s.WriteFloat(static_cast<float>(v.point.x));
            s.WriteFloat(static_cast<float>(v.point.y));
            s.WriteFloat(v.bulge);
        }
    }
    s.Write(&gradeDiameter.grade, 1);
    s.Write(&gradeDiameter.diameter, 1);
    s.WriteByte(startHook);
    s.WriteByte(endHook);
    s.WriteUInt16(RecordCount16(legLengths.size()));
    for (std::int32_t leg : legLengths)
        s.WriteInt32(leg);
    s.WriteUInt16(RecordCount16(heights.size()));
    for (const auto& group : heights) {
        s.WriteUInt16(RecordCount16(group.size()));
        for (std::int32_t h : group)
            s.WriteInt32(h);
    }
    WriteText(s, text);
}

void CGuJin_GangJin::Read(sys::ReadStream* stream) {
    sys::ReadStaged(*this, *stream, &CGuJin_GangJin::ReadRecord);
}

void CGuJin_GangJin::ReadRecord(sys::ReadStream& s) {
    const int version = ReadVersion(s, kRecordVersion);
    ownerId_ = s.ReadUInt64();
    // Any byte other than 0 becomes 1, so a stored 2 equals a 1 in IsEqual, which compares the
    // plain bytes.
    baseZone = s.ReadByte() != 0 ? 1 : 0;
    shapeKind = s.ReadByte();
    // Lists grow as the data comes: a count never sizes what the data does not back.
    std::vector<std::vector<sys::PolyVertex>> readPaths;
    // The count is read once, in the loop's initialiser, and so before the first path; the inner
    // loop does the same for its vertices.
    for (int i = 0, n = s.ReadUInt16(); i < n; ++i) {
        std::vector<sys::PolyVertex> path;
        for (int k = 0, m = s.ReadUInt16(); k < m; ++k) {
            // Three statements fix the order of the reads; as arguments of a single call they
            // could be evaluated in any order.
            const float x = s.ReadFloat();
            const float y = s.ReadFloat();
            const float bulge = s.ReadFloat();
            path.emplace_back(sys::Point2d(x, y), bulge);
        }
        readPaths.push_back(std::move(path));
    }
    // The finished list replaces the old one whole, so a count of 0 empties it and a read that
    // throws halfway leaves this list untouched.
    paths = std::move(readPaths);
    ReadRaw(s, &gradeDiameter.grade, 1);
    ReadRaw(s, &gradeDiameter.diameter, 1);
    startHook = s.ReadByte();
    endHook = s.ReadByte();
    std::vector<std::int32_t> legs;
    for (int i = 0, n = s.ReadUInt16(); i < n; ++i)
        legs.push_back(s.ReadInt32());
    legLengths = std::move(legs);
    std::vector<std::vector<std::int32_t>> groups;
    for (int i = 0, n = s.ReadUInt16(); i < n; ++i) {
        std::vector<std::int32_t> group;
        for (int k = 0, m = s.ReadUInt16(); k < m; ++k)
            group.push_back(s.ReadInt32());
        groups.push_back(std::move(group));
    }
    heights = std::move(groups);
    // Only version 5 has this block. Looking for it in a version 6 record would take the start of
    // the text for a count; other versions leave adjustedCounts as held.
    if (version == 5) {
        std::vector<std::int32_t> counts;
        for (int i = 0, n = s.ReadUInt16(); i < n; ++i)
            counts.push_back(s.ReadVarInt());
        adjustedCounts = std::move(counts);
    }
    text = ReadText(s);
}

sys::GradeDiameter* CGuJin_GangJin::GetGradeDiameter(sys::GradeDiameter* out) const {
    // A null target is allowed and comes back as null.
    if (out != nullptr) *out = gradeDiameter;
    return out;
}

void CGuJin_GangJin::AppendDescription(std::wstring* out) const {
    // Adds to what the caller already has, while CategoryText replaces it.
    if (out != nullptr) *out += text;
}

void CGuJin_GangJin::CategoryText(std::wstring* out) const {
    if (out == nullptr) return;
    // The mark is looked for anywhere in the text, so counts put before it do not hide it, and it
    // outranks the base zone: "核心箍@100" gives "核心箍" whatever baseZone holds.
    if (text.find(kCoreStirrup) != std::wstring::npos)
        *out = kCoreStirrup;
    else
        *out = baseZone != 0 ? L"插筋" : L"上接";
}

} // namespace pellimor
