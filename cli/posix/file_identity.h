#pragma once
// What a file is beside its bytes, carried over to the file that takes its place.

#include <sys/stat.h>  // struct stat

#include <string>  // std::string

#include "base/outcome.h"

namespace checker {

// Gives the new file `to` the owner and group, the extended attributes (its ACL among them) and
// the permissions of the file `from`, whose status is `status`, in that order: a change of owner
// clears the set-user-ID and set-group-ID bits and file capabilities, and an ACL sets the group
// bits. Attributes that `to` inherited from its folder and `from` lacks are removed. Fails with
// what could not be kept and why.
base::Outcome<std::string> KeepFileIdentity(int from, int to, const struct stat& status);

}  // namespace checker
