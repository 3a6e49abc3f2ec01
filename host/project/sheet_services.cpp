/*
 * Routes the reading, writing and store requests for sheets through one table of function
 * pointers, which SheetServiceLinks builds on its first call and hands out by reference, so a link
 * changed there changes for every later caller. WriteSheetDwg turns entities into records in a
 * fixed order: begin, the text style record, the entities, then end with the path.
 */
#include "host/project/sheet_services.h"

#include <strings.h>

#include <cstring>

#include "host/project/dwg_cache_path.h"
#include "host/project/dwg_helper.h"
#include "host/project/network_store.h"
#include "tolvek/sys/cad/cad_line_dim.h"
#include "tolvek/sys/cad/cad_records.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace {

// The export record kinds by type tag (compared without case); 0 writes nothing.
std::int32_t KindOf(const sys::CadEntity& entity) {
    // Four characters are compared, so a longer tag matches by its start: "LINE" and "line2" both
    // give 1. "arc " needs its trailing space.
    const char* const tag = entity.TypeTag();
    static constexpr struct {
        const char* tag;
        std::int32_t kind;
    } kKinds[] = {{"line", 1}, {"poly", 2}, {"text", 3}, {"cile", 5}, {"arc ", 6}, {"diml", 7}};
    for (const auto& k : kKinds)
        if (strncasecmp(tag, k.tag, 4) == 0) return k.kind;
    return 0;
}

void WriteRecord(std::int32_t kind, const void* data, std::int32_t size) {
    if (SheetServiceLinks().writeDwgRecord) SheetServiceLinks().writeDwgRecord(kind, data, size);
}

} // namespace

SheetServices& SheetServiceLinks() {
    static SheetServices links = [] {
        SheetServices made;
        made.readDwgFile = [](const wchar_t* path, sys::CadEntityList* target, SheetServices::Progress) {
            // The list is passed on as a reference, so a null one is answered here. The caller's
            // progress function is not handed on.
            return target ? ReadDwgFile(path, *target, nullptr) : DwgRead::kNotRead;
        };
        made.beginDwgWrite = &BeginDwgWrite;
        made.writeDwgRecord = &WriteDwgRecord;
        made.endDwgWrite = &EndDwgWrite;
        made.networkDwgCachePath = &NetworkDwgCachePath;
        made.netStoreRenameFile = &NetStoreRenameFile;
        made.netStoreDeleteFile = &NetStoreDeleteFile;
        return made;
    }();
    return links;
}

DwgRead ReadSheetDwg(const wchar_t* path, sys::CadEntityList* target) {
    if (!SheetServiceLinks().readDwgFile) return DwgRead::kNotRead;
    return SheetServiceLinks().readDwgFile(path, target, nullptr);
}

bool WriteSheetDwg(const std::vector<sys::CadEntity*>& entities, const wchar_t* path) {
    SheetServices& links = SheetServiceLinks();
    if (links.beginDwgWrite) links.beginDwgWrite();
    sys::MemoryStream stream(1024);
    sys::WriteCadText(&stream, L"Default");
    sys::WriteCadText(&stream, L"vodaduv.shx");
    sys::WriteCadText(&stream, L"hztxt.shx");
    WriteRecord(256, stream.Data(), static_cast<std::int32_t>(stream.Size()));
    for (const sys::CadEntity* entity : entities) {
        if (!entity) continue;
        // One stream serves all records, so it must be emptied before each entity or the record
        // would also hold the previous one's bytes.
        stream.Clear();
        entity->Write(&stream);
        if (stream.Size() == 0) continue;
        const std::int32_t kind = KindOf(*entity);
        if (kind == 0) continue;
        if (kind == 7) {
            // The cast relies on the tag "diml" standing for CadLineDim. At scale 1.0 the
            // dimension goes out as one record of kind 7; at 0.5, say, Explode gets WriteRecord to
            // send records itself.
            const auto* dimension = static_cast<const sys::CadLineDim*>(entity);
            if (dimension->Scale() != 1.0) {
                dimension->Explode(&WriteRecord);
                continue;
            }
        }
        WriteRecord(kind, stream.Data(), static_cast<std::int32_t>(stream.Size()));
    }
    return links.endDwgWrite && links.endDwgWrite(path);
}

int SheetCachePath(const wchar_t* path, std::uint32_t& address, std::uint16_t& port, std::wstring& cachePath) {
    // The results are reset before the link is tested, so without a link the caller finds an empty
    // cache path, not an old one.
    address = 0;
    port = 0;
    cachePath.clear();
    if (!SheetServiceLinks().networkDwgCachePath) return 0;
    return SheetServiceLinks().networkDwgCachePath(path, address, port, cachePath);
}
