#include "host/shell/speech_voice.h"

#include "platform/speech/sapi.h"

SpeechVoice::~SpeechVoice() {
    Release();
}

bool SpeechVoice::Create() {
    if (voice_) return false;
    void* made = nullptr;
    if (FAILED(CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice, &made)) || !made) return false;
    voice_ = static_cast<ISpVoice*>(made);
    return true;
}

void SpeechVoice::SetVolume(int volume) {
    if (voice_) voice_->SetVolume(static_cast<USHORT>(volume));
}

void SpeechVoice::SetRate(int rate) {
    if (voice_) voice_->SetRate(rate);
}

void SpeechVoice::Speak(const wchar_t* text, DWORD flags) {
    if (voice_) voice_->Speak(text, flags, nullptr);
}

void SpeechVoice::Release() {
    if (!voice_) return;
    voice_->Release();
    voice_ = nullptr;
}
