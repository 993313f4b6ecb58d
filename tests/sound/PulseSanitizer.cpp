// Suppressions for ThreadSanitizer builds of the program that talks to PulseAudio; elsewhere
// this function is never called. They name only PulseAudio's client libraries: those are not
// built with the sanitizer and hand packets between their own threads (here SDL's hotplug
// thread and the thread that connects) through lock-free queues of their own atomics, an order
// TSan cannot see. Our code runs with the checks as everywhere else.
extern "C" const char *__tsan_default_suppressions() {
    return "called_from_lib:libpulsecommon-16.1.so\n"
           "called_from_lib:libpulse.so.0\n";
}
