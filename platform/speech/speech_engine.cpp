// The speech engine thread over espeak-ng.
//
// espeak-ng runs in its synchronous mode on this thread alone: espeak_Synth returns when a
// text is done and hands the sound over in blocks to OnSamples on the way, which passes
// them to the output. Answering 1 there stops the text, which is how a purge cuts a text
// that is being spoken.
#include "platform/speech/speech_engine.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <chrono>
#include <cmath>

#include "platform/kernel/file_path.h"
#include "platform/kernel/sync.h"
#include "platform/speech/device_audio_sink.h"
#include "platform/speech/wave_file_sink.h"

namespace platform::speech {
namespace {

// Mandarin, for the program's Chinese prompts; espeak-ng's default voice when it is missing.
constexpr const char* kPreferredVoice = "cmn";
constexpr const char* kFallbackVoice = ESPEAKNG_DEFAULT_VOICE;
constexpr int kNormalWordsPerMinute = 175;
constexpr int kSampleRateBeforeStart = 22050; // espeak-ng's rate; a file made earlier says so

// SAPI's rates are a scale of speed: each step of 10 is a factor of 3.
int WordsPerMinute(int rate) {
    const double wpm = kNormalWordsPerMinute * std::pow(3.0, rate / 10.0);
    const int rounded = static_cast<int>(std::lround(wpm));
    if (rounded < espeakRATE_MINIMUM) return espeakRATE_MINIMUM;
    if (rounded > espeakRATE_MAXIMUM) return espeakRATE_MAXIMUM;
    return rounded;
}

// Waits on `cv` until `done` holds or the time runs out (INFINITE waits for ever).
template <class Done>
bool WaitFor(std::condition_variable& cv, std::unique_lock<std::mutex>& guard, DWORD milliseconds,
             Done done) {
    if (milliseconds == INFINITE) {
        cv.wait(guard, done);
        return true;
    }
    return cv.wait_for(guard, std::chrono::milliseconds(milliseconds), done);
}

// espeak-ng calls back on the engine thread, inside espeak_Synth; 1 stops the text.
int OnSamples(short* samples, int count, espeak_EVENT*) {
    return SpeechEngine::Instance().Deliver(samples, count) ? 0 : 1;
}

} // namespace

SpeechEngine& SpeechEngine::Instance() {
    static SpeechEngine engine;
    return engine;
}

SpeechEngine::SpeechEngine() : output_(std::make_shared<DeviceAudioSink>()) {}

SpeechEngine::~SpeechEngine() {
    {
        std::lock_guard<std::mutex> guard(lock_);
        stopping_ = true;
        cancel_ = true;
        changed_.notify_all();
    }
    if (thread_.joinable()) thread_.join();
    if (fileOutput_) fileOutput_->Close();
}

void SpeechEngine::StartLocked() {
    if (!thread_.joinable() && !stopping_) thread_ = std::thread([this] { Run(); });
}

void SpeechEngine::Speak(const std::shared_ptr<VoiceChannel>& channel, Utterance utterance, bool purgeFirst) {
    std::lock_guard<std::mutex> guard(lock_);
    if (purgeFirst) PurgeLocked(channel);
    if (utterance.text.empty()) return;
    ++channel->pending;
    queue_.push_back({channel, std::move(utterance)});
    StartLocked();
    changed_.notify_all();
}

void SpeechEngine::Purge(const std::shared_ptr<VoiceChannel>& channel) {
    std::lock_guard<std::mutex> guard(lock_);
    PurgeLocked(channel);
}

void SpeechEngine::PurgeLocked(const std::shared_ptr<VoiceChannel>& channel) {
    for (auto it = queue_.begin(); it != queue_.end();) {
        if (it->channel == channel) {
            --channel->pending;
            it = queue_.erase(it);
        } else {
            ++it;
        }
    }
    if (speaking_ == channel) cancel_ = true;
    changed_.notify_all();
}

bool SpeechEngine::WaitIdle(const std::shared_ptr<VoiceChannel>& channel, DWORD milliseconds) {
    std::unique_lock<std::mutex> guard(lock_);
    return WaitFor(changed_, guard, milliseconds, [&] { return channel->pending == 0; });
}

bool SpeechEngine::SetFileOutput(const std::wstring* path) {
    std::shared_ptr<WaveFileSink> next;
    if (path) {
        std::string native;
        DWORD error = 0;
        if (!DiskPath(path->c_str(), native, &error)) return false;
        next = WaveFileSink::Create(native, kSampleRateBeforeStart);
        if (!next) return false;
    }
    std::shared_ptr<WaveFileSink> previous;
    {
        std::unique_lock<std::mutex> guard(lock_);
        // A file is closed only between texts, never under the engine thread's writes.
        if (fileOutput_) changed_.wait(guard, [&] { return inUse_ != fileOutput_; });
        previous = std::move(fileOutput_);
        fileOutput_ = next;
        output_ = next ? std::shared_ptr<AudioSink>(next) : std::make_shared<DeviceAudioSink>();
    }
    return previous ? previous->Close() : true;
}

void SpeechEngine::Hold(bool hold) {
    std::lock_guard<std::mutex> guard(lock_);
    hold_ = hold;
    changed_.notify_all();
}

bool SpeechEngine::WaitHeld(DWORD milliseconds) {
    std::unique_lock<std::mutex> guard(lock_);
    return WaitFor(changed_, guard, milliseconds, [&] { return held_; });
}

bool SpeechEngine::StartEspeak() {
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0) return false;
    sampleRate_ = rate;
    espeak_SetSynthCallback(&OnSamples);
    if (espeak_SetVoiceByName(kPreferredVoice) != EE_OK) espeak_SetVoiceByName(kFallbackVoice);
    return true;
}

void SpeechEngine::Run() {
    // Without espeak-ng's data every text is taken and dropped: the voices stay silent.
    const bool started = StartEspeak();
    for (;;) {
        Request request;
        std::shared_ptr<AudioSink> sink;
        {
            std::unique_lock<std::mutex> guard(lock_);
            changed_.wait(guard, [&] { return stopping_ || !queue_.empty(); });
            if (stopping_) {
                for (Request& left : queue_)
                    --left.channel->pending;
                queue_.clear();
                changed_.notify_all();
                break;
            }
            request = std::move(queue_.front());
            queue_.pop_front();
            speaking_ = request.channel;
            cancel_ = false;
            sink = output_;
            inUse_ = sink;
        }
        if (started) SpeakOne(request.utterance, *sink);
        {
            std::lock_guard<std::mutex> guard(lock_);
            speaking_.reset();
            inUse_.reset();
            --request.channel->pending;
            changed_.notify_all();
        }
    }
    if (started) espeak_Terminate();
}

void SpeechEngine::SpeakOne(const Utterance& utterance, AudioSink& sink) {
    espeak_SetParameter(espeakRATE, WordsPerMinute(utterance.rate), 0);
    espeak_SetParameter(espeakVOLUME, utterance.volume, 0);
    sink.Begin(sampleRate_);
    currentSink_ = &sink;
    espeak_Synth(utterance.text.c_str(), (utterance.text.size() + 1) * sizeof(wchar_t), 0, POS_CHARACTER, 0,
                 espeakCHARS_WCHAR, nullptr, nullptr);
    currentSink_ = nullptr;
    bool cut;
    {
        std::lock_guard<std::mutex> guard(lock_);
        cut = cancel_;
    }
    sink.End(cut);
}

bool SpeechEngine::Deliver(const short* samples, int count) {
    {
        std::unique_lock<std::mutex> guard(lock_);
        if (hold_ && samples && count > 0) {
            held_ = true;
            changed_.notify_all();
            changed_.wait(guard, [&] { return !hold_ || stopping_; });
            held_ = false;
        }
        if (cancel_ || stopping_) return false;
    }
    if (samples && count > 0) currentSink_->Write(samples, static_cast<std::size_t>(count));
    return true;
}

} // namespace platform::speech
