/*
 * Walks two levels of settings XML, the lists under the root and the records within them, and
 * passes a record to the callback unless the caller's id reader gives 0 for it.
 */
#include "tolvek/sys/plugin/floor_records_element.h"

#include "tolvek/sys/plugin/settings_children.h"

namespace sys {

void ReadFloorRecordElements(const XmlNode& root, FloorRecordId readId,
                             const std::function<void(std::uint64_t id, const XmlNode& floor)>& readFloor) {
    ReadSettingsChildren(root, kFloorRecordsElement, [readId, &readFloor](const XmlNode& floors) {
        ReadSettingsChildren(floors, kFloorRecordElement, [readId, &readFloor](const XmlNode& floor) {
            const std::uint64_t id = readId(floor);
            if (id != 0) readFloor(id, floor);
        });
    });
}

} // namespace sys
