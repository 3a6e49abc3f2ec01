// Whether COM is initialised on the calling thread. Internal to the layer.
#pragma once

namespace platform::com {

bool IsInitializedOnThisThread();

} // namespace platform::com
