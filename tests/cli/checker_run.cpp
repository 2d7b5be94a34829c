#include "checker_run.h"

#include <fcntl.h>          // open, O_PATH, O_RDONLY, O_WRONLY, O_CREAT, O_TRUNC, O_TMPFILE
#include <grp.h>            // setgroups
#include <linux/audit.h>    // AUDIT_ARCH_X86_64
#include <linux/filter.h>   // sock_filter, sock_fprog, BPF_STMT, BPF_JUMP
#include <linux/seccomp.h>  // seccomp_data, SECCOMP_MODE_FILTER, SECCOMP_RET_*
#include <sys/prctl.h>      // prctl, PR_SET_NO_NEW_PRIVS, PR_SET_SECCOMP
#include <sys/resource.h>   // struct rusage, setrlimit, RLIMIT_NPROC
#include <sys/syscall.h>    // __NR_openat, __NR_write, SYS_seccomp, SYS_pidfd_open, ...
#include <sys/wait.h>       // wait4, WIFEXITED, WEXITSTATUS
#include <unistd.h>  // fork, fexecve, environ, dup2, chdir, set*id, read, close, _exit, pipe2

#include <array>    // std::array
#include <cerrno>   // errno, EINTR, EOPNOTSUPP
#include <chrono>   // std::chrono
#include <csignal>  // kill, SIGKILL
#include <cstddef>  // offsetof
#include <cstdint>  // std::uint32_t
#include <thread>   // std::this_thread::sleep_for

namespace checker::support {
namespace {

constexpr uid_t kNobody = 65534;  // the user and group ids of "nobody"
// Where the child keeps the listener of its held writes, for the test to take from it.
constexpr int kHeldWritesFd = 100;

// A seccomp filter that fails every openat with O_TMPFILE with EOPNOTSUPP and lets all else
// through. It reads the low word of the flags, which holds O_TMPFILE's own bit.
bool RefuseUnnamedFiles() {
  constexpr std::uint32_t kTmpfileBit = O_TMPFILE & ~O_DIRECTORY;
  std::array<sock_filter, 9> program{{
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 3),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
      BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, kTmpfileBit, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  }};
  const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

// A seccomp filter that holds every write of 64 KiB or more to a descriptor above standard
// error: the call waits for an answer from the listener that the filter returns (or -1), and
// none ever comes, so that the program stops at its first large write to a file, where it stays
// until a signal ends it. The sanitizers' own small writes to pipes of theirs go through.
int HoldLargeWritesToFiles() {
  constexpr std::uint32_t kLeastHeldBytes = 64 * 1024;
  std::array<sock_filter, 10> program{{
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 0, 6),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_write, 0, 4),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])),
      BPF_JUMP(BPF_JMP | BPF_JGT | BPF_K, STDERR_FILENO, 0, 2),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
      BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, kLeastHeldBytes, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF),
  }};
  const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
  if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return -1;
  return static_cast<int>(
      ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &filter));
}

// A copy of the descriptor `fd` of process `pid`, or -1.
int TakeDescriptor(pid_t pid, int fd) {
  const auto process = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  if (process < 0) return -1;
  const auto copy = static_cast<int>(::syscall(SYS_pidfd_getfd, process, fd, 0));
  ::close(process);
  return copy;
}

// In the child, between fork and exec: only calls that are safe there. The program is run from
// a descriptor opened before the switch to "nobody", so that a build folder below one that
// nobody may enter (such as /root) does not keep it from starting.
[[noreturn]] void BecomeChecker(int program, char* const argv[], const char* folder,
                                const ChildStreams& streams, bool asNobody, long processLimit,
                                bool refuseUnnamedFiles, bool holdWrites) {
  const int in = streams.in >= 0 ? streams.in : ::open("/dev/null", O_RDONLY);
  if (::dup2(in, STDIN_FILENO) < 0) ::_exit(126);
  if (streams.out >= 0 && ::dup2(streams.out, STDOUT_FILENO) < 0) ::_exit(126);
  if (streams.err >= 0 && ::dup2(streams.err, STDERR_FILENO) < 0) ::_exit(126);
  if (::chdir(folder) != 0) ::_exit(126);
  const rlimit processes{static_cast<rlim_t>(processLimit), static_cast<rlim_t>(processLimit)};
  if (processLimit > 0 && ::setrlimit(RLIMIT_NPROC, &processes) != 0) ::_exit(126);
  if (asNobody && ::geteuid() == 0 &&
      (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
    ::_exit(126);
  }
  if (refuseUnnamedFiles && !RefuseUnnamedFiles()) ::_exit(126);
  if (holdWrites) {
    // The listener goes on into the program (dup2 clears its close-on-exec flag), for the test
    // to take once the program has started.
    const int listener = HoldLargeWritesToFiles();
    if (listener < 0 || ::dup2(listener, kHeldWritesFd) < 0) ::_exit(126);
    ::close(listener);
  }
  ::fexecve(program, argv, environ);
  ::_exit(127);
}

}  // namespace

pid_t StartChecker(const std::vector<std::string>& arguments, const std::string& folder,
                   const ChildStreams& streams, bool asNobody, long processLimit,
                   bool refuseUnnamedFiles, int* heldWrites) {
  std::vector<std::string> words{QUORVEL_CHECK_PATH};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const int program = ::open(QUORVEL_CHECK_PATH, O_PATH | O_CLOEXEC);
  // The child's end closes when it starts the program (or fails to): then the listener of its
  // held writes is in place.
  int started[2] = {-1, -1};
  if (heldWrites && ::pipe2(started, O_CLOEXEC) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid == 0)
    BecomeChecker(program, argv.data(), folder.c_str(), streams, asNobody, processLimit,
                  refuseUnnamedFiles, heldWrites != nullptr);
  ::close(program);
  if (heldWrites) {
    ::close(started[1]);
    char ignored = 0;
    while (::read(started[0], &ignored, 1) < 0 && errno == EINTR) {
    }
    ::close(started[0]);
    *heldWrites = TakeDescriptor(pid, kHeldWritesFd);
  }
  return pid;
}

ChildEnd WaitForChild(pid_t pid, int seconds) {
  ChildEnd end;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  int status = 0;
  struct rusage usage {};
  while (::wait4(pid, &status, WNOHANG, &usage) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::wait4(pid, &status, 0, &usage);
      return end;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  end.finished = true;
  end.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  end.peakKilobytes = usage.ru_maxrss;
  return end;
}

std::string ReadToEnd(int fd) {
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count > 0) {
      text.append(buffer, static_cast<std::size_t>(count));
    } else if (count == 0 || errno != EINTR) {
      return text;
    }
  }
}

int CreateFile(const std::string& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

CheckerRun RunChecker(const TempDir& dir, const std::vector<std::string>& arguments, int in,
                      bool asNobody, long processLimit) {
  const ChildStreams streams{in, CreateFile(dir.Path("out")), CreateFile(dir.Path("err"))};
  CheckerRun run;
  run.end = WaitForChild(StartChecker(arguments, dir.Path(""), streams, asNobody, processLimit));
  ::close(streams.out);
  ::close(streams.err);
  run.out = dir.Read("out");
  run.errors = dir.Read("err");
  return run;
}

std::string Ao91Catalog() { return "AO-91\n" + Ao91Line(1) + "\n" + Ao91Line(2) + "\n"; }

}  // namespace checker::support
