// The WAV file output of the speech engine.
#include "platform/speech/wave_file_sink.h"

#include <cstring>
#include <limits>
#include <vector>

namespace platform::speech {
namespace {

// Samples are appended to an open file as little-endian 16-bit PCM behind a 44-byte header. Create
// writes that header with a data size of 0, Write adds to dataBytes_, and End and Close write the
// header again with the size reached. A failed write is remembered in failed_ until Close reports
// it, and a null file_ marks the sink as closed.
void Put16(unsigned char* p, std::uint32_t v) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}

void Put32(unsigned char* p, std::uint32_t v) {
    Put16(p, v);
    Put16(p + 2, v >> 16);
}

} // namespace

std::unique_ptr<WaveFileSink> WaveFileSink::Create(const std::string& path, int sampleRate) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return nullptr;
    std::unique_ptr<WaveFileSink> sink(new WaveFileSink(file, sampleRate));
    sink->WriteHeader();
    return sink;
}

WaveFileSink::WaveFileSink(std::FILE* file, int sampleRate) : file_(file), sampleRate_(sampleRate) {}

WaveFileSink::~WaveFileSink() {
    Close();
}

void WaveFileSink::WriteHeader() {
    unsigned char header[44];
    std::memcpy(header, "RIFF", 4);
    Put32(header + 4, 36 + dataBytes_);
    std::memcpy(header + 8, "WAVEfmt ", 8);
    Put32(header + 16, 16);
    Put16(header + 20, 1);
    Put16(header + 22, 1);
    Put32(header + 24, static_cast<std::uint32_t>(sampleRate_));
    Put32(header + 28, static_cast<std::uint32_t>(sampleRate_) * 2);
    Put16(header + 32, 2);
    Put16(header + 34, 16);
    std::memcpy(header + 36, "data", 4);
    Put32(header + 40, dataBytes_);
    // With 1000 samples dataBytes_ is 2000, the RIFF size 2036 and `end` 2044. Without the seek
    // back to it, the next text would overwrite the first samples.
    const long end = 44 + static_cast<long>(dataBytes_);
    if (std::fseek(file_, 0, SEEK_SET) != 0 ||
        std::fwrite(header, 1, sizeof header, file_) != sizeof header ||
        std::fseek(file_, end, SEEK_SET) != 0 || std::fflush(file_) != 0)
        failed_ = true;
}

void WaveFileSink::Begin(int sampleRate) {
    // The engine's rate never changes; the file takes it from the first text.
    if (sampleRate > 0 && dataBytes_ == 0 && sampleRate != sampleRate_) {
        sampleRate_ = sampleRate;
        if (file_) WriteHeader();
    }
}

void WaveFileSink::Write(const short* samples, std::size_t count) {
    if (!file_ || count == 0) return;
    // A WAV file cannot describe more than 4 GiB of data; the rest is not kept.
    const std::size_t room = (std::numeric_limits<std::uint32_t>::max() - 36 - dataBytes_) / 2;
    if (count > room) {
        failed_ = true;
        count = room;
    }
    std::vector<unsigned char> bytes(count * 2);
    for (std::size_t i = 0; i < count; ++i)
        Put16(&bytes[i * 2], static_cast<std::uint16_t>(samples[i]));
    const std::size_t written = std::fwrite(bytes.data(), 1, bytes.size(), file_);
    if (written != bytes.size()) failed_ = true;
    // Only whole samples count: a write that stops after 5 bytes adds 4.
    dataBytes_ += static_cast<std::uint32_t>(written - written % 2);
}

// A cut text is treated like a finished one: what was written of it stays in the file.
void WaveFileSink::End(bool) {
    if (file_) WriteHeader();
}

// May be called again, as the destructor does: later calls write nothing and repeat the same
// answer.
bool WaveFileSink::Close() {
    if (file_) {
        WriteHeader();
        if (std::fclose(file_) != 0) failed_ = true;
        file_ = nullptr;
    }
    return !failed_;
}

} // namespace platform::speech
