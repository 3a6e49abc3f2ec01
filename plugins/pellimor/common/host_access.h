// The module's way to the host: the open document, its database, the project folder and
// the project's buildings, and messages to the user.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/plugin/host_document.h"

namespace sys {
class Application;
class Database;
class Document;
class HandledObject;
class Transaction;
} // namespace sys

namespace pellimor {

// The host-services object kept at attach time; null before.
sys::Application* GetHostApplication();
// False without a host; else whether the low byte of the host's edition tag is 'm' (the
// formwork edition).
bool IsFormworkHost();
// The open document and its database; null while no project is open.
using sys::OpenDatabase;
using sys::OpenDocument;
// The object as the work of the transaction sees it (its copy while it holds one), or the
// stored object without a transaction; null for id 0 or without a database.
sys::HandledObject* ReadObject(sys::Transaction* transaction, std::uint64_t id);
// The open project's folder (the document's query 6); false without a project.
bool ProjectFolder(std::wstring* folder);
// The ids of all buildings of the open project, the default one first; empty without one.
std::vector<std::uint64_t> BuildingIds();
// A warning box over the main window (nothing without a host).
void ShowWarning(const std::wstring& text, const wchar_t* caption);

// The product title, the caption of the module's messages.
constexpr const wchar_t* kProductTitle = L"Quarnel3D模板";

} // namespace pellimor
