/*
 * Keeps a count of equal pieces with a length, a bar grade and a text for their grid, for two
 * classes that differ in the shape they describe. The second class inherits the record, the count
 * and the list edits from the first. Typed numbers pass through one range check that reports a
 * refusal itself, so the edit then has just to leave the field alone.
 */
#include "plugins/haldric/ramp/cpdb_la_gou.h"

#include <cstdint>
#include <cstdio>
#include <new>
#include <optional>

#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/sys/plugin/trim_blanks.h"
#include "tolvek/sys/prompt/typed_leading_number.h"
#include "tolvek/sys/prompt/typed_number_refusal.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"
#include "tolvek/ui/text/typed_number.h"

namespace haldric {

namespace {

// One above the version written; versions 0 to 3 are read by the same layout.
constexpr std::uint8_t kNewestRead = 3;
constexpr int kColumnLength = 1;
constexpr int kCpdbLaGouColumnGrade = 4;
constexpr int kColumnGrid = 5;
constexpr int kColumnCount = 6;

// A cell's text is read for the whole number at its front, 0 for none. A tie's length or a
// chair's height is a length of bar listed unsigned, so one below 0 would be listed as some
// four thousand kilometres; the list shows the count in 16 bits and the record keeps it
// unsigned, so a count past them or below 0 would read back as another (or not at all).
constexpr ui::NumberField kLengthField{L"长度", 0.0, 2147483647.0, 0, L"mm"};
constexpr ui::NumberField kCountField{L"根数", 1.0, 65535.0, 0, nullptr};

// The cell's number when it lies in the field; else nothing, the refusal said on the prompt line.
std::optional<std::int32_t> CellNumber(const ui::NumberField& field, const wchar_t* text) {
    // Checked in 64 bits before narrowing, so a number past the 32-bit range is refused instead of
    // wrapping into a valid one.
    const std::int64_t typed = sys::ReadTypedLeadingInteger(text);
    if (typed >= field.low && typed <= field.high) return static_cast<std::int32_t>(typed);
    sys::ShowHostPrompt(sys::TypedNumberRefusal(field, text, static_cast<double>(typed)).c_str());
    return std::nullopt;
}

} // namespace

const sys::ClassDescriptor CPDB_LaGou::ClassDesc{"CPDB_LaGou", &sys::ZrRebar::ClassDesc, &CPDB_LaGou::Create};
const sys::ClassDescriptor CPDB_MaDeng::ClassDesc{"CPDB_MaDeng", &sys::ZrRebar::ClassDesc, &CPDB_MaDeng::Create};

sys::HandledObject* CPDB_LaGou::Create() { return new (std::nothrow) CPDB_LaGou(); }
sys::HandledObject* CPDB_MaDeng::Create() { return new (std::nothrow) CPDB_MaDeng(); }

CPDB_LaGou::CPDB_LaGou(std::uint64_t ownerId, const sys::RebarTieSpec& spec) : sys::ZrRebar(ownerId) {
    gradeDiameter = spec.bar;
    wchar_t text[40] = {};
    // A pattern of 0 gives 400x400梅, another value 400x400矩. Two numbers of at most 11 characters,
    // the x, the sign and the terminator need 25 of the 40 places.
    std::swprintf(text, 40, L"%dx%d%ls", static_cast<int>(spec.spacingAcross), static_cast<int>(spec.spacingAlong),
                  spec.pattern != 0 ? L"矩" : L"梅");
    sizeText = text;
}

void CPDB_LaGou::Write(sys::WriteStream* s) const {
    s->WriteByte(kVersion);
    s->WriteUInt64(ownerId_);
    s->WriteByte(gradeDiameter.grade);
    s->WriteByte(gradeDiameter.diameter);
    s->WriteVarInt(tieLength);
    s->WriteVarUInt(static_cast<std::uint32_t>(tieCount));
    s->WriteWStringN(sizeText.c_str(), static_cast<int>(sizeText.size()));
}

void CPDB_LaGou::Read(sys::ReadStream* s) {
    const std::uint8_t version = s->ReadByte();
    if (version > kNewestRead) throw "err";
    const std::uint64_t owner = s->ReadUInt64();
    sys::GradeDiameter bar;
    bar.grade = s->ReadByte();
    bar.diameter = s->ReadByte();
    const std::int32_t length = s->ReadVarInt();
    const std::uint32_t count = s->ReadVarUInt();
    std::wstring text;
    s->ReadWString(text);
    // The fields are set after the last read, so a throw above leaves the object as it was.
    ownerId_ = owner;
    gradeDiameter = bar;
    tieLength = length;
    tieCount = static_cast<std::int32_t>(count);
    sizeText = std::move(text);
}

sys::GradeDiameter* CPDB_LaGou::GetGradeDiameter(sys::GradeDiameter* out) const {
    if (out != nullptr) *out = gradeDiameter;
    return out;
}

void CPDB_LaGou::AppendDescription(std::wstring* text) const {
    if (text != nullptr) text->append(sizeText);
}

int CPDB_LaGou::GetCount(std::uint16_t* multiplier, int) const {
    if (multiplier != nullptr) *multiplier = 1;
    // Answers the low 16 bits, which is why an edited count stops at 65535: 65536 would come out
    // as 0.
    return static_cast<std::uint16_t>(tieCount);
}

void CPDB_LaGou::DescribeShape(Perform* visitor, int, int) const {
    // Cast to the unsigned 32-bit type first, so that a negative length is not sign-extended to 64
    // bits.
    if (visitor != nullptr) visitor->StraightBar(static_cast<std::uint64_t>(static_cast<std::uint32_t>(tieLength)), 1, 2, 90);
}

void CPDB_MaDeng::DescribeShape(Perform* visitor, int, int) const {
    if (visitor == nullptr) return;
    // The stored length stands between two fixed pieces of 100.
    const int values[4] = {100, tieLength, 100, 0};
    visitor->Special(values, 2);
}

bool CPDB_LaGou::ApplyListEdit(int code, const wchar_t* text) {
    // Done before the text is looked at, so a refused edit drops the cached drawing too.
    if (sys::Editor* editor = sys::OpenEditor()) editor->DropCachedDrawing(this);
    if (text == nullptr) return false;
    const int column = (code >> 8) & 0xFF;
    switch (column) {
    case kColumnLength: {
        const std::optional<std::int32_t> length = CellNumber(kLengthField, text);
        if (!length) return false;
        tieLength = *length;
        return true;
    }
    case kCpdbLaGouColumnGrade: {
        const sys::GradeDiameter typed = sys::GradeDiameter::FromText(text);
        if (!typed.IsValid()) return false;
        gradeDiameter = typed;
        return true;
    }
    case kColumnGrid: sizeText = sys::TrimBlanks(text); return true;
    case kColumnCount: {
        // 0, or no number, changes nothing.
        if (sys::ReadTypedLeadingInteger(text) == 0) return false;
        // Zero has already left above without a message, so a refusal here means a number below 0
        // or above 65535.
        const std::optional<std::int32_t> count = CellNumber(kCountField, text);
        if (!count) return false;
        tieCount = *count;
        return true;
    }
    // An unknown column changes nothing; it answers true unless the column is 0.
    default: return (code & 0xFF00) != 0;
    }
}

} // namespace haldric
