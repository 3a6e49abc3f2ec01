// Threads: exit codes, ids and the end of a thread as the waits see it.
#include <atomic>

#include <gtest/gtest.h>

#include "platform/windows.h"

namespace {

// Checks what a thread's handle shows during its life: unsignalled and STILL_ACTIVE while it runs,
// signalled with the routine's value once it has ended. A manual-reset event in Gate holds threads
// at a known point, so a test can look at them before it lets them go. Handles are closed by hand
// at the end of a test, after the wait for the threads that use them.
constexpr DWORD kThreadLongWait = 10000;

// Lives on the test's stack and is reached by pointer from the threads, so a test waits for them
// before it returns. It does not close the event.
struct Gate {
    HANDLE release;
    std::atomic<DWORD> seenId{0}; // several threads may share one gate
};

DWORD WINAPI WaitsThenAnswers(LPVOID parameter) {
    auto* gate = static_cast<Gate*>(parameter);
    gate->seenId = GetCurrentThreadId();
    // The two answers tell a released thread (1234) from one whose wait timed out or failed (99).
    return WaitForSingleObject(gate->release, kThreadLongWait) == WAIT_OBJECT_0 ? 1234 : 99;
}

TEST(Thread, ExitCodeIsStillActiveUntilTheRoutineReturns) {
    Gate gate{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    DWORD id = 0;
    HANDLE thread = CreateThread(nullptr, 0, WaitsThenAnswers, &gate, 0, &id);
    ASSERT_NE(thread, nullptr);
    DWORD code = 0;
    ASSERT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(code, STILL_ACTIVE);
    EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_TIMEOUT);

    SetEvent(gate.release);
    // The wait comes before the exit code is read; until the thread has ended the code would still
    // be STILL_ACTIVE.
    ASSERT_EQ(WaitForSingleObject(thread, kThreadLongWait), WAIT_OBJECT_0);
    ASSERT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(code, 1234u);
    EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_OBJECT_0); // stays signalled

    EXPECT_NE(id, 0u);
    EXPECT_EQ(gate.seenId.load(), id);
    EXPECT_NE(id, GetCurrentThreadId());
    EXPECT_EQ(GetCurrentThreadId(), GetCurrentThreadId());
    CloseHandle(thread);
    CloseHandle(gate.release);
}

TEST(Thread, WaitAllOnSeveralThreads) {
    Gate gate{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    HANDLE threads[3];
    for (HANDLE& thread : threads)
        thread = CreateThread(nullptr, 64 * 1024, WaitsThenAnswers, &gate, 0, nullptr);
    // No thread can pass the gate yet, so the wait-all must time out; the second one succeeds only
    // when all three have ended.
    EXPECT_EQ(WaitForMultipleObjects(3, threads, TRUE, 10), WAIT_TIMEOUT);
    SetEvent(gate.release);
    EXPECT_EQ(WaitForMultipleObjects(3, threads, TRUE, kThreadLongWait), WAIT_OBJECT_0);
    for (HANDLE thread : threads) {
        DWORD code = 0;
        EXPECT_TRUE(GetExitCodeThread(thread, &code));
        EXPECT_EQ(code, 1234u);
        CloseHandle(thread);
    }
    CloseHandle(gate.release);
}

std::atomic<bool> perThreadObjectGone{false};

struct PerThreadObject {
    ~PerThreadObject() {
        Sleep(50); // a slow clean-up, so that a thread signalled too early is seen
        perThreadObjectGone = true;
    }
};

DWORD WINAPI MakesPerThreadObject(LPVOID) {
    // Built when control first passes here and destroyed after the routine has returned, which is
    // the stretch the test looks at.
    thread_local PerThreadObject object;
    (void)object;
    return 0;
}

TEST(Thread, IsSignalledOnlyAfterItsPerThreadObjectsAreGone) {
    HANDLE thread = CreateThread(nullptr, 0, MakesPerThreadObject, nullptr, 0, nullptr);
    ASSERT_EQ(WaitForSingleObject(thread, kThreadLongWait), WAIT_OBJECT_0);
    EXPECT_TRUE(perThreadObjectGone);
    CloseHandle(thread);
}

DWORD WINAPI SetsEventLater(LPVOID parameter) {
    Sleep(20);
    SetEvent(static_cast<HANDLE>(parameter));
    return 0;
}

TEST(Thread, RunsOnWhenItsHandleIsClosedEarly) {
    HANDLE done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE thread = CreateThread(nullptr, 0, SetsEventLater, done, 0, nullptr);
    // Closing drops only the handle. The thread still has to set the event, which is the one sign
    // left that it ran on.
    ASSERT_TRUE(CloseHandle(thread));
    EXPECT_EQ(WaitForSingleObject(done, kThreadLongWait), WAIT_OBJECT_0);
    CloseHandle(done);
}

TEST(Thread, RefusesWhatItCannotDo) {
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(CreateThread(nullptr, 0, nullptr, nullptr, 0, nullptr), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    // Threads always start at once; a suspended start is not offered.
    EXPECT_EQ(CreateThread(nullptr, 0, SetsEventLater, nullptr, 0x4, nullptr), nullptr);

    // A live handle of the wrong kind: the refusal must come from the object's type.
    HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    DWORD code = 7;
    SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(GetExitCodeThread(event, &code));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    CloseHandle(event);

    // The pseudo-handle stands for the caller, which is running by definition.
    ASSERT_TRUE(GetExitCodeThread(GetCurrentThread(), &code));
    EXPECT_EQ(code, STILL_ACTIVE);
}

} // namespace
