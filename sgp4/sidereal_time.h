#pragma once
// Greenwich mean sidereal time, which places the Earth's tesseral harmonics under a resonant
// orbit.

namespace sgp4 {

// Radians from 0 to 2 pi at the given Julian date (UT1).
double GreenwichSiderealTime(double julianDate);

}  // namespace sgp4
