#include "core/net/uint128.h"

namespace kavlo {

TShortText UInt128ToDecimal(TUInt128 value)
{
    char digits[40];
    std::size_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + static_cast<int>(value % 10));
        value /= 10;
    } while (value != 0);
    TShortText text;
    while (count > 0)
        text.Append(digits[--count]);
    return text;
}

TShortText PowerOfTwoDecimal(int exponent)
{
    if (exponent >= 128) {
        TShortText text;
        text.Append("340282366920938463463374607431768211456");
        return text;
    }
    return UInt128ToDecimal(TUInt128{1} << exponent);
}

} // namespace kavlo
