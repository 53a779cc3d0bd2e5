#pragma once

#include <optional>
#include <string>
#include <vector>

// One run of the built kavlo-cli as its own process.
struct CliRun {
    std::string out;
    std::string err;
    int status = -1;
};

// Runs kavlo-cli with `arguments`; standard input is `input` when given,
// else an empty file (never a terminal). LANG is cleared unless `lang` is set.
CliRun RunCli(const std::vector<std::string>& arguments, const std::optional<std::string>& input = std::nullopt,
    const std::string& lang = "");

// The lines of a text, without their "\n".
std::vector<std::string> Lines(const std::string& text);
