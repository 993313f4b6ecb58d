#include "MemoryInUse.h"

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// From the sanitizer runtime; gcc ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

long long MemoryInUse() {
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
}
#else
#include <malloc.h>

long long MemoryInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
}
#endif
