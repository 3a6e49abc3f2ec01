// The host as the slab module reaches it: the host-services object kept at attach, the open
// document with its database, editor and project folder, the current floor, and the message
// boxes the module shows. Without a host or an open project each answers null, false or an
// empty text.
#pragma once

#include <cstdint>
#include <string>

#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/host_editor.h"

namespace sys {
class Application;
class BlockTable;
class Database;
class Document;
} // namespace sys

namespace gravik {

sys::Application* Host();
using sys::OpenDatabase;
using sys::OpenDocument;
using sys::OpenEditor;
using sys::ProjectFolder;

// The floor a slab lists under (its block), or the current floor for 0; null when missing.
sys::BlockTable* FloorObject(std::uint64_t floorId);

// Floor keys 2 (height, int16) and 3 (base elevation, int32); false when the floor does not
// answer.
bool FloorHeightAndBase(std::uint64_t floorId, std::int32_t* height, std::int32_t* base);

// A message box through the host; nothing without a host.
void ShowModuleMessage(const std::wstring& text, std::int32_t type);

} // namespace gravik
