/*
 * Copies, compares, shifts and stores annotations in two separate binary records, one for drawings
 * and one for the model stream. Each reader must take the fields in the order its writer puts
 * them, since nothing in the records marks where a field starts. Coordinates are narrowed to
 * 32-bit floats on writing. The drawing reader adds to the leader it finds, while the model reader
 * replaces it.
 */
#include "plugins/pellimor/detail/biao_zhu_base.h"

#include <algorithm>

#include "plugins/pellimor/detail/item_records.h"

namespace pellimor {

void BiaoZhu_Base::Assign(const BiaoZhu_Base& other) {
    if (this != &other) *this = other;
}

void BiaoZhu_Base::CloneInto(DY_Base& target) const {
    SameKind<BiaoZhu_Base>(target).Assign(*this);
}

std::unique_ptr<DY_Base> BiaoZhu_Base::Clone() const {
    return std::make_unique<BiaoZhu_Base>(*this);
}

void BiaoZhu_Base::Read(sys::MemoryStream& stream) {
    const int version = ReadVersion(stream, kRecordVersion);
    // These versions leave the members as they are.
    if (version <= 1) return;
    if (version == 2) {
        leader_.push_back(ReadPoint(stream));
        anchor_ = ReadPoint(stream);
        text_ = ReadText(stream);
        return;
    }
    anchor_ = ReadPoint(stream);
    const int count = stream.ReadInt16();
    for (int i = 0; i < count; ++i)
        leader_.push_back(ReadPoint(stream));
    text_ = ReadText(stream);
}

void BiaoZhu_Base::Write(sys::MemoryStream& stream) const {
    stream.WriteByte(kRecordVersion);
    WritePoint(stream, anchor_);
    // A leader too long for the signed count would take over 262,000 bytes at 8 per point, and
    // WriteDetailItem refuses a record of that size.
    stream.WriteInt16(static_cast<int>(leader_.size()));
    for (const sys::Point2d& p : leader_)
        WritePoint(stream, p);
    WriteText(stream, text_);
}

void BiaoZhu_Base::ShiftOrigin(float dx, float dy) {
    // Subtracting makes (dx, dy) the new origin: with a shift of (100, 50) an anchor at (120, 50)
    // goes to (20, 0).
    const sys::Point2d shift(dx, dy);
    anchor_ = anchor_.Subtract(shift);
    for (sys::Point2d& p : leader_)
        p = p.Subtract(shift);
}

void BiaoZhu_Base::SaveToStream(sys::WriteStream& stream) const {
    stream.WriteByte(kModelRecordVersion);
    stream.WriteFloat(static_cast<float>(anchor_.x));
    stream.WriteFloat(static_cast<float>(anchor_.y));
    // The count is signed: a longer leader would read back as none and the text after it
    // from its points.
    if (leader_.size() > 0x7FFF) throw "err";
    stream.WriteInt16(static_cast<std::int16_t>(leader_.size()));
    for (const sys::Point2d& p : leader_) {
        stream.WriteFloat(static_cast<float>(p.x));
        stream.WriteFloat(static_cast<float>(p.y));
    }
    WriteText(stream, text_);
}

void BiaoZhu_Base::LoadFromStream(sys::ReadStream& stream) {
    ReadVersion(stream, kModelRecordVersion);
    anchor_.x = stream.ReadFloat();
    anchor_.y = stream.ReadFloat();
    // A negative count (a damaged record) reads no points.
    leader_.assign(static_cast<std::size_t>(std::max<int>(0, stream.ReadInt16())), sys::Point2d());
    for (sys::Point2d& p : leader_) {
        p.x = stream.ReadFloat();
        p.y = stream.ReadFloat();
    }
    text_ = ReadText(stream);
}

void BiaoZhu_Base::SetFirstVertex(const sys::Point2d& p) {
    if (leader_.empty())
        leader_.push_back(p);
    else
        leader_.front() = p;
}

bool BiaoZhu_Base::IsSame(const BiaoZhu_Base& other) const {
    if (leader_.size() != other.leader_.size()) return false;
    for (std::size_t i = 0; i < leader_.size(); ++i) {
        // The limit is on the squared distance: points 0.03 apart (0.0009) count as equal, points
        // 0.04 apart (0.0016) do not. Points are compared by position, so a reversed leader
        // differs.
        if (leader_[i].Subtract(other.leader_[i]).LengthSquared() > 0.001) return false;
    }
    return anchor_.Subtract(other.anchor_).LengthSquared() < 0.001 && text_ == other.text_ &&
           value1 == other.value1 && value2 == other.value2;
}

} // namespace pellimor
