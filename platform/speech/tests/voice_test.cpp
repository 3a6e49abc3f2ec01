// The speech voice: texts spoken into WAV files and measured with sox, so that the length of
// what was spoken shows the rate, the purge and the order of the texts.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/speech/sapi.h"
#include "platform/speech/speech_test_hooks.h"
#include "platform/windows.h"

namespace {

// Texts are spoken through ISpVoice into WAV files, and the file's length from soxi, or its
// loudest sample, is compared with that of other speakings. The fixture gives each test a voice
// and a temporary folder; the output and the hold belong to the whole process, so TearDown resets
// both. Tests of purging and release turn the hold on, speak, and wait until the engine stands
// with a block in hand, so that the next calls surely meet a text in progress. The hold must go
// off before a long wait or the closing of the file, or neither can finish.
constexpr ULONG kLongWait = 120000; // ms; synthesis under the sanitizers is slow, never this slow
// Seconds within which two speakings of one text count as the same length: espeak-ng's
// sound for a text varies by a few milliseconds with what it spoke before.
constexpr double kSameLength = 0.05;

constexpr const wchar_t* kShortText = L"选择构件";
constexpr const wchar_t* kLongText = L"选择要打印的构件，然后按回车键确认，或者按退出键取消这个命令。";
constexpr const wchar_t* kOtherText = L"请输入钢筋的直径和间距";

class VoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
        std::string pattern = (std::filesystem::temp_directory_path() / "pvoice-XXXXXX").string();
        // mkdtemp writes the name it chose over the X's, so `pattern` must be a writable string
        // and holds the real folder afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        voice_ = NewVoice();
        ASSERT_NE(voice_, nullptr);
    }

    void TearDown() override {
        // Runs after a failed ASSERT in a test too, when the hold may still be on. The hold goes
        // off first because closing the file waits for the engine to leave it, which a held engine
        // never does.
        PlatformSpeechHoldOutput(FALSE);
        if (voice_) voice_->Release();
        PlatformSpeechOutputToFile(nullptr);
        CoUninitialize();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    static ISpVoice* NewVoice() {
        ISpVoice* voice = nullptr;
        // EXPECT, since ASSERT cannot be used in a function that returns a value; callers check
        // for null themselves.
        EXPECT_EQ(CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice,
                                   reinterpret_cast<void**>(&voice)),
                  S_OK);
        return voice;
    }

    std::string Path(const std::string& name) const { return folder_ + "/" + name; }

    void StartFile(const std::string& name) {
        const std::string path = Path(name);
        // Each char becomes one wchar_t, so the path has to be plain ASCII.
        ASSERT_TRUE(PlatformSpeechOutputToFile(std::wstring(path.begin(), path.end()).c_str()));
    }

    // Closes the file the voices spoke into and answers its length in seconds, by soxi.
    double FinishFile(const std::string& name) {
        // Closing comes before measuring: it waits for the engine to be done with the file and
        // then writes the final sizes into the header that soxi reads.
        EXPECT_TRUE(PlatformSpeechOutputToFile(nullptr));
        // soxi's error output is joined to its answer, so that a failure message ends up in `line`
        // and is shown by the check below.
        const std::string command = "soxi -D '" + Path(name) + "' 2>&1";
        std::FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) {
            ADD_FAILURE() << "cannot run soxi";
            return -1;
        }
        char line[256] = {};
        const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
        const int status = pclose(pipe);
        EXPECT_TRUE(read && status == 0) << "soxi: " << line;
        return std::atof(line);
    }

    // The largest sample magnitude of a file this layer wrote (a 44-byte header, then samples).
    int Loudest(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        int loudest = 0;
        // A missing file or one with only a header gives 0, and a lone last byte is left out.
        for (std::size_t i = 44; i + 1 < bytes.size(); i += 2) {
            // The bytes go through unsigned char so that a low byte of 0x80 or more does not
            // spread its sign over the high one. Example: 0x18, 0xFC gives 0xFC18, which is -1000
            // as a short and counts as 1000.
            const auto sample = static_cast<short>(static_cast<unsigned char>(bytes[i]) |
                                                   (static_cast<unsigned char>(bytes[i + 1]) << 8));
            loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
        }
        return loudest;
    }

    // Speaks one text with the voice into a file of its own and answers the file's length.
    double SpokenLength(const std::string& name, const wchar_t* text) {
        // An ASSERT that fails in StartFile leaves only StartFile; the speaking below still goes
        // on.
        StartFile(name);
        EXPECT_EQ(voice_->Speak(text, SPF_ASYNC, nullptr), S_OK);
        EXPECT_EQ(voice_->WaitUntilDone(kLongWait), S_OK);
        return FinishFile(name);
    }

    std::string folder_;
    ISpVoice* voice_ = nullptr;
};

TEST_F(VoiceTest, ArgumentsAndStreamNumbers) {
    EXPECT_EQ(voice_->Speak(L"x", 0x4 /* a file name: not offered */, nullptr), E_INVALIDARG);
    EXPECT_EQ(voice_->Speak(L"x", 0x8 /* XML: not offered */, nullptr), E_INVALIDARG);
    EXPECT_EQ(voice_->Speak(nullptr, SPF_ASYNC, nullptr), E_INVALIDARG);
    EXPECT_EQ(voice_->Speak(nullptr, SPF_PURGEBEFORESPEAK, nullptr), S_OK); // purges only
    EXPECT_EQ(voice_->SetRate(-11), S_OK);
    EXPECT_EQ(voice_->SetRate(11), S_OK);
    EXPECT_EQ(voice_->SetVolume(101), S_OK);

    StartFile("numbers.wav");
    ULONG streams[3] = {};
    // The empty text takes number 1, so neither the refused calls above nor the null text that
    // only purged used up a number.
    EXPECT_EQ(voice_->Speak(L"", SPF_ASYNC, &streams[0]), S_OK);
    EXPECT_EQ(voice_->Speak(kShortText, SPF_ASYNC | SPF_IS_NOT_XML, &streams[1]), S_OK);
    EXPECT_EQ(voice_->Speak(kShortText, SPF_ASYNC | SPF_PURGEBEFORESPEAK, &streams[2]), S_OK);
    EXPECT_EQ(streams[0], 1u);
    EXPECT_EQ(streams[1], 2u);
    EXPECT_EQ(streams[2], 3u);
    EXPECT_EQ(voice_->WaitUntilDone(kLongWait), S_OK);
    FinishFile("numbers.wav");
}

TEST_F(VoiceTest, LongerTextsSpeakLonger) {
    const double shortLength = SpokenLength("short.wav", kShortText);
    const double longLength = SpokenLength("long.wav", kLongText);
    // A lower bound that also catches an engine that could not start: it drops its texts, and the
    // file would have a length of 0.
    EXPECT_GT(shortLength, 0.3);
    EXPECT_GT(longLength, 2 * shortLength);
    // The same text again gives the same sound.
    EXPECT_NEAR(SpokenLength("short-again.wav", kShortText), shortLength, kSameLength);
}

TEST_F(VoiceTest, FasterRatesSpeakShorter) {
    struct Case {
        LONG rate;
        double length;
    } cases[] = {{-10, 0}, {-5, 0}, {0, 0}, {5, 0}, {10, 0}};
    // By the engine's formula 175 · 3^(rate/10) these rates give 58, 101, 175, 303 and 525 words
    // per minute. espeak-ng's limits of 80 and 450 change the first and the last, which leaves
    // five different speeds, each faster than the one before.
    for (Case& c : cases) {
        ASSERT_EQ(voice_->SetRate(c.rate), S_OK);
        c.length = SpokenLength("rate" + std::to_string(c.rate) + ".wav", kLongText);
    }
    for (std::size_t i = 1; i < std::size(cases); ++i)
        EXPECT_LT(cases[i].length, cases[i - 1].length) << "rate " << cases[i].rate;
    // 450 against 175 words per minute would give about 0.39 of the length; 0.6 leaves room for
    // parts that do not shrink in step.
    EXPECT_LT(cases[4].length, 0.6 * cases[2].length);
    // Beyond the ends the rate stays at the end.
    ASSERT_EQ(voice_->SetRate(25), S_OK);
    EXPECT_NEAR(SpokenLength("rate25.wav", kLongText), cases[4].length, kSameLength);
}

TEST_F(VoiceTest, VolumeScalesTheSoundNotItsLength) {
    const double loud = SpokenLength("loud.wav", kShortText);
    ASSERT_EQ(voice_->SetVolume(30), S_OK);
    const double soft = SpokenLength("soft.wav", kShortText);
    ASSERT_EQ(voice_->SetVolume(0), S_OK);
    const double silent = SpokenLength("silent.wav", kShortText);
    EXPECT_NEAR(soft, loud, kSameLength);
    // Volume 0 still writes samples, all of them zero, so silence lasts as long as speech.
    EXPECT_NEAR(silent, loud, kSameLength);
    EXPECT_GT(Loudest("loud.wav"), Loudest("soft.wav"));
    EXPECT_GT(Loudest("soft.wav"), 0);
    EXPECT_EQ(Loudest("silent.wav"), 0);
}

TEST_F(VoiceTest, TextsOfOneVoiceFollowEachOther) {
    const double first = SpokenLength("first.wav", kShortText);
    const double second = SpokenLength("second.wav", kOtherText);
    StartFile("both.wav");
    EXPECT_EQ(voice_->Speak(kShortText, SPF_ASYNC, nullptr), S_OK);
    EXPECT_EQ(voice_->Speak(kOtherText, SPF_ASYNC, nullptr), S_OK);
    EXPECT_EQ(voice_->WaitUntilDone(kLongWait), S_OK);
    // The second text is appended to the first in the same file, so the lengths add up with no gap
    // between them.
    EXPECT_NEAR(FinishFile("both.wav"), first + second, kSameLength);
}

TEST_F(VoiceTest, PurgeCutsTheTextBeingSpokenAndDropsQueuedOnes) {
    const double longLength = SpokenLength("long.wav", kLongText);
    const double otherLength = SpokenLength("other.wav", kOtherText);

    StartFile("purged.wav");
    // Set before speaking, so that the very first block is caught and nothing of the long text has
    // reached the file yet.
    PlatformSpeechHoldOutput(TRUE);
    ASSERT_EQ(voice_->Speak(kLongText, SPF_ASYNC, nullptr), S_OK);
    ASSERT_TRUE(PlatformSpeechWaitHeld(kLongWait)); // the long text is being spoken
    // A wait of 0 only asks: the held text still counts as pending.
    EXPECT_EQ(voice_->WaitUntilDone(0), S_FALSE);
    ASSERT_EQ(voice_->Speak(kLongText, SPF_ASYNC, nullptr), S_OK); // queued behind it
    // The purge drops the queued copy and marks the held text as cancelled. The engine checks that
    // mark after the hold ends and before it writes, so the block in hand is lost as well.
    ASSERT_EQ(voice_->Speak(kOtherText, SPF_ASYNC | SPF_PURGEBEFORESPEAK, nullptr), S_OK);
    PlatformSpeechHoldOutput(FALSE);
    EXPECT_EQ(voice_->WaitUntilDone(kLongWait), S_OK);
    const double purged = FinishFile("purged.wav");

    // Only the last text is heard: shorter than the texts spoken in turn.
    EXPECT_LT(purged, longLength + otherLength);
    EXPECT_NEAR(purged, otherLength, kSameLength);
}

TEST_F(VoiceTest, PurgeOfOneVoiceLeavesTheOthers) {
    const double longLength = SpokenLength("long.wav", kLongText);
    const double otherLength = SpokenLength("other.wav", kOtherText);
    ISpVoice* second = NewVoice();
    ASSERT_NE(second, nullptr);

    StartFile("two-voices.wav");
    PlatformSpeechHoldOutput(TRUE);
    ASSERT_EQ(voice_->Speak(kLongText, SPF_ASYNC, nullptr), S_OK);
    ASSERT_TRUE(PlatformSpeechWaitHeld(kLongWait));
    // This purge finds no text of its own voice, so the held text of the other one must survive
    // and be heard first.
    ASSERT_EQ(second->Speak(kOtherText, SPF_ASYNC | SPF_PURGEBEFORESPEAK, nullptr), S_OK);
    PlatformSpeechHoldOutput(FALSE);
    EXPECT_EQ(second->WaitUntilDone(kLongWait), S_OK);
    EXPECT_EQ(voice_->WaitUntilDone(kLongWait), S_OK);
    EXPECT_NEAR(FinishFile("two-voices.wav"), longLength + otherLength, kSameLength);
    second->Release();
}

TEST_F(VoiceTest, ReleasedVoiceFallsSilent) {
    const double otherLength = SpokenLength("other.wav", kOtherText);
    ISpVoice* second = NewVoice();
    ASSERT_NE(second, nullptr);

    StartFile("released.wav");
    PlatformSpeechHoldOutput(TRUE);
    ASSERT_EQ(second->Speak(kLongText, SPF_ASYNC, nullptr), S_OK);
    ASSERT_TRUE(PlatformSpeechWaitHeld(kLongWait));
    ASSERT_EQ(second->Speak(kLongText, SPF_ASYNC, nullptr), S_OK);
    // 0 means this was the last reference. The voice goes away with one text held and one queued;
    // the engine shares ownership of the channel that counts them, so it can still finish its
    // bookkeeping.
    EXPECT_EQ(second->Release(), 0u);
    ASSERT_EQ(voice_->Speak(kOtherText, SPF_ASYNC, nullptr), S_OK);
    PlatformSpeechHoldOutput(FALSE);
    EXPECT_EQ(voice_->WaitUntilDone(kLongWait), S_OK);
    // Neither long text left a sample in the file.
    EXPECT_NEAR(FinishFile("released.wav"), otherLength, kSameLength);
}

TEST_F(VoiceTest, SynchronousSpeakReturnsWhenSpoken) {
    StartFile("sync.wav");
    EXPECT_EQ(voice_->Speak(kShortText, SPF_DEFAULT, nullptr), S_OK);
    // Without SPF_ASYNC the text is over when Speak returns, so a wait of 0 already succeeds.
    EXPECT_EQ(voice_->WaitUntilDone(0), S_OK);
    EXPECT_GT(FinishFile("sync.wav"), 0.3);
}

TEST_F(VoiceTest, SpeakingFromSeveralThreads) {
    StartFile("threads.wav");
    // Each thread speaks prompts that cut each other, with a voice of its own and the shared one.
    ISpVoice* shared = voice_;
    std::thread threads[3];
    for (int t = 0; t < 3; ++t)
        threads[t] = std::thread([shared, t] {
            // An ASSERT that fails in here ends only this thread's function; the other threads and
            // the test go on.
            ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED)));
            ISpVoice* own = NewVoice();
            ASSERT_NE(own, nullptr);
            own->SetRate(t * 3);
            for (int i = 0; i < 5; ++i) {
                EXPECT_EQ(own->Speak(kShortText, SPF_ASYNC | SPF_PURGEBEFORESPEAK, nullptr), S_OK);
                EXPECT_EQ(shared->Speak(kOtherText, SPF_ASYNC | SPF_PURGEBEFORESPEAK, nullptr), S_OK);
                // Volumes 50 to 90, changed while other threads speak with the same voice.
                shared->SetVolume(static_cast<USHORT>(50 + i * 10));
            }
            EXPECT_EQ(own->WaitUntilDone(kLongWait), S_OK);
            own->Release();
            CoUninitialize();
        });
    for (std::thread& thread : threads)
        thread.join();
    // The shared voice is waited for only after the join, when no thread can add to its queue. The
    // last text given to it has no later purge to cut it, so at least that one is spoken in full.
    EXPECT_EQ(voice_->WaitUntilDone(kLongWait), S_OK);
    EXPECT_GT(FinishFile("threads.wav"), 0.3);
}

TEST_F(VoiceTest, WithoutASoundDeviceSpeakingStillSucceeds) {
    // No file: the sound goes to the device, which a test machine may not have.
    EXPECT_EQ(voice_->Speak(kShortText, SPF_ASYNC | SPF_PURGEBEFORESPEAK, nullptr), S_OK);
    EXPECT_EQ(voice_->Speak(kShortText, SPF_ASYNC | SPF_PURGEBEFORESPEAK, nullptr), S_OK);
    // A missing device must lead neither to an error nor to a wait that runs out.
    EXPECT_EQ(voice_->WaitUntilDone(kLongWait), S_OK);
}

} // namespace
