#include "plugins/nostrel/raft/raft_joint.h"

#include <cstdlib>
#include <cwchar>
#include <string>

#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace nostrel {

void RaftJoint::Write(sys::WriteStream& s) const {
    s.WriteInt32(length);
    s.WriteUInt32(static_cast<std::uint32_t>(position));
    s.WriteByte(kind);
}

void RaftJoint::Read(sys::ReadStream& s) {
    length = static_cast<std::int16_t>(s.ReadInt32());
    position = static_cast<std::int32_t>(s.ReadUInt32());
    kind = s.ReadByte();
}


namespace {

constexpr wchar_t kMarks[] = L"搭套反对单双挤";

bool RaftJointIs(wchar_t c, wchar_t lower) {
    return c == lower || c == lower - (L'a' - L'A');
}

// The kind the text starts with, in the order of the kinds; 0 for none.
int KindOf(const wchar_t* t, int n) {
    const wchar_t c = t[0];
    const wchar_t next = n > 1 ? t[1] : 0;
    if (c == L'搭' || (RaftJointIs(c, L'd') && RaftJointIs(next, L'j'))) return 1;
    if (c == L'套' || RaftJointIs(c, L't')) return 2;
    if (c == L'反' || (RaftJointIs(c, L'f') && !RaftJointIs(next, L'q'))) return 3;
    if (c == L'对' || RaftJointIs(c, L'd')) return 4;
    if (c == L'单') return 5;
    if (c == L'双' || RaftJointIs(c, L's')) return 6;
    if (c == L'挤') return 7;
    return 0;
}

bool RaftJointIsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// The digits from i on as a number held below the field's overflow; i ends past them.
long RaftJointDigits(const wchar_t* t, int n, int* i) {
    long v = 0;
    for (; *i < n && RaftJointIsDigit(t[*i]); ++*i) v = v < 100000000 ? v * 10 + (t[*i] - L'0') : v;
    return v;
}

// The absolute value of the first signed integer among the n characters; false when there is
// none. The scan stops at the first digit or minus sign, and a minus sign needs its digits
// right after it: "搭-x500" holds no length. Values beyond the field are limited to it rather
// than wrapped.
bool FirstNumber(const wchar_t* t, int n, long* value) {
    int i = 0;
    while (i < n && !RaftJointIsDigit(t[i]) && t[i] != L'-') ++i;
    if (i < n && t[i] == L'-') ++i;
    if (i == n || !RaftJointIsDigit(t[i])) return false;
    *value = RaftJointDigits(t, n, &i);
    return true;
}

} // namespace

int RaftJoint::EffectiveLength() const {
    if (length == 0) return 0;
    return IsLapOrWeld() ? length : length / 2;
}

int RaftJoint::SpreadDistance() const {
    const int spread = static_cast<int>(1.5 * length);
    return spread < 500 ? 500 : spread;
}

int RaftJoint::Format(wchar_t* out, const RaftJoint* previous) const {
    const int type = Type();
    if (type < 1 || type > 7) return 0;
    out[0] = kMarks[type - 1];
    const bool repeats = type == 1 || type == 5 || type == 6 || type == 7;
    if (previous != nullptr && repeats && previous->Type() == type && previous->length == length) return 1;
    int v = length;
    while (v > 9999) v = static_cast<int>(v * 0.1);
    if (v == 0) return 1;
    const std::wstring digits = std::to_wstring(v);
    for (std::size_t i = 0; i < digits.size(); ++i) out[1 + i] = digits[i];
    out[1 + digits.size()] = 0;
    return 1 + static_cast<int>(digits.size());
}

int RaftJoint::Parse(const wchar_t* text, int n) {
    if (text == nullptr || n <= 0) return 0;
    if (RaftJointIs(text[0], L'f') && n > 1 && RaftJointIs(text[1], L'q')) {
        kind ^= kFlag;
        return 4;
    }
    const int type = KindOf(text, n);
    if (type != 0) SetType(type);
    long value = 0;
    const bool number = FirstNumber(text, n, &value);
    length = static_cast<std::int16_t>(number ? (value > 32767 ? 32767 : value) : 0);
    return (type != 0 ? 1 : 0) | (number ? 2 : 0);
}

bool ParseJointPosition(const wchar_t* text, RaftJoint* joint) {
    if (text == nullptr) return false;
    const wchar_t* plus = std::wcschr(text, L'+');
    if (plus == nullptr) return false;
    const std::wstring position(text, static_cast<std::size_t>(plus - text) > 255 ? text + 255 : plus);
    const wchar_t* rest = plus + 1;
    while (*rest == L' ') ++rest;
    joint->Parse(rest, static_cast<int>(std::wcslen(rest)));
    // The position is the number the text opens with, a minus sign allowed before its digits
    // (its value taken whole); a text that opens with anything else, a blank too, is at 0.
    const int size = static_cast<int>(position.size());
    int i = size > 0 && position[0] == L'-' ? 1 : 0;
    joint->position = static_cast<std::int32_t>(RaftJointDigits(position.c_str(), size, &i));
    return true;
}

} // namespace nostrel
