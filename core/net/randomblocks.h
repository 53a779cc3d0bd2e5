#pragma once

#include "core/net/prefix.h"

#include <cstdint>
#include <optional>

// Blocks drawn from random bits the caller reads from the kernel: the core
// stays pure, and a test gives bits of its own.
namespace kavlo {

// The unique local /48 of a 40-bit global ID (RFC 4193 3.1: fd00::/8, the
// L bit set, then the ID); bits above the 40 are ignored.
TIPv6Prefix UniqueLocalPrefix(std::uint64_t globalId);

// The global ID of a unique local prefix, its bits 8 to 47.
std::uint64_t UniqueLocalGlobalId(const TIPv6Prefix& prefix);

// One aligned block of `length` inside 10.0.0.0/8, 172.16.0.0/12 or
// 192.168.0.0/16 (RFC 1918), each of all such blocks as likely for evenly
// spread bits. None for a length below 8 or above 32, which no private block
// holds or which is no length.
std::optional<TIPv4Prefix> PrivateIPv4Block(std::uint8_t length, std::uint64_t random);

} // namespace kavlo
