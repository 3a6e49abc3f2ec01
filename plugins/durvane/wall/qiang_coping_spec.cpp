/*
 * Converts a coping between its fields, its text and two stored record layouts. Format writes the
 * parts in the order top bars, bottom bars, stirrup, height and legs, and Parse accepts a text
 * only if the resulting bars and stirrup can be shown and read again. The wall and section records
 * share the list helpers but have their own versions and widths for height and legs. Each reader
 * takes the fields in its writer's order, so the two must change together.
 */
#include "plugins/durvane/wall/qiang_coping_spec.h"

#include <cwchar>
#include <cwctype>

#include "plugins/durvane/common/readable_grade.h"
#include "plugins/durvane/wall/wall_records.h"
#include "tolvek/sys/plugin/rebar_spacing_spec_stream.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace durvane {

namespace {

constexpr int kWallVersion = 2;
constexpr int kSectionVersion = 3;

// Sums the bars over the groups, so two groups of 2 count as 4.
int BarsInAll(const sys::RebarCountSpecList& list) {
    int n = 0;
    for (const sys::RebarCountSpec& item : list.Items()) n += item.count;
    return n;
}

// Groups are compared in order, and only the low four bits of the grade byte count: lists
// differing just in the upper bits are equal.
bool SameList(const sys::RebarCountSpecList& a, const sys::RebarCountSpecList& b) {
    if (a.Size() != b.Size()) return false;
    for (std::size_t i = 0; i < a.Size(); ++i) {
        const sys::RebarCountSpec x = a.At(i), y = b.At(i);
        if (x.count != y.count || (x.gradeByte & 0x0F) != (y.gradeByte & 0x0F) || x.diameterByte != y.diameterByte)
            return false;
    }
    return true;
}

void WriteList(sys::WriteStream& s, const sys::RebarCountSpecList& list) {
    // The 16-bit count goes first because ReadList needs it to know how many items follow.
    s.WriteInt16(static_cast<std::int16_t>(list.Size()));
    for (const sys::RebarCountSpec& item : list.Items()) WriteCountSpec(s, item);
}

void ReadList(sys::ReadStream& s, sys::RebarCountSpecList& list) {
    list.Clear();
    const int n = s.ReadInt16();
    for (int i = 0; i < n; ++i) list.Append(ReadCountSpec(s));
}

// A decimal number at p (leading blanks skipped): true with the value.
bool NumberAt(const wchar_t* p, std::int32_t* value) {
    while (*p == L' ') ++p;
    // Without a digit the value is left alone, so the caller's default stands.
    if (*p < L'0' || *p > L'9') return false;
    // The limit in the loop stops n at 999999999 at most, which fits 32 bits.
    long n = 0;
    while (*p >= L'0' && *p <= L'9' && n < 100000000) n = n * 10 + (*p++ - L'0');
    *value = static_cast<std::int32_t>(n);
    return true;
}

// Every item shows a text that reads back to it: a count of 0 (groups whose 16-bit sum came
// round to 0) shows nothing, and a grade the letters cannot give back is lost at the next read.
bool ShownReadsBack(const sys::RebarCountSpecList& list) {
    for (const sys::RebarCountSpec& item : list.Items())
        if (item.count == 0 || !IsReadableGrade(item.gradeByte & 0x0F)) return false;
    return true;
}

} // namespace

QiangCopingSpec::QiangCopingSpec(const wchar_t* text) {
    // The fields hold their defaults here, so whatever the text does not give stays at its
    // default.
    Parse(*this, text);
}

int QiangCopingSpec::Kind() const {
    // The top bars are tested first: a coping with bottom bars only is still kNone.
    if (topBars.Empty()) return kNone;
    return bottomBars.Empty() ? kCopingBars : kCopingBeam;
}

bool QiangCopingSpec::operator==(const QiangCopingSpec& o) const {
    return SameList(topBars, o.topBars) && SameList(bottomBars, o.bottomBars) &&
           stirrup.diameterByte == o.stirrup.diameterByte && stirrup.word == o.stirrup.word && height == o.height &&
           legs == o.legs;
}

void QiangCopingSpec::Parse(QiangCopingSpec& coping, const wchar_t* text) {
    // These texts reset every field, whereas any other text starts from the coping's present
    // values.
    if (text == nullptr || *text == 0 || std::wcscmp(text, L"无") == 0) {
        coping = QiangCopingSpec();
        return;
    }
    // Worked out on a copy: a text whose coping would not come back from its own shown text
    // is refused as a whole, and the coping stays as it was.
    QiangCopingSpec read = coping;
    sys::RebarCountSpecList top;
    const wchar_t* afterTop = sys::RebarCountSpecList::Parse(text, top);
    // If the top list does not parse, the former top bars stay and no bottom list is looked for.
    if (afterTop != nullptr) read.topBars = top;
    sys::RebarCountSpecList bottom;
    if (afterTop != nullptr) sys::RebarCountSpecList::Parse(afterTop, bottom);
    sys::RebarSpacingSpec stirrup;
    const wchar_t* afterStirrup = stirrup.ParsePrefix(text, nullptr);
    std::int32_t height = read.height;
    std::int32_t legs = read.legs;
    if (afterStirrup != nullptr && std::wcslen(afterStirrup) > 2) {
        // One separator is stepped over: a rest of ";300(4)" gives height 300 and legs 4. A number
        // that is not found keeps its former value.
        NumberAt(afterStirrup + 1, &height);
        if (const wchar_t* open = std::wcschr(afterStirrup, L'(')) NumberAt(open + 1, &legs);
    }
    const int a = BarsInAll(read.topBars);
    const int b = BarsInAll(bottom);
    // 2 top with 2 bottom bars pass, and so do 4 top bars alone. With 3 top bars alone, or 2 top
    // and 1 bottom, the top bars stay but the bottom list is emptied and the height becomes 0.
    if ((b > 0 && (a < 2 || b < 2)) || (b == 0 && a < 4)) {
        read.bottomBars.Clear();
        read.stirrup.Set(read.stirrup.Spec(), 0);
        read.height = 0;
    } else {
        read.bottomBars = bottom;
        read.stirrup = stirrup;
        read.height = height;
        read.legs = legs;
    }
    if (!ShownReadsBack(read.topBars) || !ShownReadsBack(read.bottomBars)) return;
    if (read.stirrup.IsValid() && !IsReadableGrade(read.stirrup.Spec().grade)) return;
    coping = read;
}

std::wstring QiangCopingSpec::Format(const QiangCopingSpec& coping) {
    std::wstring text;
    auto list = [](const sys::RebarCountSpecList& bars) {
        // Room for every item at its longest plus the terminator; the string is then cut to the
        // length Format returns.
        std::wstring out(bars.Size() * sys::RebarCountSpec::kFormatCapacity + 1, L'\0');
        out.resize(static_cast<std::size_t>(bars.Format(out.data(), true)));
        return out;
    };
    text = list(coping.topBars);
    if (!coping.bottomBars.Empty()) text += L";" + list(coping.bottomBars);
    // The height and legs are written only behind a stirrup, since Parse reads them only after
    // one.
    if (coping.stirrup.IsValid()) {
        wchar_t stirrup[sys::RebarSpacingSpec::kFormatCapacity] = {};
        coping.stirrup.Format(stirrup, true);
        text += L";";
        text += stirrup;
        text += L";" + std::to_wstring(coping.height);
        // Two legs go unwritten: height 300 ends the text as ";300" with 2 legs and as ";300(4)"
        // with 4.
        if (coping.legs != 2) text += L"(" + std::to_wstring(coping.legs) + L")";
    }
    return text;
}

void QiangCopingSpec::WriteWallRecord(sys::WriteStream& s) const {
    s.WriteByte(kWallVersion);
    WriteList(s, topBars);
    WriteList(s, bottomBars);
    sys::WriteSpacingSpec(s, stirrup);
    // This layout has 16 bits for the height and one byte for the legs, so values must fit these
    // to come back unchanged.
    s.WriteInt16(static_cast<std::int16_t>(height));
    s.WriteByte(legs);
}

void QiangCopingSpec::ReadWallRecord(sys::ReadStream& s) {
    // A newer version is refused before any field has been touched.
    if (s.ReadByte() > kWallVersion) throw "err";
    ReadList(s, topBars);
    ReadList(s, bottomBars);
    stirrup = sys::ReadSpacingSpec(s);
    height = s.ReadInt16();
    legs = s.ReadByte();
}

void QiangCopingSpec::WriteSectionRecord(sys::WriteStream& s) const {
    s.WriteByte(kSectionVersion);
    WriteList(s, topBars);
    WriteList(s, bottomBars);
    sys::WriteSpacingSpec(s, stirrup);
    s.WriteVarUInt(static_cast<std::uint32_t>(height));
    s.WriteInt16(static_cast<std::int16_t>(legs));
}

void QiangCopingSpec::ReadSectionRecord(sys::ReadStream& s) {
    const int version = s.ReadByte();
    if (version > kSectionVersion) throw "err";
    ReadList(s, topBars);
    ReadList(s, bottomBars);
    stirrup = sys::ReadSpacingSpec(s);
    height = static_cast<std::int32_t>(s.ReadVarUInt());
    // Records below version 3 carry no legs; reading them anyway would consume the data that
    // follows, so the present value is kept.
    if (version >= 3) legs = s.ReadInt16();
}

} // namespace durvane
