// Elevation texts of member tops: an offset from the floor's top in metres with three
// decimals, or "随层" for none, followed by the absolute elevation in parentheses.
#pragma once

#include <string>

namespace korvath {

class ElevationWriter {
public:
    // Appends value × 0.001 with three decimals, a fraction that rounds to 0 left out and
    // ".0" added when no point was written: 3000 gives 3.0, -50 gives -0.050. At most 50
    // characters an append.
    void Append(int valueMm);
    void AppendText(const std::wstring& text) { text_ += text; }
    const std::wstring& Text() const { return text_; }

private:
    std::wstring text_;
};

// "随层(3.0)" for an offset of 0 on a floor whose top lies at 3000, "-0.050(2.950)" for -50;
// the text's length.
int FormatTopElevationText(int offsetMm, std::wstring* out);
// The same text, returned.
std::wstring TopElevationText(int offsetMm);

} // namespace korvath
