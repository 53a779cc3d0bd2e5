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

// Where a run's standard output goes, when not to a file to read back.
enum class CliOutput {
    FullDisk, // /dev/full: every write fails with ENOSPC
    Closed, // no descriptor 1 at all
    LeftPipe, // a pipe whose reader is gone, SIGPIPE ignored: EPIPE
};

// Runs kavlo-cli as RunCli does, its standard output sent to `output`; the
// result's `out` stays empty.
CliRun RunCliInto(CliOutput output, const std::vector<std::string>& arguments);

// Runs the kavlo-cli at `program`, a copy of the built one, as RunCli does.
CliRun RunCliCopy(const std::string& program, const std::vector<std::string>& arguments);

// The lines of a text, without their "\n".
std::vector<std::string> Lines(const std::string& text);
