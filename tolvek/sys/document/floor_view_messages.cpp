// View messages 11 and 12: the imported drawing's layer switch and the drop of what the view
// keeps of one entity's drawing.
#include "tolvek/sys/db/floor_drawing.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/pick/display_mode.h"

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
    if (!entry || (entry->flags & kEntryHidden))
        return;
    if ((entry->flags & kEntryCached) && entry->displayList != 0)
        DeleteEntryList(entry->displayList);
    // Without a list of its own the entity is drawn from itself in every frame, but the frame
    // the view keeps and the floor's 3D model still show it as it was.
    if (DisplayMode() == kDisplayFloor3d)
        RefreshBuildingList();
    Redraw();
}

} // namespace sys
