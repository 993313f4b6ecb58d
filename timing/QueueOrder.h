#pragma once

// Qt's event queue orders what a thread writes into an event before posting it before what the
// receiving thread reads from it. Qt's locks are invisible to the thread sanitizer unless Qt was
// built with it, so these two calls state that order for the sanitizer; elsewhere they are empty.

#if defined(__SANITIZE_THREAD__)
#define DRAVEX_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define DRAVEX_THREAD_SANITIZER 1
#endif
#endif

#ifdef DRAVEX_THREAD_SANITIZER
#include <sanitizer/tsan_interface.h>
#endif

// On the posting thread, once `event` is complete and right before it is posted.
inline void ReleaseToQueue([[maybe_unused]] void *event) {
#ifdef DRAVEX_THREAD_SANITIZER
    __tsan_release(event);
#endif
}

// On the receiving thread, before `event` is first read or destroyed.
inline void AcquireFromQueue([[maybe_unused]] void *event) {
#ifdef DRAVEX_THREAD_SANITIZER
    __tsan_acquire(event);
#endif
}
