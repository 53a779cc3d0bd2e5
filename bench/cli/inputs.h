#pragma once

#include <string>

// Files of a million seeded random lines, written once per run into the
// build folder: the same input for ours and for every baseline.
const std::string& IPv4BatchLines();
const std::string& IPv4Prefixes();
// The other batch commands' lines: IPv4 hosts (forms), IPv6 addresses with
// a prefix length (ipv6) and without (decode), levels with their unit (level).
const std::string& IPv4HostLines();
const std::string& IPv6BatchLines();
const std::string& IPv6AddressLines();
const std::string& LevelLines();
const std::string& IPv6Prefixes();

// Debian's aggregate tool takes time quadratic in its input (100,000 prefixes
// already take minutes), so the comparison with it runs on fewer.
inline constexpr int kFewPrefixes = 20'000;
const std::string& FewIPv4Prefixes();

// Name,hosts lines of an address plan.
inline constexpr int kPlanNeeds = 10'000;
const std::string& PlanNeedLines();
