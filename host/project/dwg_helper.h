// The binding to the outside DWG exchange library "Ravazudo.dll": loaded by name from the
// program's folder when present, it reads DWG files into imported CAD entities and writes
// such entities as DWG files. Without the library, reading yields nothing and writing makes
// no file, without a message. A library that reports on its reads and writes (the exports
// ReadReport and WriteReport) has its reports shown: a drawing that could not be read is
// named to the user with the library's reason, one that was read puts what it held (and what
// it left out) on the prompt line, and the reason a write made no file is kept for the
// caller (DwgWriteRefusal). UI thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/cad/cad_entity_list.h"
#include "tolvek/sys/export/cad_context.h"

namespace sys {
class CadEntity;
} // namespace sys

// Called after each entity read (the progress dialog's message pump).
using DwgProgress = void (*)();

// Loads the library and creates its instance once; a failed load is tried again next time.
void LoadDwgHelper();
// Deletes the instance and frees the library; called once at program exit.
void ReleaseDwgHelper();
// Whether the library's instance exists (the library was found and accepted its data).
bool DwgHelperReady();

// What became of a read.
enum class DwgRead {
    kRead,    // the library read the file (it may hold nothing the program draws)
    kRefused, // the library could not read it; the user has been told why
    kNotRead, // nothing read and nothing said: no library, or a network file not fetched
};

// Appends the file's entities (flags 0) to entities; a network path is read through the
// local cache copy.
DwgRead ReadDwgFile(const wchar_t* path, sys::CadEntityList& entities, DwgProgress progress);
// Tells the user that the drawing at the path cannot be read, and why: "图纸“<file
// name>”不能读取：<reason>", caption "图纸".
void SayDwgNotRead(const wchar_t* path, const std::wstring& reason);

void BeginDwgWrite();
void WriteDwgRecord(std::int32_t kind, const void* data, std::int32_t size);
// Ends the write into the file at path (through the cache copy for a network path); false
// without the library, when a network file's copy cannot be read back, or when the library
// made no file (its report says so, or the file is not there).
bool EndDwgWrite(const wchar_t* path);
// Why the last write since BeginDwgWrite (or ClearDwgWriteRefusal) made no file, in the
// library's words ("不能写DWG文件，只能写DXF文件"); empty when it was written or the library gave
// no reason.
const std::wstring& DwgWriteRefusal();
void ClearDwgWriteRefusal();
// The whole write of one file: the text style, one record per entity, the end. The caller
// keeps the entities. False when nothing was written (EndDwgWrite).
bool WriteDwgFile(const std::vector<sys::CadEntity*>& entities, const wchar_t* path);
// The records of a drawing sink, in their order, written as one DWG file; false as for
// WriteDwgFile.
bool WriteCadRecordsAsDwg(const sys::CadRecordList& records, const wchar_t* path);

// Settings of the build: the library's file name, and the entry of the program's data
// resource (a zip archive without its first two bytes "PK") that the instance is made
// from, with the archive's default password (the build's QUARNEL_DWG_DATA_PASSWORD).
inline constexpr wchar_t kDwgLibraryName[] = L"Ravazudo.dll";
inline constexpr int kDwgDataResource = 335;
inline constexpr wchar_t kDwgDataEntry[] = L"helper.dat";
inline constexpr char kDwgDataPassword[] = QUARNEL_DWG_DATA_PASSWORD;
// The password the archive is opened with: the program's setting "DataPassword" of its
// section "DWG" when it holds one (printable ASCII), the build's default otherwise.
inline constexpr wchar_t kDwgSettingsSection[] = L"DWG";
inline constexpr wchar_t kDwgPasswordEntry[] = L"DataPassword";
std::string DwgDataPassword();

// LoadDwgHelper with the library and the data resource given: what the program does with
// its own, for tests with a stand-in library.
void LoadDwgHelperFrom(const wchar_t* library, const void* resource, std::uint32_t size);
