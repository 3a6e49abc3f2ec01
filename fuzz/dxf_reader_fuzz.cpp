// Fuzz target: the DXF reader process of the DWG exchange library (dxflib with the library's
// adapter and prescan, dwgexchange/reader/). Whatever the file, the stream written must be
// one the library's parser takes.
// fuzz-link: dwgexchange_dxf
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include <dxflib/dl_dxf.h>

#include "dwgexchange/reader/dxf_prescan.h"
#include "dwgexchange/reader/dxf_stream_adapter.h"
#include "dwgexchange/reader_stream.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    std::string text(reinterpret_cast<const char*>(data), size);
    const exchange::DxfPrescan prescan = exchange::PrescanDxf(text);
    exchange::ReaderStreamWriter out;
    exchange::DxfStreamAdapter adapter(out, prescan);
    std::istringstream in(text);
    DL_Dxf dxf;
    if (!dxf.in(in, &adapter)) return 0;
    adapter.Finish();
    const exchange::StreamResult parsed = exchange::ParseReaderStream(out.Data().data(), out.Data().size());
    if (!parsed.ok) fuzz::Fail("dxf_reader_fuzz", "the reader wrote a stream the library refuses");
    return 0;
}
