#pragma once
// Lets files grow to no more than a few bytes in the test's process for as long as the guard
// lives. The signal that the system sends past the limit is ignored meanwhile, so that a write
// fails instead of ending the test.

#include <sys/resource.h>  // getrlimit, setrlimit, RLIMIT_FSIZE

#include <csignal>  // std::signal, SIGXFSZ, SIG_IGN

class ScopedFileSizeLimit {
 public:
  static constexpr rlim_t kLimitBytes = 100;

  ScopedFileSizeLimit() : m_previousHandler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &m_previous);
    const rlimit small{kLimitBytes, m_previous.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~ScopedFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &m_previous);
    // What it gives back is the test's own handler, set above.
    static_cast<void>(std::signal(SIGXFSZ, m_previousHandler));
  }
  ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
  ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

 private:
  rlimit m_previous{};
  void (*m_previousHandler)(int);
};
