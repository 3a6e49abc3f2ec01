// The open document and its database as the module reaches them through the host-services
// object; null while no project is open.
#pragma once

#include <cstdint>

namespace sys {
class Database;
class Document;
class Editor;
class PartitionObj;
} // namespace sys

namespace korvath {

sys::Document* OpenDocument();
// Whether the host runs the formwork edition (the low byte of its edition tag 'm'), which
// draws and edits members without their bars.
bool InFormworkEdition();
sys::Database* OpenDatabase();
// The open document's editor (its prompts, selection and jigs); null without a document.
sys::Editor* OpenDocumentEditor();
// How many database changes (commits, undo, redo) the open document has heard of (query 17);
// 0 without a document or from a host that does not count them.
std::uint64_t DatabaseChanges();
// The current floor's construction partitions, owned by the document; null without a
// document or when the floor has none.
const sys::PartitionObj* CurrentFloorPartitions();

} // namespace korvath
