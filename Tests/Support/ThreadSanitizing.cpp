#include <QtGlobal>

#include <dlfcn.h>
#include <sched.h>

#include <cstdarg>

extern "C" int __interceptor_clone(int (*run)(void*), void* stack, int flags, void* argument,
                                   pid_t* parentTid, void* tls, pid_t* childTid);

/// Qt starts a process with a clone that shares the parent's memory until the child runs its program. The
/// race detector of clang 16 takes every clone for a fork, and so corrupts the parent's state from the child.
/// Such a child runs none of the test program's threads, and so is passed by, as later releases of the
/// detector do.
extern "C" Q_DECL_EXPORT int clone(int (*run)(void*), void* stack, int flags, void* argument, ...)
{
    va_list rest;
    va_start(rest, argument);
    auto* parentTid = va_arg(rest, pid_t*);
    auto* tls = va_arg(rest, void*);
    auto* childTid = va_arg(rest, pid_t*);
    va_end(rest);
    if ((flags & CLONE_VM) == 0)
        return __interceptor_clone(run, stack, flags, argument, parentTid, tls, childTid);

    using Clone = int (*)(int (*)(void*), void*, int, void*, ...);
    static const auto real = reinterpret_cast<Clone>(dlsym(RTLD_NEXT, "clone"));
    return real(run, stack, flags, argument, parentTid, tls, childTid);
}
