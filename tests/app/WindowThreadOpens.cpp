// The C library's own inline wrappers of open would clash with the versions defined here.
#undef _FORTIFY_SOURCE

#include "WindowThreadOpens.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <stdarg.h>
#include <stdio.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string_view>

namespace tavrix::testing {

namespace {

// State that WindowThreadOpens shares with the replaced open functions. `active` is atomic so each
// open can check it before taking the lock; the mutex guards folder and paths.
struct Watch {
    std::mutex mutex;
    std::atomic<bool> active = false;
    pthread_t mainThread{};
    std::string folder;
    std::vector<std::string> paths;
};

// A function-local static is built on first use, which may be an open call from any code in the
// process.
Watch& watch() {
    static Watch instance;
    return instance;
}

// Notes a path only while a watch is active, only on the thread that made the watch, and only when
// the path starts with the folder as a plain string prefix.
void noteOnMainThread(const char* path) {
    Watch& w = watch();
    if (!w.active.load() || path == nullptr || !pthread_equal(pthread_self(), w.mainThread))
        return;
    const std::string_view opened(path);
    const std::lock_guard lock(w.mutex);
    if (opened.starts_with(w.folder))
        w.paths.emplace_back(opened);
}

// State that OpenGate shares with the replaced open functions, all guarded by `mutex`; `waiting`
// counts the threads held right now.
struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    std::string path;
    pthread_t windowThread{};
    bool closed = false;
    int waiting = 0;
};

Gate& gate() {
    static Gate instance;
    return instance;
}

// Holds the caller only while the gate is closed, the path matches exactly and the caller is not
// the gate's own thread. The count lets reached() see the wait.
void pass(const char* path) {
    Gate& g = gate();
    if (path == nullptr)
        return;
    std::unique_lock lock(g.mutex);
    if (!g.closed || g.path != path || pthread_equal(pthread_self(), g.windowThread))
        return;
    ++g.waiting;
    // The predicate guards against spurious wakeups; the wait ends only after release() opens the
    // gate.
    g.opened.wait(lock, [&] { return !g.closed; });
    --g.waiting;
}

// Every version of open passes the gate, then is noted.
void note(const char* path) {
    // Passing the gate first means a held open is noted only once it goes on.
    pass(path);
    noteOnMainThread(path);
}

// RTLD_NEXT finds the next definition after this one in the lookup order, normally the C
// library's.
template <typename Function> Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// The mode argument is there only when the flags create a file.
mode_t modeOf(int flags, va_list& arguments) {
    // The mode is read only for O_CREAT or O_TMPFILE; otherwise 0 is passed on, and the real
    // function ignores it then.
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? va_arg(arguments, mode_t) : 0;
}

} // namespace

// The calling thread becomes the watched one, and paths from any earlier watch are dropped.
WindowThreadOpens::WindowThreadOpens(std::string folder) {
    Watch& w = watch();
    const std::lock_guard lock(w.mutex);
    w.mainThread = pthread_self();
    w.folder = std::move(folder);
    w.paths.clear();
    w.active = true;
}

WindowThreadOpens::~WindowThreadOpens() {
    watch().active = false;
}

std::vector<std::string> WindowThreadOpens::paths() const {
    const std::lock_guard lock(watch().mutex);
    return watch().paths;
}

OpenGate::OpenGate(std::string path) {
    Gate& g = gate();
    const std::lock_guard lock(g.mutex);
    g.windowThread = pthread_self();
    g.path = std::move(path);
    g.closed = true;
}

OpenGate::~OpenGate() {
    release();
}

// True while at least one other thread is held in pass().
bool OpenGate::reached() const {
    const std::lock_guard lock(gate().mutex);
    return gate().waiting > 0;
}

// Wakes every held thread. The destructor calls this too, so the gate is never left closed.
void OpenGate::release() {
    Gate& g = gate();
    const std::lock_guard lock(g.mutex);
    g.closed = false;
    g.opened.notify_all();
}

} // namespace tavrix::testing

using tavrix::testing::modeOf;
using tavrix::testing::next;
using tavrix::testing::note;

extern "C" {

int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    // The variadic mode must be read here, before the call is passed on with it.
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    note(path);
    // The real function is looked up once, on the first call.
    static const auto real = next<int (*)(const char*, int, ...)>("open");
    return real(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    note(path);
    static const auto real = next<int (*)(const char*, int, ...)>("open64");
    return real(path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    note(path);
    static const auto real = next<int (*)(int, const char*, int, ...)>("openat");
    return real(folder, path, flags, mode);
}

int openat64(int folder, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    note(path);
    static const auto real = next<int (*)(int, const char*, int, ...)>("openat64");
    return real(folder, path, flags, mode);
}

// fopen takes a mode string, not a variadic mode_t, so it is passed on unchanged.
FILE* fopen(const char* path, const char* mode) {
    note(path);
    static const auto real = next<FILE* (*)(const char*, const char*)>("fopen");
    return real(path, mode);
}

FILE* fopen64(const char* path, const char* mode) {
    note(path);
    static const auto real = next<FILE* (*)(const char*, const char*)>("fopen64");
    return real(path, mode);
}

} // extern "C"
