#pragma once

#include <string>
#include <vector>

// One whole process: its wall time is what the benchmark measures.
struct ProcessResult {
    int status = -1;
    long peakKiB = 0; // the child's own maximum resident set
};

// Runs `argv` with standard input from `inputPath` (or /dev/null) and its
// output thrown away, and waits for it.
ProcessResult RunProcess(const std::vector<std::string>& argv, const std::string& inputPath = "/dev/null");
