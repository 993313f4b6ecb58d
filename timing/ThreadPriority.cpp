#include "timing/ThreadPriority.h"

#include <cerrno>
#include <sys/resource.h>
#include <unistd.h>

bool RaiseCurrentThreadPriority() {
    // On Linux the nice value belongs to each thread, addressed by its thread id.
    const auto self = static_cast<id_t>(gettid());
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, self);
    if (errno != 0 || nice <= -20)
        return false;
    return setpriority(PRIO_PROCESS, self, nice - 1) == 0;
}
