// The host as the module reaches it: the host-services object kept at attach, the open
// document with its database and project folder, the paths of the module's project files and
// the messages the module shows. Without a host or an open project each answers null, false
// or an empty text rather than fail.
#pragma once

#include <cstdint>
#include <string>

#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/host_edition.h"

namespace sys {
class Application;
class Database;
class Document;
} // namespace sys

namespace durvane {

sys::Application* Host();

using sys::OpenDatabase;
using sys::IsFormworkEdition;
using sys::OpenDocument;
using sys::ProjectFolder;

// folder + "\墙\" + file: where the module keeps its project files ("墙设置.xml", "墙表.f",
// "墙剖面.f"). Without a folder the open project's; empty when there is none.
std::wstring WallFilePath(const wchar_t* folder, const wchar_t* file);

// A message box through the host; nothing without a host.
void ShowModuleMessage(const std::wstring& text, const wchar_t* caption, std::int32_t type);

} // namespace durvane
