// The DXF reader process of the DWG exchange library: reads one DXF file from standard
// input with dxflib and writes what it found to standard output as the library's reader
// stream (dwgexchange/reader_stream.h). It runs apart from the program that asked, so that
// a file that makes dxflib fail takes only this process down.
#include <cstdio>
#include <exception>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include <dxflib/dl_dxf.h>

#include "dwgexchange/reader/dxf_prescan.h"
#include "dwgexchange/reader/dxf_stream_adapter.h"
#include "dwgexchange/reader_stream.h"

int main() {
    std::ios::sync_with_stdio(false);
    exchange::ReaderStreamWriter out;
    try {
        std::string text((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
        const exchange::DxfPrescan prescan = exchange::PrescanDxf(text);
        exchange::DxfStreamAdapter adapter(out, prescan);
        std::istringstream in(std::move(text));
        DL_Dxf dxf;
        if (!dxf.in(in, &adapter)) {
            exchange::ReaderStreamWriter refused;
            refused.Failure("不是可读的DXF文件");
            refused.End();
            out = refused;
        } else {
            adapter.Finish();
        }
    } catch (const std::exception&) {
        exchange::ReaderStreamWriter refused;
        refused.Failure("文件已损坏，dxflib 不能读取");
        refused.End();
        out = refused;
    }
    const std::string& bytes = out.Data();
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t n = std::fwrite(bytes.data() + at, 1, bytes.size() - at, stdout);
        if (n == 0) return 1;
        at += n;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
