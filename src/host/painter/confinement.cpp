#include "host/painter/confinement.h"

#include <fcntl.h>
#include <malloc.h>
#include <sched.h>
#include <seccomp.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "drawing/document_painter.h"
#include "drawing/pixels.h"
#include "host/painter_link.h"

namespace pelloran {
namespace {

template <class Number>
bool read(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc{} && end == text.end();
}

bool limit(int resource, rlim_t value, rlim_t hard) {
    const rlimit bound{value, hard};
    return setrlimit(resource, &bound) == 0;
}

/// The libraries read their settings and caches, and start their threads, when they first paint
/// letters: that is done here, before the filter, once and for all.
void warmUp() {
    const std::string letters =
        "<svg xmlns='http://www.w3.org/2000/svg'><g id='artwork-root'>"
        "<text y='8' font-size='8'>Aa</text></g></svg>";
    std::vector<std::uint32_t> pixels(8 * 8);
    painterInProcess().measure(letters);
    painterInProcess().paint(letters, {pixels.data(), 8, 8});
}

using Filter = std::unique_ptr<std::remove_pointer_t<scmp_filter_ctx>, void (*)(scmp_filter_ctx)>;

struct Rule {
    int call;
    std::uint32_t action = SCMP_ACT_ALLOW;
    std::vector<scmp_arg_cmp> arguments = {};
};

/// Reading files, for the fonts; memory, but never to run; threads, but no other process; time;
/// and the socket to the game, which is the only way out. Anything else ends the process.
std::vector<Rule> rules(int socket) {
    constexpr scmp_datum_t writing = O_ACCMODE | O_CREAT | O_TRUNC | O_APPEND;
    const auto onSocket = SCMP_A0(SCMP_CMP_EQ, static_cast<scmp_datum_t>(socket));
    const auto inherited = SCMP_A0(SCMP_CMP_LT, static_cast<scmp_datum_t>(socket));
    const auto opened = SCMP_A0(SCMP_CMP_GE, static_cast<scmp_datum_t>(socket));
    const auto toSelf = SCMP_A0(SCMP_CMP_EQ, static_cast<scmp_datum_t>(getpid()));
    std::vector<Rule> all {
        {SCMP_SYS(openat), SCMP_ACT_ALLOW, {SCMP_A2(SCMP_CMP_MASKED_EQ, writing, 0)}},
            {SCMP_SYS(open), SCMP_ACT_ALLOW, {SCMP_A1(SCMP_CMP_MASKED_EQ, writing, 0)}},
            {SCMP_SYS(mmap), SCMP_ACT_ALLOW, {SCMP_A2(SCMP_CMP_MASKED_EQ, PROT_EXEC, 0)}},
            {SCMP_SYS(mprotect), SCMP_ACT_ALLOW, {SCMP_A2(SCMP_CMP_MASKED_EQ, PROT_EXEC, 0)}},
            {SCMP_SYS(clone),
             SCMP_ACT_ALLOW,
             {SCMP_A0(SCMP_CMP_MASKED_EQ, CLONE_THREAD, CLONE_THREAD)}},
            // Its flags are out of the filter's reach: the C library then makes threads with clone.
            {SCMP_SYS(clone3), SCMP_ACT_ERRNO(ENOSYS)},
            {SCMP_SYS(tgkill), SCMP_ACT_ALLOW, {toSelf}},
            {SCMP_SYS(prctl), SCMP_ACT_ALLOW, {SCMP_A0(SCMP_CMP_EQ, PR_SET_NAME)}},
            // The libraries' warnings are lost, as they were on /dev/null. What it opens itself, it
            // opens to read, and so the socket is all that it can write to.
            {SCMP_SYS(write), SCMP_ACT_ERRNO(EBADF), {inherited}},
            {SCMP_SYS(writev), SCMP_ACT_ERRNO(EBADF), {inherited}},
            {SCMP_SYS(write), SCMP_ACT_ALLOW, {opened}},
            {SCMP_SYS(writev), SCMP_ACT_ALLOW, {opened}}, {SCMP_SYS(ioctl), SCMP_ACT_ERRNO(ENOTTY)},
            {SCMP_SYS(getpeername), SCMP_ACT_ERRNO(ENOTSOCK)},
#if defined(__SANITIZE_ADDRESS__)
            // Through which the sanitizer finds out whether memory may be read.
            {SCMP_SYS(pipe2)},
#endif
    };
    for (const int call :
         {SCMP_SYS(sendto), SCMP_SYS(sendmsg), SCMP_SYS(recvfrom), SCMP_SYS(recvmsg)})
        all.push_back({call, SCMP_ACT_ALLOW, {onSocket}});
    for (const int call : {SCMP_SYS(read),
                           SCMP_SYS(pread64),
                           SCMP_SYS(readv),
                           SCMP_SYS(lseek),
                           SCMP_SYS(close),
                           SCMP_SYS(fstat),
                           SCMP_SYS(newfstatat),
                           SCMP_SYS(stat),
                           SCMP_SYS(lstat),
                           SCMP_SYS(statx),
                           SCMP_SYS(fstatfs),
                           SCMP_SYS(statfs),
                           SCMP_SYS(access),
                           SCMP_SYS(faccessat),
                           SCMP_SYS(faccessat2),
                           SCMP_SYS(readlink),
                           SCMP_SYS(readlinkat),
                           SCMP_SYS(getdents64),
                           SCMP_SYS(fadvise64),
                           SCMP_SYS(fcntl),
                           SCMP_SYS(getcwd),
                           SCMP_SYS(poll),
                           SCMP_SYS(ppoll),
                           SCMP_SYS(munmap),
                           SCMP_SYS(mremap),
                           SCMP_SYS(madvise),
                           SCMP_SYS(brk),
                           SCMP_SYS(futex),
                           SCMP_SYS(set_robust_list),
                           SCMP_SYS(rseq),
                           SCMP_SYS(sched_yield),
                           SCMP_SYS(sched_getaffinity),
                           SCMP_SYS(getrandom),
                           SCMP_SYS(clock_gettime),
                           SCMP_SYS(clock_getres),
                           SCMP_SYS(gettimeofday),
                           SCMP_SYS(clock_nanosleep),
                           SCMP_SYS(nanosleep),
                           SCMP_SYS(getpid),
                           SCMP_SYS(gettid),
                           SCMP_SYS(getuid),
                           SCMP_SYS(geteuid),
                           SCMP_SYS(getgid),
                           SCMP_SYS(getegid),
                           SCMP_SYS(rt_sigprocmask),
                           SCMP_SYS(rt_sigaction),
                           SCMP_SYS(rt_sigreturn),
                           SCMP_SYS(sigaltstack),
                           SCMP_SYS(exit),
                           SCMP_SYS(exit_group)})
        all.push_back({call});
    return all;
}

bool filter(int socket) {
    const Filter context(seccomp_init(SCMP_ACT_KILL_PROCESS), seccomp_release);
    // Threads that the libraries made before it are held to it too.
    if (!context || seccomp_attr_set(context.get(), SCMP_FLTATR_CTL_TSYNC, 1) != 0) return false;
    for (const Rule& rule : rules(socket)) {
        if (seccomp_rule_add_array(context.get(), rule.action, rule.call,
                                   static_cast<unsigned>(rule.arguments.size()),
                                   rule.arguments.data()) != 0)
            return false;
    }
    return seccomp_load(context.get()) == 0;
}

}  // namespace

std::optional<PainterArguments> painterArguments(int argc, char** argv) {
    PainterArguments arguments;
    if (argc != 4 || !read(argv[1], arguments.memory) || !read(argv[2], arguments.cpu) ||
        !read(argv[3], arguments.game))
        return std::nullopt;
    return arguments;
}

bool confine(const PainterArguments& arguments, int socket) {
    // Had the game ended before the signal was asked for, this process would be another's child.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != arguments.game) return false;
    // What else the game had open is none of the painter's business.
    if (close_range(static_cast<unsigned>(socket) + 1, ~0U, 0) != 0) return false;
    // Each further heap would reserve much of the memory for itself, and the threads of the
    // libraries would fail to start for want of it.
    mallopt(M_ARENA_MAX, 1);
    if (painterMemoryIsBounded && !limit(RLIMIT_AS, arguments.memory, arguments.memory))
        return false;
    // A second more for the kill, so that the signal first names the cause.
    if (!limit(RLIMIT_CPU, arguments.cpu, arguments.cpu + 1) || !limit(RLIMIT_CORE, 0, 0))
        return false;
    warmUp();
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && filter(socket);
}

}  // namespace pelloran
