// RebarSpec: the two-byte bar spec (grade and diameter) that every bar record of the module
// carries, with the operations on its grade byte and diameter byte, its text forms ("C8",
// "A6.5") and its stream form. The same two bytes as sys::GradeDiameter.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace korvath {

struct RebarSpecN;

struct RebarSpec {
    // 1 = A ... 9 = I (3 = C); 0 = none. Setters keep it within 0..9; SetRaw and Read store
    // what they are given.
    std::uint8_t grade = 0;
    // Millimetres in the low 7 bits; bit 7 adds half a millimetre.
    std::uint8_t diameter = 0;

    static constexpr std::uint8_t kHalfMillimetre = 0x80;

    // ---- grade byte ----
    // The codes of "A".."I" and "a".."i" give 1..9; any other value is a grade number held
    // to 0..9.
    static std::uint8_t SetGrade(int value);
    // The letter "A" + grade - 1, or with the glyph flag the character 129 + grade (the
    // grade symbols of the vector text font); grade 0 writes as grade 1.
    static wchar_t GradeChar(std::uint8_t grade, bool glyph);
    // 1 when the text starts with "A".."I" or "a".."i" (the grade stored), else 0 and
    // nothing stored.
    static int ParseGradeLetter(std::wstring_view text, std::uint8_t* grade);
    static bool ParseGrade(std::wstring_view text, std::uint8_t* grade)
    {
        return ParseGradeLetter(text, grade) != 0;
    }

    // ---- diameter byte ----
    // Negative gives 0, else the low 7 bits; the half bit is never set this way.
    static std::uint8_t SetDiameter(int value);
    static int DiameterMm(std::uint8_t diameter) { return diameter & 0x7F; }
    // "0" for 0, else the millimetres and ".5" for the half bit: 8, 25, 6.5.
    static std::wstring FormatDiameter(std::uint8_t diameter);
    static void AppendDiameter(std::uint8_t diameter, std::wstring& out);
    // Strict: a first digit 1..9, more digits while the value is below 100, ".5" right
    // after a digit sets the half bit and ends it. The characters read; 0 (byte untouched)
    // when nothing fits, also for a diameter above 127 mm, which the byte cannot hold.
    static int ParseDiameter(std::wstring_view text, std::uint8_t* diameter);
    // Loose: at most three digits; a "." and any digit after them set the half bit. False
    // (byte untouched) for a value of 0 or above 127.
    static bool ParseDiameterLoose(std::wstring_view text, std::uint8_t* diameter);

    // The plain operations on one grade or diameter byte.
    static void ClearByte(std::uint8_t& value) { value = 0; }
    static void CopyByte(std::uint8_t& target, std::uint8_t source) { target = source; }
    static bool ByteEquals(std::uint8_t a, std::uint8_t b) { return a == b; }
    static bool ByteDiffers(std::uint8_t a, std::uint8_t b) { return a != b; }
    static void WriteByte(std::uint8_t value, sys::WriteStream& stream);
    static std::uint8_t ReadByte(sys::ReadStream& stream);

    // ---- the spec ----
    int DiameterMm() const { return diameter & 0x7F; }
    // The diameter byte, half-millimetre bit included, copied into *out and returned.
    std::uint8_t GetDiameter(std::uint8_t* out) const { return *out = diameter; }
    bool IsEmpty() const { return DiameterMm() == 0; }
    // No grade and no diameter, the half bit included; a bare half millimetre is empty but
    // not null.
    bool IsNull() const { return grade == 0 && diameter == 0; }
    void Clear() { grade = 0, diameter = 0; }
    void Set(int gradeValue, int diameterValue);
    void SetRaw(std::uint8_t gradeByte, std::uint8_t diameterByte) { grade = gradeByte, diameter = diameterByte; }
    bool operator==(const RebarSpec&) const = default;
    bool Equals(const RebarSpec& other) const { return *this == other; }
    bool NotEqual(const RebarSpec& other) const { return !(*this == other); }

    // The grade character, then the diameter text: C8, A6.5; a cleared value gives A0.
    std::wstring Format(bool glyph = false) const;
    void AppendText(std::wstring& out, bool glyph = false) const;

    void Write(sys::WriteStream& stream) const;
    void Read(sys::ReadStream& stream);

    // A grade letter, then a strict diameter; the characters read, 0 on failure. The grade
    // is stored before the diameter is known, so a failed parse can leave it in `out`.
    static int ParseLetter(std::wstring_view text, RebarSpec* out);
    // A grade letter, then a loose diameter (the grade may stay on failure, as above).
    static bool Parse(std::wstring_view text, RebarSpec* out);
    // Parse tried at each position from the first until one succeeds.
    static bool Find(std::wstring_view text, RebarSpec* out);
    // "C8@200": a grade letter, a strict diameter, a spacing separator and digits whose value
    // is at least 10. The characters read; 0, and `out` untouched, on failure.
    static int ParseStrict(std::wstring_view text, RebarSpecN* out);
};

static_assert(sizeof(RebarSpec) == 2);

} // namespace korvath
