// Until the 3D view and the calculation batch are in the host, these do nothing: there is
// no view to save or open a project through and no batch to run, and a project from the
// network store cannot be open, so its model is never newer.
#include "host/frame/view_bridge.h"

void SaveProjectThroughView() {}

bool OpenProjectThroughView(const wchar_t*) { return false; }

void RunCalculationBatchFromFrame() {}

bool RemoteModelNewer(sys::DocumentA*) { return false; }
