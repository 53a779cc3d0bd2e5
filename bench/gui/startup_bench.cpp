#include "app/kvmain.h"
#include "bench/gui/startup_probe.h"
#include "bench/ratio.h"

#include <QCoreApplication>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QTabWidget>

#include <algorithm>
#include <cstdio>

namespace {

constexpr QSize kWindowSize{453, 446};

void ShowUntilIdle(QWidget& window)
{
    window.show();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Informative: building and showing the window inside a running
// application, where the bare window has almost nothing to do.
void BM_WindowConstructionAgainstBareWindow(benchmark::State& state)
{
    CompareWithBaseline(
        state, 0,
        [] {
            TfkvMain window;
            ShowUntilIdle(window);
        },
        [] {
            QMainWindow window;
            window.setFixedSize(kWindowSize);
            ShowUntilIdle(window);
        });
}
BENCHMARK(BM_WindowConstructionAgainstBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

// A start-up as the user sees it: a new process until its window is idle.
long StartProbe(const char* window)
{
    QProcess probe;
    probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--startup-peak=%1").arg(window)});
    probe.waitForFinished(30000);
    return probe.readAllStandardOutput().trimmed().toLong();
}

void BM_StartupAgainstBareWindow(benchmark::State& state)
{
    long oursPeak = 0;
    long barePeak = 0;
    CompareWithBaseline(
        state, 1.3, [&] { oursPeak = std::max(oursPeak, StartProbe("kavlo")); },
        [&] { barePeak = std::max(barePeak, StartProbe("bare")); });
    state.counters["peak_kib"] = static_cast<double>(oursPeak);
    state.counters["baseline_peak_kib"] = static_cast<double>(barePeak);
    state.counters["peak_ratio"] = barePeak > 0 ? static_cast<double>(oursPeak) / static_cast<double>(barePeak) : 0;
    state.counters["peak_target"] = 1.2;
}
BENCHMARK(BM_StartupAgainstBareWindow)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// Informative: the bare window draws no text, so it never loads the font
// database; a bare window with one tab caption does, and shows what our
// own widgets cost on top of that.
void BM_StartupAgainstCaptionedBareWindow(benchmark::State& state)
{
    long oursPeak = 0;
    long captionedPeak = 0;
    CompareWithBaseline(
        state, 0, [&] { oursPeak = std::max(oursPeak, StartProbe("kavlo")); },
        [&] { captionedPeak = std::max(captionedPeak, StartProbe("captioned")); });
    state.counters["peak_kib"] = static_cast<double>(oursPeak);
    state.counters["baseline_peak_kib"] = static_cast<double>(captionedPeak);
    state.counters["peak_ratio"] =
        captionedPeak > 0 ? static_cast<double>(oursPeak) / static_cast<double>(captionedPeak) : 0;
}
BENCHMARK(BM_StartupAgainstCaptionedBareWindow)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int RunStartupPeakProbe(std::string_view window)
{
    if (window == "kavlo") {
        TfkvMain main;
        ShowUntilIdle(main);
    } else {
        QMainWindow bare;
        bare.setFixedSize(kWindowSize);
        if (window == "captioned") {
            auto* tabs = new QTabWidget(&bare);
            tabs->addTab(new QWidget, QStringLiteral("IPv4"));
            bare.setCentralWidget(tabs);
        }
        ShowUntilIdle(bare);
    }
    // VmHWM belongs to this program image; ru_maxrss would carry over the
    // peak of the benchmark process that started the probe.
    QFile status(QStringLiteral("/proc/self/status"));
    long peakKiB = 0;
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                peakKiB = line.mid(6).trimmed().split(' ').value(0).toLong();
    std::printf("%ld\n", peakKiB);
    return 0;
}
