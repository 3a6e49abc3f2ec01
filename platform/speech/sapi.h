// The speech voice (SAPI's ISpVoice) that speaks the program's prompts, on espeak-ng.
// Created with CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice, ...).
//
// Every voice of the process speaks through one engine thread, in the order of the calls;
// the voice prefers the Mandarin voice of espeak-ng and falls back to its default one.
// Without a sound device the voices speak silently and every call still succeeds.
#pragma once

#include "platform/com/objbase.h"

// Flags of ISpVoice::Speak.
#define SPF_DEFAULT 0x0u          // speak synchronously: return once the text was spoken
#define SPF_ASYNC 0x1u            // queue the text and return at once
#define SPF_PURGEBEFORESPEAK 0x2u // first drop what this voice is speaking or has queued
#define SPF_IS_NOT_XML 0x10u      // the text is plain (it always is here)

inline constexpr CLSID CLSID_SpVoice = {
    0x96749377, 0x3391, 0x11D2, {0x9E, 0xE3, 0x00, 0xC0, 0x4F, 0x79, 0x73, 0x96}};
inline constexpr IID IID_ISpVoice = {
    0x6C44DF74, 0x72B9, 0x4992, {0xA1, 0xEC, 0xEF, 0x99, 0x6E, 0x04, 0x22, 0xD4}};

struct ISpVoice : IUnknown {
    // Speaks the text with the rate and volume set at this call. With SPF_PURGEBEFORESPEAK
    // and a null text it only purges. The stream number (counted per voice from 1) goes to
    // *pulStreamNumber when given. E_INVALIDARG for other flags, or a null text to speak.
    virtual HRESULT STDMETHODCALLTYPE Speak(LPCWSTR pwcs, DWORD dwFlags, ULONG* pulStreamNumber) = 0;
    // The rate of the texts spoken from now on: -10 (a third of the normal speed) to 10 (three
    // times it), 0 by default; values outside are taken as the nearest end.
    virtual HRESULT STDMETHODCALLTYPE SetRate(LONG RateAdjust) = 0;
    // The volume of the texts spoken from now on, 0 to 100 (the default); more is taken as 100.
    virtual HRESULT STDMETHODCALLTYPE SetVolume(USHORT usVolume) = 0;
    // Waits up to msTimeout milliseconds (INFINITE allowed) until this voice has spoken all
    // it was given: S_OK when it has, S_FALSE when the time ran out.
    virtual HRESULT STDMETHODCALLTYPE WaitUntilDone(ULONG msTimeout) = 0;
};
