// Fuzz target: the version file "ZVersion.xml" beside the program, whose root's "Version"
// gives the about box's product line. Any file gives either that attribute's text or the
// built-in line, never a failure.
// fuzz-link: host_project
//
// Input: the file's bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "host/shell/about_box.h"
#include "tolvek/sys/xml/xml_node.h"

namespace {

fuzz::ScratchFolder* g_folder = nullptr;
std::string g_file;
std::wstring g_path;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_folder = new fuzz::ScratchFolder; // for the run
    g_file = g_folder->File("ZVersion.xml");
    g_path = fuzz::ScratchFolder::Wide(g_file);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    if (!fuzz::ScratchFolder::Put(g_file, data, size))
        fuzz::Fail("version_file_fuzz", "the file cannot be written");
    const std::wstring line = ReadProductLine(g_path);
    sys::XmlNode root;
    const wchar_t* version = nullptr;
    try {
        if (sys::XmlNode::LoadFile(g_path.c_str(), &root)) version = root.GetAttribute(L"Version", nullptr);
    } catch (const char*) {
    }
    if (version ? line != version : line != L"Quarnel3D模板,3.0 版")
        fuzz::Fail("version_file_fuzz", "the product line is neither the file's nor the built-in one");
    return 0;
}
