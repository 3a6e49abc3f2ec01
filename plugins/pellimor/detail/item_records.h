// The pieces that the items' records share: versions, narrowed coordinates, vertex
// triples and counted UTF-8 texts, in the template-file form (a memory stream) and in the
// model-stream form (the library's write and read stream interfaces).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/plugin/rebar_alt_dense_spacing_spec.h"
#include "tolvek/sys/stream/memory_stream.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace pellimor {

// The version byte of a record; "err" when it is above the newest one this reader knows.
int ReadVersion(sys::MemoryStream& stream, int newest);
int ReadVersion(sys::ReadStream& stream, int newest);

// {f32 x, f32 y, f32 bulge}.
void WriteVertex(sys::MemoryStream& stream, const sys::PolyVertex& v);
sys::PolyVertex ReadVertex(sys::MemoryStream& stream);
// {f32 x, f32 y}.
void WritePoint(sys::MemoryStream& stream, const sys::Point2d& p);
sys::Point2d ReadPoint(sys::MemoryStream& stream);

// A counted UTF-8 text (an empty one is the single byte 0); read back it is cut at a NUL.
void WriteText(sys::MemoryStream& stream, const std::wstring& text);
std::wstring ReadText(sys::MemoryStream& stream);
void WriteText(sys::WriteStream& stream, const std::wstring& text);
std::wstring ReadText(sys::ReadStream& stream);

// A list's length as the u16 count the records hold; "err" for a longer list, whose record
// would not read back.
std::uint16_t RecordCount16(std::size_t n);

// A u16-counted list of object ids.
void WriteIdList(sys::WriteStream& stream, const std::vector<std::uint64_t>& ids);
std::vector<std::uint64_t> ReadIdList(sys::ReadStream& stream);

// A u16-counted list of items that write and read themselves (SaveToStream, LoadFromStream).
// The list grows item by item as the data comes, so a count larger than the data throws at
// the data's end instead of sizing the list first.
template <typename Item> void WriteItemList(sys::WriteStream& stream, const std::vector<Item>& items) {
    stream.WriteUInt16(RecordCount16(items.size()));
    for (const Item& item : items) item.SaveToStream(stream);
}

template <typename Item> std::vector<Item> ReadItemList(sys::ReadStream& stream) {
    std::vector<Item> items;
    for (int i = 0, n = stream.ReadUInt16(); i < n; ++i) {
        Item item;
        item.LoadFromStream(stream);
        items.push_back(std::move(item));
    }
    return items;
}

// Exactly n raw bytes, or "err".
void ReadRaw(sys::ReadStream& stream, void* bytes, int n);

// The older single-diameter stirrup notation (diameter byte, grade and spacing word,
// normal spacing) brought into the alternating form: printed with the grade as a letter
// and read back.
sys::RebarAltDenseSpacingSpec FromOlderNotation(std::uint8_t diameter, std::uint16_t word,
                                                std::uint16_t normal);

// A stirrup notation as the records store it: six bytes (diameter, second diameter, the grade
// and spacing word, the normal spacing), or for `older` records the five of the older form
// without the second diameter, brought into the current one. The file stream's reader throws
// "err" for a record cut short.
void WriteStirrupNotation(sys::MemoryStream& stream, const sys::RebarAltDenseSpacingSpec& notation);
void WriteStirrupNotation(sys::WriteStream& stream, const sys::RebarAltDenseSpacingSpec& notation);
sys::RebarAltDenseSpacingSpec ReadStirrupNotation(sys::MemoryStream& stream, bool older);
sys::RebarAltDenseSpacingSpec ReadStirrupNotation(sys::ReadStream& stream, bool older);

} // namespace pellimor
