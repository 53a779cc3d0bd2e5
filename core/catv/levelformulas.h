#pragma once

#include "core/numbers/levelnumber.h"

// Signal levels: power through milliwatts, voltage through dBuV, the two
// tied by P = V^2 / Z. A function fails where its evaluation would raise an
// IEEE exception, and says which: an invalid operation (the logarithm or
// square root of a negative number) gives lfNotANumber, a division by zero
// (the logarithm of zero, a division by Z = 0) or an overflow gives
// lfOutOfRange. A NaN argument is no failure and comes out as NaN. Results
// too small to represent become 0.
namespace kavlo {

// 10^x as exp(x * ln 10) with ln 10 to 64 bits.
TLevelNumber Pow10(double x);
TLevelNumber AmplitudeTodB(double x);
TLevelNumber dBToAmplitude(double x);

// Power units, P in mW.
TLevelNumber mWTodBm(double P);
TLevelNumber dBmTomW(double x);
TLevelNumber WTomW(double x);
double mWToW(double P);
TLevelNumber dBWTomW(double x);
TLevelNumber mWTodBW(double P);
// Both levels of a power from one logarithm, each as its own function gives it.
struct TPowerDecibels {
    TLevelNumber dBm;
    TLevelNumber dBW;
};
TPowerDecibels mWTodBmAnddBW(double P);

// Voltage units, U in dBuV.
double dBVTodBuV(double x);
double dBuVTodBV(double U);
double dBmVTodBuV(double x);
double dBuVTodBmV(double U);
TLevelNumber VTodBuV(double x);
TLevelNumber dBuVToV(double U);
double mVToV(double x);
double uVToV(double x);
TLevelNumber VTomV(double x);
TLevelNumber VTouV(double x);
TLevelNumber mVTodBuV(double x);
TLevelNumber uVTodBuV(double x);
TLevelNumber dBuVTomV(double U);
TLevelNumber dBuVTouV(double U);
// The three linear levels of a voltage from one power of ten, each as its
// own function gives it.
struct TLinearVoltages {
    TLevelNumber V;
    TLevelNumber mV;
    TLevelNumber uV;
};
TLinearVoltages dBuVToLinear(double U);

// Through the impedance Z in ohms.
TLevelNumber dBmTodBuV(double D, double Z);
TLevelNumber dBuVTodBm(double U, double Z);

} // namespace kavlo
