// Starting and stopping GDI+ once for the process; the host calls them at start-up and exit.
#pragma once

namespace ui {

// Starts GDI+ and keeps the one token; a second call does nothing.
void GdiplusInit();
// Shuts the token down and clears it; nothing when GDI+ was not started.
void GdiplusShutdown();
bool GdiplusStarted();

} // namespace ui
