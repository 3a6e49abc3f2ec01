// GdiplusStartup and GdiplusShutdown: tokens only.
#include "platform/gdiplus/gdiplus_startup.h"

#include <atomic>

namespace Gdiplus {

namespace {
// Atomic, so concurrent calls to GdiplusStartup each take a different token.
std::atomic<ULONG_PTR> nextToken{1};
}

Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, GdiplusStartupOutput* output) {
    if (!token || !input)
        return InvalidParameter;
    if (input->GdiplusVersion != 1 && input->GdiplusVersion != 2)
        return UnsupportedGdiplusVersion;
    // Only a caller that suppresses the background thread must supply output.
    if (input->SuppressBackgroundThread && !output)
        return InvalidParameter;
    // Written after all checks, so a refused call leaves output and token untouched.
    if (output)
        *output = GdiplusStartupOutput{};
    *token = nextToken++;
    return Ok;
}

void GdiplusShutdown(ULONG_PTR) {}

} // namespace Gdiplus
