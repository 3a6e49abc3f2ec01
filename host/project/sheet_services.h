// What the drawing-sheet code needs from its neighbours: the DWG exchange library's binding
// and the network store's file operations. The links start at the real ones; tests put
// doubles here. A link set to null reads nothing, writes nothing and refuses every store
// request.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/project/dwg_helper.h"
#include "platform/windows.h"
#include "tolvek/sys/cad/cad_entity_list.h"

struct SheetServices {
    using Progress = int (*)();
    // Appends the entities of the DWG file at the path to the list.
    DwgRead (*readDwgFile)(const wchar_t* path, sys::CadEntityList* target, Progress progress) = nullptr;
    void (*beginDwgWrite)() = nullptr;
    void (*writeDwgRecord)(std::int32_t kind, const void* data, std::int32_t size) = nullptr;
    // True when the file was made.
    bool (*endDwgWrite)(const wchar_t* path) = nullptr;
    // Characters before the remote part of a network path (0 for a local one), with the
    // store's address and port and the path of the local cache copy.
    int (*networkDwgCachePath)(const wchar_t* path, std::uint32_t& address, std::uint16_t& port,
                               std::wstring& cachePath) = nullptr;
    bool (*netStoreRenameFile)(std::uint32_t address, std::uint16_t port, const wchar_t* remotePath,
                               const wchar_t* newName) = nullptr;
    bool (*netStoreDeleteFile)(std::uint32_t address, std::uint16_t port, const wchar_t* remotePath) = nullptr;
    // Asks for a sheet's name ("文件名称"); answers 1 (OK, text holds the trimmed name),
    // 2 (cancelled) or 3 (pick the name from the drawing). Null: the dialog itself.
    int (*askSheetName)(HWND parent, std::wstring& text) = nullptr;
};

SheetServices& SheetServiceLinks();

// The calls through the links, with the answers of a missing link (a read: kNotRead).
DwgRead ReadSheetDwg(const wchar_t* path, sys::CadEntityList* target);
// Writes the entities as one DWG file (text style first, then one record each); true when
// the file was made.
bool WriteSheetDwg(const std::vector<sys::CadEntity*>& entities, const wchar_t* path);
int SheetCachePath(const wchar_t* path, std::uint32_t& address, std::uint16_t& port, std::wstring& cachePath);
