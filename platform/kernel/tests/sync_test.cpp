// Events, waits and critical sections, by what a caller can observe.
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/windows.h"

namespace {

// Checks events, waits, critical sections and the tick counts through return codes, last-error
// values and the signalled state a call leaves behind. Zero-time waits serve as probes: they
// answer at once, but a successful probe of an auto-reset event also takes its signal, so the
// order of the probes matters. Where a blocked waiter or a rival owner is needed, a test starts a
// std::thread and joins it before reading plain variables that the thread wrote.
constexpr DWORD kLongWait = 10000; // bounds every wait that is expected to succeed

// Polls until `done` holds or kLongWait passed.
template <class Done> bool Eventually(Done done) {
    const ULONGLONG start = GetTickCount64();
    // The condition is tested before the clock, so one that already holds succeeds without
    // sleeping.
    while (!done()) {
        if (GetTickCount64() - start > kLongWait) return false;
        Sleep(1);
    }
    return true;
}

// Owns one event handle for a scope. It must not be copied, since the copy's destructor would
// close the same handle again, and it must outlive the threads that wait on it.
struct Event {
    HANDLE handle;
    Event(bool manual, bool initial, LPCWSTR name = nullptr)
        : handle(CreateEventW(nullptr, manual, initial, name)) {}
    ~Event() { CloseHandle(handle); }
};

TEST(Event, InitialStateAndResetKind) {
    struct Case {
        bool manual, initial;
        DWORD first, second; // two zero-time waits in a row
    };
    // Only an auto-reset event that starts set gives two different answers; in the other rows the
    // first wait changes nothing.
    const Case cases[] = {
        {false, false, WAIT_TIMEOUT, WAIT_TIMEOUT},
        {false, true, WAIT_OBJECT_0, WAIT_TIMEOUT}, // the first wait resets it
        {true, false, WAIT_TIMEOUT, WAIT_TIMEOUT},
        {true, true, WAIT_OBJECT_0, WAIT_OBJECT_0},
    };
    for (const Case& c : cases) {
        Event event(c.manual, c.initial);
        ASSERT_NE(event.handle, nullptr);
        // The streamed flags name the failing row: "01" is the auto-reset event that starts set.
        EXPECT_EQ(WaitForSingleObject(event.handle, 0), c.first) << c.manual << c.initial;
        EXPECT_EQ(WaitForSingleObject(event.handle, 0), c.second) << c.manual << c.initial;
    }
}

TEST(Event, AutoResetReleasesExactlyOneWaiterPerSet) {
    Event event(false, false);
    constexpr int kWaiters = 3;
    std::atomic<int> released{0};
    std::vector<std::thread> waiters;
    // Sized before the threads start, so each writes its own element without a lock. WAIT_FAILED
    // makes an element that was never written fail the check below.
    std::vector<DWORD> results(kWaiters, WAIT_FAILED);
    for (int i = 0; i < kWaiters; ++i) {
        // The index is captured by value because the loop goes on changing it while the thread
        // runs.
        waiters.emplace_back([&, i] {
            results[i] = WaitForSingleObject(event.handle, kLongWait);
            ++released;
        });
    }
    for (int set = 1; set <= kWaiters; ++set) {
        ASSERT_TRUE(SetEvent(event.handle));
        // The next set must not come before this one is taken: setting an event that is already
        // set adds no second signal, and one waiter would then time out.
        ASSERT_TRUE(Eventually([&] { return released == set; }));
        Sleep(100); // room for a wrongly woken second waiter to show up
        EXPECT_EQ(released, set);
    }
    for (auto& waiter : waiters)
        waiter.join();
    for (DWORD result : results)
        EXPECT_EQ(result, WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(event.handle, 0), WAIT_TIMEOUT); // every set was taken
}

TEST(Event, ManualResetReleasesEveryWaiterAndStaysSet) {
    Event event(true, false);
    std::vector<std::thread> waiters;
    std::vector<DWORD> results(4, WAIT_FAILED);
    for (std::size_t i = 0; i < results.size(); ++i)
        waiters.emplace_back([&, i] { results[i] = WaitForSingleObject(event.handle, kLongWait); });
    // Gives the threads time to block, so that one set has to wake several. A thread that comes
    // late still passes, because the event stays set.
    Sleep(20);
    ASSERT_TRUE(SetEvent(event.handle));
    for (auto& waiter : waiters)
        waiter.join();
    for (DWORD result : results)
        EXPECT_EQ(result, WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(event.handle, 0), WAIT_OBJECT_0);
    ASSERT_TRUE(ResetEvent(event.handle));
    EXPECT_EQ(WaitForSingleObject(event.handle, 0), WAIT_TIMEOUT);
}

TEST(Wait, TimesOutNoEarlierThanAsked) {
    Event event(true, false);
    for (DWORD timeout : {0u, 1u, 30u, 120u}) {
        const ULONGLONG start = GetTickCount64();
        EXPECT_EQ(WaitForSingleObject(event.handle, timeout), WAIT_TIMEOUT);
        // Only the lower bound is checked, as the scheduler may add any delay. Cutting to whole
        // milliseconds does no harm: a 30 ms wait from 10.9 to 40.9 reads as 40 - 10 = 30.
        EXPECT_GE(GetTickCount64() - start, timeout);
        // The same unset event twice is enough to take the many-object call through its timeout.
        HANDLE both[] = {event.handle, event.handle};
        const ULONGLONG startMany = GetTickCount64();
        EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, timeout), WAIT_TIMEOUT);
        EXPECT_GE(GetTickCount64() - startMany, timeout);
    }
}

TEST(Wait, AnyAnswersTheLowestSignalledIndexAndTakesOnlyThat) {
    Event first(false, false), second(false, false);
    HANDLE handles[] = {first.handle, second.handle};
    SetEvent(second.handle);
    EXPECT_EQ(WaitForMultipleObjects(2, handles, FALSE, 0), WAIT_OBJECT_0 + 1);
    SetEvent(first.handle);
    SetEvent(second.handle);
    // Both are set and index 0 wins. The next call answers index 1, which shows that this one left
    // the second event alone, and the last finds both taken.
    EXPECT_EQ(WaitForMultipleObjects(2, handles, FALSE, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForMultipleObjects(2, handles, FALSE, 0), WAIT_OBJECT_0 + 1);
    EXPECT_EQ(WaitForMultipleObjects(2, handles, FALSE, 0), WAIT_TIMEOUT);
}

TEST(Wait, AllWaitsForEveryObjectAndTakesThemTogether) {
    Event first(false, false), second(false, false);
    HANDLE handles[] = {first.handle, second.handle};
    SetEvent(first.handle);
    EXPECT_EQ(WaitForMultipleObjects(2, handles, TRUE, 20), WAIT_TIMEOUT);
    // The failed wait-all took nothing.
    EXPECT_EQ(WaitForSingleObject(first.handle, 0), WAIT_OBJECT_0);

    // The probe above took the first event's signal, so it is set again for the wait-all that
    // should succeed.
    SetEvent(first.handle);
    // The second event is set late from another thread, so the wait normally begins with only one
    // of its two objects ready.
    std::thread setter([&] {
        Sleep(20);
        SetEvent(second.handle);
    });
    EXPECT_EQ(WaitForMultipleObjects(2, handles, TRUE, kLongWait), WAIT_OBJECT_0);
    setter.join();
    EXPECT_EQ(WaitForMultipleObjects(2, handles, FALSE, 0), WAIT_TIMEOUT); // both were reset
}

TEST(Wait, RefusesBadArguments) {
    Event event(true, true);
    HANDLE closed = CreateEventW(nullptr, TRUE, TRUE, nullptr);
    ASSERT_TRUE(CloseHandle(closed));
    // A value made up here, not returned by any create call.
    HANDLE forged = reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(0x7ffff0));

    for (HANDLE bad : {HANDLE(nullptr), INVALID_HANDLE_VALUE, closed, forged}) {
        // Cleared on each pass, so that an error left by the previous handle cannot satisfy the
        // check.
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(WaitForSingleObject(bad, 0), WAIT_FAILED);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
        // The good handle comes first and is signalled, yet the call must fail: a bad handle is
        // refused even when an earlier one could end the wait.
        HANDLE pair[] = {event.handle, bad};
        EXPECT_EQ(WaitForMultipleObjects(2, pair, FALSE, 0), WAIT_FAILED);
        EXPECT_FALSE(SetEvent(bad));
        EXPECT_FALSE(ResetEvent(bad));
    }

    // One entry more than the limit, all naming a valid, set event, so the refusals below come
    // from the count or the repetition and not from the handle.
    std::vector<HANDLE> many(MAXIMUM_WAIT_OBJECTS + 1, event.handle);
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(WaitForMultipleObjects(0, many.data(), FALSE, 0), WAIT_FAILED);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(WaitForMultipleObjects(MAXIMUM_WAIT_OBJECTS + 1, many.data(), FALSE, 0), WAIT_FAILED);
    // Any-wait may name one object twice; wait-all may not.
    EXPECT_EQ(WaitForMultipleObjects(2, many.data(), FALSE, 0), WAIT_OBJECT_0);
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(WaitForMultipleObjects(2, many.data(), TRUE, 0), WAIT_FAILED);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST(Event, NamedEventIsSharedWhileAHandleLives) {
    const wchar_t* name = L"QuarnelTestEvent";
    HANDLE first = CreateEventW(nullptr, FALSE, FALSE, name);
    // Read straight after the creation, because the last error is what tells a new event from an
    // existing one; both cases return a usable handle.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    HANDLE second = CreateEventW(nullptr, TRUE, TRUE, name); // states ignored: it exists
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    ASSERT_NE(first, second);
    EXPECT_EQ(WaitForSingleObject(second, 0), WAIT_TIMEOUT);
    SetEvent(first);
    EXPECT_EQ(WaitForSingleObject(second, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(first, 0), WAIT_TIMEOUT); // auto-reset, as first made it
    // Both handles have to go before the name is free; the creation below then makes a fresh event
    // with its own kind and state.
    CloseHandle(first);
    CloseHandle(second);

    HANDLE again = CreateEventW(nullptr, TRUE, TRUE, name);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_EQ(WaitForSingleObject(again, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(again, 0), WAIT_OBJECT_0); // a new, manual-reset event
    CloseHandle(again);
}

TEST(CriticalSection, ExcludesOtherThreads) {
    CRITICAL_SECTION section;
    InitializeCriticalSection(&section);
    long counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 20000; ++i) {
                EnterCriticalSection(&section);
                // Read and write are split by a yield to widen the gap. Without exclusion two
                // threads could both read 5 and both store 6, losing a count.
                const long seen = counter;
                std::this_thread::yield();
                if (i % 1000 == 0) std::this_thread::yield();
                counter = seen + 1;
                LeaveCriticalSection(&section);
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    // 4 threads times 20000 rounds.
    EXPECT_EQ(counter, 80000);
    DeleteCriticalSection(&section);
}

TEST(CriticalSection, IsRecursiveForItsOwner) {
    CRITICAL_SECTION section;
    InitializeCriticalSection(&section);
    EnterCriticalSection(&section);
    EXPECT_TRUE(TryEnterCriticalSection(&section));
    EnterCriticalSection(&section);
    // Tries from a new thread, since the owner's own attempt would succeed by recursion. It leaves
    // again if it got in, so the section is as before.
    auto otherCanEnter = [&] {
        BOOL entered = FALSE;
        std::thread([&] {
            entered = TryEnterCriticalSection(&section);
            if (entered) LeaveCriticalSection(&section);
        }).join();
        return entered;
    };
    LeaveCriticalSection(&section);
    LeaveCriticalSection(&section);
    EXPECT_FALSE(otherCanEnter()); // entered three times, left twice
    LeaveCriticalSection(&section);
    EXPECT_TRUE(otherCanEnter());
    DeleteCriticalSection(&section);
}

TEST(Timing, SleepLastsAtLeastItsTimeAndTicksAgree) {
    const ULONGLONG start64 = GetTickCount64();
    const DWORD start32 = GetTickCount();
    Sleep(50);
    EXPECT_GE(GetTickCount64() - start64, 50u);
    // The cast keeps the difference modulo 2^32, so a wrap does no harm: from 4294967290 to 50 is
    // 56.
    EXPECT_GE(static_cast<DWORD>(GetTickCount() - start32), 50u);
    Sleep(0);
}

} // namespace
