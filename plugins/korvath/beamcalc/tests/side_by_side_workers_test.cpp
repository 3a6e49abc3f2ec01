// SideBySideWorkers and the claims made on them: every work runs once and off the calling
// thread, the threads stay from one run to the next, a run made while the threads are taken
// runs on its caller, and nothing returns before the works it handed out.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "plugins/korvath/beamcalc/claims_side_by_side.h"
#include "plugins/korvath/beamcalc/side_by_side_workers.h"

namespace korvath {
namespace {

// Which thread ran each work, by its number.
struct Runs {
    std::mutex lock;
    std::vector<std::thread::id> by;
    explicit Runs(unsigned helpers) : by(helpers + 1) {}
    void Note(unsigned t) {
        const std::lock_guard<std::mutex> hold(lock);
        by[t] = std::this_thread::get_id();
    }
    std::set<std::thread::id> Threads() {
        const std::lock_guard<std::mutex> hold(lock);
        return {by.begin() + 1, by.end()};
    }
};

TEST(SideBySideWorkers, EachWorkRunsOnceOnAThreadOfItsOwnAndTheThreadsStay) {
    SideBySideWorkers workers;
    const std::thread::id caller = std::this_thread::get_id();
    std::set<std::thread::id> first;
    // Three runs: the second asks as many threads as the first, the third fewer.
    for (const unsigned helpers : {3u, 3u, 2u}) {
        Runs runs(helpers);
        std::atomic<int> calls{0};
        bool ownRan = false;
        workers.Run(
            helpers,
            [&](unsigned t) {
                ++calls;
                runs.Note(t);
            },
            [&] { ownRan = std::this_thread::get_id() == caller; });
        EXPECT_TRUE(ownRan);
        EXPECT_EQ(calls.load(), static_cast<int>(helpers));
        const std::set<std::thread::id> threads = runs.Threads();
        EXPECT_EQ(threads.size(), helpers) << "a thread of its own for each work";
        EXPECT_EQ(threads.count(caller), 0u);
        if (first.empty()) first = threads;
        for (const std::thread::id& thread : threads)
            EXPECT_EQ(first.count(thread), 1u) << "a later run meets the threads the first started";
    }
    EXPECT_EQ(workers.Threads(), 3u);
}

TEST(SideBySideWorkers, ARunFromInsideAWorkRunsItsWorksOnThatThread) {
    SideBySideWorkers workers;
    std::vector<std::thread::id> inner(3);
    std::thread::id outer;
    workers.Run(
        1,
        [&](unsigned) {
            outer = std::this_thread::get_id();
            workers.Run(
                2, [&](unsigned t) { inner[t] = std::this_thread::get_id(); },
                [&] { inner[0] = std::this_thread::get_id(); });
        },
        [] {});
    for (const std::thread::id& thread : inner)
        EXPECT_EQ(thread, outer);
    EXPECT_EQ(workers.Threads(), 1u);
}

// The works read what the caller's frame holds: a failure of the calling thread's own part is
// thrown only once they are done.
TEST(SideBySideWorkers, AFailureOfTheCallersOwnPartWaitsForTheWorks) {
    SideBySideWorkers workers;
    std::promise<void> failed;
    std::shared_future<void> hasFailed = failed.get_future().share();
    std::atomic<int> finished{0};
    EXPECT_THROW(workers.Run(
                     2,
                     [&](unsigned) {
                         hasFailed.wait();
                         std::this_thread::sleep_for(std::chrono::milliseconds(20));
                         ++finished;
                     },
                     [&] {
                         failed.set_value();
                         throw std::runtime_error("own part");
                     }),
                 std::runtime_error);
    EXPECT_EQ(finished.load(), 2);
    // And the threads take the next run.
    std::atomic<int> calls{0};
    workers.Run(
        2, [&](unsigned) { ++calls; }, [] {});
    EXPECT_EQ(calls.load(), 2);
}

TEST(ClaimSideBySide, EveryItemIsTakenOnceWhateverTheThreadsAndTheClaim) {
    struct Case {
        std::size_t size;
        unsigned threads;
        std::size_t claim;
        std::size_t perThread;
    };
    for (const Case c : {Case{1000, 4, 3, 1}, Case{1000, 2, 64, 1}, Case{7, 4, 1, 100}, Case{0, 4, 1, 1},
                         Case{500, 0, 1, 1}}) {
        std::vector<std::atomic<int>> taken(c.size);
        bool firstRan = false;
        ClaimSideBySide(
            c.size, c.threads, c.claim, c.perThread, [&](std::size_t i) { ++taken[i]; },
            [&] { firstRan = true; });
        EXPECT_TRUE(firstRan);
        for (std::size_t i = 0; i < c.size; ++i)
            ASSERT_EQ(taken[i].load(), 1) << "item " << i << " of " << c.size << " on " << c.threads;
    }
}

// The items fail on the other threads only, and the calling thread waits in `first` until one
// has: the failure thrown is then a worker's, whichever thread took which item.
TEST(ClaimSideBySide, AnItemsFailureIsThrownAndTheCallersComesFirst) {
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<bool> workerFailed{false};
    const auto failing = [&](std::size_t) {
        if (std::this_thread::get_id() == caller) return;
        workerFailed = true;
        throw std::out_of_range("item");
    };
    const auto untilAWorkerFailed = [&] {
        for (int i = 0; i < 10000 && !workerFailed; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    EXPECT_THROW(ClaimSideBySide(1000, 3, 1, 1, failing, untilAWorkerFailed), std::out_of_range);
    EXPECT_TRUE(workerFailed.load());
    workerFailed = false;
    EXPECT_THROW(ClaimSideBySide(1000, 3, 1, 1, failing,
                                 [&] {
                                     untilAWorkerFailed();
                                     throw std::logic_error("first");
                                 }),
                 std::logic_error);
    EXPECT_TRUE(workerFailed.load());
}

} // namespace
} // namespace korvath
