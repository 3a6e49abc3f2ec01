/*
 * Keeps a short text and streams it; Read goes through SetText, so 40 stored characters come back
 * as the first 29.
 */
#include "plugins/korvath/beam_model/beamyuanwei.h"

#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

void beamyuanwei::SetText(std::wstring text)
{
    if (text.size() > kMaxText) text.resize(kMaxText);
    text_ = std::move(text);
}

void beamyuanwei::Write(sys::WriteStream& stream) const { stream.WriteWString(text_.c_str()); }

void beamyuanwei::Read(sys::ReadStream& stream)
{
    // text_ changes only once the whole string has been read.
    std::wstring text;
    stream.ReadWString(text);
    SetText(std::move(text));
}

} // namespace korvath
