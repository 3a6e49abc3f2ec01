/*
 * Holds slab thickness and bottom-bar rows per floor id, and moves them between the module-wide
 * map and the settings XML. Reading merges into the map: floors the XML does not name keep their
 * entries. Writing goes through the map in ascending id order and looks each id up in the open
 * database, so a database must be open for any floor to be written.
 */
#include "plugins/gravik/settings/slab_floor_settings.h"

#include "plugins/gravik/common/host_access.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/plugin/floor_records_element.h"
#include "tolvek/sys/plugin/settings_children.h"
#include "tolvek/sys/plugin/unsigned_attribute.h"
#include "tolvek/sys/xml/xml_node.h"
#include "tolvek/ui/control/attribute_readers.h"

namespace gravik {

namespace {

constexpr const wchar_t* kRoot = L"板设置";
constexpr const wchar_t* kElement = L"楼层设置";
constexpr const wchar_t* kFloor = L"Floor";
constexpr const wchar_t* kTable = L"底筋表数据";
constexpr const wchar_t* kRow = L"Row";
// The row texts hold at most this many characters; longer ones are cut.
constexpr std::size_t kRowTextCapacity = 255;

std::wstring RowText(const sys::XmlNode& row, const wchar_t* name) {
    std::wstring text = row.GetAttribute(name, L"");
    if (text.size() > kRowTextCapacity) text.resize(kRowTextCapacity);
    return text;
}

// A Floor without an ID reads as 0; such records gather under key 0, which ReadFloorSettings
// erases at the end.
std::uint64_t SlabFloorIdOf(const sys::XmlNode& floor) {
    return sys::UnsignedAttribute(floor, L"ID", 0);
}

} // namespace

SlabFloorSettingsMap& ModuleSlabFloorSettings() {
    // Built at the first call and shared from then on. std::map keeps references to its entries
    // valid while other floors are added.
    static SlabFloorSettingsMap map;
    return map;
}

std::int32_t CurrentFloorSlabThickness() {
    sys::Database* db = OpenDatabase();
    if (db == nullptr) return SlabFloorSettings{}.Thickness;
    // The lookup with [] inserts a default entry for a floor not yet in the map, so even this
    // query can change the map.
    return ModuleSlabFloorSettings()[db->CurrentFloorId()].Thickness;
}

void ReadFloorSettings(SlabFloorSettingsMap& map, const sys::XmlNode& root) {
    if (!root.NameIs(kRoot, true)) return;
    sys::ReadFloorRecordElements(root, &SlabFloorIdOf, [&map](std::uint64_t id, const sys::XmlNode& floor) {
        SlabFloorSettings& entry = map[id];
        entry.Thickness = ui::GetIntAttribute(&floor, L"板厚", 100);
        // Only a Floor with no child at all gets these rows; one with a table that holds no Row
        // ends up empty.
        if (floor.ChildCount() == 0) {
            entry.BottomBars.rows.emplace_back(L"B1", L"C8@200");
            entry.BottomBars.rows.emplace_back(L"B2", L"C10@200");
            entry.BottomBars.rows.emplace_back(L"B3", L"C12@200");
            return;
        }
        entry.BottomBars.rows.clear();
        // The table is taken by position, not by name, so it has to remain the first child that
        // WriteFloorSettings adds.
        sys::ReadSettingsChildren(*floor.Child(0), kRow, [&entry](const sys::XmlNode& row) {
            entry.BottomBars.rows.emplace_back(RowText(row, L"编号"), RowText(row, L"配筋"));
        });
    });
    // Id 0 is no floor: a record kept under it is never written.
    map.erase(0);
}

void WriteFloorSettings(const SlabFloorSettingsMap& map, sys::XmlNode& root) {
    sys::XmlNode* floors = root.AddChild(kElement);
    sys::Database* db = OpenDatabase();
    for (const auto& [id, entry] : map) {
        // Entries of floors that the database no longer has stay in the map but are not written.
        // With no database open, the element is added without any Floor.
        if (db == nullptr || db->GetObject(id) == nullptr) continue;
        sys::XmlNode* floor = floors->AddChild(kFloor);
        // The cast matches %llu, since std::uint64_t may be plain unsigned long on some platforms.
        floor->SetAttributeF(L"ID", L"%llu", static_cast<unsigned long long>(id));
        floor->SetAttributeF(L"板厚", L"%d", entry.Thickness);
        sys::XmlNode* table = floor->AddChild(kTable);
        // The library leaves an element without attributes and children out of the file, and
        // a Floor without children reads back with the three default rows: the count keeps
        // an emptied table empty.
        table->SetAttributeF(L"行数", L"%d", static_cast<int>(entry.BottomBars.rows.size()));
        for (const auto& [label, notation] : entry.BottomBars.rows) {
            sys::XmlNode* row = table->AddChild(kRow);
            row->SetAttribute(L"编号", label.c_str());
            row->SetAttribute(L"配筋", notation.c_str());
        }
    }
}

} // namespace gravik
