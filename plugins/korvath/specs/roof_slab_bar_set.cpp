/*
 * Keeps the bar choices of roof slab layers and of cover bars, and carries them between typed
 * text, the binary stream and XML attributes. Bar texts from the user or from XML pass through
 * ReadStableBars, ReadStableSpacing or WritesBack before they replace a field, so a refused text
 * leaves the earlier bars in place. The stream readers fill a fresh object and move it over the
 * old one, whereas the XML readers change the existing object attribute by attribute. The stream
 * has no field names, so each Write and its Read must keep the same order.
 */
#include "plugins/korvath/specs/roof_slab_bar_set.h"

#include <climits>
#include <cwctype>

#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"
#include "tolvek/sys/xml/xml_node.h"

namespace korvath {

namespace {

constexpr int kMinThickness = 50;
constexpr int kMaxThickness = 800;
// Thicknesses above the maximum land here and not on 800: 800 stays 800, but 801 becomes 500.
constexpr int kThicknessAboveMax = 500;
// Text attributes longer than this are cut.
constexpr std::size_t kTextCapacity = 254;

std::wstring TextOr(const AltBarSpec& bars, const wchar_t* none) {
    return bars.IsEmpty() ? std::wstring(none) : bars.Format();
}

std::wstring CutText(const wchar_t* text) {
    std::wstring s = text != nullptr ? text : L"";
    if (s.size() > kTextCapacity) s.resize(kTextCapacity);
    return s;
}

// Saturates where Read16Attribute cuts: 70000 becomes 65535 here and 4464 there.
std::uint16_t Length16(int value) {
    if (value < 0) return 0;
    if (value > 65535) return 65535;
    return static_cast<std::uint16_t>(value);
}

// The fallback stands in for a missing attribute only; one that is present but holds no digits
// gives 0.
int ReadIntAttribute(const sys::XmlNode& element, const wchar_t* name, int fallback) {
    const wchar_t* text = element.GetAttribute(name, nullptr);
    return text != nullptr ? ReadDecimalText(text) : fallback;
}

// A number of the settings file lands in its 16-bit field as written there, cut to the field's
// width: what the forms and the members store always fits, so only a hand-made file meets it.
std::uint16_t Read16Attribute(const sys::XmlNode& element, const wchar_t* name, int fallback) {
    return static_cast<std::uint16_t>(ReadIntAttribute(element, name, fallback));
}

} // namespace

int ReadDecimalText(const wchar_t* text) {
    if (text == nullptr) return 0;
    while (*text == L' ' || *text == L'\t')
        ++text;
    bool negative = false;
    // The comparison also steps over the sign. Just one sign is taken, so "+-5" stops at the
    // second and gives 0.
    if (*text == L'-' || *text == L'+') negative = *text++ == L'-';
    long long value = 0;
    while (*text >= L'0' && *text <= L'9') {
        value = value * 10 + (*text++ - L'0');
        // Clamping after each digit keeps the next multiplication by ten far inside a long long,
        // however long the text is. A negative number therefore ends at -INT_MAX.
        if (value > INT_MAX) value = INT_MAX;
    }
    return static_cast<int>(negative ? -value : value);
}

bool RoofSlabBarSet::Equals(const RoofSlabBarSet& other) const {
    return this == &other || (number == other.number && thickness == other.thickness &&
                              xBars == other.xBars && yBars == other.yBars);
}

std::wstring RoofSlabBarSet::FormatBars(int which) const {
    // Tested before `which` is looked at, so equal directions give their one text for any value of
    // it, and "无" when both are empty.
    if (xBars == yBars) return TextOr(xBars, L"无");
    switch (which) {
    case 0: {
        std::wstring text = xBars.IsEmpty() ? std::wstring() : xBars.Format();
        if (!yBars.IsEmpty()) text += L" " + yBars.Format();
        return text;
    }
    case 1:
        return TextOr(xBars, L"无");
    case 2:
        return TextOr(yBars, L"无");
    default:
        return std::wstring();
    }
}

namespace {

// A bar text is taken as the spec reader reads it, but only when what it writes reads back to
// the same text: "C82@00" reads as C82 at no spacing, which is written "C82" and does not read,
// so the settings file and the member would lose the bars at the next save and open. An equal
// second diameter, which is not written, still writes a text that reads back the same.
bool WritesBack(const AltBarSpec& bars) {
    const std::wstring written = bars.Format();
    AltBarSpec again;
    return AltBarSpec::Parse(written, &again) && again.Format() == written;
}

// *out is assigned only after both checks, which lets callers reuse one variable for several
// texts.
bool ReadStableBars(std::wstring_view text, AltBarSpec* out) {
    AltBarSpec parsed;
    if (!AltBarSpec::Parse(text, &parsed) || !WritesBack(parsed)) return false;
    *out = parsed;
    return true;
}

bool ReadStableSpacing(std::wstring_view text, RebarSpecN* out) {
    RebarSpecN parsed;
    RebarSpecN again;
    if (!RebarSpecN::ParseSpacing(text, &parsed)) return false;
    const std::wstring written = parsed.FormatSpacing();
    // "C8@0" parses with the number 0 and is written "C8", which has no separator and does not
    // parse, so it is refused. "C8@1000" is read as 100, written "C8@100", and accepted with that
    // spacing.
    if (!RebarSpecN::ParseSpacing(written, &again) || again.FormatSpacing() != written) return false;
    *out = parsed;
    return true;
}

} // namespace

void RoofSlabBarSet::ParseBars(std::wstring_view text, int which) {
    if (which == 1 || which == 2) {
        AltBarSpec parsed;
        if (ReadStableBars(text, &parsed)) (which == 1 ? xBars : yBars) = parsed;
        return;
    }
    if (which != 0) return;
    AltBarSpec first;
    AltBarSpec second;
    // Both specs are checked before either field is assigned, so a bad second text cannot leave
    // new X bars beside old Y bars.
    if (!AltBarSpec::ParsePair(text, &first, &second) || !WritesBack(first)) return;
    if (!(second == AltBarSpec{}) && !WritesBack(second)) return;
    xBars = first;
    // A second spec still equal to the default means the text held one spec, which then serves
    // both directions: "C8@200" sets X and Y, "C8@200 C8@150" sets them apart. This mirrors
    // FormatBars, which writes equal directions once.
    yBars = second == AltBarSpec{} ? first : second;
}

// The limits are compared as int before the value is narrowed to 16 bits, so 70000 gives 500 and a
// negative value gives 50.
void RoofSlabBarSet::SetThickness(int value) {
    if (value < kMinThickness)
        thickness = kMinThickness;
    else if (value > kMaxThickness)
        thickness = kThicknessAboveMax;
    else
        thickness = static_cast<std::uint16_t>(value);
}

// This is the layout that Read expects from level 4 on.
void RoofSlabBarSet::Write(sys::WriteStream& stream) const {
    stream.WriteWString(number.c_str());
    stream.WriteUInt16(thickness);
    xBars.Write(stream);
    yBars.Write(stream);
}

void RoofSlabBarSet::Read(sys::ReadStream& stream, int level) {
    RoofSlabBarSet read;
    stream.ReadWString(read.number);
    if (level < 2) {
        // The text has no field any more but must still be consumed, or the thickness would be
        // read from its bytes.
        std::wstring dropped;
        stream.ReadWString(dropped);
    }
    read.thickness = stream.ReadUInt16();
    // The older form holds one spec and one number per direction; both are read in X, Y order and
    // then converted by FromSpecN.
    if (level < 4) {
        RebarSpecN x;
        RebarSpecN y;
        x.Read(stream);
        y.Read(stream);
        read.xBars.FromSpecN(x);
        read.yBars.FromSpecN(y);
    } else {
        read.xBars.Read(stream);
        read.yBars.Read(stream);
    }
    *this = std::move(read);
}

// Empty values are left out, and ReadXml keeps the object's own value for a missing number or bar
// attribute. What is read back thus depends on what the receiving object held before.
void RoofSlabBarSet::WriteXml(sys::XmlNode& element, bool withThickness) const {
    if (!number.empty()) element.SetAttribute(L"编号", number.c_str());
    if (!xBars.IsEmpty()) element.SetAttribute(L"X向钢筋", xBars.Format().c_str());
    if (!yBars.IsEmpty()) element.SetAttribute(L"Y向钢筋", yBars.Format().c_str());
    if (withThickness) element.SetAttributeF(L"板厚", L"%d", static_cast<int>(thickness));
}

void RoofSlabBarSet::ReadXml(const sys::XmlNode& element, bool withThickness) {
    if (const wchar_t* text = element.GetAttribute(L"编号", nullptr)) number = CutText(text);
    // Shared by both directions: the Y bars are assigned only if their own text succeeds, so they
    // never pick up the X result.
    AltBarSpec parsed;
    if (const wchar_t* text = element.GetAttribute(L"X向钢筋", nullptr);
        text != nullptr && ReadStableBars(CutText(text), &parsed))
        xBars = parsed;
    if (const wchar_t* text = element.GetAttribute(L"Y向钢筋", nullptr);
        text != nullptr && ReadStableBars(CutText(text), &parsed))
        yBars = parsed;
    // Unlike the attributes above, a missing thickness does not keep the old value but gives 100.
    if (withThickness) thickness = Read16Attribute(element, L"板厚", 100);
}

bool RoofCoverBarSet::Equals(const RoofCoverBarSet& other) const {
    return number == other.number && rightLength == other.rightLength && leftLength == other.leftLength &&
           bars == other.bars;
}

std::wstring RoofCoverBarSet::FormatBars() const {
    // Only the diameter decides. Bars with a diameter and a spacing of 0 are shown as the bare
    // spec, such as "C8".
    return bars.spec.DiameterMm() == 0 ? std::wstring(L"无") : bars.FormatSpacing();
}

void RoofCoverBarSet::ParseBars(std::wstring_view text) {
    RebarSpecN parsed;
    // The form must stand at the start of the text, since ParseSpacing does not search as
    // FindSpacing does.
    if (ReadStableSpacing(text, &parsed)) bars = parsed;
}

// A side other than 0, 1 or 2 changes nothing.
void RoofCoverBarSet::SetLength(int value, int side) {
    const std::uint16_t length = Length16(value);
    if (side == 0 || side == 1) leftLength = length;
    if (side == 0 || side == 2) rightLength = length;
}

// The left length goes before the right one, as Read takes them; two swapped 16-bit values would
// not show up as an error.
void RoofCoverBarSet::Write(sys::WriteStream& stream) const {
    stream.WriteWString(number.c_str());
    stream.WriteUInt16(leftLength);
    stream.WriteUInt16(rightLength);
    bars.Write(stream);
}

void RoofCoverBarSet::Read(sys::ReadStream& stream) {
    RoofCoverBarSet read;
    stream.ReadWString(read.number);
    read.leftLength = stream.ReadUInt16();
    read.rightLength = stream.ReadUInt16();
    read.bars.Read(stream);
    *this = std::move(read);
}

void RoofCoverBarSet::WriteXml(sys::XmlNode& element) const {
    // Written even when empty, because ReadXml turns a missing number into "FJ1+".
    element.SetAttribute(L"编号", number.c_str());
    if (bars.spec.DiameterMm() != 0) element.SetAttribute(L"规格", bars.FormatSpacing().c_str());
    element.SetAttributeF(L"左长度", L"%d", static_cast<int>(leftLength));
    element.SetAttributeF(L"右长度", L"%d", static_cast<int>(rightLength));
}

void RoofCoverBarSet::ReadXml(const sys::XmlNode& element) {
    const wchar_t* text = element.GetAttribute(L"编号", nullptr);
    number = text != nullptr ? CutText(text) : std::wstring(L"FJ1+");
    // A missing or refused spec keeps the bars the object already has, while missing lengths are
    // set to 1000.
    RebarSpecN parsed;
    if (const wchar_t* spec = element.GetAttribute(L"规格", nullptr);
        spec != nullptr && ReadStableSpacing(CutText(spec), &parsed))
        bars = parsed;
    leftLength = Read16Attribute(element, L"左长度", 1000);
    rightLength = Read16Attribute(element, L"右长度", 1000);
}

} // namespace korvath
