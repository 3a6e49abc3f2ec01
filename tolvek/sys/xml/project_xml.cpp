#include "tolvek/sys/xml/project_xml.h"

#include "platform/kernel/error.h"
#include "tolvek/sys/xml/xml_node.h"

namespace sys {

ProjectFileRead LoadProjectXml(const wchar_t* path, XmlNode* node) {
    node->Clear();
    if (path == nullptr) return ProjectFileRead::kMissing;
    if (IsKeptFile(path)) return ProjectFileRead::kKept;
    SetLastError(ERROR_SUCCESS);
    if (XmlNode::LoadFile(path, node)) return ProjectFileRead::kRead;
    return ProjectFileNotRead(path);
}

} // namespace sys
