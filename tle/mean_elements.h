#pragma once
// An element set's numbers as SGP4 takes them: the epoch, the drag term and the six mean
// elements, in the theory's units.

#include <array>  // std::array

#include "sgp4/elements.h"
#include "tle/element_line.h"
#include "tle/field_columns.h"

namespace tle {

// The fields that SGP4 reads, in line 1 and in line 2.
inline constexpr std::array<FieldColumns, 2> kLine1MeanElementColumns{kEpochColumns,
                                                                      kDragTermColumns};
inline constexpr std::array<FieldColumns, 6> kLine2MeanElementColumns{
    kInclinationColumns, kNodeColumns,        kEccentricityColumns,
    kPerigeeColumns,     kMeanAnomalyColumns, kMeanMotionColumns};

// Reads the fields of both lines. False when one of them is not a number: a field may have
// blanks before its digits, and nothing else but digits, its point and its signs.
bool ReadMeanElements(const LineBuffer& line1, const LineBuffer& line2,
                      sgp4::MeanElements& elements);

}  // namespace tle
