#pragma once
// The reference element set of the satellite AO-91, shown under the debug grid for comparison.
// Some of its blanks are no-break spaces (0xA0), which the format accepts as separators.

#include "tle/element_line.h"

namespace tle {

inline constexpr LineBuffer kTemplateLine1{
    '1', ' ', '4', '3', '0', '1', '7', 'U',  ' ', '1',  '7', '0', '7', '3', 'E',  0xA0, 0xA0, ' ',
    '1', '8', '0', '0', '4', '.', '5', '0',  '9', '3',  '4', '5', '0', '8', 0xA0, ' ',  '.',  '0',
    '0', '0', '0', '0', '5', '5', '7', 0xA0, ' ', '0',  '0', '0', '0', '0', '-',  '0',  0xA0, ' ',
    '4', '8', '7', '2', '7', '-', '4', ' ',  '0', 0xA0, ' ', '9', '9', '9', '9'};

inline constexpr LineBuffer kTemplateLine2{
    '2', ' ', '4', '3', '0', '1', '7', 0xA0, ' ', '9',  '7', '.', '6', '9', '6', '1',  ' ', '3',
    '0', '2', '.', '6', '0', '1', '1', ' ',  '0', '2',  '6', '2', '0', '5', '5', 0xA0, ' ', '8',
    '4', '.', '4', '2', '7', '5', ' ', '2',  '7', '8',  '.', '6', '7', '5', '9', ' ',  '1', '4',
    '.', '7', '7', '8', '2', '3', '0', '8',  '3', 0xA0, ' ', '6', '9', '3', '3'};

static_assert(kTemplateLine1[kTleLineLength - 1] == '9' && kTemplateLine1[kTleLineLength] == 0);
static_assert(kTemplateLine2[kTleLineLength - 1] == '3' && kTemplateLine2[kTleLineLength] == 0);

}  // namespace tle
