// COM initialisation per thread: the answers of CoInitializeEx and OleInitialize, their
// balancing, and that an object can be made only on a thread that initialised COM.
#include <thread>

#include <gtest/gtest.h>

#include "platform/speech/sapi.h"
#include "platform/windows.h"

namespace {

// Runs `body` on a new thread, so that each test starts from a thread without COM.
template <class Body> void OnFreshThread(Body body) {
    std::thread(body).join();
}

HRESULT TryCreateVoice() {
    void* object = reinterpret_cast<void*>(0x1); // must come back null on failure
    const HRESULT hr = CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice, &object);
    if (SUCCEEDED(hr))
        static_cast<ISpVoice*>(object)->Release();
    else
        EXPECT_EQ(object, nullptr);
    return hr;
}

TEST(Apartment, ObjectsNeedAnInitialisedThread) {
    OnFreshThread([] {
        EXPECT_EQ(TryCreateVoice(), CO_E_NOTINITIALIZED);
        ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
        EXPECT_EQ(TryCreateVoice(), S_OK);
        CoUninitialize();
        EXPECT_EQ(TryCreateVoice(), CO_E_NOTINITIALIZED);
    });
}

TEST(Apartment, RepeatedInitialisationsAnswerByModelAndAreBalanced) {
    OnFreshThread([] {
        EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
        EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED | COINIT_SPEED_OVER_MEMORY), S_FALSE);
        EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), RPC_E_CHANGED_MODE);
        EXPECT_EQ(CoInitialize(nullptr), RPC_E_CHANGED_MODE);
        // Two successful calls, so two balancing calls; the refused ones count for nothing.
        CoUninitialize();
        EXPECT_EQ(TryCreateVoice(), S_OK);
        CoUninitialize();
        EXPECT_EQ(TryCreateVoice(), CO_E_NOTINITIALIZED);
        CoUninitialize(); // one too many: harmless
        // Closed for good: the thread may choose the other model now.
        EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
        CoUninitialize();
    });
}

TEST(Apartment, ReservedArgumentMustBeNull) {
    OnFreshThread([] {
        int reserved = 0;
        EXPECT_EQ(CoInitializeEx(&reserved, COINIT_APARTMENTTHREADED), E_INVALIDARG);
        EXPECT_EQ(OleInitialize(&reserved), E_INVALIDARG);
        EXPECT_EQ(TryCreateVoice(), CO_E_NOTINITIALIZED);
    });
}

TEST(Apartment, EachThreadInitialisesItsOwn) {
    OnFreshThread([] {
        ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
        OnFreshThread([] { EXPECT_EQ(TryCreateVoice(), CO_E_NOTINITIALIZED); });
        EXPECT_EQ(TryCreateVoice(), S_OK);
        CoUninitialize();
    });
}

TEST(Apartment, OleInitialisationOpensAndClosesCom) {
    OnFreshThread([] {
        EXPECT_EQ(OleInitialize(nullptr), S_OK);
        EXPECT_EQ(OleInitialize(nullptr), S_FALSE);
        EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), RPC_E_CHANGED_MODE);
        EXPECT_EQ(TryCreateVoice(), S_OK);
        OleUninitialize();
        EXPECT_EQ(TryCreateVoice(), S_OK);
        OleUninitialize();
        EXPECT_EQ(TryCreateVoice(), CO_E_NOTINITIALIZED);
        OleUninitialize(); // none open: nothing happens
        EXPECT_EQ(TryCreateVoice(), CO_E_NOTINITIALIZED);
    });
}

TEST(Apartment, OleRefusesAMultithreadedThread) {
    OnFreshThread([] {
        ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
        EXPECT_EQ(OleInitialize(nullptr), RPC_E_CHANGED_MODE);
        OleUninitialize(); // the refused call opened nothing, so COM stays open
        EXPECT_EQ(TryCreateVoice(), S_OK);
        CoUninitialize();
        EXPECT_EQ(TryCreateVoice(), CO_E_NOTINITIALIZED);
    });
}

TEST(Apartment, OleOnAThreadWithComAlreadyOpenAnswersFalseButStillCounts) {
    OnFreshThread([] {
        ASSERT_EQ(CoInitialize(nullptr), S_OK);
        EXPECT_EQ(OleInitialize(nullptr), S_FALSE);
        OleUninitialize();
        EXPECT_EQ(TryCreateVoice(), S_OK); // the CoInitialize is still open
        CoUninitialize();
        EXPECT_EQ(TryCreateVoice(), CO_E_NOTINITIALIZED);
    });
}

} // namespace
