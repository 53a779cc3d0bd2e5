#pragma once

#include <optional>

// Signal levels: power through milliwatts, voltage through dBuV, the two
// tied by P = V^2 / Z. Each function gives no value where its evaluation
// would raise invalid operation, division by zero or overflow; a NaN
// argument is no failure and comes out as NaN. Results too small to
// represent become 0.
namespace kavlo {

using TLevel = std::optional<double>;

// 10^x as exp(x * ln 10) with ln 10 to 64 bits.
TLevel Pow10(double x);
TLevel AmplitudeTodB(double x);
TLevel dBToAmplitude(double x);

// Power units, P in mW.
TLevel mWTodBm(double P);
TLevel dBmTomW(double x);
TLevel WTomW(double x);
double mWToW(double P);
TLevel dBWTomW(double x);
TLevel mWTodBW(double P);

// Voltage units, U in dBuV.
double dBVTodBuV(double x);
double dBuVTodBV(double U);
double dBmVTodBuV(double x);
double dBuVTodBmV(double U);
TLevel VTodBuV(double x);
TLevel dBuVToV(double U);
double mVToV(double x);
double uVToV(double x);
TLevel VTomV(double x);
TLevel VTouV(double x);
TLevel mVTodBuV(double x);
TLevel uVTodBuV(double x);
TLevel dBuVTomV(double U);
TLevel dBuVTouV(double U);

// Through the impedance Z in ohms.
TLevel dBmTodBuV(double D, double Z);
TLevel dBuVTodBm(double U, double Z);

} // namespace kavlo
