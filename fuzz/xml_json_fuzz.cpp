// Fuzz target: the reader of the JSON-like text form (the column measurement table's file).
// The input is the file: it is read as the program reads it, refused only with the reader's
// two error texts; a tree that reads is saved, and the save is read again. The second read
// may be refused as well: a member read under a "$" name is written bare by design, and the
// mapping is not its own inverse (texts come back as "Item" children).
// fuzz-link: sys_xml
//
// Input: a file in code page 936.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/fuzz_support.h"
#include "tolvek/sys/xml/xml_json_text.h"
#include "tolvek/sys/xml/xml_node.h"

namespace {

const fuzz::ScratchFolder& Scratch() {
    static const fuzz::ScratchFolder folder;
    return folder;
}

// Reads the file; false when the text was refused.
bool Load(const std::wstring& path, sys::XmlNode& node) {
    try {
        sys::XmlNode::LoadJsonFile(path.c_str(), &node);
        return true;
    } catch (const char* error) {
        if (std::strcmp(error, sys::kXmlError) != 0 && std::strcmp(error, sys::kJsonUnterminated) != 0)
            fuzz::Fail("xml_json_fuzz", "an unexpected error text");
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    const std::string input = Scratch().File("input.mt");
    const std::string saved = Scratch().File("saved.mt");
    if (!fuzz::ScratchFolder::Put(input, data, size))
        fuzz::Fail("xml_json_fuzz", "the scratch file cannot be written");

    sys::XmlNode first;
    if (!Load(fuzz::ScratchFolder::Wide(input), first)) return 0;
    const std::wstring savedPath = fuzz::ScratchFolder::Wide(saved);
    if (!first.SaveJsonFile(savedPath.c_str())) fuzz::Fail("xml_json_fuzz", "a tree that read does not save");

    sys::XmlNode second;
    Load(savedPath, second);
    return 0;
}
