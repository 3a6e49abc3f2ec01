// An XML file of a project folder, read under the rules of kept and damaged files
// (kept_file.h, damaged_file.h).
#pragma once

#include "tolvek/sys/stream/kept_file.h"

namespace sys {

class XmlNode;

// XmlNode::LoadFile for a project file: kRead with the tree in `node`; kMissing and kKept
// with `node` empty, a kept file not read at all. A file that reads but does not parse
// throws as XmlNode::LoadFile does.
ProjectFileRead LoadProjectXml(const wchar_t* path, XmlNode* node);

enum class ProjectXmlRead {
    kRead,    // the tree is in `node`
    kMissing, // no file, or an empty one
    kKept,    // there but unreadable (the user was told), or kept from an earlier read
    kDamaged, // there, but its text is no tree (of `rootName`, when one is given)
};

// LoadProjectXml that tells a damaged file from a missing one, for a reader that decides the
// file's road itself (KeepDamagedFile or SetDamagedFileAside): for kDamaged `node` is empty,
// nothing is marked or told, and `reason` gets what was wrong: a text that ends before its
// root closes is cut short, other broken markup is broken, and a text that is no element (or
// whose root is another file's) has the wrong header.
ProjectXmlRead ReadProjectXml(const wchar_t* path, XmlNode* node, const wchar_t* rootName, const wchar_t** reason);

} // namespace sys
