// Fuzz target: one detail template file (Moulds\Zhu\*.dat) as the template pop-up reads it
// into a column detail. A file that reads must write back and read again to the same bytes.
// fuzz-link: pellimor_members
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "fuzz/fuzz_support.h"
#include "plugins/pellimor/templates/detail_template_folder.h"
#include "plugins/pellimor/templates/library_drawings.h"
#include "tolvek/sys/stream/memory_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pellimor;
    if (size > (1u << 20)) return 0;
    const auto newDetail = [] { return std::unique_ptr<DaYang>(std::make_unique<ZhuDaYang>()); };
    sys::MemoryStream input(data, static_cast<std::uint32_t>(size));
    bool damaged = false;
    const std::unique_ptr<DaYang> detail = DetailTemplateFolder::ReadTemplate(input, newDetail, damaged);
    if (!detail) return 0;
    sys::MemoryStream first(1024);
    detail->Write(first);
    sys::MemoryStream again(first.Data(), first.Size());
    const std::unique_ptr<DaYang> reread = DetailTemplateFolder::ReadTemplate(again, newDetail, damaged);
    if (!reread) fuzz::Fail("detail_template_fuzz", "a written template does not read back");
    sys::MemoryStream second(1024);
    reread->Write(second);
    if (second.Size() != first.Size() ||
        std::memcmp(second.Data(), first.Data(), first.Size()) != 0)
        fuzz::Fail("detail_template_fuzz", "a template's second write differs from its first");
    return 0;
}
