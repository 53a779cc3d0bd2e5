// The number reader of the level fields under "." and "," separators: no
// crash or exception, pure, the fallback only stands for "not a number", and
// an accepted value written with six decimals reads back within their rounding.
#include "core/numbers/numbertext.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

using kavlo::TNumberSeparators;

constexpr TNumberSeparators kPoint{".", ","};
constexpr TNumberSeparators kComma{",", "."};
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::size_t kTextLimit = 256;

bool SameResult(const std::optional<double>& a, const std::optional<double>& b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || std::memcmp(&*a, &*b, sizeof(double)) == 0;
}

// A finite value written with six decimals reads back within half of their
// last place, plus the rounding of the digits read back to a double.
void CheckWrittenReadsBack(double value, const TNumberSeparators& separators)
{
    const std::string written = kavlo::FormatValue(value, separators);
    const std::optional<double> read = kavlo::TextToFloatDef(written, kNaN, separators);
    if (!std::isfinite(value)) {
        // "Nan", "Inf" and "-Inf" are not numbers to the reader.
        if (!read || !std::isnan(*read))
            std::abort();
        return;
    }
    if (written.size() >= kTextLimit)
        return;
    if (!read || std::isnan(*read))
        std::abort();
    const double tolerance = 0.5e-6 + 4 * std::numeric_limits<double>::epsilon() * std::abs(value);
    if (!(std::abs(*read - value) <= tolerance))
        std::abort();
}

void CheckText(std::string_view text, const TNumberSeparators& separators)
{
    const std::optional<double> read = kavlo::TextToFloatDef(text, kNaN, separators);
    if (!SameResult(kavlo::TextToFloatDef(text, kNaN, separators), read))
        std::abort();
    // A text never denotes NaN, so the NaN fallback marks exactly the texts
    // that give any other fallback back too.
    const std::optional<double> withOtherFallback = kavlo::TextToFloatDef(text, -1.0, separators);
    const bool notANumber = read && std::isnan(*read);
    if (notANumber ? withOtherFallback != -1.0 : !SameResult(withOtherFallback, read))
        std::abort();
    const std::optional<double> parsed = kavlo::ParseValue(text, separators);
    if (!SameResult(parsed, notANumber ? std::optional<double>(0.0) : read))
        std::abort();
    if (read && !notANumber) {
        // Beyond the double range gives no value, never an infinity.
        if (!std::isfinite(*read))
            std::abort();
        CheckWrittenReadsBack(*read, separators);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckText(text, kPoint);
    CheckText(text, kComma);
    // The bytes as a double reach values no short text gives.
    if (size >= sizeof(double)) {
        double value;
        std::memcpy(&value, data, sizeof value);
        CheckWrittenReadsBack(value, kPoint);
        CheckWrittenReadsBack(value, kComma);
    }
    return 0;
}
