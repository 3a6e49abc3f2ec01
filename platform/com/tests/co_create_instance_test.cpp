// CoCreateInstance over the layer's class table, and the reference counting of what it makes.
#include <thread>

#include <gtest/gtest.h>

#include "platform/speech/sapi.h"
#include "platform/windows.h"

namespace {

// Drives CoCreateInstance through its refusals and then through the life of a made object, with
// CLSID_SpVoice as the served class. The fixture keeps COM open on the test's thread, and each
// test must release its objects before the fixture closes it. The values returned by AddRef and
// Release serve as the measure of how many references are held.
constexpr CLSID kUnknownClass = {
    0x12345678, 0x9ABC, 0xDEF0, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08}};
constexpr IID kUnknownInterface = {
    0x87654321, 0x0FED, 0xCBA9, {0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}};

class CoCreateInstanceTest : public ::testing::Test {
protected:
    // SUCCEEDED also accepts S_FALSE, the answer on a thread where COM is already open; that call
    // counts too and needs the same CoUninitialize.
    void SetUp() override { ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))); }
    void TearDown() override { CoUninitialize(); }
};

struct Refusal {
    const char* what;
    const CLSID* clsid;
    // A flag and not a pointer, because the outer object is made only after the table; the loop
    // puts it in where this is true.
    bool outer;
    DWORD context;
    const IID* iid;
    HRESULT expected;
};

TEST_F(CoCreateInstanceTest, RefusalsLeaveTheOutputNull) {
    const Refusal refusals[] = {
        {"class not served", &kUnknownClass, false, CLSCTX_ALL, &IID_IUnknown, REGDB_E_CLASSNOTREG},
        {"no in-process context", &CLSID_SpVoice, false, CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER,
         &IID_ISpVoice, REGDB_E_CLASSNOTREG},
        {"aggregation", &CLSID_SpVoice, true, CLSCTX_ALL, &IID_IUnknown, CLASS_E_NOAGGREGATION},
        {"interface not offered", &CLSID_SpVoice, false, CLSCTX_ALL, &kUnknownInterface, E_NOINTERFACE},
    };
    // Any object will do as the would-be controlling one.
    IUnknown* outer = nullptr;
    ASSERT_EQ(CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                               reinterpret_cast<void**>(&outer)),
              S_OK);
    for (const Refusal& r : refusals) {
        // Starts as a non-null value, so that a null afterwards proves that the refused call wrote
        // to it.
        void* object = reinterpret_cast<void*>(0x1);
        EXPECT_EQ(CoCreateInstance(*r.clsid, r.outer ? outer : nullptr, r.context, *r.iid, &object),
                  r.expected)
            << r.what;
        EXPECT_EQ(object, nullptr) << r.what;
    }
    // Zero here shows that the refused aggregation kept no reference to the outer object.
    EXPECT_EQ(outer->Release(), 0u);
    EXPECT_EQ(CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice, nullptr), E_POINTER);
}

TEST_F(CoCreateInstanceTest, ReferenceCountsAndIdentity) {
    ISpVoice* voice = nullptr;
    ASSERT_EQ(
        CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice, reinterpret_cast<void**>(&voice)),
        S_OK);
    ASSERT_NE(voice, nullptr);
    // The caller holds the one reference.
    EXPECT_EQ(voice->AddRef(), 2u);
    // From here the count goes 2 and 3 with the two successful queries, stays at 3 through the two
    // failed ones, and comes down 2, 1, 0 with the releases at the end.
    EXPECT_EQ(voice->Release(), 1u);

    IUnknown* unknown = nullptr;
    ASSERT_EQ(voice->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown)), S_OK);
    // COM identity: asking any interface of an object for IUnknown must give the same pointer, so
    // clients can compare objects by it.
    EXPECT_EQ(static_cast<IUnknown*>(voice), unknown);
    ISpVoice* again = nullptr;
    ASSERT_EQ(unknown->QueryInterface(IID_ISpVoice, reinterpret_cast<void**>(&again)), S_OK);
    EXPECT_EQ(again, voice);
    void* none = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(voice->QueryInterface(kUnknownInterface, &none), E_NOINTERFACE);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(voice->QueryInterface(IID_IUnknown, nullptr), E_POINTER);

    EXPECT_EQ(again->Release(), 2u);
    EXPECT_EQ(unknown->Release(), 1u);
    EXPECT_EQ(voice->Release(), 0u); // gone: the leak checker sees any reference too many
}

TEST_F(CoCreateInstanceTest, ReferencesCountedFromManyThreads) {
    IUnknown* object = nullptr;
    ASSERT_EQ(CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                               reinterpret_cast<void**>(&object)),
              S_OK);
    std::thread threads[4];
    for (std::thread& t : threads)
        t = std::thread([object] {
            // Each thread adds and drops 1000 references, a net change of zero. If updates from
            // the four threads could be lost, the final Release might not return 0. The joins must
            // come before that Release, as the threads use the object without owning a reference
            // for themselves.
            for (int i = 0; i < 1000; ++i) {
                object->AddRef();
                object->Release();
            }
        });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(object->Release(), 0u);
}

} // namespace
