#pragma once

// Bytes the process has allocated and not yet freed: from the sanitizer's allocator when one is
// built in (its quarantine does not count), from glibc's heap otherwise.
long long MemoryInUse();
