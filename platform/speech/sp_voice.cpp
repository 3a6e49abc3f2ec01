// The SAPI voice class (CLSID_SpVoice): an ISpVoice whose texts go to the speech engine.
#include <atomic>
#include <memory>

#include "platform/com/class_table.h"
#include "platform/d2d/com_object.h"
#include "platform/kernel/sync.h"
#include "platform/speech/sapi.h"
#include "platform/speech/speech_engine.h"

namespace platform::speech {
namespace {

constexpr DWORD kSpeakFlags = SPF_ASYNC | SPF_PURGEBEFORESPEAK | SPF_IS_NOT_XML;
constexpr LONG kSlowest = -10;
constexpr LONG kFastest = 10;
constexpr USHORT kLoudest = 100;

// Called from any thread; the rate and volume are read when a text is given.
class SpVoice final : public d2d::ComObject<ISpVoice> {
public:
    SpVoice() : channel_(std::make_shared<VoiceChannel>()) {}

    HRESULT STDMETHODCALLTYPE Speak(LPCWSTR pwcs, DWORD dwFlags, ULONG* pulStreamNumber) override {
        if (dwFlags & ~kSpeakFlags) return E_INVALIDARG;
        const bool purge = (dwFlags & SPF_PURGEBEFORESPEAK) != 0;
        SpeechEngine& engine = SpeechEngine::Instance();
        if (!pwcs) {
            if (!purge) return E_INVALIDARG;
            engine.Purge(channel_);
            return S_OK;
        }
        const ULONG stream = streams_.fetch_add(1) + 1;
        if (pulStreamNumber) *pulStreamNumber = stream;
        engine.Speak(channel_, Utterance{pwcs, rate_.load(), volume_.load()}, purge);
        if ((dwFlags & SPF_ASYNC) == 0) engine.WaitIdle(channel_, INFINITE);
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE SetRate(LONG RateAdjust) override {
        rate_ = RateAdjust < kSlowest ? kSlowest : RateAdjust > kFastest ? kFastest : RateAdjust;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE SetVolume(USHORT usVolume) override {
        volume_ = usVolume > kLoudest ? kLoudest : usVolume;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE WaitUntilDone(ULONG msTimeout) override {
        return SpeechEngine::Instance().WaitIdle(channel_, msTimeout) ? S_OK : S_FALSE;
    }

protected:
    // A released voice stops talking, as a destroyed one would.
    ~SpVoice() override { SpeechEngine::Instance().Purge(channel_); }

    bool Answers(REFIID iid) const override { return IsEqualIID(iid, IID_ISpVoice); }

private:
    const std::shared_ptr<VoiceChannel> channel_;
    std::atomic<int> rate_{0};
    std::atomic<int> volume_{kLoudest};
    std::atomic<ULONG> streams_{0};
};

HRESULT CreateSpVoice(IUnknown* outer, REFIID riid, void** object) {
    if (outer) return CLASS_E_NOAGGREGATION;
    SpVoice* voice = d2d::MakeCom<SpVoice>();
    const HRESULT hr = voice->QueryInterface(riid, object);
    voice->Release(); // the caller's reference, if any, is the one QueryInterface added
    return hr;
}

const com::ClassRegistration registration(CLSID_SpVoice, CreateSpVoice);

} // namespace
} // namespace platform::speech
