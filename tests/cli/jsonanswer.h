#pragma once

#include "tests/cli/clirun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// The one JSON line of a run, kept in the order written, so the key order
// can be checked.
inline nlohmann::ordered_json OnlyJsonLine(const CliRun& run)
{
    const auto lines = Lines(run.out);
    EXPECT_EQ(lines.size(), 1u) << run.out;
    return lines.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json::parse(lines.front());
}

// The one JSON answer of a successful run.
inline nlohmann::ordered_json OnlyAnswer(const std::vector<std::string>& arguments)
{
    const CliRun run = RunCli(arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    return OnlyJsonLine(run);
}

inline std::vector<std::string> Keys(const nlohmann::ordered_json& object)
{
    std::vector<std::string> keys;
    for (const auto& item : object.items())
        keys.push_back(item.key());
    return keys;
}
