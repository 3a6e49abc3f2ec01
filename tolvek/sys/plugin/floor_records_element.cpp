#include "tolvek/sys/plugin/floor_records_element.h"

namespace sys {

void ReadFloorRecordElements(const XmlNode& root, FloorRecordId readId,
                             const std::function<void(std::uint64_t id, const XmlNode& floor)>& readFloor) {
    for (int i = 0; i < root.ChildCount(); ++i) {
        const XmlNode* floors = root.Child(i);
        if (!floors->NameIs(kFloorRecordsElement, true)) continue;
        for (int j = 0; j < floors->ChildCount(); ++j) {
            const XmlNode* floor = floors->Child(j);
            if (!floor->NameIs(kFloorRecordElement, true)) continue;
            const std::uint64_t id = readId(*floor);
            if (id != 0) readFloor(id, *floor);
        }
    }
}

} // namespace sys
