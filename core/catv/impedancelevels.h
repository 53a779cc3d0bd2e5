#pragma once

#include <optional>

// The CATV link tools reach the level formulas only through these, so that
// they follow the formulas' failures in one place.
namespace kavlo {

// 10 * log10(P / 1 mW) for a power in watts; empty unless P > 0 and finite.
std::optional<double> WattsTodBm(double watts);

// A power level and the voltage level it gives across the impedance Z (ohms).
std::optional<double> dBmTodBmV(double dBm, double Z);
std::optional<double> dBmVTodBm(double dBmV, double Z);

// dBmV as dBuV: a shift by 60 dB, never failing.
double dBmVAsdBuV(double dBmV);

} // namespace kavlo
