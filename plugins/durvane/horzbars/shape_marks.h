// The marks a wall bar leaves in the records of its rebar-list sketch: the symbol code, the
// joint code and the text of a vertex, and what a splice joint writes where it lies.
#pragma once

#include <string>

#include "plugins/durvane/bars/qiang_bar_records.h"
#include "tolvek/sys/rebar/rebar_shape_vertex.h"

namespace durvane {

// Symbol codes (bits 3-6 of a record's flags).
constexpr int kShapeSymbolCoupler = 4;
constexpr int kShapeSymbolReverseCoupler = 5;
constexpr int kShapeSymbolThread = 6;
constexpr int kShapeSymbolButtWeld = 10;

constexpr std::uint16_t kShapeJointBit = 0x0001;
constexpr std::uint16_t kShapeFormMask = 0x0006;
constexpr std::uint16_t kShapeSymbolMask = 0x0078;
constexpr std::uint16_t kShapeMirrorBit = 0x0080;

// At most 5 characters; the rest of the text is cleared.
void SetShapeText(sys::RebarShapeVertex& record, const std::wstring& text);
void SetShapeSymbol(sys::RebarShapeVertex& record, int code);
int ShapeSymbolOf(const sys::RebarShapeVertex& record);
void SetShapeJointCode(sys::RebarShapeVertex& record, int code);
// The one length of the leg that follows the record (form 0).
void SetShapeLength(sys::RebarShapeVertex& record, std::int32_t length);
// The range form: the smaller length low, the larger high.
void SetShapeRange(sys::RebarShapeVertex& record, std::int32_t a, std::int32_t b);
// "搭", "单" or "双" followed by the length when it is at most 9999.
std::wstring MarkWithLength(const wchar_t* mark, std::int32_t length);

// By a joint's kind, the record's joint code, symbol and text: 1 butt weld "对", 2 coupler "套",
// 3 lap, 4 single and 5 double weld with the length ("搭", "单", "双"), 6 reverse coupler "反套",
// 7 a thread "丝" (symbol and text only); nothing for another kind.
void MarkJointKind(long long kind, std::int32_t lapLength, sys::RebarShapeVertex& record);

// Sets the joint bit and marks the record by the joint's kind, its sign aside.
void MarkSegment(const QiangBarJoint& joint, sys::RebarShapeVertex& record);

} // namespace durvane
