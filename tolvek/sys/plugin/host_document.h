// OpenDocument, OpenDatabase and ProjectFolder: the open document of the host that attached
// the module, as every module reaches it through its own host-services object. Without a host
// or an open document each answers null or false.
#pragma once

#include <string>

namespace sys {

class Database;
class Document;

Document* OpenDocument();
Database* OpenDatabase();

// The open project's folder as the document answers query 6 (at most 255 units and the
// terminator); false without a document or a folder to put it in, or for an empty one.
bool ProjectFolder(std::wstring* folder);

} // namespace sys
