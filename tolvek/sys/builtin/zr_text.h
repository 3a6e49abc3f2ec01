// sys::ZrText: one line of text at a point of the floor plan.
#pragma once

#include <cstdint>
#include <string>

#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {

// Record (Write output; sys::ZrMText writes exactly the same):
//
// | offset  | width    | field                                                      |
// |---------|----------|------------------------------------------------------------|
// | 0       | 1        | version, 0 (read back without being tested)                |
// | 1       | 4        | uint32: colour components in bits 0-23, layer in 24-31      |
// | 5       | variable | text: var-uint byte count, then the UTF-8 bytes            |
// | t       | 16       | position: x, y doubles                                     |
// | t + 16  | 4        | angle: float, radians counter-clockwise                    |
// | t + 20  | 4        | height: float, millimetres                                 |
// | t + 24  | 4        | width factor: float                                        |
// | t + 28  | 1        | alignment: bits 0-1 horizontal, bits 2-3 vertical          |
//
// The record keeps at most kMaxLength characters of the text: the text itself holds any
// length, and only its first kMaxLength characters are written.
class ZrText : public Entity {
public:
    static constexpr std::size_t kMaxLength = 255;

    // Name "ZrText", parent Entity.
    static const ClassDescriptor ClassDesc;

    // Empty text at (0, 0), angle 0, height 0, alignment 0, width factor 1.
    ZrText() = default;
    // The text goes through SetText.
    ZrText(const wchar_t* text, const Point2d& position, float height);
    ~ZrText() override;

    static HandledObject* Create();

    const ClassDescriptor* GetClassDesc() const override;
    HandledObject* Clone(HandledObject* target) const override;
    bool IsEqual(const HandledObject* other) const override;
    void Write(WriteStream* stream) const override;
    void Read(ReadStream* stream) override;

    // The single line of text through the sink's text operation, text key 1; the
    // placeholder "空文本" for an empty text.
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    void DrawInPenColor(sys::WorldDraw* draw, void* argument) override;
    // Text typed in place: SetText(text, option) whatever the field.
    void SetTextField(int field, const wchar_t* text, int option) override;
    // One grip object, index 1, at the position.
    void GetGrips(GripArray* grips) override;
    void MoveGrip(Grip* grip, const GripDragData& drag, bool snapped, bool commit) override;
    // The entity rows, then "字高", "对齐方式", "宽度缩放" and "旋转角度" under "单行文字".
    void GetProperties(EntityPropertyList* list) override;
    bool SetProperty(const wchar_t* name, Variant* value) override;
    // The position as a point; the angle follows the transformed direction. Height and
    // width factor stay.
    void TransformBy(const Matrix44& matrix) override;

    // Stores the text with its escapes decoded (DecodeTextEscapes).
    void SetText(const wchar_t* text, int count);

    const std::wstring& Text() const { return text_; }
    const Point2d& Position() const { return position_; }
    float Angle() const { return angle_; }
    float Height() const { return height_; }
    std::uint8_t Alignment() const { return alignment_; }
    float WidthFactor() const { return widthFactor_; }
    void SetPosition(const Point2d& p) { position_ = p; }
    void SetAngle(float angle) { angle_ = angle; }
    void SetHeight(float height) { height_ = height; }
    void SetAlignment(std::uint8_t alignment) { alignment_ = alignment; }
    void SetWidthFactor(float factor) { widthFactor_ = factor; }

    // What the pane shows for an alignment ("下左" ... "中间" ... "上右") and for an angle
    // in radians (whole degrees).
    static std::wstring AlignmentText(int alignment);
    static int AngleDegrees(float angle);

protected:
    // The text drawn: the text, or the placeholder when it is empty.
    const wchar_t* ShownText() const;

    std::wstring text_;
    Point2d position_;
    float angle_ = 0.0f;
    float height_ = 0.0f;
    std::uint8_t alignment_ = 0;
    float widthFactor_ = 1.0f;
};

} // namespace sys
