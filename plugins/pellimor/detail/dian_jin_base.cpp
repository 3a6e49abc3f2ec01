/*
 * Copies, compares, snaps and stores a bar dot. Two separate record layouts exist, so Read must be
 * paired with Write and LoadFromStream with SaveToStream. Both readers turn the stub byte into 0
 * or 1, as the setter does, which lets IsSame compare the flags directly.
 */
#include "plugins/pellimor/detail/dian_jin_base.h"

#include "plugins/pellimor/detail/da_yang.h"
#include "plugins/pellimor/detail/item_records.h"

namespace pellimor {

DianJin_Base::DianJin_Base(float x, float y, bool highStub, sys::GradeDiameter barType)
    : position_(x, y), barType_(barType), highStub_(highStub ? 1 : 0) {}

void DianJin_Base::Assign(const DianJin_Base& other) {
    if (this != &other) *this = other;
}

void DianJin_Base::CloneInto(DY_Base& target) const {
    SameKind<DianJin_Base>(target).Assign(*this);
}

std::unique_ptr<DY_Base> DianJin_Base::Clone() const {
    return std::make_unique<DianJin_Base>(*this);
}

void DianJin_Base::Read(sys::MemoryStream& stream) {
    const int version = ReadVersion(stream, kRecordVersion);
    position_ = ReadPoint(stream);
    barType_.grade = stream.ReadByte();
    barType_.diameter = stream.ReadByte();
    highStub_ = stream.ReadByte() != 0 ? 1 : 0;
    // For an older record label_ is left alone, which is empty in a freshly constructed item.
    if (version >= 3) label_ = ReadText(stream);
}

void DianJin_Base::Write(sys::MemoryStream& stream) const {
    stream.WriteByte(kRecordVersion);
    WritePoint(stream, position_);
    stream.WriteByte(barType_.grade);
    stream.WriteByte(barType_.diameter);
    stream.WriteByte(highStub_);
    WriteText(stream, label_);
}

void DianJin_Base::ShiftOrigin(float dx, float dy) {
    position_ = position_.Subtract(sys::Point2d(dx, dy));
}

void DianJin_Base::SaveToStream(sys::WriteStream& stream) const {
    stream.WriteByte(kRecordVersion);
    stream.WriteFloat(static_cast<float>(position_.x));
    stream.WriteFloat(static_cast<float>(position_.y));
    stream.WriteByte(highStub_);
    stream.Write(&barType_.grade, 1);
    stream.Write(&barType_.diameter, 1);
    WriteText(stream, label_);
}

void DianJin_Base::LoadFromStream(sys::ReadStream& stream) {
    const int version = ReadVersion(stream, kRecordVersion);
    position_.x = stream.ReadFloat();
    position_.y = stream.ReadFloat();
    highStub_ = stream.ReadByte() != 0 ? 1 : 0;
    ReadRaw(stream, &barType_.grade, 1);
    ReadRaw(stream, &barType_.diameter, 1);
    // Cleared first, so that a dot loaded from a record before version 3 does not keep the label
    // it had.
    label_.clear();
    if (version >= 3) label_ = ReadText(stream);
}

bool DianJin_Base::IsSame(const DianJin_Base& other) const {
    // The limit is the square of 0.1 mm: offsets of 0.06 in x and y give 0.0072 and pass, 0.08 in
    // both gives 0.0128 and fails.
    return position_.Subtract(other.position_).LengthSquared() < 0.01 &&
           barType_.grade == other.barType_.grade && barType_.diameter == other.barType_.diameter &&
           highStub_ == other.highStub_ && label_ == other.label_;
}

bool DianJin_Base::SnapToBarLine(const DaYang& drawing, float tolerance) {
    sys::Point2d p = position_;
    // SnapBarPoint changes p only when it accepts, so after a refusal the old position is stored
    // again. If this dot is in the drawing's own list it does not block itself, as it stands at
    // the starting point.
    const bool accepted = drawing.SnapBarPoint(p, tolerance);
    position_ = p;
    return accepted;
}

} // namespace pellimor
