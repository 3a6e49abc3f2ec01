// The .NET bridge's command notification, as the document's run-by-name uses it.
//
// Interim: loading the bridge and its assemblies (sys::LoadNetAssembly) arrives with the
// bridge, which then stores its AppSetCommand here once it has passed every check.
#pragma once

namespace sys {

using NetSetCommand = void (*)(const char* name);

// The bridge's AppSetCommand; null while the bridge is not loaded.
NetSetCommand NetBridgeCommandNotifier();
void SetNetBridgeCommandNotifier(NetSetCommand notifier);

} // namespace sys
