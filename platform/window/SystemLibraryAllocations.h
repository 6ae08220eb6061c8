#pragma once

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define AIRTIME_LEAK_CHECKER 1
#include <sanitizer/lsan_interface.h>
#endif
#endif

namespace window {

// The system libraries under SDL (the session bus, the X connection, the GL driver) keep some
// allocations for the life of the process by design and free them on no exit path; the GL driver
// is even unloaded before the leak checker reports, so its allocations cannot be told apart by
// library. While one of these is alive, what this thread allocates is not checked for leaks, so
// the checker keeps guarding our own code without reporting theirs.
class SystemLibraryAllocations {
public:
    SystemLibraryAllocations() {
#ifdef AIRTIME_LEAK_CHECKER
        __lsan_disable();
#endif
    }
    ~SystemLibraryAllocations() {
#ifdef AIRTIME_LEAK_CHECKER
        __lsan_enable();
#endif
    }
    SystemLibraryAllocations(const SystemLibraryAllocations&) = delete;
    SystemLibraryAllocations& operator=(const SystemLibraryAllocations&) = delete;
};

}  // namespace window
