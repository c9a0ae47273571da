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

/// Qt, GLib, D-Bus, the C and C++ runtimes and the web engine are not instrumented: the detector sees neither
/// their atomic counts nor their own locks, only the memory that they allocate, free and copy through its
/// replacements, and so it takes their own work on their own threads for races, such as an event that Qt's
/// D-Bus thread frees after the GUI thread posted it. Accesses made through the detector from such code are
/// therefore not watched, while the locks that it takes there still count. A race of which both accesses are
/// made by code compiled here, that of this tree or the inline code of a header, is still reported.
extern "C" Q_DECL_EXPORT const char* __tsan_default_options()
{
    return "ignore_noninstrumented_modules=1";
}
