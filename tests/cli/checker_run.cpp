#include "checker_run.h"

#include <fcntl.h>          // open, O_PATH, O_RDONLY, O_WRONLY, O_CREAT, O_TRUNC, O_TMPFILE
#include <grp.h>            // setgroups
#include <linux/audit.h>    // AUDIT_ARCH_X86_64
#include <linux/filter.h>   // sock_filter, sock_fprog, BPF_STMT, BPF_JUMP
#include <linux/seccomp.h>  // seccomp_data, SECCOMP_MODE_FILTER, SECCOMP_RET_*
#include <sys/prctl.h>      // prctl, PR_SET_NO_NEW_PRIVS, PR_SET_SECCOMP
#include <sys/resource.h>   // struct rusage, setrlimit, RLIMIT_NPROC
#include <sys/syscall.h>    // __NR_openat
#include <sys/wait.h>       // wait4, WIFEXITED, WEXITSTATUS
#include <unistd.h>         // fork, fexecve, environ, dup2, chdir, set*id, read, close, _exit

#include <array>    // std::array
#include <cerrno>   // errno, EINTR, EOPNOTSUPP
#include <chrono>   // std::chrono
#include <csignal>  // kill, SIGKILL
#include <cstddef>  // offsetof
#include <cstdint>  // std::uint32_t
#include <thread>   // std::this_thread::sleep_for

namespace batch::support {
namespace {

constexpr uid_t kNobody = 65534;  // the user and group ids of "nobody"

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

// In the child, between fork and exec: only calls that are safe there. The program is run from
// a descriptor opened before the switch to "nobody", so that a build folder below one that
// nobody may enter (such as /root) does not keep it from starting.
[[noreturn]] void BecomeChecker(int program, char* const argv[], const char* folder,
                                const ChildStreams& streams, bool asNobody, long processLimit,
                                bool refuseUnnamedFiles) {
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
  ::fexecve(program, argv, environ);
  ::_exit(127);
}

}  // namespace

pid_t StartChecker(const std::vector<std::string>& arguments, const std::string& folder,
                   const ChildStreams& streams, bool asNobody, long processLimit,
                   bool refuseUnnamedFiles) {
  std::vector<std::string> words{QUORVEL_CHECK_PATH};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const int program = ::open(QUORVEL_CHECK_PATH, O_PATH | O_CLOEXEC);
  const pid_t pid = ::fork();
  if (pid == 0)
    BecomeChecker(program, argv.data(), folder.c_str(), streams, asNobody, processLimit,
                  refuseUnnamedFiles);
  ::close(program);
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

}  // namespace batch::support
