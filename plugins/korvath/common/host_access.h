// The open document and its database as the module reaches them through the host-services
// object; null while no project is open.
#pragma once

namespace sys {
class Database;
class Document;
} // namespace sys

namespace korvath {

sys::Document* OpenDocument();
sys::Database* OpenDatabase();

} // namespace korvath
