/*
 * Checks a comma-separated list of JSON keys against the keys that one command can write. Each
 * command name is paired in a constant table with a view of its key array, and a lookup by name
 * gives that view or an empty one. The check takes the list apart from left to right and stops at
 * the first key that is not in the view. Its answer is a message, or an empty string when the
 * whole list is good, which is how a CLI11 check reports success. Nothing here is changed at run
 * time, so the views stay valid for the whole run.
 */
#include "cli/commands/fieldkeys.h"

#include <algorithm>
#include <array>

namespace kavlo::cli {
namespace {

using Keys = std::span<const std::string_view>;

constexpr std::string_view kIPv4[] = {"input", "address", "mask", "prefix_length", "wildcard", "network", "broadcast",
    "addresses", "hosts", "subnets_30", "first_host", "last_host", "class", "block_id", "block", "reverse_zones"};
constexpr std::string_view kSubnets[] = {"input", "covering_block", "mask", "prefix_length", "hosts_per_net", "subnets",
    "hosts", "usable_percent", "prefix", "first_host", "last_host", "broadcast"};
constexpr std::string_view kIPv6[] = {"input", "address", "zone", "prefix_length", "network", "last", "exploded",
    "addresses", "subnets_64", "block_id", "block", "reverse_zones", "solicited_node"};
constexpr std::string_view kForms[] = {
    "input", "ipv4_compatible", "ipv4_mapped", "siit", "sixtofour", "sixoverfour", "teredo", "nat64"};
constexpr std::string_view kDecode[] = {"input", "address", "ipv4_mapped", "ipv4_compatible", "siit", "sixtofour",
    "teredo_server", "teredo_client", "teredo_port", "teredo_flags", "nat64", "isatap", "mac"};
// Shared by split, deaggregate and aggregate, so a key added here is accepted for all three.
constexpr std::string_view kPrefixList[] = {"input", "prefix"};
constexpr std::string_view kReverse[] = {"input", "parent_zone", "classless_zone", "reverse_zones"};
constexpr std::string_view kHosts[] = {"input", "address"};
constexpr std::string_view kEui64[] = {"input", "mac", "interface_id", "prefix", "address"};
constexpr std::string_view kRandom[] = {"input", "prefix", "global_id"};
constexpr std::string_view kLevel[] = {"input", "impedance_ohm", "power_mw", "power_w", "level_dbm", "level_dbw",
    "voltage_uv", "voltage_mv", "voltage_v", "level_dbuv", "level_dbmv", "level_dbv"};
constexpr std::string_view kBandwidth[] = {"input", "constellation", "bits_per_symbol", "roll_off", "channel_width_mhz",
    "symbol_rate_mbaud", "data_rate_mbps", "info_rate_mbps"};
constexpr std::string_view kCable[] = {"input", "c", "n", "low_frequency_mhz", "low_loss_db_per_100m", "low_loss_db",
    "high_frequency_mhz", "high_loss_db_per_100m", "high_loss_db", "tilt_db"};
constexpr std::string_view kNoise[] = {"input", "noise_floor_dbm", "noise_floor_dbmv", "noise_floor_dbuv", "cn_db"};
constexpr std::string_view kCascade[] = {"input", "cascade_cn_db"};
constexpr std::string_view kLoad[] = {"input", "total_dbmv", "total_dbm", "highest_dbmv", "per_channel_dbmv"};
constexpr std::string_view kQuality[] = {"input", "constellation", "bits_per_symbol", "mer_db", "ebn0_db", "ser", "ber",
    "channel_width_mhz", "roll_off", "shannon_capacity_mbps", "data_rate_mbps", "capacity_used_percent", "target_ber",
    "mer_for_1e_4_db", "mer_for_1e_6_db", "mer_for_1e_8_db", "mer_for_1e_9_db", "mer_for_target_db"};

constexpr std::string_view kPlan[] = {"input", "name", "need", "prefix", "prefix_length", "network", "first_host",
    "last_host", "broadcast", "hosts", "addresses", "parent_block", "left_blocks", "used_addresses", "used_percent",
    "free_addresses", "no_room", "short_addresses"};

// Owns nothing: both members are views, here of literals and of the constant arrays above.
struct TCommandKeys {
    std::string_view command;
    Keys keys;
};

// The array's size is deduced from its entries. A command without an entry gets an empty view from
// FieldKeys, and FieldProblem then refuses each key given for it.
constexpr std::array kCommandKeys = {
    TCommandKeys{"ipv4", kIPv4},
    TCommandKeys{"subnets", kSubnets},
    TCommandKeys{"ipv6", kIPv6},
    TCommandKeys{"forms", kForms},
    TCommandKeys{"decode", kDecode},
    TCommandKeys{"split", kPrefixList},
    TCommandKeys{"deaggregate", kPrefixList},
    TCommandKeys{"aggregate", kPrefixList},
    TCommandKeys{"reverse", kReverse},
    TCommandKeys{"hosts", kHosts},
    TCommandKeys{"eui64", kEui64},
    TCommandKeys{"random", kRandom},
    TCommandKeys{"level", kLevel},
    TCommandKeys{"bandwidth", kBandwidth},
    TCommandKeys{"cable", kCable},
    TCommandKeys{"noise", kNoise},
    TCommandKeys{"cascade", kCascade},
    TCommandKeys{"load", kLoad},
    TCommandKeys{"quality", kQuality},
    TCommandKeys{"plan", kPlan},
};

} // namespace

// A linear search with an exact, case-sensitive match; the names are unique, so the order of the
// entries does not matter.
Keys FieldKeys(std::string_view command)
{
    for (const TCommandKeys& entry : kCommandKeys)
        if (entry.command == command)
            return entry.keys;
    // Empty can stand for "no such command" because each key array holds at least "input".
    return {};
}

std::string FieldProblem(std::string_view command, const std::string& keys)
{
    const Keys known = FieldKeys(command);
    if (known.empty())
        return "give it after a command";
    // A view of the caller's string, shortened from the front as keys are checked, so no key is
    // copied unless it goes into a message.
    std::string_view rest = keys;
    while (true) {
        const std::size_t comma = rest.find(',');
        // Without a comma, find gives npos and substr takes the whole rest, so the last key needs
        // no case of its own. "mac,prefix" gives "mac", then "prefix".
        const std::string_view key = rest.substr(0, comma);
        // Keys are compared as typed, blanks included: "mac, prefix" fails on " prefix". An empty
        // key fails too, so "mac," is refused at its second, empty key.
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            // For the key "mask" of hosts this builds: 'mask' is not a key of hosts; its keys:
            // input address.
            std::string problem = "'" + std::string(key) + "' is not a key of " + std::string(command) + "; its keys:";
            for (const std::string_view each : known)
                problem.append(" ").append(each);
            return problem;
        }
        // Tested only after the key was looked up; otherwise the last key of a list would pass
        // unchecked.
        if (comma == std::string_view::npos)
            return {};
        // The comma's index is below the size, so the count removed is at most the size, even for
        // a comma at the very end.
        rest.remove_prefix(comma + 1);
    }
}

} // namespace kavlo::cli
