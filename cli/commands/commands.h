#pragma once

#include "cli/runcontext.h"

namespace CLI {
class App;
}

namespace kavlo::cli {

// Whether `command` is the one the command line names. The others are listed
// by name only: building every command's options costs a one-line question
// more than its answer does.
bool IsNamedCommand(const TRunContext& context, const CLI::App& command);

// Each adds its subcommand to the program, and its options and answer only
// when it is the command named (IsNamedCommand); the subcommand answers into `context`.
void AddIPv4Command(CLI::App& app, TRunContext& context);
void AddSubnetsCommand(CLI::App& app, TRunContext& context);
void AddIPv6Command(CLI::App& app, TRunContext& context);
void AddFormsCommand(CLI::App& app, TRunContext& context);
void AddDecodeCommand(CLI::App& app, TRunContext& context);
void AddSplitCommand(CLI::App& app, TRunContext& context);
void AddDeaggregateCommand(CLI::App& app, TRunContext& context);
void AddAggregateCommand(CLI::App& app, TRunContext& context);
void AddReverseCommand(CLI::App& app, TRunContext& context);
void AddCheckCommand(CLI::App& app, TRunContext& context);
void AddHostsCommand(CLI::App& app, TRunContext& context);
void AddEui64Command(CLI::App& app, TRunContext& context);
void AddRandomCommand(CLI::App& app, TRunContext& context);
void AddLevelCommand(CLI::App& app, TRunContext& context);
void AddBandwidthCommand(CLI::App& app, TRunContext& context);
void AddCableCommand(CLI::App& app, TRunContext& context);
void AddNoiseCommand(CLI::App& app, TRunContext& context);
void AddCascadeCommand(CLI::App& app, TRunContext& context);
void AddLoadCommand(CLI::App& app, TRunContext& context);
void AddQualityCommand(CLI::App& app, TRunContext& context);
void AddPlanCommand(CLI::App& app, TRunContext& context);

} // namespace kavlo::cli
