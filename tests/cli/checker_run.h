#pragma once
// quorvel-check run as a child process on descriptors that a test prepares: a pipe, a socket,
// a file, optionally as the user "nobody", with its exit status and its peak memory.

#include <sys/types.h>  // pid_t

#include <string>  // std::string
#include <vector>  // std::vector

#include "checker_support.h"

namespace checker::support {

struct ChildStreams {
  int in = -1;  // -1: /dev/null
  int out = -1;
  int err = -1;
};

struct ChildEnd {
  int status = -1;         // the exit status; -1 when a signal ended it
  long peakKilobytes = 0;  // its peak resident memory, or the test's when it forked, if more
  bool finished = false;   // false when it had to be killed for taking too long
};

// Starts quorvel-check with `arguments` in the folder `folder`. As "nobody" (when the tests run
// as root), permission bits stop its reads as they stop a user's, and a `processLimit` above 0
// caps the processes and threads that the user may have, the checker's own thread included.
// With `refuseUnnamedFiles`, the system refuses it files without a name (O_TMPFILE) as a file
// system without them does, with EOPNOTSUPP (on x86-64, where the tests run). With
// `heldWrites`, its first write of 64 KiB or more to a file (a descriptor above standard error)
// waits until the checker is ended: the descriptor left there, which the caller closes, polls
// readable once a write waits (-1 where the system cannot hold them).
pid_t StartChecker(const std::vector<std::string>& arguments, const std::string& folder,
                   const ChildStreams& streams, bool asNobody = false, long processLimit = 0,
                   bool refuseUnnamedFiles = false, int* heldWrites = nullptr);

// Waits for the child; kills it after `seconds`, so that a hang fails the test instead of
// stopping it.
ChildEnd WaitForChild(pid_t pid, int seconds = 30);

// Everything that can still be read from `fd`, until its end.
std::string ReadToEnd(int fd);

// Creates or empties the file at `path` for writing; its descriptor.
int CreateFile(const std::string& path);

struct CheckerRun {
  std::string out;
  std::string errors;
  ChildEnd end;
};

// Runs the checker in `dir` with `in` as its standard input and its output and errors caught in
// files there.
CheckerRun RunChecker(const TempDir& dir, const std::vector<std::string>& arguments, int in = -1,
                      bool asNobody = false, long processLimit = 0);

// The AO-91 reference set as a three-line catalog with LF line ends.
std::string Ao91Catalog();

}  // namespace checker::support
