#include "app/HeapTrim.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Quillo::App {

namespace {
#if defined(__GLIBC__)
constexpr int HandedBackBytes = 128 * 1024;
#endif
}  // namespace

void HeapTrim::Configure() {
#if defined(__GLIBC__)
    // Setting the thresholds also stops glibc from raising them as big blocks are freed.
    mallopt(M_MMAP_THRESHOLD, HandedBackBytes);
    mallopt(M_TRIM_THRESHOLD, HandedBackBytes);
#endif
}

void HeapTrim::Release() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace Quillo::App
