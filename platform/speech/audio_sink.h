// Where the speech engine's sound goes: the sound device, or a WAV file for tests.
// Internal to the layer.
#pragma once

#include <cstddef>

namespace platform::speech {

// Called on the engine thread only: Begin, any number of Write, End, once per text.
class AudioSink {
public:
    virtual ~AudioSink() = default;
    // A text begins; samples are 16-bit mono at `sampleRate`.
    virtual void Begin(int sampleRate) = 0;
    virtual void Write(const short* samples, std::size_t count) = 0;
    // The text ended; `cut` when it was stopped before its end (what is still buffered goes).
    virtual void End(bool cut) = 0;
};

} // namespace platform::speech
