#pragma once

namespace kavlo::cli {

// Parses the command line, answers every input and gives the exit status:
// 0 when every input was valid, 1 when any was not, 2 for a usage error, 3
// when standard output could not be written. Closes standard output.
int RunProgram(int argc, const char* const* argv);

} // namespace kavlo::cli
