// Stand-ins until the project/floor code lands. The DWG exchange library is looked up only
// when a drawing is written, which this stand-in never does, so there is nothing to free.
#include "host/project/project_services.h"

void ReleaseDwgHelper() {}

void WriteDrawingRecords(const std::vector<sys::CadEntity*>&, const wchar_t*) {}
