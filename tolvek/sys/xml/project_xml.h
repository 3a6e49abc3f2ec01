// An XML file of a project folder, read under the rule of kept files (kept_file.h).
#pragma once

#include "tolvek/sys/stream/kept_file.h"

namespace sys {

class XmlNode;

// XmlNode::LoadFile for a project file: kRead with the tree in `node`; kMissing and kKept
// with `node` empty, a kept file not read at all. A file that reads but does not parse
// throws as XmlNode::LoadFile does.
ProjectFileRead LoadProjectXml(const wchar_t* path, XmlNode* node);

} // namespace sys
