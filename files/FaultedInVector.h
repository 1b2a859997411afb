#pragma once
// A large vector sized with its pages first touched on the pool's threads:
// on a machine where a page's first touch costs about a microsecond (a
// virtual machine's), a vector of tens of megabytes resized on one thread
// spends milliseconds in the kernel before its first value is written.

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include <tbb/parallel_for.h>

namespace faldoran {

/// Resizes an empty `v` to `n` elements (value-initialised, as resize
/// does), its storage's pages populated beforehand on the pool's threads
/// (Linux's MADV_POPULATE_WRITE, a hint: where it fails, resize touches
/// them as usual).
template <class T>
void ResizeFaultedIn(std::vector<T>& v, std::size_t n) {
#ifdef MADV_POPULATE_WRITE
  constexpr std::size_t kPage = 4096, kSlice = 64 * kPage;
  if (v.empty() && n * sizeof(T) >= 16 * kSlice) {
    v.reserve(n);
    const auto start = reinterpret_cast<std::uintptr_t>(v.data());
    const std::uintptr_t first = (start + kPage - 1) / kPage * kPage;
    const std::uintptr_t last = (start + n * sizeof(T)) / kPage * kPage;
    if (last > first) {
      const std::size_t slices = (last - first + kSlice - 1) / kSlice;
      tbb::parallel_for(std::size_t{0}, slices, [&](std::size_t s) {
        const std::uintptr_t a = first + s * kSlice;
        const std::uintptr_t b = a + kSlice < last ? a + kSlice : last;
        (void)::madvise(reinterpret_cast<void*>(a), b - a, MADV_POPULATE_WRITE);
      });
    }
  }
#endif
  v.resize(n);
}

}  // namespace faldoran
