#include "tolvek/sys/xml/project_xml.h"

#include <memory>

#include "platform/kernel/error.h"
#include "tolvek/sys/stream/damaged_file.h"
#include "tolvek/sys/stream/memory_stream.h"
#include "tolvek/sys/xml/xml_node.h"

namespace sys {

namespace {

bool IsBlank(std::uint8_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// What was wrong with markup that broke off: a text whose last mark is not the end of a tag
// was cut inside its tree.
const wchar_t* BrokenMarkupReason(const wchar_t* path) {
    const std::unique_ptr<MemoryStream> bytes = MemoryStream::LoadFile(path);
    if (bytes == nullptr) return kDamageBrokenMarkup;
    std::uint32_t end = bytes->Size();
    while (end > 0 && IsBlank(bytes->Data()[end - 1]))
        --end;
    return end > 0 && bytes->Data()[end - 1] == '>' ? kDamageBrokenMarkup : kDamageCutShort;
}

} // namespace

ProjectFileRead LoadProjectXml(const wchar_t* path, XmlNode* node) {
    node->Clear();
    if (path == nullptr) return ProjectFileRead::kMissing;
    if (IsKeptFile(path)) return ProjectFileRead::kKept;
    SetLastError(ERROR_SUCCESS);
    if (XmlNode::LoadFile(path, node)) return ProjectFileRead::kRead;
    return ProjectFileNotRead(path);
}

ProjectXmlRead ReadProjectXml(const wchar_t* path, XmlNode* node, const wchar_t* rootName, const wchar_t** reason) {
    const wchar_t* why = nullptr;
    try {
        switch (LoadProjectXml(path, node)) {
        case ProjectFileRead::kMissing: return ProjectXmlRead::kMissing;
        case ProjectFileRead::kKept: return ProjectXmlRead::kKept;
        case ProjectFileRead::kRead: break;
        }
        if (node->Name()[0] != L'\0') {
            if (rootName == nullptr || node->NameIs(rootName, true)) return ProjectXmlRead::kRead;
            why = kDamageWrongHeader;
        }
    } catch (...) {
        // The reader stops where the markup breaks (or memory runs out on an oversized file):
        // what it built so far is no file's tree.
        why = BrokenMarkupReason(path);
    }
    node->Clear();
    if (why == nullptr) {
        // An empty tree: an empty file, or a text that does not begin with an element (white
        // space alone, a declaration line, other text). The bytes tell which; where even they
        // cannot be read now, the file counts as not read.
        const std::unique_ptr<MemoryStream> bytes = MemoryStream::LoadFile(path);
        if (bytes == nullptr)
            return ProjectFileNotRead(path) == ProjectFileRead::kKept ? ProjectXmlRead::kKept : ProjectXmlRead::kMissing;
        if (bytes->Size() == 0) return ProjectXmlRead::kMissing;
        why = kDamageWrongHeader;
    }
    if (reason != nullptr) *reason = why;
    return ProjectXmlRead::kDamaged;
}

} // namespace sys
