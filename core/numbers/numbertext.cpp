#include "core/numbers/numbertext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace kavlo {

namespace {

constexpr std::size_t kTextLimit = 256;
// Far beyond any double, small enough that adding the digit position cannot overflow.
constexpr long long kExponentCap = 1'000'000'000;

constexpr bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
constexpr bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// A text in the "." form that passed the grammar.
struct TNumberShape {
    std::size_t start = 0; // first byte from_chars reads: past the blanks and a "+"
    bool negative = false;
    bool nonZero = false; // some digit is not 0
    long long leadExponent = 0; // decimal exponent of the first significant digit
};

std::optional<TNumberShape> ScanNumber(std::string_view s)
{
    TNumberShape shape;
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n && IsBlank(s[i]))
        ++i;
    shape.start = i;
    if (i < n && (s[i] == '+' || s[i] == '-')) {
        shape.negative = s[i] == '-';
        // from_chars takes "-" but not "+".
        if (!shape.negative)
            shape.start = i + 1;
        ++i;
    }
    const std::size_t integerBegin = i;
    while (i < n && IsDigit(s[i])) {
        if (!shape.nonZero && s[i] != '0') {
            shape.nonZero = true;
            shape.leadExponent = static_cast<long long>(i - integerBegin);
        }
        ++i;
    }
    const std::size_t integerDigits = i - integerBegin;
    if (shape.nonZero)
        shape.leadExponent = static_cast<long long>(integerDigits) - 1 - shape.leadExponent;
    std::size_t fractionDigits = 0;
    if (i < n && s[i] == '.') {
        const std::size_t fractionBegin = ++i;
        while (i < n && IsDigit(s[i])) {
            if (!shape.nonZero && s[i] != '0') {
                shape.nonZero = true;
                shape.leadExponent = -static_cast<long long>(i - fractionBegin + 1);
            }
            ++i;
        }
        fractionDigits = i - fractionBegin;
    }
    if (integerDigits + fractionDigits == 0)
        return std::nullopt;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool exponentNegative = false;
        if (i < n && (s[i] == '+' || s[i] == '-')) {
            exponentNegative = s[i] == '-';
            ++i;
        }
        if (i == n || !IsDigit(s[i]))
            return std::nullopt;
        long long exponent = 0;
        for (; i < n && IsDigit(s[i]); ++i)
            exponent = std::min(exponent * 10 + (s[i] - '0'), kExponentCap);
        shape.leadExponent += exponentNegative ? -exponent : exponent;
    }
    if (i != n)
        return std::nullopt;
    return shape;
}

} // namespace

std::optional<double> TextToFloatDef(std::string_view text, double fallback, const TNumberSeparators& separators)
{
    const std::string_view decimal = separators.decimal.empty() ? std::string_view(".") : separators.decimal;
    const std::string_view thousands = separators.thousands;
    if (!thousands.empty() && thousands != decimal && text.find(thousands) != std::string_view::npos)
        return fallback;
    if (decimal != "." && text.find('.') != std::string_view::npos)
        return fallback;

    // The first decimal separator becomes ".", which is all from_chars knows.
    const std::size_t separatorAt = text.find(decimal);
    const std::size_t length = separatorAt == std::string_view::npos ? text.size() : text.size() - decimal.size() + 1;
    if (length >= kTextLimit)
        return fallback;
    std::array<char, kTextLimit> buffer;
    if (separatorAt == std::string_view::npos) {
        text.copy(buffer.data(), text.size());
    } else {
        text.copy(buffer.data(), separatorAt);
        buffer[separatorAt] = '.';
        text.substr(separatorAt + decimal.size()).copy(buffer.data() + separatorAt + 1, length - separatorAt - 1);
    }
    const std::string_view normalised(buffer.data(), length);

    const std::optional<TNumberShape> shape = ScanNumber(normalised);
    if (!shape)
        return fallback;
    double value = 0.0;
    const char* last = normalised.data() + normalised.size();
    const auto [end, error] = std::from_chars(normalised.data() + shape->start, last, value);
    if (error == std::errc::result_out_of_range) {
        if (shape->leadExponent >= 0)
            return std::nullopt;
        // Too small to represent: underflow reads as zero, never as a failure.
        return shape->negative ? -0.0 : 0.0;
    }
    if (error != std::errc{} || end != last)
        return fallback;
    return value;
}

std::optional<double> ParseValue(std::string_view text, const TNumberSeparators& separators)
{
    return TextToFloatDef(text, 0.0, separators);
}

namespace {

// The digits of to_chars with the decimal separator in place of its ".".
std::string WithDecimalSeparator(std::string_view digits, const TNumberSeparators& separators)
{
    const std::size_t point = digits.find('.');
    if (point == std::string_view::npos)
        return std::string(digits);
    const std::string_view decimal = separators.decimal.empty() ? std::string_view(".") : separators.decimal;
    std::string result;
    result.reserve(digits.size() - 1 + decimal.size());
    result.append(digits.substr(0, point)).append(decimal).append(digits.substr(point + 1));
    return result;
}

std::string_view NonFiniteText(double x)
{
    if (std::isnan(x))
        return "Nan";
    return x > 0 ? "Inf" : "-Inf";
}

} // namespace

std::string FormatValue(double x, const TNumberSeparators& separators)
{
    if (!std::isfinite(x))
        return std::string(NonFiniteText(x));
    // 309 integer digits, the point, six decimals and a sign at most.
    std::array<char, 330> buffer;
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::fixed, 6);
    std::string_view digits(buffer.data(), error == std::errc{} ? end - buffer.data() : 0);
    // A value that rounds to zero is written without a sign, whichever side it is on.
    if (digits.starts_with('-') && digits.find_first_not_of("0.", 1) == std::string_view::npos)
        digits.remove_prefix(1);
    return WithDecimalSeparator(digits, separators);
}

std::string FormatScientific(double x, const TNumberSeparators& separators)
{
    if (!std::isfinite(x))
        return std::string(NonFiniteText(x));
    std::array<char, 32> buffer;
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::scientific, 5);
    return WithDecimalSeparator(
        std::string_view(buffer.data(), error == std::errc{} ? end - buffer.data() : 0), separators);
}

} // namespace kavlo
