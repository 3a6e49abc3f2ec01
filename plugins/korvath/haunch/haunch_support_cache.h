// HaunchSupportCache: the support records found since it was last emptied, one module-wide
// list shared by the haunch commands, edits and the calculation batch, each member at most
// once. It runs on the UI thread or the command thread while the UI waits, so it is unlocked;
// its records point at members, so every path that fills it empties it again before members
// can go away.
#pragma once

#include <vector>

#include "plugins/korvath/haunch/haunch_support.h"

namespace korvath {

std::vector<HaunchSupport>& HaunchSupportCache();
bool HaunchSupportCached(const sys::Entity* entity);
// Empties the cache and drops its index, the batch stamp kept (a new calculation batch).
void ClearSupportCache();
// Empties the cache (project opened, settings imported, module unloaded, each calculation
// batch, the end of each haunch command and each edit that searched supports).
void ResetSupportCache();
// The calculation batch stamp last seen by a haunch; 0 after ResetSupportCache.
int& LastHaunchBatchStamp();
// The first cached support with a side within 2 mm of the point, or null.
HaunchSupport* FindSupportAtPoint(const sys::Point2d& point);
// The same by a walk of the whole cache: what the index must agree with.
HaunchSupport* FindSupportAtPointDirect(const sys::Point2d& point);

} // namespace korvath
