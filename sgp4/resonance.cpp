#include "sgp4/resonance.h"

#include <cmath>  // std::sin, std::cos, std::pow, std::fmod, std::fabs, std::isfinite

#include "sgp4/wgs72.h"

namespace sgp4 {
namespace {

// The Earth's rotation, radians per minute.
constexpr double kEarthRotation = 4.37526908801129966e-3;

constexpr double kStep = 720.0;  // minutes
constexpr double kHalfStepSquared = kStep * kStep / 2.0;

// The mean motions, radians per minute, between which an orbit is in resonance.
constexpr double kSynchronousLow = 0.0034906585;
constexpr double kSynchronousHigh = 0.0052359877;
constexpr double kHalfDayLow = 8.26e-3;
constexpr double kHalfDayHigh = 9.24e-3;

// The eccentricity functions G_lpq of the half-day resonance, fitted in pieces.
struct HalfDayEccentricityFunctions {
  double g201, g211, g310, g322, g410, g422, g520, g521, g532, g533;
};

HalfDayEccentricityFunctions HalfDayFunctions(double e) {
  const double e2 = e * e;
  const double e3 = e * e2;
  HalfDayEccentricityFunctions g{};
  g.g201 = -0.306 - (e - 0.64) * 0.440;
  if (e <= 0.65) {
    g.g211 = 3.616 - 13.2470 * e + 16.2900 * e2;
    g.g310 = -19.302 + 117.3900 * e - 228.4190 * e2 + 156.5910 * e3;
    g.g322 = -18.9068 + 109.7927 * e - 214.6334 * e2 + 146.5816 * e3;
    g.g410 = -41.122 + 242.6940 * e - 471.0940 * e2 + 313.9530 * e3;
    g.g422 = -146.407 + 841.8800 * e - 1629.014 * e2 + 1083.4350 * e3;
    g.g520 = -532.114 + 3017.977 * e - 5740.032 * e2 + 3708.2760 * e3;
  } else {
    g.g211 = -72.099 + 331.819 * e - 508.738 * e2 + 266.724 * e3;
    g.g310 = -346.844 + 1582.851 * e - 2415.925 * e2 + 1246.113 * e3;
    g.g322 = -342.585 + 1554.908 * e - 2366.899 * e2 + 1215.972 * e3;
    g.g410 = -1052.797 + 4758.686 * e - 7193.992 * e2 + 3651.957 * e3;
    g.g422 = -3581.690 + 16178.110 * e - 24462.770 * e2 + 12422.520 * e3;
    g.g520 = e > 0.715 ? -5149.66 + 29936.92 * e - 54087.36 * e2 + 31324.56 * e3
                       : 1464.74 - 4664.75 * e + 3763.64 * e2;
  }
  if (e < 0.7) {
    g.g533 = -919.22770 + 4988.6100 * e - 9064.7700 * e2 + 5542.21 * e3;
    g.g521 = -822.71072 + 4568.6173 * e - 8491.4146 * e2 + 5337.524 * e3;
    g.g532 = -853.66600 + 4690.2500 * e - 8624.7700 * e2 + 5341.4 * e3;
  } else {
    g.g533 = -37995.780 + 161616.52 * e - 229838.20 * e2 + 109377.94 * e3;
    g.g521 = -51752.104 + 218913.95 * e - 309468.16 * e2 + 146349.42 * e3;
    g.g532 = -40023.880 + 170470.89 * e - 242699.48 * e2 + 115605.82 * e3;
  }
  return g;
}

void StartHalfDay(const MeanElements& elements, double meanMotion, double aOverN,
                  ResonanceTerms& terms) {
  const HalfDayEccentricityFunctions g = HalfDayFunctions(elements.eccentricity);
  const double sinI = std::sin(elements.inclination);
  const double cosI = std::cos(elements.inclination);
  const double cos2 = cosI * cosI;
  const double sin2 = sinI * sinI;
  // The inclination functions F_lmp.
  const double f220 = 0.75 * (1.0 + 2.0 * cosI + cos2);
  const double f221 = 1.5 * sin2;
  const double f321 = 1.875 * sinI * (1.0 - 2.0 * cosI - 3.0 * cos2);
  const double f322 = -1.875 * sinI * (1.0 + 2.0 * cosI - 3.0 * cos2);
  const double f441 = 35.0 * sin2 * f220;
  const double f442 = 39.3750 * sin2 * sin2;
  const double f522 =
      9.84375 * sinI *
      (sin2 * (1.0 - 2.0 * cosI - 5.0 * cos2) + 0.33333333 * (-2.0 + 4.0 * cosI + 6.0 * cos2));
  const double f523 = sinI * (4.92187512 * sin2 * (-2.0 - 4.0 * cosI + 10.0 * cos2) +
                              6.56250012 * (1.0 + 2.0 * cosI - 3.0 * cos2));
  const double f542 =
      29.53125 * sinI * (2.0 - 8.0 * cosI + cos2 * (-12.0 + 8.0 * cosI + 10.0 * cos2));
  const double f543 =
      29.53125 * sinI * (-2.0 - 8.0 * cosI + cos2 * (12.0 + 8.0 * cosI - 10.0 * cos2));

  // The strengths of the harmonics, sqrt(C^2 + S^2) in the theory's units.
  constexpr double kRoot22 = 1.7891679e-6;
  constexpr double kRoot32 = 3.7393792e-7;
  constexpr double kRoot44 = 7.3636953e-9;
  constexpr double kRoot52 = 1.1428639e-7;
  constexpr double kRoot54 = 2.1765803e-9;
  double scale = 3.0 * meanMotion * meanMotion * aOverN * aOverN;
  double temp = scale * kRoot22;
  terms.d2201 = temp * f220 * g.g201;
  terms.d2211 = temp * f221 * g.g211;
  scale *= aOverN;
  temp = scale * kRoot32;
  terms.d3210 = temp * f321 * g.g310;
  terms.d3222 = temp * f322 * g.g322;
  scale *= aOverN;
  temp = 2.0 * scale * kRoot44;
  terms.d4410 = temp * f441 * g.g410;
  terms.d4422 = temp * f442 * g.g422;
  scale *= aOverN;
  temp = scale * kRoot52;
  terms.d5220 = temp * f522 * g.g520;
  terms.d5232 = temp * f523 * g.g532;
  temp = 2.0 * scale * kRoot54;
  terms.d5421 = temp * f542 * g.g521;
  terms.d5433 = temp * f543 * g.g533;
}

void StartSynchronous(const MeanElements& elements, double meanMotion, double aOverN,
                      ResonanceTerms& terms) {
  constexpr double kQ22 = 1.7891679e-6;
  constexpr double kQ31 = 2.1460748e-6;
  constexpr double kQ33 = 2.2123015e-7;
  const double e2 = elements.eccentricity * elements.eccentricity;
  const double sinI = std::sin(elements.inclination);
  const double cosI = std::cos(elements.inclination);
  const double g200 = 1.0 + e2 * (-2.5 + 0.8125 * e2);
  const double g310 = 1.0 + 2.0 * e2;
  const double g300 = 1.0 + e2 * (-6.0 + 6.60937 * e2);
  const double f220 = 0.75 * (1.0 + cosI) * (1.0 + cosI);
  const double f311 = 0.9375 * sinI * sinI * (1.0 + 3.0 * cosI) - 0.75 * (1.0 + cosI);
  double f330 = 1.0 + cosI;
  f330 = 1.875 * f330 * f330 * f330;
  const double del1 = 3.0 * meanMotion * meanMotion * aOverN * aOverN;
  terms.del2 = 2.0 * del1 * f220 * g200 * kQ22;
  terms.del3 = 3.0 * del1 * f330 * g300 * kQ33 * aOverN;
  terms.del1 = del1 * f311 * g310 * kQ31 * aOverN;
}

struct Rates {
  double motion;        // of the mean motion
  double motionChange;  // of that
};

Rates HalfDayRates(const ResonanceTerms& t, double longitude, double perigee,
                   double longitudeRate) {
  constexpr double kG22 = 5.7686396;
  constexpr double kG32 = 0.95240898;
  constexpr double kG44 = 1.8014998;
  constexpr double kG52 = 1.0508330;
  constexpr double kG54 = 4.4108898;
  const double w = perigee;
  const double w2 = w + w;
  const double l = longitude;
  const double l2 = l + l;
  const double motion = t.d2201 * std::sin(w2 + l - kG22) + t.d2211 * std::sin(l - kG22) +
                        t.d3210 * std::sin(w + l - kG32) + t.d3222 * std::sin(-w + l - kG32) +
                        t.d4410 * std::sin(w2 + l2 - kG44) + t.d4422 * std::sin(l2 - kG44) +
                        t.d5220 * std::sin(w + l - kG52) + t.d5232 * std::sin(-w + l - kG52) +
                        t.d5421 * std::sin(w + l2 - kG54) + t.d5433 * std::sin(-w + l2 - kG54);
  const double change =
      t.d2201 * std::cos(w2 + l - kG22) + t.d2211 * std::cos(l - kG22) +
      t.d3210 * std::cos(w + l - kG32) + t.d3222 * std::cos(-w + l - kG32) +
      t.d5220 * std::cos(w + l - kG52) + t.d5232 * std::cos(-w + l - kG52) +
      2.0 * (t.d4410 * std::cos(w2 + l2 - kG44) + t.d4422 * std::cos(l2 - kG44) +
             t.d5421 * std::cos(w + l2 - kG54) + t.d5433 * std::cos(-w + l2 - kG54));
  return {motion, change * longitudeRate};
}

Rates SynchronousRates(const ResonanceTerms& t, double longitude, double longitudeRate) {
  constexpr double kFasx2 = 0.13130908;
  constexpr double kFasx4 = 2.8843198;
  constexpr double kFasx6 = 0.37448087;
  const double l = longitude;
  const double motion = t.del1 * std::sin(l - kFasx2) + t.del2 * std::sin(2.0 * (l - kFasx4)) +
                        t.del3 * std::sin(3.0 * (l - kFasx6));
  const double change = t.del1 * std::cos(l - kFasx2) +
                        2.0 * t.del2 * std::cos(2.0 * (l - kFasx4)) +
                        3.0 * t.del3 * std::cos(3.0 * (l - kFasx6));
  return {motion, change * longitudeRate};
}

}  // namespace

ResonanceTerms StartResonance(const MeanElements& elements, const ResonanceStart& start,
                              const DeepSecularRates& rates) {
  ResonanceTerms terms;
  const double n = start.meanMotion;
  if (n < kSynchronousHigh && n > kSynchronousLow) {
    terms.kind = Resonance::kSynchronous;
  } else if (n >= kHalfDayLow && n <= kHalfDayHigh && elements.eccentricity >= 0.5) {
    terms.kind = Resonance::kHalfDay;
  } else {
    return terms;
  }
  const double aOverN = std::pow(n / Xke(), kTwoThirds);
  const double theta = std::fmod(start.siderealTimeAtEpoch, kTwoPi);
  if (terms.kind == Resonance::kHalfDay) {
    StartHalfDay(elements, n, aOverN, terms);
    terms.longitudeAtEpoch =
        std::fmod(elements.meanAnomaly + elements.node + elements.node - theta - theta, kTwoPi);
    terms.longitudeRate = start.meanAnomalyRate + rates.meanAnomaly +
                          2.0 * (start.nodeRate + rates.node - kEarthRotation) - n;
  } else {
    StartSynchronous(elements, n, aOverN, terms);
    terms.longitudeAtEpoch = std::fmod(
        elements.meanAnomaly + elements.node + elements.argumentOfPerigee - theta, kTwoPi);
    terms.longitudeRate = start.meanAnomalyRate + (start.perigeeRate + start.nodeRate) -
                          kEarthRotation + rates.meanAnomaly + rates.argumentOfPerigee +
                          rates.node - n;
  }
  terms.meanMotion = n;
  terms.perigeeAtEpoch = elements.argumentOfPerigee;
  terms.perigeeRate = start.perigeeRate;
  terms.siderealTimeAtEpoch = start.siderealTimeAtEpoch;
  return terms;
}

void IntegrateResonance(const ResonanceTerms& terms, double minutes, double node,
                        double argumentOfPerigee, double& meanMotion, double& meanAnomaly) {
  // Whole steps from the epoch towards `minutes`, then a Taylor step over what remains: the
  // same steps whichever time was asked before.
  const double step = minutes > 0.0 ? kStep : -kStep;
  double time = 0.0;
  double longitude = terms.longitudeAtEpoch;
  double motion = terms.meanMotion;
  const auto ratesNow = [&] {
    const double longitudeRate = motion + terms.longitudeRate;
    return terms.kind == Resonance::kHalfDay
               ? HalfDayRates(terms, longitude, terms.perigeeAtEpoch + terms.perigeeRate * time,
                              longitudeRate)
               : SynchronousRates(terms, longitude, longitudeRate);
  };
  Rates rates = ratesNow();
  // A time that is not finite takes no step, and gives what is not a number.
  while (std::isfinite(minutes) && std::fabs(minutes - time) >= kStep) {
    longitude += (motion + terms.longitudeRate) * step + rates.motion * kHalfStepSquared;
    motion += rates.motion * step + rates.motionChange * kHalfStepSquared;
    time += step;
    rates = ratesNow();
  }
  const double rest = minutes - time;
  const double n = motion + rates.motion * rest + rates.motionChange * rest * rest * 0.5;
  const double l =
      longitude + (motion + terms.longitudeRate) * rest + rates.motion * rest * rest * 0.5;
  const double theta = std::fmod(terms.siderealTimeAtEpoch + minutes * kEarthRotation, kTwoPi);
  meanAnomaly = terms.kind == Resonance::kHalfDay ? l - 2.0 * node + 2.0 * theta
                                                  : l - node - argumentOfPerigee + theta;
  meanMotion = terms.meanMotion + (n - terms.meanMotion);
}

}  // namespace sgp4
