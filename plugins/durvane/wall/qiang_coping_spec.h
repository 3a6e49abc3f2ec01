// QiangCopingSpec: the coping (压顶钢筋) of a wall top or a wall section: coping bars, or the
// top and bottom bars and stirrups of a coping beam, with the beam's height and stirrup legs.
// Its kind: 2 none (无) without top bars; 1 coping beam (压顶梁) with bottom bars; else 0 coping
// bars (压顶筋). Text form: "2C18", "2C18;2C16;C8@200;200", legs other than 2 as "(n)" after
// the height.
#pragma once

#include <cstdint>
#include <string>

#include "tolvek/sys/plugin/rebar_count_spec_list.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace durvane {

struct QiangCopingSpec {
    sys::RebarCountSpecList topBars;
    sys::RebarCountSpecList bottomBars;
    sys::RebarSpacingSpec stirrup;
    std::int32_t height = 200;
    std::int32_t legs = 2;

    QiangCopingSpec() = default;
    // Empty lists and stirrup, then Parse.
    explicit QiangCopingSpec(const wchar_t* text);

    enum Kind : int { kCopingBars = 0, kCopingBeam = 1, kNone = 2 };
    int Kind() const;

    // Equal lists (count, grade and diameter, in order), stirrup, height and legs.
    bool operator==(const QiangCopingSpec& other) const;

    // An empty text or "无" resets the defaults. Otherwise: the first "+" list of counts in the
    // text the top bars, the next list after it the bottom bars, the first spacing notation
    // the stirrup, after it a number (height) and a number after "(" (legs). With a bars on
    // top and b below: b > 0 and (a < 2 or b < 2), or b = 0 and a < 4, keep the top bars only
    // (bottom bars and stirrup cleared, height 0); else the whole beam is taken. A text whose
    // coping would not read back from its shown text (a bar count that adds up to 0 in 16
    // bits, grade code 10, shown "J", in the bars or the stirrup taken) leaves it unchanged.
    static void Parse(QiangCopingSpec& coping, const wchar_t* text);
    // The top bars, ";" and the bottom bars when there are any, and with a valid stirrup
    // ";" stirrup ";" height, and "(" legs ")" when they are not 2.
    static std::wstring Format(const QiangCopingSpec& coping);

    // The wall's record (version 2): byte 2, int16 top count and 4 bytes per item, the same
    // for the bottom bars, stirrup diameter byte and word, int16 height, byte legs.
    void WriteWallRecord(sys::WriteStream& s) const;
    void ReadWallRecord(sys::ReadStream& s);
    // The section's record (version 3): byte 3, the two lists as above, stirrup, var-uint
    // height, int16 legs (read from version 3 on).
    void WriteSectionRecord(sys::WriteStream& s) const;
    void ReadSectionRecord(sys::ReadStream& s);
};

} // namespace durvane
