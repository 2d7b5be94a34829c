#pragma once
// The CREATION_DATE that a message written now carries.

#include <string>  // std::string

namespace gp {

// The time of the writing, UTC, to the second: "2027-01-02T14:45:01".
std::string CreationDateNow();

}  // namespace gp
