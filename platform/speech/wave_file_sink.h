// The speech engine's sound written to a WAV file, so that tests can measure what was spoken.
// Internal to the layer.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/speech/audio_sink.h"

namespace platform::speech {

// One canonical PCM WAV file, 16-bit mono, holding every text spoken while it is the output,
// one after the other:
//
//   offset  size  field
//        0     4  "RIFF"
//        4     4  36 + the data size
//        8     4  "WAVE"
//       12     4  "fmt "
//       16     4  16, the size of the format record
//       20     2  1, PCM
//       22     2  1 channel
//       24     4  the sample rate
//       28     4  the byte rate (sample rate · 2)
//       32     2  2, the bytes per sample frame
//       34     2  16 bits per sample
//       36     4  "data"
//       40     4  the data size in bytes
//       44        the samples, little-endian
//
// The sizes are brought up to date after every text, so the file is complete whenever the
// engine is between texts.
class WaveFileSink final : public AudioSink {
public:
    // Null when the file cannot be created.
    static std::unique_ptr<WaveFileSink> Create(const std::string& path, int sampleRate);
    WaveFileSink(const WaveFileSink&) = delete;
    WaveFileSink& operator=(const WaveFileSink&) = delete;
    ~WaveFileSink() override;

    void Begin(int sampleRate) override;
    void Write(const short* samples, std::size_t count) override;
    void End(bool cut) override;

    // Writes the sizes and closes the file; false when any write to it failed.
    bool Close();

private:
    WaveFileSink(std::FILE* file, int sampleRate);
    void WriteHeader();

    std::FILE* file_;
    int sampleRate_;
    std::uint32_t dataBytes_ = 0;
    bool failed_ = false;
};

} // namespace platform::speech
