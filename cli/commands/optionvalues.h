#pragma once

#include "core/net/prefix.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kavlo::cli {

// The values of options that hold for every input; a bad one is a usage
// error (CLI::ValidationError naming the option), not an invalid input.
TIPv4Address IPv4OptionValue(std::string_view option, const std::string& text);
std::uint16_t PortOptionValue(std::string_view option, const std::string& text);
// A translation prefix of length 32, 40, 48, 56, 64 or 96.
TIPv6Prefix Nat64PrefixOptionValue(std::string_view option, const std::string& text);

// An IPv6 network of /64 or shorter, room for an interface identifier.
TIPv6Prefix InterfacePrefixOptionValue(std::string_view option, const std::string& text);

// What is wrong with the text of a count that cuts a list short, or nothing:
// it is a whole number from 1 to 2^64 - 1 in decimal digits. A check for
// CLI11, which would take "-1" or a number past 2^64 as the largest count.
std::string LimitProblem(const std::string& text);

} // namespace kavlo::cli
