/*
 * Packs the marks of a sketch vertex into its record: symbol, joint code and form share the flags
 * word, while text and length have fields of their own. Each flag setter clears its own bits
 * before writing and keeps the others, so marks can be set in any order. A joint enters through
 * MarkSegment, which sets the joint bit and passes the kind's magnitude to MarkJointKind, and that
 * picks the setters to call.
 */
#include "plugins/durvane/horzbars/shape_marks.h"

#include <cstddef>
#include <cstring>

namespace durvane {

// A text of exactly 5 units, such as "搭1200", fills the field and leaves no terminating zero.
void SetShapeText(sys::RebarShapeVertex& record, const std::wstring& text) {
    // The record is packed: its text is written byte-wise.
    char16_t units[5] = {};
    for (std::size_t k = 0; k < text.size() && k < 5; ++k)
        units[k] = static_cast<char16_t>(text[k]);
    std::memcpy(reinterpret_cast<unsigned char*>(&record) + offsetof(sys::RebarShapeVertex, text), units,
                sizeof units);
}

void SetShapeSymbol(sys::RebarShapeVertex& record, int code) {
    record.flags = static_cast<std::uint16_t>((record.flags & ~kShapeSymbolMask) | ((code & 0x0F) << 3));
}

int ShapeSymbolOf(const sys::RebarShapeVertex& record) {
    return (record.flags & kShapeSymbolMask) >> 3;
}

void SetShapeJointCode(sys::RebarShapeVertex& record, int code) {
    record.flags = static_cast<std::uint16_t>((record.flags & 0x0FFF) | ((code & 0x0F) << 12));
}

// The detour through the unsigned type keeps a negative length from spreading its sign into the
// upper half, which SetShapeRange uses for the larger length.
void SetShapeLength(sys::RebarShapeVertex& record, std::int32_t length) {
    record.length = static_cast<std::int64_t>(static_cast<std::uint32_t>(length));
}

void SetShapeRange(sys::RebarShapeVertex& record, std::int32_t a, std::int32_t b) {
    record.flags = static_cast<std::uint16_t>((record.flags & ~kShapeFormMask) | (2 << 1));
    const std::uint64_t low = static_cast<std::uint32_t>(a < b ? a : b);
    const std::uint64_t high = static_cast<std::uint32_t>(a < b ? b : a);
    record.length = static_cast<std::int64_t>(low | (high << 32));
}

// Four digits are the limit because mark and number must fit the 5 units of the text: "搭9999"
// fits, 10000 would lose its last digit.
std::wstring MarkWithLength(const wchar_t* mark, std::int32_t length) {
    return length <= 9999 ? std::wstring(mark) + std::to_wstring(length) : std::wstring(mark);
}

void MarkSegment(const QiangBarJoint& joint, sys::RebarShapeVertex& record) {
    record.flags = static_cast<std::uint16_t>(record.flags | kShapeJointBit);
    // A kind read from a record may be any int: its magnitude is taken without overflow.
    MarkJointKind(joint.kind < 0 ? -static_cast<long long>(joint.kind) : joint.kind, joint.lapLength, record);
}

void MarkJointKind(long long kind, std::int32_t lapLength, sys::RebarShapeVertex& record) {
    switch (kind) {
    case 1:
        SetShapeJointCode(record, 3);
        SetShapeSymbol(record, kShapeSymbolButtWeld);
        SetShapeText(record, L"对");
        break;
    case 2:
        SetShapeJointCode(record, 1);
        SetShapeSymbol(record, kShapeSymbolCoupler);
        SetShapeText(record, L"套");
        break;
    case 3:
        // Code 0 is written as well, so that a joint code set earlier does not remain; the symbol
        // bits stay as they were.
        SetShapeJointCode(record, 0);
        SetShapeText(record, MarkWithLength(L"搭", lapLength));
        break;
    case 4:
        SetShapeJointCode(record, 4);
        SetShapeText(record, MarkWithLength(L"单", lapLength));
        break;
    case 5:
        SetShapeJointCode(record, 5);
        SetShapeText(record, MarkWithLength(L"双", lapLength));
        break;
    case 6:
        SetShapeJointCode(record, 2);
        SetShapeSymbol(record, kShapeSymbolReverseCoupler);
        SetShapeText(record, L"反套");
        break;
    case 7:
        SetShapeSymbol(record, kShapeSymbolThread);
        SetShapeText(record, L"丝");
        break;
    default:
        break;
    }
}

} // namespace durvane
