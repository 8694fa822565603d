// The coroutine names, from <coroutine> where the standard library has it or from <experimental/coroutine>.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace Quillo::Engine::Coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace Quillo::Engine::Coro
#else
#include <experimental/coroutine>
namespace Quillo::Engine::Coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace Quillo::Engine::Coro
#endif
