// Placeholder bodies until the binding lands in this branch.
#include "host/project/dwg_helper.h"

void LoadDwgHelper() {}
void ReleaseDwgHelper() {}
bool DwgHelperReady() { return false; }
void ReadDwgFile(const wchar_t*, sys::CadEntityList&, DwgProgress) {}
void BeginDwgWrite() {}
void WriteDwgRecord(std::int32_t, const void*, std::int32_t) {}
bool EndDwgWrite(const wchar_t*) { return false; }
void WriteDwgFile(const std::vector<sys::CadEntity*>&, const wchar_t*) {}
