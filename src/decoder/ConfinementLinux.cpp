#include "decoder/Confinement.h"

#include <cerrno>
#include <initializer_list>
#include <sched.h>
#include <seccomp.h>
#include <sys/resource.h>

#if defined(__SANITIZE_ADDRESS__)
#define TAVRIX_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAVRIX_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef TAVRIX_ADDRESS_SANITIZER
// The sanitizers' leak check stops the process with ptrace at exit, which the system-call filter
// refuses: it would turn every clean end of a confined program into a failure.
extern "C" int __lsan_is_turned_off() {
    return 1;
}
#endif

namespace tavrix::decoder {

namespace {

constexpr rlim_t kCpuSeconds = 30;

void limit(int resource, rlim_t soft, rlim_t hard) {
    const rlimit value{soft, hard};
    ::setrlimit(resource, &value);
}

// What decoding needs once the file is in memory: memory, threads, time, and writing the reply.
constexpr int kAllowed[] = {
    SCMP_SYS(read),
    SCMP_SYS(recvfrom),
    SCMP_SYS(pread64),
    SCMP_SYS(readv),
    SCMP_SYS(lseek),
    SCMP_SYS(close),
    SCMP_SYS(fstat),
    SCMP_SYS(newfstatat),
    SCMP_SYS(mmap),
    SCMP_SYS(munmap),
    SCMP_SYS(mremap),
    SCMP_SYS(mprotect),
    SCMP_SYS(brk),
    SCMP_SYS(madvise),
    SCMP_SYS(futex),
    SCMP_SYS(set_robust_list),
    SCMP_SYS(rseq),
    SCMP_SYS(sched_yield),
    SCMP_SYS(sched_getaffinity),
    SCMP_SYS(getpid),
    SCMP_SYS(gettid),
    SCMP_SYS(tgkill),
    SCMP_SYS(rt_sigreturn),
    SCMP_SYS(rt_sigprocmask),
    SCMP_SYS(rt_sigaction),
    SCMP_SYS(sigaltstack),
    SCMP_SYS(clock_gettime),
    SCMP_SYS(clock_nanosleep),
    SCMP_SYS(nanosleep),
    SCMP_SYS(getrandom),
    SCMP_SYS(exit),
    SCMP_SYS(exit_group),
    SCMP_SYS(getrusage),
};

// One comparison of a call's argument; the library's SCMP_A0 macros are C compound literals.
scmp_arg_cmp argument(unsigned int index, scmp_compare op, scmp_datum_t a, scmp_datum_t b = 0) {
    scmp_arg_cmp compare{};
    compare.arg = index;
    compare.op = op;
    compare.datum_a = a;
    compare.datum_b = b;
    return compare;
}

void installFilter() {
    scmp_filter_ctx filter = ::seccomp_init(SCMP_ACT_ERRNO(EPERM));
    if (filter == nullptr)
        return;
    bool complete = true;
    for (const int call : kAllowed)
        complete = complete && ::seccomp_rule_add(filter, SCMP_ACT_ALLOW, call, 0) == 0;
    // Writes only to the standard output (the reply) and error.
    for (const int call : {SCMP_SYS(write), SCMP_SYS(writev), SCMP_SYS(sendto)})
        complete = complete && ::seccomp_rule_add(filter, SCMP_ACT_ALLOW, call, 1,
                                                  argument(0, SCMP_CMP_LE, 2)) == 0;
    // Its own limits may be read, not raised.
    complete = complete &&
               ::seccomp_rule_add(filter, SCMP_ACT_ALLOW, SCMP_SYS(prlimit64), 2,
                                  argument(0, SCMP_CMP_EQ, 0), argument(2, SCMP_CMP_EQ, 0)) == 0;
    // Threads of this process, no new processes; clone3's arguments lie in memory, where the
    // filter cannot look, so it is refused as unknown and the C library falls back to clone.
    complete =
        complete &&
        ::seccomp_rule_add(filter, SCMP_ACT_ALLOW, SCMP_SYS(clone), 1,
                           argument(0, SCMP_CMP_MASKED_EQ, CLONE_THREAD, CLONE_THREAD)) == 0 &&
        ::seccomp_rule_add(filter, SCMP_ACT_ERRNO(ENOSYS), SCMP_SYS(clone3), 0) == 0;
    if (complete)
        ::seccomp_load(filter);
    ::seccomp_release(filter);
}

} // namespace

void confineDecoder() {
    limit(RLIMIT_CORE, 0, 0);
    // Past the soft limit SIGXCPU ends the decoder; the hard one is the kernel's SIGKILL.
    limit(RLIMIT_CPU, kCpuSeconds, kCpuSeconds + 1);
#ifndef TAVRIX_ADDRESS_SANITIZER
    // About 2 GiB; the address sanitizer reserves far more than that, so it goes without.
    constexpr rlim_t kAddressSpace = rlim_t{2} << 30;
    limit(RLIMIT_AS, kAddressSpace, kAddressSpace);
#endif
    limit(RLIMIT_FSIZE, 0, 0);
    installFilter();
}

} // namespace tavrix::decoder
