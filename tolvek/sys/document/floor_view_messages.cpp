// View messages 11 and 12: the imported drawing's layer switch and the drop of one entity's
// cached drawing.
#include "tolvek/sys/db/floor_drawing.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/document/document_a.h"

namespace sys {

void DocumentA::HideDrawingLayer(const wchar_t* layer) {
    InBlockTable* floor = CurrentFloor();
    FloorDrawing* drawing = floor ? floor->Drawing() : nullptr;
    if (!drawing || !drawing->HideLayer(layer))
        return;
    std::int32_t list = drawing->DisplayList();
    DeleteEntryList(list);
    drawing->SetDisplayList(0);
    Redraw();
}

void DocumentA::DropCachedDrawing(std::uint64_t handle) {
    InBlockTable* floor = CurrentFloor();
    EntityTable* entry = floor ? floor->FindEntry(handle) : nullptr;
    if (!entry || (entry->flags & kEntryHidden) || !(entry->flags & kEntryCached) || entry->displayList == 0)
        return;
    DeleteEntryList(entry->displayList);
    Redraw();
}

} // namespace sys
