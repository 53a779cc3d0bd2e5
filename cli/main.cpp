// kavlo-cli: the calculators of Kavlo on the command line.
#include "cli/commands/commands.h"
#include "cli/program.h"

int main(int argc, char** argv)
{
    return kavlo::cli::RunProgram(argc, argv);
}
