// BackgroundDisposal: what is handed over is destroyed on a thread other than the caller's, in
// the order it was handed over, and nothing handed over outlives the queue.
#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "plugins/korvath/beamcalc/background_disposal.h"

namespace korvath {
namespace {

// Notes in `log` which item was destroyed and on which thread.
struct Destruction {
    int item;
    std::thread::id thread;
};
struct Log {
    std::mutex lock;
    std::vector<Destruction> entries;
};

class Noted {
public:
    Noted(Log& log, int item) : log_(&log), item_(item) {}
    Noted(Noted&& other) noexcept : log_(other.log_), item_(other.item_) { other.log_ = nullptr; }
    Noted& operator=(Noted&&) = delete;
    ~Noted() {
        if (log_ == nullptr) return;
        const std::lock_guard<std::mutex> hold(log_->lock);
        log_->entries.push_back({item_, std::this_thread::get_id()});
    }

private:
    Log* log_;
    int item_;
};

TEST(BackgroundDisposal, DestroysOnAThreadOfItsOwnInTheOrderHandedOver) {
    Log log;
    BackgroundDisposal disposal;
    for (int i = 0; i < 50; ++i) {
        // Values, vectors of them and owning pointers alike.
        if (i % 3 == 0) disposal.Dispose(Noted(log, i));
        else if (i % 3 == 1) disposal.Dispose(std::make_unique<Noted>(log, i));
        else {
            std::vector<Noted> one;
            one.emplace_back(log, i);
            disposal.Dispose(std::move(one));
        }
    }
    disposal.Wait();
    const std::lock_guard<std::mutex> hold(log.lock);
    ASSERT_EQ(log.entries.size(), 50u) << "all destroyed once Wait returns";
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(log.entries[static_cast<std::size_t>(i)].item, i);
        EXPECT_NE(log.entries[static_cast<std::size_t>(i)].thread, std::this_thread::get_id());
    }
}

// An item whose destruction waits for the test holds the thread while more are handed over; the
// queue's end destroys them all.
TEST(BackgroundDisposal, ItsEndDestroysWhatIsStillHandedOver) {
    Log log;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    struct Blocking {
        explicit Blocking(std::shared_future<void> wait) : until(std::move(wait)) {}
        // The moved-from one waits for nothing.
        Blocking(Blocking&&) noexcept = default;
        ~Blocking() {
            if (until.valid()) until.wait();
        }
        std::shared_future<void> until;
    };
    {
        BackgroundDisposal disposal;
        disposal.Dispose(Blocking{released});
        for (int i = 0; i < 10; ++i)
            disposal.Dispose(Noted(log, i));
        release.set_value();
    }
    const std::lock_guard<std::mutex> hold(log.lock);
    EXPECT_EQ(log.entries.size(), 10u);
}

} // namespace
} // namespace korvath
