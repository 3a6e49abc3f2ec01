// sys::CadLineDim: an aligned or rotated linear dimension of an imported drawing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "tolvek/sys/cad/cad_entity.h"
#include "tolvek/sys/cad/cad_records.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {

class CadLineDim : public CadEntity {
public:
    CadLineDim() = default;

    // From an import record of code 7, or of code 8 with rotated (the angle follows); null
    // when the record does not hold one.
    static std::unique_ptr<CadLineDim> FromImport(const void* record, std::int32_t size, bool rotated);

    const char* TypeTag() const override { return "diml"; }
    CadEntity* Clone(CadEntity* target) const override { return CloneAs(*this, target); }
    // DrawDimension, or DrawDimensionEx with the angle for a rotated one: the three points,
    // gap, extension, tick, the template (null when empty), text height, text offset, text
    // colour and Scale().
    void Draw(WorldDraw* draw) const override;
    // Moves the three points; the angle stays.
    void TransformBy(const Matrix44& matrix) override;
    // Version 2 with the angle for a rotated dimension; the scale as stored.
    void Write(MemoryStream* stream) const override;

    // The scale of the measured value; 1 when the stored one is 0 or less.
    double Scale() const { return scale_ > 0.0 ? scale_ : 1.0; }
    // Sends the dimension as separate export records through write: three lines (code 1,
    // the dimension's colour), two ticks as two-vertex polylines of width 5 (code 2) and
    // the text (code 3; the text colour, or the dimension's when it is 0). The host sends a
    // dimension this way when its scale is not 1.
    void Explode(CadRecordWriter write) const;

    const Point2d& FirstPoint() const { return first_; }
    const Point2d& SecondPoint() const { return second_; }
    const Point2d& LinePoint() const { return linePoint_; }
    const std::wstring& TextTemplate() const { return textTemplate_; }
    double TextHeight() const { return textHeight_; }
    std::int32_t TextColor() const { return textColor_; }
    bool IsRotated() const { return rotated_ != 0; }
    double Angle() const { return angle_; }

private:
    Point2d first_;
    Point2d second_;
    Point2d linePoint_;
    // "<>" stands for the measured value; empty: the value alone.
    std::wstring textTemplate_;
    double textHeight_ = 100.0;
    std::int32_t textColor_ = 0; // 0: the dimension's colour
    double gap_ = 0.0;           // between the measured points and the extension lines
    double textOffset_ = 10.0;   // of the text from the dimension line
    double scale_ = 1.0;         // as stored; see Scale()
    double tickSize_ = 100.0;
    double extension_ = 100.0; // beyond the dimension line
    std::uint8_t rotated_ = 0; // 0 aligned, 1 rotated
    double angle_ = 0.0;       // of a rotated dimension's line
};

} // namespace sys
