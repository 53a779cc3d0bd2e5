#include "app/kavloapplication.h"
#include "bench/gui/startup_probe.h"
#include "bench/ratioreporter.h"

#include <string_view>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    KavloApplication application(argc, argv);
    constexpr std::string_view kProbe = "--startup-peak=";
    if (argc == 2 && std::string_view(argv[1]).starts_with(kProbe))
        return RunStartupPeakProbe(std::string_view(argv[1]).substr(kProbe.size()));
    benchmark::Initialize(&argc, argv);
    RatioTableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
