/*
 * Hands out the address of one static matrix and reloads it from the current floor's drawing
 * table. A pointer kept from an earlier call therefore sees the values change with the next
 * refresh.
 */
#include "plugins/pellimor/common/drawing_offset.h"

#include "plugins/pellimor/common/host_access.h"
#include "tolvek/sys/db/cad_entity_table.h"
#include "tolvek/sys/db/database.h"

namespace pellimor {

sys::Matrix44* CurrentDrawingOffset() {
    static sys::Matrix44 drawingOffset;
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return &drawingOffset;
    const std::uint64_t floor = database->CurrentFloorId();
    sys::CadEntityTable* table = floor != 0 ? database->GetCadEntityTable(floor) : nullptr;
    if (table != nullptr) table->Offset(&drawingOffset);
    return &drawingOffset;
}

} // namespace pellimor
