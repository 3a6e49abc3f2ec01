// BackgroundDisposal: the queue and its thread.
#include "plugins/korvath/beamcalc/background_disposal.h"

#include <system_error>

namespace korvath {

BackgroundDisposal::~BackgroundDisposal() {
    {
        const std::lock_guard<std::mutex> hold(lock_);
        // Set under the lock, so Run cannot miss it between testing its condition and going to
        // sleep.
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void BackgroundDisposal::Hand(std::unique_ptr<Item> item) {
    {
        const std::lock_guard<std::mutex> hold(lock_);
        if (!thread_.joinable() && !stop_) {
            try {
                thread_ = std::thread([this] { Run(); });
            } catch (const std::system_error&) {
                // No thread to be had: the item goes when this scope ends, as it would have
                // without the queue.
            }
        }
        if (thread_.joinable()) {
            queue_.push_back(std::move(item));
            // Null now means queued; an item that was not queued is still owned here and is
            // destroyed on return, outside the lock.
            item = nullptr;
        }
    }
    if (item == nullptr) wake_.notify_one();
}

void BackgroundDisposal::Wait() {
    std::unique_lock<std::mutex> hold(lock_);
    // An empty queue is not enough: Run empties it before the destructors have run, and
    // destroying_ covers that gap.
    idle_.wait(hold, [this] { return queue_.empty() && !destroying_; });
}

void BackgroundDisposal::Run() {
    std::unique_lock<std::mutex> hold(lock_);
    for (;;) {
        wake_.wait(hold, [this] { return stop_ || !queue_.empty(); });
        // Empty here means stop_ is set, so leftovers are destroyed before the thread ends.
        if (queue_.empty()) return;
        std::vector<std::unique_ptr<Item>> taken;
        taken.swap(queue_);
        destroying_ = true;
        // Unlocked so that Hand can queue more while destructors run.
        hold.unlock();
        taken.clear();
        hold.lock();
        destroying_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
}

BackgroundDisposal& ModuleDisposal() {
    static BackgroundDisposal disposal;
    return disposal;
}

} // namespace korvath
