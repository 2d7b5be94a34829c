#include "cli/posix/temporary_file.h"

#include <fcntl.h>    // open, linkat, O_TMPFILE, AT_FDCWD, AT_SYMLINK_FOLLOW
#include <pthread.h>  // pthread_sigmask
#include <unistd.h>   // close, unlink

#include <algorithm>    // std::min
#include <array>        // std::array
#include <cerrno>       // errno, EEXIST, EISDIR, EOPNOTSUPP
#include <climits>      // PATH_MAX
#include <csignal>      // sigaction, raise, SIGTERM, SIGINT, SIGHUP, SIGXFSZ
#include <cstdlib>      // mkstemp
#include <random>       // std::random_device
#include <string_view>  // std::string_view

namespace checker {
namespace {

constexpr std::array kEndingSignals{SIGTERM, SIGINT, SIGHUP};

// The name of the temporary file that exists at the moment, for the signal handler, which can
// reach nothing but plain global data. The name is written before `armed` is set.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): read by the signal handler
std::array<char, PATH_MAX + 8> g_armedName{};
volatile std::sig_atomic_t g_armed = 0;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

// Removes the named temporary file, then ends the program as the signal would have.
extern "C" void RemoveTemporaryAndEnd(int signal) {
  // Nothing can be done here about a failure of these; the program ends either way.
  if (g_armed != 0) ::unlink(g_armedName.data());
  static_cast<void>(::signal(signal, SIG_DFL));
  static_cast<void>(::raise(signal));  // delivered as the handler returns
}

// Once per program. A signal that the program was started to ignore stays ignored, as a
// background job's SIGINT must.
void InstallHandlers() {
  static const bool installed = [] {
    struct sigaction handler {};
    handler.sa_handler = RemoveTemporaryAndEnd;
    sigemptyset(&handler.sa_mask);
    for (const int signal : kEndingSignals) {
      struct sigaction previous {};
      ::sigaction(signal, nullptr, &previous);
      if (previous.sa_handler != SIG_IGN) ::sigaction(signal, &handler, nullptr);
    }
    // Where this fails, a file size limit still ends the program, as it did before.
    static_cast<void>(::signal(SIGXFSZ, SIG_IGN));
    return true;
  }();
  static_cast<void>(installed);
}

// Holds the ending signals back for as long as it lives, so that a temporary file cannot come
// into being under a name the handler does not know yet. The program has one thread at these
// moments, before the correction starts its threads and after it has ended them.
class EndingSignalsHeld {
 public:
  EndingSignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : kEndingSignals) sigaddset(&held, signal);
    ::pthread_sigmask(SIG_BLOCK, &held, &m_previous);
  }
  ~EndingSignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &m_previous, nullptr); }
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld(EndingSignalsHeld&&) = delete;
  EndingSignalsHeld& operator=(EndingSignalsHeld&&) = delete;

 private:
  sigset_t m_previous{};
};

void Arm(const std::string& name) {
  const std::size_t length = std::min(name.size(), g_armedName.size() - 1);
  name.copy(g_armedName.data(), length);
  g_armedName[length] = '\0';
  g_armed = 1;
}

void Disarm() { g_armed = 0; }

std::string FolderOf(const std::string& target) {
  const std::size_t slash = target.rfind('/');
  return slash == 0 ? "/" : target.substr(0, slash);
}

// Six letters or digits that make the name of a temporary file unlikely to be taken.
std::string RandomSuffix() {
  static constexpr std::string_view kLetters =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  std::string suffix = ".";
  for (int index = 0; index < 6; ++index) suffix += kLetters[random() % kLetters.size()];
  return suffix;
}

// Gives the unnamed file `fd` a free name beside `target`, through its entry in /proc, which an
// unprivileged user may link (AT_EMPTY_PATH would need a privilege).
base::Outcome<int> LinkBeside(int fd, const std::string& target, std::string& name) {
  const std::string source = "/proc/self/fd/" + std::to_string(fd);
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = target + RandomSuffix();
    if (::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      return {};
    }
    if (errno != EEXIST) break;
  }
  const int error = errno;
  name.clear();
  return base::Failure(error);
}

}  // namespace

TemporaryFile::~TemporaryFile() {
  if (m_fd >= 0) ::close(m_fd);
  if (m_name.empty()) return;
  ::unlink(m_name.c_str());
  Disarm();
}

base::Outcome<int> TemporaryFile::Create(const std::string& target) {
  InstallHandlers();
  m_fd = ::open(FolderOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (m_fd >= 0) return {};
  // A file system without unnamed files refuses them in one of these ways.
  if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return base::Failure(errno);
  const EndingSignalsHeld held;
  std::string name = target + ".XXXXXX";
  m_fd = ::mkstemp(name.data());
  if (m_fd < 0) return base::Failure(errno);
  m_name = name;
  Arm(m_name);
  return {};
}

base::Outcome<int> TemporaryFile::Replace(const std::string& target) {
  const EndingSignalsHeld held;
  if (m_name.empty()) {
    if (base::Outcome<int> linked = LinkBeside(m_fd, target, m_name); linked.Failed()) {
      return linked;
    }
    Arm(m_name);
  }
  const int closed = ::close(m_fd);
  m_fd = -1;
  if (closed != 0) return base::Failure(errno);
  if (::rename(m_name.c_str(), target.c_str()) != 0) return base::Failure(errno);
  Disarm();
  m_name.clear();
  return {};
}

}  // namespace checker
