// The one speech engine of the process: a thread that owns espeak-ng (which is not
// thread-safe) and speaks the texts of every voice in the order they were given.
// Internal to the layer.
#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/types.h"

namespace platform::speech {

class AudioSink;
class DeviceAudioSink;
class WaveFileSink;

// What the engine knows of one voice: how many of its texts are queued or being spoken.
// Guarded by the engine's lock.
struct VoiceChannel {
    int pending = 0;
};

struct Utterance {
    std::wstring text;
    int rate = 0;     // -10 to 10
    int volume = 100; // 0 to 100
};

// The engine thread's cycle, per text:
//
//   idle ──Speak──▶ queued ──(thread takes it: Begin)──▶ speaking ──(last block: End)──▶ idle
//                     │                                     │
//                     └──Purge: dropped                     └──Purge: Cancel, End(cut)
//
// The thread and espeak-ng start with the first text; both end when the process does.
class SpeechEngine {
public:
    static SpeechEngine& Instance();
    ~SpeechEngine();
    SpeechEngine(const SpeechEngine&) = delete;
    SpeechEngine& operator=(const SpeechEngine&) = delete;

    // Queues a text of the voice; with `purgeFirst` the voice's earlier texts go first.
    void Speak(const std::shared_ptr<VoiceChannel>& channel, Utterance utterance, bool purgeFirst);
    // Drops the voice's queued texts and stops the one being spoken.
    void Purge(const std::shared_ptr<VoiceChannel>& channel);
    // Waits until the voice has nothing queued or being spoken; false when the time ran out.
    bool WaitIdle(const std::shared_ptr<VoiceChannel>& channel, DWORD milliseconds);

    // Test seams (platform/speech/speech_test_hooks.h).
    bool SetFileOutput(const std::wstring* path);
    void Hold(bool hold);
    bool WaitHeld(DWORD milliseconds);

    // Engine thread only, from espeak-ng's callback: passes a block of sound to the output;
    // false when the text is to stop.
    bool Deliver(const short* samples, int count);

private:
    struct Request {
        std::shared_ptr<VoiceChannel> channel;
        Utterance utterance;
    };

    SpeechEngine();
    void StartLocked();
    void PurgeLocked(const std::shared_ptr<VoiceChannel>& channel);
    void Run();
    bool StartEspeak();
    void SpeakOne(const Utterance& utterance, AudioSink& sink);

    std::mutex lock_;
    std::condition_variable changed_; // queue, hold, cancel and idle changes
    std::deque<Request> queue_;
    std::shared_ptr<VoiceChannel> speaking_; // the voice of the text being spoken
    bool cancel_ = false;                    // stop the text being spoken
    bool stopping_ = false;
    bool hold_ = false;
    bool held_ = false;
    std::thread thread_;

    // The output: a WAV file when a test set one, else the device. Swapped under lock_;
    // the engine thread keeps the one it began a text with until the text ends.
    std::shared_ptr<AudioSink> output_;
    std::shared_ptr<WaveFileSink> fileOutput_;
    std::shared_ptr<AudioSink> inUse_; // the output of the text being spoken

    // Engine thread only.
    int sampleRate_ = 0;
    AudioSink* currentSink_ = nullptr;
};

} // namespace platform::speech
