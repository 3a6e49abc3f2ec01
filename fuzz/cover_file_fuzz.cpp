// Fuzz target: the reader of the cover page file 封面.fm. Whatever it reads whole is written
// again; that file must read back to the same shapes, and its second writing must give the
// same bytes as the first.
// fuzz-link: host_print
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "host/print/cover_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace host::print;
    if (size > std::numeric_limits<std::uint32_t>::max()) return 0;
    CoverShapeList shapes;
    if (ReadCoverBytes(data, static_cast<std::uint32_t>(size), shapes) != CoverLoad::Stored) return 0;
    const auto first = CoverFileBytes(shapes);
    CoverShapeList again;
    if (ReadCoverBytes(first.data(), static_cast<std::uint32_t>(first.size()), again) != CoverLoad::Stored ||
        again.size() != shapes.size())
        std::abort();
    if (CoverFileBytes(again) != first) std::abort();
    return 0;
}
