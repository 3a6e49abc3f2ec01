// OpenDocument, OpenDatabase and ProjectFolder: the open document of the host that attached
// the module, as every module reaches it through its own host-services object. Without a host
// or an open document each answers null or false.
#pragma once

#include <cstdint>
#include <string>

namespace sys {

class Database;
class Document;

Document* OpenDocument();
Database* OpenDatabase();

// The open project's folder as the document answers query 6 (at most 255 units and the
// terminator); false without a document or a folder to put it in, or for an empty one.
bool ProjectFolder(std::wstring* folder);

// How many database changes (commits, undos and redos) the open document has heard of, as it
// answers query 17, so that a module's caches of the model know when to build again; 0 without
// a document.
std::uint64_t DatabaseChanges();

} // namespace sys
