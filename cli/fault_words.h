#pragma once
// The faults of a set and the causes of malformed records, in words for people.

#include <array>        // std::array
#include <span>         // std::span
#include <string>       // std::string
#include <string_view>  // std::string_view
#include <vector>       // std::vector

#include "cli/output.h"
#include "cli/record_grouper.h"
#include "tle/faults.h"
#include "tle/strict_rules.h"

namespace checker {

// What a report keeps from set to set to list the faults in, so that listing them allocates
// nothing once it has grown.
struct FaultRoom {
  std::vector<tle::TleFault> faults;  // of the line in hand
  std::string words;                  // of the fault in hand
  // The written lines of the findings met lately, after the indent, by a hash of the finding:
  // a finding's line depends on the finding and the character in its column alone, and a
  // catalog's findings are mostly a few such lines again and again (SGP4's conditions, a
  // field's point where a lost character moved it).
  struct WrittenFinding {
    tle::StrictFinding finding;
    char16_t found = 0;
    std::string text;  // empty until written
  };
  std::array<WrittenFinding, 32> written;
};

// Writes every fault of a set, line 1 first and each line in column order, each on a line of
// its own after `indent`, such as
// "line 1, column 24: expected '.', found ' ' in the epoch (year, day of year and fraction)",
// "line 2, column 69: expected checksum digit 3, found '7'" or "line 1: 70 characters, expected
// 69": the words of tle/fault_words.h and tle/strict_words.h, placed.
// The findings of the strict check, in the order ListStrictFindings gives them, go in among them
// by column, with their rule ("line 2, column 56: 'O' where a digit belongs in the mean motion
// (columns 53–63) [digit]"), but for one in a column the verdict has already faulted. Nothing
// for a VALID set without a finding.
void WriteSetFaults(const Record& set, bool valid, std::span<const tle::StrictFinding> findings,
                    std::string_view indent, Output& out, FaultRoom& room);

// Why a record is no element set: "line 1 without a line 2 after it".
std::string_view DescribeMalformed(RecordKind kind);

}  // namespace checker
