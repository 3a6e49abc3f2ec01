/*
 * Writes the offset, or 随层 when it is 0, then the offset plus the floor's top in parentheses, both
 * turned from millimetres into metres. An offset of 500 over a top of 3000 gives 0.500(3.500).
 */
#include "plugins/korvath/common/elevation_text.h"

#include "plugins/korvath/common/floor_queries.h"
#include "tolvek/sys/geometry/number_text.h"

namespace korvath {

void ElevationWriter::Append(int valueMm)
{
    wchar_t buffer[sys::kFormatNumberBufferSize];
    const int n = sys::FormatNumber(valueMm * 0.001, 3, buffer);
    std::wstring text(buffer, static_cast<std::size_t>(n));
    if (text.find(L'.') == std::wstring::npos) text += L".0";
    // The cut applies to this number alone, so text appended earlier is never shortened.
    text_ += text.substr(0, 50);
}

int FormatTopElevationText(int offsetMm, std::wstring* out)
{
    const int top = FloorTopElevation(0);
    ElevationWriter writer;
    if (offsetMm != 0) {
        writer.Append(offsetMm);
    } else {
        writer.AppendText(L"随层");
    }
    writer.AppendText(L"(");
    writer.Append(offsetMm + top);
    writer.AppendText(L")");
    *out = writer.Text();
    return static_cast<int>(out->size());
}

std::wstring TopElevationText(int offsetMm) {
    std::wstring text;
    FormatTopElevationText(offsetMm, &text);
    return text;
}

} // namespace korvath
