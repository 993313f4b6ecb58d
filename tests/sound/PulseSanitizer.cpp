// Suppressions for sanitizer builds of the program that talks to PulseAudio; elsewhere these
// functions are never called. They name only PulseAudio's client libraries, which are not built
// with the sanitizers:
// - ThreadSanitizer: they hand packets between their own threads (SDL's hotplug thread and the
//   one that connects) through lock-free queues of their own atomics, an order TSan cannot see.
// - LeakSanitizer: SDL 2.26's PulseAudio driver leaves two of libpulse's allocations (88 bytes
//   each) behind at every opening of a device, which the release of the device repeats.
// Our code runs with the checks as everywhere else.
extern "C" const char *__tsan_default_suppressions() {
    return "called_from_lib:libpulsecommon-16.1.so\n"
           "called_from_lib:libpulse.so.0\n";
}

extern "C" const char *__lsan_default_suppressions() {
    return "leak:libpulse.so.0\n";
}
