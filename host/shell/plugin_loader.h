// The plug-in loader: finds the "*.kvx" modules in the program folder, checks their
// interface version, attaches them to the host-services object and keeps them in its
// module map; and the broadcasts through which the host tells every loaded module what
// happened. Everything here runs on the UI thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/shell/plugin_message.h"
#include "platform/types.h"
#include "tolvek/sys/app/entry_point.h"

class AppF;

// Loads every plug-in of the program's folder, with registration open meanwhile. Folders
// and the files LoadPlugin skips are passed over without a message.
void ScanPlugins(AppF* app);
// The same for the plug-ins of another folder (a trailing separator is optional).
void ScanPlugins(AppF* app, const std::wstring& folder);

// Loads one plug-in file. The file is checked before anything maps or runs it (a shared
// object for this machine, whole as its headers say, exporting EntryPoint), so that a file
// cut short cannot bring the program down. Answers why a file was skipped, for the callers
// that load one module and say why it is missing: its name is no module name, it fails the
// check, or the loader refuses it; empty when it was loaded, or when it answered another
// version, which is told in a message of its own and the library freed.
std::wstring LoadPlugin(AppF* app, const wchar_t* path);

// The module name of a plug-in path: its base name upper-cased, when it is made of at most
// 49 letters and the file name has an extension; nothing otherwise. Only the first 256
// characters of the path count.
std::optional<std::string> PluginModuleName(std::wstring_view path);

// The module's EntryPoint, or null.
sys::EntryPointFunction FindEntryPoint(HMODULE module);

// Code 8 (argument 0) to every loaded module, in ascending module-name order.
void NotifyPluginsFrameReady(AppF* app);
// Codes 4, 5 and 7 with the folder, in the same order. Code 5 answers whether every module
// wrote its files (each answers 0 for a file it could not write).
void NotifyPluginsProjectOpened(AppF* app, const wchar_t* folder);
bool NotifyPluginsProjectSaved(AppF* app, const wchar_t* folder);
void NotifyPluginsSettingsImported(AppF* app, const wchar_t* folder);

// Code 2 to every module, each freed right after its call, and what it registered (commands,
// ribbon items, draw hooks, settings pages, component-category toggles, module data, class
// descriptors) taken back before; the map is left empty.
void UnloadPlugins(AppF* app);
