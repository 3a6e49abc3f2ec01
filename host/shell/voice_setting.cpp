/*
 * Reads the speech value, still packed as VoiceSetting::Decode takes it, and the menu mode.
 */
#include "host/shell/voice_setting.h"

#include "platform/shell/profile_store.h"

int ReadVoiceSetting() {
    return static_cast<int>(PlatformProfileGetInt(kVoiceSection, kVoiceEntry, kNoVoiceSetting));
}

int ReadMenuMode() {
    return static_cast<int>(PlatformProfileGetInt(kVoiceSection, kMenuModeEntry, 0));
}
