// sys::ZrMText: a text of several lines, a sys::ZrText with a line pitch.
#pragma once

#include "tolvek/sys/builtin/zr_text.h"

namespace sys {

// The record is exactly the one of sys::ZrText: the line pitch is not stored. It starts
// at 0 and a Read leaves it as it is; nothing in the library assigns it, so callers that
// want several separate lines set it themselves.
//
// Virtual operations: those of sys::Entity, then DrawLines.
class ZrMText : public ZrText {
public:
    // Name "ZrMText", parent ZrText.
    static const ClassDescriptor ClassDesc;

    ZrMText() = default;
    ZrMText(const wchar_t* text, const Point2d& position, float height) : ZrText(text, position, height) {}
    ~ZrMText() override;

    static HandledObject* Create();

    const ClassDescriptor* GetClassDesc() const override;
    HandledObject* Clone(HandledObject* target) const override;
    bool IsEqual(const HandledObject* other) const override;

    // The text as lines one pitch apart (text key 1, no colour set).
    virtual void DrawLines(sys::WorldDraw* draw);

    float LinePitch() const { return linePitch_; }
    void SetLinePitch(float pitch) { linePitch_ = pitch; }

private:
    float linePitch_ = 0.0f;
};

} // namespace sys
