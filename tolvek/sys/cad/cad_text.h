// sys::CadText: a one-line text of an imported or exported drawing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "tolvek/sys/cad/cad_entity.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {

class CadText : public CadEntity {
public:
    CadText() = default;
    // The text as given: length characters (a negative length: up to the NUL; a NUL ends
    // the text in any case), without decoding. Rotation in radians; the alignment is the
    // DWG library's code, kept as it is.
    CadText(const wchar_t* text, int length, const Point2d& position, double height, double rotation,
            double widthFactor, int alignment);

    // From an import record of code 3, or of code 4 with multiLine (formatting codes
    // stripped, carriage returns and line feeds turned into '_'); null when the record does
    // not hold one or its text byte count is negative or beyond the record. A text of more
    // than 256 characters reads as empty.
    static std::unique_ptr<CadText> FromImport(const void* record, std::int32_t size, bool multiLine);

    const char* TypeTag() const override { return "text"; }
    CadEntity* Clone(CadEntity* target) const override { return CloneAs(*this, target); }
    // DrawText at the position with height, rotation, alignment and width factor.
    void Draw(WorldDraw* draw) const override;
    // Moves the position only: height and rotation stay.
    void TransformBy(const Matrix44& matrix) override;
    void Write(MemoryStream* stream) const override;

    // Stores the text decoded: two percent signs and three digits become the character of
    // that code, then the grade-symbol suffix groups (codes 140 ... 141) are applied to the
    // symbol before them and removed. A null text or count 0 gives an empty text; a negative
    // count means up to the NUL. A decoded NUL ends the text.
    void SetText(const wchar_t* text, int count);
    const std::wstring& Text() const { return text_; }
    const Point2d& Position() const { return position_; }
    double Height() const { return height_; }
    double Rotation() const { return rotation_; }
    // The rotation, in radians, under the name the plug-ins' commands read it by.
    double Angle() const { return rotation_; }
    double WidthFactor() const { return widthFactor_; }
    int Alignment() const { return alignment_; }

private:
    std::wstring text_;
    Point2d position_;
    double height_ = 0.0;
    double rotation_ = 0.0;
    double widthFactor_ = 1.0;
    int alignment_ = 0;
};

} // namespace sys
