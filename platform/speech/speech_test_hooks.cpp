// The test hooks of the speech engine.
#include "platform/speech/speech_test_hooks.h"

#include <string>

#include "platform/speech/speech_engine.h"

using platform::speech::SpeechEngine;

extern "C" {

// Thin C entry points pass their calls on to the one SpeechEngine and turn its bool answers into
// BOOL; a null path stays null, which sends the sound back to the device.
BOOL PlatformSpeechOutputToFile(LPCWSTR path) {
    if (!path) return SpeechEngine::Instance().SetFileOutput(nullptr) ? TRUE : FALSE;
    const std::wstring file(path);
    return SpeechEngine::Instance().SetFileOutput(&file) ? TRUE : FALSE;
}

void PlatformSpeechHoldOutput(BOOL hold) {
    SpeechEngine::Instance().Hold(hold != FALSE);
}

BOOL PlatformSpeechWaitHeld(DWORD milliseconds) {
    return SpeechEngine::Instance().WaitHeld(milliseconds) ? TRUE : FALSE;
}

} // extern "C"
