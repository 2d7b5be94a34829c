#pragma once
// What the checker tells about the sets and records it found, in one of its report formats.

#include <functional>   // std::function
#include <memory>       // std::unique_ptr
#include <string_view>  // std::string_view

#include "cli/output.h"
#include "cli/record_grouper.h"
#include "cli/set_check.h"
#include "gp/byte_source.h"
#include "gp/faults.h"
#include "gp/record.h"

namespace checker {

// What the checks say of a record of GP data.
struct GpCheck {
  gp::Faults faults;    // those that make it INVALID
  gp::Faults findings;  // with the strict check: what only it names
  bool valid = false;
};

struct Tally {
  long long sets = 0;
  long long valid = 0;
  long long invalid = 0;
  long long malformed = 0;
  long long withFindings = 0;  // sets with a finding of the strict check, when asked for
  int failedFiles = 0;         // files that could not be read, or not rewritten

  void Count(const SetCheck& check) {
    ++sets;
    ++(check.valid ? valid : invalid);
    withFindings += check.findings.empty() ? 0 : 1;
  }

  void Count(const GpCheck& check) {
    ++sets;
    ++(check.valid ? valid : invalid);
    withFindings += check.findings.empty() ? 0 : 1;
  }

  // Adds the sets and records that `part` counted.
  void Add(const Tally& part) {
    sets += part.sets;
    valid += part.valid;
    invalid += part.invalid;
    malformed += part.malformed;
    withFindings += part.withFindings;
  }
};

class ReportWriter {
 public:
  virtual ~ReportWriter() = default;
  // Called once for every set, after the core has checked it; `file` is the input's name.
  virtual void WriteSet(std::string_view file, const Record& set, const SetCheck& check) = 0;
  // Called once for every malformed record.
  virtual void WriteMalformed(std::string_view file, const Record& record) = 0;
  // Called once for every record of GP data, after it was checked.
  virtual void WriteGpRecord(std::string_view file, const gp::Record& record,
                             const GpCheck& check) = 0;
  // Called where the reading of GP data stopped, or passed over what is no record.
  virtual void WriteGpFailure(std::string_view file, const gp::StreamFailure& failure) = 0;
  // Called once after the last input.
  virtual void WriteSummary(const Tally& tally) = 0;
};

// Makes a report that writes to `out`: the checker's threads each report on their own.
using ReportMaker = std::function<std::unique_ptr<ReportWriter>(Output& out)>;

}  // namespace checker
