// Whether this build can start threads: a WebAssembly build without pthreads cannot.
#pragma once

namespace Quillo::Engine {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool ThreadsAvailable = false;
#else
inline constexpr bool ThreadsAvailable = true;
#endif

}  // namespace Quillo::Engine
