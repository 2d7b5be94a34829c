#pragma once
// The set the converter makes of the AO-91 set's GP data (tests/support/ao91_gp_forms.h): the
// same elements, with the "+" exponent sign of a zero that the sources write today, and so
// checksum 8 in line 1.

#include <string>  // std::u16string

#include "tests/dialog/behaviour/behaviour_support.h"
#include "tests/support/ao91_gp_forms.h"

inline const std::u16string kConvertedLine1 =
    u"1 43017U 17073E   18004.50934508  .00000557  00000+0  48727-4 0  9998";
inline const std::u16string kConvertedSet = u"AO-91\r\n" + kConvertedLine1 + u"\r\n" + kLine2;
