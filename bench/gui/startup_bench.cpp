#include "bench/gui/startup_probe.h"
#include "bench/ratio.h"
#include "gui/app/kvmain.h"
#include "gui/app/translation.h"
#include "gui/app/windowicon.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QTabWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

namespace {

using Clock = std::chrono::steady_clock;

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

struct TStart {
    std::chrono::nanoseconds firstFrame{};
    long peakKiB = 0;
};

// A start as the user sees it: a new process until its first frame.
TStart StartProbe(const char* window)
{
    QProcess probe;
    const long long launch =
        std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
    probe.start(QCoreApplication::applicationFilePath(),
        {QStringLiteral("--startup-probe=%1").arg(window), QString::number(launch)});
    probe.waitForFinished(30000);
    const QList<QByteArray> numbers = probe.readAllStandardOutput().trimmed().split(' ');
    return {std::chrono::nanoseconds(numbers.value(0).toLongLong()), numbers.value(1).toLong()};
}

// Times both starts alternately, as CompareWithBaseline does, but by what
// each probe reports: the process runs on after its first frame.
void CompareStarts(benchmark::State& state, const char* baseline, double timeTarget, double peakTarget)
{
    std::chrono::duration<double> oursTotal{};
    std::chrono::duration<double> baselineTotal{};
    long oursPeak = 0;
    long baselinePeak = 0;
    for (auto _ : state) {
        const TStart ours = StartProbe("kavlo");
        const TStart theirs = StartProbe(baseline);
        oursTotal += ours.firstFrame;
        baselineTotal += theirs.firstFrame;
        oursPeak = std::max(oursPeak, ours.peakKiB);
        baselinePeak = std::max(baselinePeak, theirs.peakKiB);
        state.SetIterationTime(std::chrono::duration<double>(ours.firstFrame).count());
    }
    if (baselineTotal.count() > 0)
        state.counters["ratio"] = oursTotal / baselineTotal;
    state.counters["baseline_us"] =
        state.iterations() ? baselineTotal.count() * 1e6 / static_cast<double>(state.iterations()) : 0.0;
    if (timeTarget > 0)
        state.counters["target"] = timeTarget;
    state.counters["peak_kib"] = static_cast<double>(oursPeak);
    state.counters["baseline_peak_kib"] = static_cast<double>(baselinePeak);
    state.counters["peak_ratio"] =
        baselinePeak > 0 ? static_cast<double>(oursPeak) / static_cast<double>(baselinePeak) : 0;
    if (peakTarget > 0)
        state.counters["peak_target"] = peakTarget;
}

// The bare window draws no text, so it never loads the font database; one
// tab caption does, and is the baseline the start is held to.
void BM_StartupAgainstCaptionedWindow(benchmark::State& state)
{
    CompareStarts(state, "captioned", 1.3, 1.16);
}
BENCHMARK(BM_StartupAgainstCaptionedWindow)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// Informative: against the window that draws nothing.
void BM_StartupAgainstBareWindow(benchmark::State& state)
{
    CompareStarts(state, "bare", 0, 0);
}
BENCHMARK(BM_StartupAgainstBareWindow)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// Posts a note when the window's first frame is painted; it arrives once the
// frame is flushed, before anything the window posted while painting.
class TFirstFrame : public QObject {
public:
    TFirstFrame(QWidget* window, long long launchNs, std::function<bool()> settled)
        : FLaunchNs(launchNs)
        , FSettled(std::move(settled))
    {
        window->installEventFilter(this);
    }

    long long Nanoseconds() const { return FFrameNs; }
    bool Settled() const { return FFrameNs > 0 && FSettled(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !FPosted) {
            FPosted = true;
            QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        }
        return QObject::eventFilter(watched, event);
    }

    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        const long long now =
            std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
        FFrameNs = now - FLaunchNs;
        return true;
    }

private:
    long long FLaunchNs;
    std::function<bool()> FSettled;
    bool FPosted = false;
    long long FFrameNs = 0;
};

// VmHWM belongs to this program image; ru_maxrss would carry over the peak
// of the benchmark process that started the probe.
long PeakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

void RunUntilSettled(const TFirstFrame& frame)
{
    while (!frame.Settled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
}

} // namespace

int RunStartupProbe(std::string_view window, long long launchNs)
{
    long long frameNs = 0;
    if (window == "kavlo") {
        // As main() starts the program.
        const char* arguments[] = {"kavlo"};
        LoadStartupTranslation(1, const_cast<char**>(arguments));
        QApplication::setWindowIcon(WindowIcon());
        TfkvMain main(nullptr, TPageBuild::WhenShown);
        const TFirstFrame frame(&main, launchNs, [] { return true; });
        main.show();
        RunUntilSettled(frame);
        frameNs = frame.Nanoseconds();
    } else {
        QMainWindow bare;
        bare.setFixedSize(kWindowSize);
        if (window == "captioned") {
            auto* tabs = new QTabWidget(&bare);
            tabs->addTab(new QWidget, QStringLiteral("IPv4"));
            bare.setCentralWidget(tabs);
        }
        const TFirstFrame frame(&bare, launchNs, [] { return true; });
        bare.show();
        RunUntilSettled(frame);
        frameNs = frame.Nanoseconds();
    }
    std::printf("%lld %ld\n", frameNs, PeakKiB());
    return 0;
}
