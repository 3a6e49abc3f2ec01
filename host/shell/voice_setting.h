// The user's speech preference, one 32-bit value in the profile section "Voice", value
// "Voice": bits 0-7 speech on when not 0, bits 8-15 the rate slider 0-20 (the voice's rate
// is that minus 10), bits 16-23 100 minus the volume. 2147483647 means nothing is stored.
// The same section holds "MenuMode": 0 the plug-ins' ribbon groups drop down, 1 they are
// laid out flat; it is read once when the main frame is made.
#pragma once

inline constexpr wchar_t kVoiceSection[] = L"Voice";
inline constexpr wchar_t kVoiceEntry[] = L"Voice";
inline constexpr wchar_t kMenuModeEntry[] = L"MenuMode";
inline constexpr int kNoVoiceSetting = 2147483647;

struct VoiceSetting {
    bool speechOn = false;
    int rateSlider = 10; // 0-20
    int volume = 0;      // 0-100

    static VoiceSetting Decode(int value) {
        VoiceSetting s;
        s.speechOn = (value & 0xFF) != 0;
        s.rateSlider = (value >> 8) & 0xFF;
        s.volume = 100 - ((value >> 16) & 0xFF);
        return s;
    }
    // The composition the settings dialog stores.
    static int Encode(bool speechOn, int rateSlider, int volume) {
        return (speechOn ? 1 : 0) + rateSlider * 256 + (100 - volume) * 65536;
    }
    int Rate() const { return rateSlider - 10; }
};

// The stored value, kNoVoiceSetting when there is none.
int ReadVoiceSetting();
// The stored menu mode, 0 when there is none.
int ReadMenuMode();
