// The .NET bridge: the outside shared object that hosts the .NET runtime for the program.
// It is loaded beside the program on the first assembly load and never unloaded; loading an
// assembly opens the registration lock, and once loaded the bridge is told every command
// that is run by name, so that it can dispatch the commands of its assemblies.
//
// The bridge's exports, looked up by name (all extern "C"):
//   AppGetVersion () -> int              must answer 48, else the bridge is refused
//   AppSetMode    (HMODULE own handle)    once, after the version check
//   AppSetApp     (sys::Application*)     once, right after AppSetMode
//   AppSetCommand (const char* name)      before every command run by name but "Refresh"
//   AppNetLoad    (const wchar_t* path) -> int   once per assembly; 1 = loaded
//
// UI thread only.
#pragma once

#include <string>

#include "platform/types.h"

namespace sys {

class Application;
class Document;

using NetGetVersion = int (*)();
using NetSetMode = void (*)(HMODULE bridge);
using NetSetApp = void (*)(Application* app);
using NetSetCommand = void (*)(const char* name);
using NetLoadAssembly = int (*)(const wchar_t* path);

// The version the bridge must answer.
inline constexpr int kNetBridgeVersion = 48;

// The bridge's file name, looked for in the program's folder only: a shared object under the
// name its makers give it, as the drawing-exchange library is.
inline constexpr const wchar_t* kNetBridgeFileName = L"Develop.dll";

// Loads the bridge on first use and asks it to load the assembly at path (its full path).
// True only when the bridge answered 1. Files named "Develop.*" or "Ravazudo.*" (any letter
// case) are refused before the bridge is asked: they are the bridge and the drawing-exchange
// library, not assemblies.
bool LoadNetAssembly(Document* document, const wchar_t* path);

// The bridge's AppSetCommand; null while the bridge is not loaded.
NetSetCommand NetBridgeCommandNotifier();

// The absolute path the bridge is loaded from: the program's folder and the bridge's file
// name. Empty when the program's path cannot be had; nothing is then loaded.
std::wstring NetBridgePath();

// Tests only: looks for the bridge under another file name (still in the program's folder;
// null restores the real name) and forgets any bridge loaded so far (it stays mapped).
void SetNetBridgeFileNameForTesting(const wchar_t* fileName);

} // namespace sys
