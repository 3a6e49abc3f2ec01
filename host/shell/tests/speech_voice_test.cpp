// The speech voice calls: made once, silent while not made, and speaking through the
// platform's voice once made.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/shell/speech_voice.h"
#include "platform/com/objbase.h"
#include "platform/speech/sapi.h"
#include "platform/speech/speech_test_hooks.h"

namespace {

// Exercises a SpeechVoice with and without COM on the test's thread, where ComScope calls
// CoUninitialize only if its own CoInitializeEx succeeded. Tests that expect Create to work
// declare the scope before the voice, so the voice is destroyed first, while COM is still up. The
// last test sends speech to a wave file and measures it.
class ComScope {
public:
    ComScope() : ok_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComScope() {
        if (ok_) CoUninitialize();
    }
    bool Ok() const { return ok_; }

private:
    bool ok_;
};

TEST(SpeechVoiceTest, CallsOnAVoiceNotMadeDoNothing) {
    SpeechVoice voice;
    EXPECT_FALSE(voice.IsCreated());
    voice.SetVolume(50);
    voice.SetRate(-3);
    voice.Speak(L"测试", SPF_ASYNC | SPF_PURGEBEFORESPEAK);
    voice.Release();
    EXPECT_FALSE(voice.IsCreated());
}

// No ComScope here: the refusal depends on COM being uninitialized on this thread, so the other
// tests must leave none behind.
TEST(SpeechVoiceTest, WithoutComTheVoiceCannotBeMade) {
    SpeechVoice voice;
    EXPECT_FALSE(voice.Create());
    EXPECT_FALSE(voice.IsCreated());
}

TEST(SpeechVoiceTest, MadeOnceAndMadeAgainAfterRelease) {
    ComScope com;
    ASSERT_TRUE(com.Ok());
    SpeechVoice voice;
    EXPECT_TRUE(voice.Create());
    EXPECT_FALSE(voice.Create()) << "the voice exists already";
    EXPECT_TRUE(voice.IsCreated());
    voice.Release();
    EXPECT_FALSE(voice.IsCreated());
    EXPECT_TRUE(voice.Create());
}

TEST(SpeechVoiceTest, SpeaksThroughThePlatformVoice) {
    ComScope com;
    ASSERT_TRUE(com.Ok());
    const std::filesystem::path wav = std::filesystem::temp_directory_path() / "host_speech_voice_test.wav";
    ASSERT_TRUE(PlatformSpeechOutputToFile(wav.wstring().c_str()));
    {
        // The inner block destroys the voice before the output is switched back and the file
        // measured.
        SpeechVoice voice;
        ASSERT_TRUE(voice.Create());
        voice.SetVolume(80);
        voice.SetRate(3);
        voice.Speak(L"选择要打印的构件", SPF_DEFAULT);
    }
    EXPECT_TRUE(PlatformSpeechOutputToFile(nullptr));
    std::error_code error;
    const auto size = std::filesystem::file_size(wav, error);
    // On failure file_size returns the largest value, which would pass the size check below, so
    // the error is checked separately.
    EXPECT_FALSE(error);
    // A WAV header (44 bytes) at least; with espeak-ng's data there is sound after it.
    EXPECT_GE(size, 44u);
    std::filesystem::remove(wav, error);
}

} // namespace
