// The speech voice of the main frame: the system's default voice through which prompts are
// spoken. Every call but Create does nothing while no voice exists, so a system without a
// voice simply stays silent.
#pragma once

#include "platform/windows.h"

struct ISpVoice;

class SpeechVoice {
public:
    SpeechVoice() = default;
    ~SpeechVoice();
    SpeechVoice(const SpeechVoice&) = delete;
    SpeechVoice& operator=(const SpeechVoice&) = delete;

    // Creates the voice when there is none yet; true only when this call made it (false when
    // it existed already or the system has none). COM must be initialised on the thread.
    bool Create();
    // 0 to 100.
    void SetVolume(int volume);
    // -10 to 10.
    void SetRate(int rate);
    // The main frame speaks prompts with the flags 3 (asynchronous, cutting off what is being
    // spoken).
    void Speak(const wchar_t* text, DWORD flags);
    // Lets the voice go; the next Create makes a new one.
    void Release();

    bool IsCreated() const { return voice_ != nullptr; }

private:
    ISpVoice* voice_ = nullptr;
};
