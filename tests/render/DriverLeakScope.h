// While alive, the leak checker of sanitizer builds ignores new allocations: the GL driver and SDL keep
// process-lifetime allocations in code that is unloaded before the check, so no suppression can name it.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace Quillo::Render::Testing {

class DriverLeakScope {
public:
#if defined(__SANITIZE_ADDRESS__)
    DriverLeakScope() { __lsan_disable(); }
    ~DriverLeakScope() { __lsan_enable(); }
#else
    DriverLeakScope() = default;
#endif
    DriverLeakScope(const DriverLeakScope&) = delete;
    DriverLeakScope& operator=(const DriverLeakScope&) = delete;
};

}  // namespace Quillo::Render::Testing
