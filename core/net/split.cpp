#include "core/net/split.h"

namespace kavlo {

TIPv4Subnets::TIPv4Subnets(TIPv4Prefix network, std::uint8_t length)
    : next_(FirstAddress(network).value)
    , count_(std::uint64_t{1} << (length - network.length))
    , length_(length)
{
}

std::optional<TIPv4Prefix> TIPv4Subnets::Next()
{
    if (taken_ == count_)
        return std::nullopt;
    const TIPv4Prefix subnet{{static_cast<std::uint32_t>(next_)}, length_};
    next_ += std::uint64_t{1} << (32 - length_);
    ++taken_;
    return subnet;
}

TIPv6Subnets::TIPv6Subnets(const TIPv6Prefix& network, std::uint8_t length)
    : next_(IPv6ToUInt128(FirstAddress(network)))
    , last_(IPv6ToUInt128(LastAddress(network)) & PrefixMask128(length))
    , length_(length)
    , splitBits_(static_cast<std::uint8_t>(length - network.length))
{
}

TShortText TIPv6Subnets::CountText() const
{
    return PowerOfTwoDecimal(splitBits_);
}

std::optional<TIPv6Prefix> TIPv6Subnets::Next()
{
    if (done_)
        return std::nullopt;
    const TIPv6Prefix subnet{UInt128ToIPv6(next_), length_};
    if (next_ == last_)
        done_ = true;
    else
        next_ += TUInt128{1} << (128 - length_); // length_ is above 0 here: a /0 has one subnet
    return subnet;
}

std::optional<TIPv4Subnets> Split(TIPv4Prefix prefix, std::uint8_t length)
{
    if (prefix.length > 32 || length < prefix.length || length > 32)
        return std::nullopt;
    return TIPv4Subnets(prefix, length);
}

std::optional<TIPv6Subnets> Split(const TIPv6Prefix& prefix, std::uint8_t length)
{
    if (prefix.length > 128 || length < prefix.length || length > 128)
        return std::nullopt;
    return TIPv6Subnets(prefix, length);
}

} // namespace kavlo
