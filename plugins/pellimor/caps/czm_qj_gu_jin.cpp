/*
 * Keeps a single hoop as an outline with an elevation, a bar grade and diameter and two hook
 * codes, and handles its copying, comparison, storage and list edits. Write puts out the newest
 * record form, while ReadRecord also takes older ones without hooks. The same fields appear in
 * Clone, IsEqual, Write and ReadRecord, and these lists must stay in step.
 */
#include "plugins/pellimor/caps/czm_qj_gu_jin.h"

#include <new>

#include "plugins/pellimor/caps/cap_bar_list_edit.h"
#include "plugins/pellimor/caps/cap_outline_records.h"
#include "plugins/pellimor/detail/item_records.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"
#include "tolvek/sys/plugin/staged_read.h"

namespace pellimor {

const sys::ClassDescriptor CZM_QJGuJin::ClassDesc{"CZM_QJGuJin", &sys::ZrRebar::ClassDesc, &CZM_QJGuJin::Create};

sys::HandledObject* CZM_QJGuJin::Create() {
    return new (std::nothrow) CZM_QJGuJin();
}

const sys::ClassDescriptor* CZM_QJGuJin::GetClassDesc() const {
    return &ClassDesc;
}

sys::HandledObject* CZM_QJGuJin::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, [this](CZM_QJGuJin& b) {
        b.ownerId_ = ownerId_;
        b.name = name;
        b.gradeDiameter = gradeDiameter;
        b.elevation = elevation;
        b.startHook = startHook;
        b.endHook = endHook;
        b.outline = outline;
    });
}

bool CZM_QJGuJin::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const CZM_QJGuJin& o) {
        // The sizes must agree before the loop, which uses one index for both outlines.
        if (outline.size() != o.outline.size()) return false;
        for (std::size_t i = 0; i < outline.size(); ++i)
            if (outline[i].point.x != o.outline[i].point.x || outline[i].point.y != o.outline[i].point.y ||
                outline[i].bulge != o.outline[i].bulge)
                return false;
        return ownerId_ == o.ownerId_ && gradeDiameter.grade == o.gradeDiameter.grade &&
               gradeDiameter.diameter == o.gradeDiameter.diameter && elevation == o.elevation &&
               name == o.name && startHook == o.startHook && endHook == o.endHook;
    });
}

void CZM_QJGuJin::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    s.WriteByte(kRecordVersion);
    s.WriteUInt64(ownerId_);
    s.WriteWStringN(name.c_str(), static_cast<int>(name.size()));
    s.WriteVarInt(elevation);
    s.Write(&gradeDiameter.grade, 1);
    s.Write(&gradeDiameter.diameter, 1);
    // The signed hook codes travel as raw bytes, and ReadRecord casts them back: -1 is stored as
    // 255 and read as -1.
    s.WriteByte(static_cast<std::uint8_t>(startHook));
    s.WriteByte(static_cast<std::uint8_t>(endHook));
    WriteCapOutline(s, outline);
}

void CZM_QJGuJin::Read(sys::ReadStream* stream) {
    sys::ReadStaged(*this, *stream, &CZM_QJGuJin::ReadRecord);
}

void CZM_QJGuJin::ReadRecord(sys::ReadStream& s) {
    const int version = ReadVersion(s, kRecordVersion);
    ownerId_ = s.ReadUInt64();
    s.ReadWString(name);
    elevation = s.ReadVarInt();
    ReadRaw(s, &gradeDiameter.grade, 1);
    ReadRaw(s, &gradeDiameter.diameter, 1);
    // Older records go straight from the diameter to the outline, so reading hooks there would eat
    // the outline's first two bytes. The hook fields then keep the values they already had.
    if (version >= 3) {
        startHook = static_cast<std::int8_t>(s.ReadByte());
        endHook = static_cast<std::int8_t>(s.ReadByte());
    }
    outline = ReadCapOutline(s);
}

sys::GradeDiameter* CZM_QJGuJin::GetGradeDiameter(sys::GradeDiameter* out) const {
    if (out != nullptr) *out = gradeDiameter;
    return out;
}

int CZM_QJGuJin::GetCount(std::uint16_t* multiplier, int) const {
    if (multiplier != nullptr) *multiplier = 1;
    // The object is one hoop at one level, so there is no spacing or row to count, unlike the
    // stirrup groups.
    return 1;
}

bool CZM_QJGuJin::ApplyListEdit(int code, const wchar_t* text) {
    // The edit works on this hoop's own grade, diameter and name, as there is no spacing spec to
    // update.
    return ApplyCapBarListEdit(code, text, gradeDiameter, name);
}

} // namespace pellimor
