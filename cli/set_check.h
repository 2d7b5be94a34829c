#pragma once
// Runs the element-set core on one set, as the dialog does on the same two or three lines.

#include <span>         // std::span
#include <string>       // std::string
#include <string_view>  // std::string_view
#include <vector>       // std::vector

#include "cli/record_grouper.h"
#include "tle/epoch.h"
#include "tle/strict_rules.h"

namespace checker {

// What the core says of a set; the lines as intake stored them are in the set's record.
struct SetCheck {
  bool linesOk = false;  // the intake flag: both element lines exactly 69 characters long
  int sum1 = -1;         // the computed checksum digits; -1 for a line not 69 characters long
  int sum2 = -1;
  bool valid = false;
  // Where asked for, what the strict check finds, line 1 first and each line in column order;
  // it stays valid while the set is reported.
  std::span<const tle::StrictFinding> findings;
};

// Intake, both checksum digits and the verdict of a set.
SetCheck CheckSet(const Record& set);

// The findings of the strict check on the set, made in `findings`: most sets pass the quick
// test and need no listing.
void FindStrictFindings(const Record& set, std::vector<tle::StrictFinding>& findings);

// The epoch of the set's line 1 as the dialog shows it: "2018-01-04   12:13:27", made in
// `buffer`.
std::string_view EpochText(const Record& set, tle::EpochTextBuffer& buffer);

// A text fit to print in a report: every control character (C0, DEL, and C1 in UTF-8) a blank,
// so that a name can neither split a report's row nor steer a terminal.
std::string Printable(std::string_view text);
// The same, appended to `printable`.
void AppendPrintable(std::string_view text, std::string& printable);

// The record's name line, printable and without trailing blanks, made in `buffer` (which a
// report keeps from set to set, so that naming a set allocates nothing); empty when it has none.
std::string_view DisplayName(const Record& record, std::string& buffer);

// The name that a report gives a set, made in `buffer`: its name, or else its catalog number.
std::string_view SetLabel(const Record& set, std::string& buffer);

}  // namespace checker
