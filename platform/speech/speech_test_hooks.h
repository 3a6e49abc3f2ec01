// Test hooks of the speech engine: where the voices' sound goes, and a way to catch the
// engine in the middle of a text. Process-wide; not used by the program itself.
#pragma once

#include "platform/types.h"

extern "C" {
// From the next text on, every voice of the process speaks into a new 16-bit mono WAV file at
// `path` instead of the sound device; null closes the file (once the engine is between texts)
// and goes back to the device. FALSE when the file cannot be created, or, for null, when a
// write to the file that was closed failed.
PLATFORM_API BOOL PlatformSpeechOutputToFile(LPCWSTR path);
// While on, the engine stops before it hands each block of sound to the output.
PLATFORM_API void PlatformSpeechHoldOutput(BOOL hold);
// Waits up to `milliseconds` for the engine to stop at the hold with a block in hand.
PLATFORM_API BOOL PlatformSpeechWaitHeld(DWORD milliseconds);
}
