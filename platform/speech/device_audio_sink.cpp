// The sound device through pcaudiolib.
#include "platform/speech/device_audio_sink.h"

#include <pcaudiolib/audio.h>

namespace platform::speech {

// Plays each text through one device object, created at the first Begin and kept until
// destruction, while the connection is opened and closed per text; open_ guards Write and End, so
// both do nothing after a failure.
DeviceAudioSink::~DeviceAudioSink() {
    if (open_) audio_object_close(device_);
    if (device_) audio_object_destroy(device_);
}

void DeviceAudioSink::Begin(int sampleRate) {
    if (!device_) device_ = create_audio_device_object(nullptr, "Quarnel3D", "Spoken prompts");
    if (!device_ || sampleRate <= 0) return;
    open_ = audio_object_open(device_, AUDIO_OBJECT_FORMAT_S16LE, static_cast<uint32_t>(sampleRate), 1) == 0;
}

void DeviceAudioSink::Write(const short* samples, std::size_t count) {
    if (!open_ || count == 0) return;
    if (audio_object_write(device_, samples, count * sizeof(short)) != 0) {
        audio_object_close(device_);
        open_ = false;
    }
}

void DeviceAudioSink::End(bool cut) {
    if (!open_) return;
    // Flush discards the sound still buffered; drain waits until it has been played.
    if (cut)
        audio_object_flush(device_);
    else
        audio_object_drain(device_);
    audio_object_close(device_);
    open_ = false;
}

} // namespace platform::speech
