// Delta debugging: the smallest list of actions that still shows a failure.
//
// Chunks of the list are dropped while the failure still reproduces; the chunks get smaller
// until single actions are tried. The test tells where the failure showed, so whatever follows
// that point is dropped too. The result is 1-minimal unless the budget of tests ran out first.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace soak {

// The test runs a candidate list from a fresh start: the number of items it ran up to and
// including the one after which the failure showed, or nothing when it did not show.
template <class T> using Reproduces = std::function<std::optional<std::size_t>(const std::vector<T>&)>;

template <class T>
std::vector<T> ddmin(std::vector<T> items, const Reproduces<T>& reproduces,
                     const std::function<bool()>& budgetLeft) {
    std::size_t chunks = 2;
    while (items.size() >= 2 && budgetLeft()) {
        chunks = std::min(chunks, items.size());
        const std::size_t size = items.size();
        bool reduced = false;
        // Later chunks first: actions near the failure are the likeliest to matter, so dropping
        // the early ones succeeds sooner.
        for (std::size_t k = 0; k < chunks && budgetLeft(); ++k) {
            const std::size_t c = chunks - 1 - k;
            const std::size_t begin = size * c / chunks;
            const std::size_t end = size * (c + 1) / chunks;
            std::vector<T> candidate;
            candidate.reserve(size - (end - begin));
            candidate.insert(candidate.end(), items.begin(), items.begin() + std::ptrdiff_t(begin));
            candidate.insert(candidate.end(), items.begin() + std::ptrdiff_t(end), items.end());
            if (const auto upTo = reproduces(candidate)) {
                candidate.resize(std::min(*upTo, candidate.size()));
                items = std::move(candidate);
                chunks = std::max<std::size_t>(chunks - 1, 2);
                reduced = true;
                break;
            }
        }
        if (!reduced) {
            if (chunks >= size) break; // every single item is needed
            chunks = std::min(chunks * 2, size);
        }
    }
    return items;
}

} // namespace soak
