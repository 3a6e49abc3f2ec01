// Fuzz target: the XML reader of settings and description files. The input is the file: it is
// read as the program reads it; a tree that reads is saved, and what was saved must read
// back and save again to the same bytes.
// fuzz-link: sys_xml
//
// Input: a file in code page 936.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "tolvek/sys/xml/xml_node.h"

namespace {

const fuzz::ScratchFolder& Scratch() {
    static const fuzz::ScratchFolder folder;
    return folder;
}

// Reads the file; false when the markup was refused.
bool Load(const std::wstring& path, sys::XmlNode& node) {
    try {
        if (!sys::XmlNode::LoadFile(path.c_str(), &node)) node.Clear();
        return true;
    } catch (const char* error) {
        if (std::strcmp(error, sys::kXmlError) != 0) fuzz::Fail("xml_fuzz", "an unexpected error text");
        return false;
    }
}

std::vector<char> Bytes(const sys::XmlNode& node) {
    std::vector<char> out;
    node.Serialize(out, 0, CP_GBK);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    const std::string input = Scratch().File("input.xml");
    const std::string saved = Scratch().File("saved.xml");
    if (!fuzz::ScratchFolder::Put(input, data, size))
        fuzz::Fail("xml_fuzz", "the scratch file cannot be written");

    sys::XmlNode first;
    if (!Load(fuzz::ScratchFolder::Wide(input), first)) return 0;
    const std::wstring savedPath = fuzz::ScratchFolder::Wide(saved);
    if (!first.SaveFile(savedPath.c_str())) fuzz::Fail("xml_fuzz", "a tree that read does not save");

    sys::XmlNode second;
    if (!Load(savedPath, second)) fuzz::Fail("xml_fuzz", "a saved tree does not read back");
    if (Bytes(first) != Bytes(second)) fuzz::Fail("xml_fuzz", "a saved tree is saved back differently");
    return 0;
}
