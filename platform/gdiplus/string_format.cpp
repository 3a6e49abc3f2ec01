// StringFormat: the generic formats and the attributes of a format.
#include "platform/gdiplus/string_format.h"

namespace Gdiplus {

// Stores text layout settings and checks the ones that have a limited range; the language argument
// is ignored. Setters that reject a value keep the old one and record the error until
// GetLastStatus reads it. The two generic formats are shared static objects returned as const, so
// callers must not delete them and should change a copy or a Clone instead.
StringFormat::StringFormat(INT formatFlags, LANGID) : flags_(formatFlags) {}

StringFormat::StringFormat(const StringFormat* format) {
    if (format) {
        *this = *format;
        // The assignment also brought over the source's recorded status, which must not count as a
        // failure of this object.
        lastStatus_ = Ok;
    } else {
        lastStatus_ = InvalidParameter;
    }
}

StringFormat::~StringFormat() = default;

const StringFormat* StringFormat::GenericDefault() {
    static const StringFormat f(0);
    return &f;
}

const StringFormat* StringFormat::GenericTypographic() {
    // Built in a lambda so that the private fields are set before the object becomes const.
    static const StringFormat f = [] {
        StringFormat s(StringFormatFlagsLineLimit | StringFormatFlagsNoClip | StringFormatFlagsNoFitBlackBox);
        s.trimming_ = StringTrimmingNone;
        s.typographic_ = true;
        return s;
    }();
    return &f;
}

StringFormat* StringFormat::Clone() const {
    StringFormat* copy = new StringFormat(*this);
    copy->lastStatus_ = Ok;
    return copy;
}

Status StringFormat::SetStatus(Status s) const {
    if (s != Ok)
        lastStatus_ = s;
    return s;
}

Status StringFormat::GetLastStatus() const {
    Status s = lastStatus_;
    lastStatus_ = Ok;
    return s;
}

Status StringFormat::SetFormatFlags(INT flags) {
    flags_ = flags;
    return Ok;
}

Status StringFormat::SetAlignment(StringAlignment align) {
    if (align < StringAlignmentNear || align > StringAlignmentFar)
        return SetStatus(InvalidParameter);
    align_ = align;
    return Ok;
}

Status StringFormat::SetLineAlignment(StringAlignment align) {
    if (align < StringAlignmentNear || align > StringAlignmentFar)
        return SetStatus(InvalidParameter);
    lineAlign_ = align;
    return Ok;
}

Status StringFormat::SetTrimming(StringTrimming trimming) {
    trimming_ = trimming;
    return Ok;
}

Status StringFormat::SetHotkeyPrefix(HotkeyPrefix hotkeyPrefix) {
    hotkeyPrefix_ = hotkeyPrefix;
    return Ok;
}

Status StringFormat::SetMeasurableCharacterRanges(INT rangeCount, const CharacterRange* ranges) {
    if (rangeCount < 0 || (rangeCount > 0 && !ranges))
        return SetStatus(InvalidParameter);
    if (rangeCount > 32)
        return SetStatus(ValueOverflow);
    // Replaces the earlier list. A count of 0 clears it and may come with a null pointer; rejected
    // calls return before this line and keep the old ranges.
    ranges_.assign(ranges, ranges + rangeCount);
    return Ok;
}

} // namespace Gdiplus
