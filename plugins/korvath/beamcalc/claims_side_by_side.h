// How the beam batch runs a step over many items on threads side by side.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <vector>

#include "plugins/korvath/beamcalc/available_cores.h"
#include "plugins/korvath/beamcalc/side_by_side_workers.h"

namespace korvath {

// Runs `item(i)` for every i below `size` on up to `threads` threads (0: the cores this
// process may use), the calling one among them, which runs `first` before its share. Each
// thread claims `claim` items at a time from a shared counter: items differ in their cost, so
// a fixed share per thread would leave threads idle at the end, and a claim per item would
// make the counter the hot spot when an item is cheap. Another thread joins only for each
// `perThread` items, since waking one costs as much as that many items. The threads are the
// module's workers (ModuleWorkers), which work with the calling thread alone where the machine
// gives no more.
//
// A failure on the calling thread moves the counter past the end, so that the others claim
// nothing more; once all have stopped, the first thread's failure, in thread order, is thrown
// again.
template <class Item, class First>
void ClaimSideBySide(std::size_t size, unsigned threads, std::size_t claim, std::size_t perThread, Item item,
                     First first) {
    if (threads == 0) threads = AvailableCores();
    threads =
        static_cast<unsigned>(std::min<std::size_t>(threads, std::max<std::size_t>(size / perThread, 1)));
    std::atomic<std::size_t> next{0};
    const auto claimItems = [&] {
        for (std::size_t from = next.fetch_add(claim); from < size; from = next.fetch_add(claim)) {
            const std::size_t to = std::min(from + claim, size);
            for (std::size_t i = from; i < to; ++i)
                item(i);
        }
    };
    std::vector<std::exception_ptr> failures(threads);
    ModuleWorkers().Run(
        threads - 1,
        [&](unsigned t) {
            try {
                claimItems();
            } catch (...) {
                failures[t] = std::current_exception();
            }
        },
        [&] {
            try {
                first();
                claimItems();
            } catch (...) {
                failures[0] = std::current_exception();
                next = size;
            }
        });
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

} // namespace korvath
