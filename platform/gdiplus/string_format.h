// StringFormat: alignment, line alignment, layout flags, trimming and the character ranges
// that MeasureCharacterRanges measures.
#pragma once

#include <vector>

#include "platform/gdiplus/gdiplus_types.h"

namespace Gdiplus {

class PLATFORM_API StringFormat {
public:
    explicit StringFormat(INT formatFlags = 0, LANGID language = 0);
    explicit StringFormat(const StringFormat* format);
    StringFormat(const StringFormat&) = default;
    StringFormat& operator=(const StringFormat&) = default;
    ~StringFormat();

    // The default format pads each line by a sixth of the em on either side; the
    // typographic one (flags LineLimit, NoClip and NoFitBlackBox) does not.
    static const StringFormat* GenericDefault();
    static const StringFormat* GenericTypographic();

    StringFormat* Clone() const;
    Status SetFormatFlags(INT flags);
    INT GetFormatFlags() const { return flags_; }
    Status SetAlignment(StringAlignment align);
    StringAlignment GetAlignment() const { return align_; }
    Status SetLineAlignment(StringAlignment align);
    StringAlignment GetLineAlignment() const { return lineAlign_; }
    Status SetTrimming(StringTrimming trimming);
    StringTrimming GetTrimming() const { return trimming_; }
    Status SetHotkeyPrefix(HotkeyPrefix hotkeyPrefix);
    HotkeyPrefix GetHotkeyPrefix() const { return hotkeyPrefix_; }
    // At most 32 ranges (ValueOverflow beyond).
    Status SetMeasurableCharacterRanges(INT rangeCount, const CharacterRange* ranges);
    INT GetMeasurableCharacterRangeCount() const { return static_cast<INT>(ranges_.size()); }
    Status GetLastStatus() const;

    bool Typographic() const { return typographic_; }
    const std::vector<CharacterRange>& Ranges() const { return ranges_; }

private:
    Status SetStatus(Status s) const;

    INT flags_ = 0;
    StringAlignment align_ = StringAlignmentNear;
    StringAlignment lineAlign_ = StringAlignmentNear;
    StringTrimming trimming_ = StringTrimmingCharacter;
    HotkeyPrefix hotkeyPrefix_ = HotkeyPrefixNone;
    bool typographic_ = false;
    std::vector<CharacterRange> ranges_;
    mutable Status lastStatus_ = Ok;
};

} // namespace Gdiplus
