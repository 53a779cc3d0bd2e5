#pragma once

#include "core/net/prefix.h"
#include "core/net/shorttext.h"
#include "core/net/uint128.h"

#include <cstdint>
#include <optional>

namespace kavlo {

// The subnets of one length inside a network, in address order, one per Next().
class TIPv4Subnets {
public:
    // How many there are, 1 to 2^32.
    std::uint64_t Count() const { return count_; }
    std::optional<TIPv4Prefix> Next();

private:
    friend std::optional<TIPv4Subnets> Split(TIPv4Prefix prefix, std::uint8_t length);
    TIPv4Subnets(TIPv4Prefix network, std::uint8_t length);

    std::uint64_t next_;
    std::uint64_t count_;
    std::uint64_t taken_ = 0;
    std::uint8_t length_;
};

class TIPv6Subnets {
public:
    // How many there are, 1 to 2^128, in decimal.
    TShortText CountText() const;
    std::optional<TIPv6Prefix> Next();

private:
    friend std::optional<TIPv6Subnets> Split(const TIPv6Prefix& prefix, std::uint8_t length);
    TIPv6Subnets(const TIPv6Prefix& network, std::uint8_t length);

    TUInt128 next_;
    TUInt128 last_; // the start of the last subnet
    std::uint8_t length_;
    std::uint8_t splitBits_;
    bool done_ = false;
};

// The subnets of `length` in the prefix's network; none unless length lies
// from the prefix's own length to 32 (128).
std::optional<TIPv4Subnets> Split(TIPv4Prefix prefix, std::uint8_t length);
std::optional<TIPv6Subnets> Split(const TIPv6Prefix& prefix, std::uint8_t length);

} // namespace kavlo
