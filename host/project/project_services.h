// Stand-ins until the project/floor code lands: the DWG exchange library's helper and the
// drawing records the beam, column and wall modules send to the main frame.
#pragma once

#include <vector>

namespace sys {
class CadEntity;
} // namespace sys

// Deletes the DWG exchange library's helper and frees the library when it was loaded.
void ReleaseDwgHelper();
// Writes the entities into a DWG file at the path through the DWG exchange library.
void WriteDrawingRecords(const std::vector<sys::CadEntity*>& entities, const wchar_t* path);
