#pragma once

#include <atomic>
#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

namespace korvath {

// Runs `claim` on `threads` threads, the calling one among them, which runs `first` before
// it; `claim` takes its share of `size` items from `next` until none is left. A machine that
// refuses another thread, or the memory to start one, works with the ones it gave: a start
// failing with threads running must not leave them unjoined. A failure on the calling thread
// moves `next` past the end, so that the others claim nothing more; once all have stopped,
// the first thread's failure, in thread order, is thrown again.
template <class Claim, class First>
void ClaimSideBySide(unsigned threads, std::atomic<std::size_t>& next, std::size_t size, Claim claim, First first) {
    std::vector<std::exception_ptr> failures(threads);
    std::vector<std::thread> workers;
    workers.reserve(threads - 1);
    for (unsigned t = 1; t < threads; ++t) {
        try {
            workers.emplace_back([&, t] {
                try {
                    claim();
                } catch (...) {
                    failures[t] = std::current_exception();
                }
            });
        } catch (...) {
            break;
        }
    }
    try {
        first();
        claim();
    } catch (...) {
        failures[0] = std::current_exception();
        next = size;
    }
    for (std::thread& worker : workers)
        worker.join();
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

} // namespace korvath
