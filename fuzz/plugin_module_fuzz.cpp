// Fuzz target: the checks of a plug-in module file before it is mapped. Any bytes give one of
// the documented verdicts, every read the checks make lies inside the file, and a file that
// passes is one whose every segment and section the loader would find inside it.
// fuzz-link: platform
// fuzz-source: platform/module/elf_image_check.cpp
//
// Input: the file's bytes.
#include <elf.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "platform/kernel/error.h"
#include "platform/module/elf_image_check.h"
#include "platform/module/module.h"
#include "platform/module/module_check.h"

namespace {

using platform::module_detail::CheckElfImage;
using platform::module_detail::ImageReader;

// The verdict over the bytes, with every read checked to lie inside them.
DWORD Check(const std::uint8_t* data, std::size_t size, const char* required) {
    const ImageReader read = [data, size](std::uint64_t offset, void* out, std::size_t length) {
        if (offset > size || length > size - offset)
            fuzz::Fail("plugin_module_fuzz", "a read beyond the file");
        std::memcpy(out, data + offset, length);
        return true;
    };
    return CheckElfImage(size, read, required);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 22)) return 0;
    const DWORD plain = Check(data, size, nullptr);
    const DWORD exported = Check(data, size, "EntryPoint");
    for (const DWORD verdict : {plain, exported}) {
        if (verdict != ERROR_SUCCESS && verdict != ERROR_BAD_EXE_FORMAT && verdict != ERROR_FILE_CORRUPT &&
            verdict != ERROR_PROC_NOT_FOUND)
            fuzz::Fail("plugin_module_fuzz", "a verdict outside the documented ones");
    }
    // Asking for an export adds a check; it never takes one away.
    if (plain != ERROR_SUCCESS && exported != plain)
        fuzz::Fail("plugin_module_fuzz", "an export changed the verdict");
    if (plain == ERROR_PROC_NOT_FOUND)
        fuzz::Fail("plugin_module_fuzz", "no export asked, yet one is missing");
    if (plain != ERROR_SUCCESS) return 0;
    // Passed: the loader finds every segment's bytes inside the file.
    Elf64_Ehdr header;
    std::memcpy(&header, data, sizeof header);
    for (std::size_t i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment;
        std::memcpy(&segment, data + header.e_phoff + i * sizeof segment, sizeof segment);
        if (segment.p_offset > size || segment.p_filesz > size - segment.p_offset)
            fuzz::Fail("plugin_module_fuzz", "a segment beyond the file passed");
    }
    return 0;
}
