/*
 * Holds the wall settings and the per-floor records as single module-wide objects, each created on
 * first use, and resolves values that fall back to another source. An empty floor text takes the
 * project formula, and a cover of 0 takes the document's cover, which is queried again on each
 * call.
 */
#include "plugins/durvane/settings/qiang_setting.h"

#include "plugins/durvane/common/host_access.h"
#include "tolvek/sys/app/document.h"

namespace durvane {

namespace {

constexpr int kQueryCover = 9;
constexpr int kWallCoverIndex = 4;

// Gives 0 when no document is open.
std::int32_t ProjectWallCover() {
    std::uint8_t cover = 0;
    if (sys::Document* document = OpenDocument()) document->Query(kQueryCover, &cover, kWallCoverIndex);
    return cover;
}

} // namespace

Rgb RgbOfColourWord(std::uint32_t word) {
    return Rgb{static_cast<std::uint8_t>(word & 0xFF), static_cast<std::uint8_t>((word >> 8) & 0xFF),
               static_cast<std::uint8_t>((word >> 16) & 0xFF)};
}

std::uint32_t EntityColourWord(std::uint32_t colourWord) {
    const Rgb rgb = RgbOfColourWord(colourWord);
    // The word's own top byte is dropped: 0xA64F30 gives 0xC2A64F30, and 0xFFFFFFFF gives
    // 0xC2FFFFFF.
    return 0xC2000000u | std::uint32_t{rgb.blue} << 16 | std::uint32_t{rgb.green} << 8 | rgb.red;
}

std::int32_t QiangSetting::OuterCover() const {
    return OuterCoverSetting != 0 ? OuterCoverSetting : ProjectWallCover();
}

std::int32_t QiangSetting::InnerCover() const {
    return InnerCoverSetting != 0 ? InnerCoverSetting : ProjectWallCover();
}

QiangSetting MakeDefaultWallSettings() {
    return QiangSetting();
}

std::wstring WallFloorRecord::LowStubFormula() const {
    return LowStubText.empty() ? ModuleWallSettings().LowStubLength : LowStubText;
}

std::wstring WallFloorRecord::HighStubFormula() const {
    return HighStubText.empty() ? ModuleWallSettings().HighStubLength : HighStubText;
}

QiangSetting& ModuleWallSettings() {
    static QiangSetting settings;
    return settings;
}

WallFloorRecords& ModuleWallFloorRecords() {
    static WallFloorRecords records;
    return records;
}

const WallFloorRecord& FindWallFloorRecord(std::uint64_t floorId) {
    static const WallFloorRecord defaultRecord;
    const WallFloorRecords& records = ModuleWallFloorRecords();
    const auto it = records.find(floorId);
    // Looking up with find rather than operator[] means that asking for an unknown floor adds no
    // entry to the map.
    return it != records.end() ? it->second : defaultRecord;
}

void SetWallFloorRecord(std::uint64_t floorId, const WallFloorRecord& record) {
    ModuleWallFloorRecords()[floorId] = record;
}

} // namespace durvane
