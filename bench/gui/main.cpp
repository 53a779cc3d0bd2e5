#include "bench/gui/startup_probe.h"
#include "bench/ratioreporter.h"
#include "gui/app/kavloapplication.h"

#include <cstdlib>
#include <string_view>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    KavloApplication application(argc, argv);
    constexpr std::string_view kProbe = "--startup-probe=";
    if (argc == 3 && std::string_view(argv[1]).starts_with(kProbe))
        return RunStartupProbe(std::string_view(argv[1]).substr(kProbe.size()), std::atoll(argv[2]));
    benchmark::Initialize(&argc, argv);
    RatioTableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
