// Fuzz target: the check of a project header (*.zaz) that decides whether a file opens as a
// project. Any bytes give one of the three answers without reading past them; a header that
// is accepted stays accepted for the release it names; the header this release writes is its
// own.
// fuzz-link: host_project
//
// Input: the header file's bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "host/project/project_header.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 16)) return 0;
    const std::string release = "2026.12.19";
    const ProjectHeaderCheck check = CheckProjectHeader(data, size, release);
    if (check != ProjectHeaderCheck::kInvalid && check != ProjectHeaderCheck::kCurrent &&
        check != ProjectHeaderCheck::kRewrite)
        fuzz::Fail("project_header_fuzz", "an answer beside the three");
    // The header's own release date taken as the program's: a header of the current format
    // whose date is well formed is then current.
    if (size >= 19 && check != ProjectHeaderCheck::kInvalid) {
        const std::string own(reinterpret_cast<const char*>(data) + 9, 10);
        if (CheckProjectHeader(data, size, own) == ProjectHeaderCheck::kInvalid)
            fuzz::Fail("project_header_fuzz", "a header accepted for one release is refused for its own");
    }
    const std::string written = ProjectHeaderBytes(release);
    if (CheckProjectHeader(reinterpret_cast<const std::uint8_t*>(written.data()), written.size(), release) !=
        ProjectHeaderCheck::kCurrent)
        fuzz::Fail("project_header_fuzz", "the header of this release is not its own");
    return 0;
}
