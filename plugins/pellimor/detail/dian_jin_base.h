// DianJin_Base: a bar dot, one longitudinal bar of a detail: its centre, grade and
// diameter, whether it has the high or the low stub (高桩/低桩, the staggered splice heights
// of neighbouring column bars) and a label.
#pragma once

#include <cstdint>
#include <string>

#include "plugins/pellimor/detail/dy_base.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace pellimor {

class DaYang;

class DianJin_Base : public DY_Base {
public:
    static constexpr int kRecordVersion = 3;

    DianJin_Base() = default;
    DianJin_Base(float x, float y, bool highStub, sys::GradeDiameter barType);
    DianJin_Base(const DianJin_Base&) = default;
    DianJin_Base& operator=(const DianJin_Base&) = default;

    void CloneInto(DY_Base& target) const override;
    std::unique_ptr<DY_Base> Clone() const override;
    int TypeCode() const override { return kBarDotItem; }
    // u8 version 3; f32 x; f32 y; u8 grade; u8 diameter; u8 high stub (any non-zero byte
    // reads as 1); the label as counted UTF-8 (none before version 3).
    void Read(sys::MemoryStream& stream) override;
    void Write(sys::MemoryStream& stream) const override;
    void ShiftOrigin(float dx, float dy) override;

    // The model-stream record: u8 version 3; f32 x; f32 y; u8 high stub; u8 grade; u8
    // diameter; the label (none before version 3). The stub flag stands before the bar type
    // here and after it in the file record.
    void SaveToStream(sys::WriteStream& stream) const;
    void LoadFromStream(sys::ReadStream& stream);

    const sys::Point2d& Position() const { return position_; }
    void SetPosition(const sys::Point2d& p) { position_ = p; }
    bool IsHighStub() const { return highStub_ != 0; }
    void SetHighStub(bool high) { highStub_ = high ? 1 : 0; }
    sys::GradeDiameter Spec() const { return barType_; }
    void SetSpec(sys::GradeDiameter spec) { barType_ = spec; }
    // The diameter in whole millimetres.
    int Diameter() const { return barType_.DiameterInt(); }
    // Sets the diameter and keeps the grade ("err" for a negative one).
    void SetDiameter(float diameter) { barType_.SetFrom(0, diameter); }
    const std::wstring& Label() const { return label_; }
    void SetLabel(const std::wstring& label) { label_ = label; }

    void Assign(const DianJin_Base& other);
    // Positions less than 0.1 mm apart, and equal bar type, stub flag and label.
    bool IsSame(const DianJin_Base& other) const;

    // Snaps this bar's position onto the drawing's bar line (DaYang::SnapBarPoint); the bar
    // keeps what the snap left and the snap's answer is returned.
    bool SnapToBarLine(const DaYang& drawing, float tolerance);

private:
    sys::Point2d position_;
    sys::GradeDiameter barType_;
    std::uint8_t highStub_ = 1;
    std::wstring label_;
};

} // namespace pellimor
