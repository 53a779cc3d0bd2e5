#pragma once

#include "cli/runcontext.h"

namespace CLI {
class App;
}

namespace kavlo::cli {

// Each adds its subcommand to the program; the subcommand answers into `context`.
void AddIPv4Command(CLI::App& app, TRunContext& context);
void AddSubnetsCommand(CLI::App& app, TRunContext& context);
void AddIPv6Command(CLI::App& app, TRunContext& context);
void AddFormsCommand(CLI::App& app, TRunContext& context);
void AddDecodeCommand(CLI::App& app, TRunContext& context);
void AddSplitCommand(CLI::App& app, TRunContext& context);
void AddDeaggregateCommand(CLI::App& app, TRunContext& context);
void AddAggregateCommand(CLI::App& app, TRunContext& context);
void AddReverseCommand(CLI::App& app, TRunContext& context);
void AddLevelCommand(CLI::App& app, TRunContext& context);
void AddBandwidthCommand(CLI::App& app, TRunContext& context);
void AddCableCommand(CLI::App& app, TRunContext& context);
void AddNoiseCommand(CLI::App& app, TRunContext& context);
void AddCascadeCommand(CLI::App& app, TRunContext& context);
void AddLoadCommand(CLI::App& app, TRunContext& context);

} // namespace kavlo::cli
