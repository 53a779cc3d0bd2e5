#include "core/net/addresscount.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kavlo {

std::string AddressCountToDecimal(TAddressCount count)
{
    // Three 64-bit limbs, most significant first, divided down by ten.
    std::array<std::uint64_t, 3> limbs{
        count.high, static_cast<std::uint64_t>(count.low >> 64), static_cast<std::uint64_t>(count.low)};
    std::string digits;
    do {
        TUInt128 remainder = 0;
        for (std::uint64_t& limb : limbs) {
            const TUInt128 part = remainder << 64 | limb;
            limb = static_cast<std::uint64_t>(part / 10);
            remainder = part % 10;
        }
        digits.push_back(static_cast<char>('0' + static_cast<int>(remainder)));
    } while (std::any_of(limbs.begin(), limbs.end(), [](std::uint64_t limb) { return limb != 0; }));
    std::reverse(digits.begin(), digits.end());
    return digits;
}

long double AddressCountToReal(TAddressCount count)
{
    const long double low = std::ldexp(static_cast<long double>(static_cast<std::uint64_t>(count.low >> 64)), 64)
                            + static_cast<long double>(static_cast<std::uint64_t>(count.low));
    return std::ldexp(static_cast<long double>(count.high), 128) + low;
}

} // namespace kavlo
