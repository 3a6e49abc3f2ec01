#include "tolvek/sys/document/net_bridge.h"

namespace sys {

namespace {

// Set and read on the UI thread only (loading and run by name both run there).
NetSetCommand g_notifier = nullptr;

} // namespace

NetSetCommand NetBridgeCommandNotifier() { return g_notifier; }

void SetNetBridgeCommandNotifier(NetSetCommand notifier) { g_notifier = notifier; }

} // namespace sys
