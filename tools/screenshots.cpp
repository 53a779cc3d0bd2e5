// Renders each page of the window with example input into PNG files:
//   kavlo_screenshots [--lang CODE] [--font-size=POINTS] [--dark] OUTPUT_FOLDER
// Typing goes through real key events, so the pages compute as for a user.
// On a display with a window manager the pictures hold the window's frame;
// a language, font size or the dark palette is added to the names
// (ipv4-analyzer-de-11pt.png). --dark shows the window in a dark palette,
// as a desktop with a dark colour scheme gives it.
#include "gui/app/kavloapplication.h"
#include "gui/app/kvmain.h"
#include "gui/app/translation.h"
#include "gui/kit/plotview.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <cstdio>

namespace {

template <typename Control>
Control* Find(QWidget* window, const char* name)
{
    auto* control = window->findChild<Control*>(QString::fromLatin1(name));
    if (!control)
        std::fprintf(stderr, "kavlo_screenshots: no control %s\n", name);
    return control;
}

// Pastes needs into a plan sheet's table, as from a spreadsheet.
void PasteNeeds(QWidget* page, const QString& lines)
{
    if (auto* needs = Find<QTableWidget>(page, "tbINeeds")) {
        QGuiApplication::clipboard()->setText(lines);
        needs->setFocus();
        QTest::keyClick(needs, Qt::Key_V, Qt::ControlModifier);
    }
}

void Type(QWidget* window, const char* name, const QString& text)
{
    if (auto* edit = Find<QLineEdit>(window, name)) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
}

void Show(QWidget* window, const char* outer, const char* sheet, const char* inner, const char* innerSheet)
{
    Find<QTabWidget>(window, outer)->setCurrentWidget(Find<QWidget>(window, sheet));
    if (inner)
        Find<QTabWidget>(window, inner)->setCurrentWidget(Find<QWidget>(window, innerSheet));
}

void ClickRadio(QWidget* page, const char* name)
{
    if (auto* radio = Find<QRadioButton>(page, name))
        QTest::mouseClick(radio, Qt::LeftButton);
}

bool gAllSaved = true;
QString gNameSuffix;

bool ShowsFrames()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

QPixmap Picture(QWidget* window)
{
    if (!ShowsFrames())
        return window->grab();
    // The window manager's frame is not ours to render: take it from the screen.
    QTest::qWait(200);
    const QRect frame = window->frameGeometry();
    return window->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
}

void Save(QWidget* window, const QDir& folder, const char* page)
{
    QCoreApplication::processEvents();
    const QString path = folder.filePath(QString::fromLatin1(page) + gNameSuffix + QStringLiteral(".png"));
    if (!Picture(window).save(path)) {
        std::fprintf(stderr, "kavlo_screenshots: cannot write %s\n", qPrintable(path));
        gAllSaved = false;
    }
}

// A sheet's plot window, opened by its button, at the size it opens with.
void SavePlot(QWidget* page, const QDir& folder, const char* name)
{
    auto* plot = page ? page->findChild<TPlotView*>() : nullptr;
    auto* button = page ? page->findChild<QToolButton*>() : nullptr;
    if (!plot || !button) {
        std::fprintf(stderr, "kavlo_screenshots: no plot on %s\n", name);
        gAllSaved = false;
        return;
    }
    QTest::mouseClick(button, Qt::LeftButton);
    if (!QTest::qWaitForWindowExposed(plot))
        std::fprintf(stderr, "kavlo_screenshots: the plot %s was never shown\n", name);
    Save(plot, folder, name);
    plot->close();
}

QPalette DarkPalette()
{
    const QColor window(0x35, 0x35, 0x35);
    const QColor base(0x2a, 0x2a, 0x2a);
    QPalette dark(window);
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    return dark;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    KavloApplication application(argc, argv);
    LoadStartupTranslation(argc, argv);
    for (int i = 1; i + 1 < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument.startsWith(QLatin1String("--font-size="))) {
            QFont font = QApplication::font();
            font.setPointSize(argument.mid(12).toInt());
            QApplication::setFont(font);
            gNameSuffix += QStringLiteral("-%1pt").arg(font.pointSize());
        } else if (argument == QLatin1String("--dark")) {
            QApplication::setPalette(DarkPalette());
            gNameSuffix += QStringLiteral("-dark");
        } else if (argument == QLatin1String("--lang") || argument == QLatin1String("-l")) {
            gNameSuffix.prepend(QLatin1Char('-') + QString::fromLocal8Bit(argv[i + 1]));
        }
    }
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[argc - 1]) : QStringLiteral("."));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "kavlo_screenshots: cannot make %s\n", qPrintable(folder.path()));
        return 1;
    }
    TfkvMain window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "kavlo_screenshots: the window was never shown\n");
        return 1;
    }

    Show(&window, "PageControl1", "tsIPv4", "PageControl2", "tsIPv4Analyze");
    auto* ipv4Page = Find<QWidget>(&window, "tsIPv4Analyze");
    Type(ipv4Page, "edIP", "192.168.1.10");
    Type(ipv4Page, "edCIDR", "24");
    Save(&window, folder, "ipv4-analyzer");

    // The subnet page as the analyzer's subnet button leaves it.
    if (auto* subnets = Find<QLineEdit>(&window, "edOSubnets"))
        if (auto* button = subnets->findChild<QToolButton*>())
            QTest::mouseClick(button, Qt::LeftButton);
    Save(&window, folder, "ipv4-subnets");

    Show(&window, "PageControl1", "tsIPv4", "PageControl2", "tsIPv4toIPv6");
    Type(&window, "edIIPv4Host", "192.0.2.1");
    Type(&window, "edIIPv4Server", "203.0.113.1");
    Type(&window, "edIIPv4Port", "40000");
    Save(&window, folder, "ipv4-to-ipv6");

    Show(&window, "PageControl1", "tsIPv4", "PageControl2", "tsIPv4Plan");
    auto* ipv4Plan = Find<QWidget>(&window, "tsIPv4Plan");
    Type(ipv4Plan, "edIParent", "192.168.1.0/24");
    PasteNeeds(ipv4Plan, QStringLiteral("sales\t100\nops\t50\nlab\t20\nlink\t2\n"));
    Save(&window, folder, "ipv4-plan");

    Show(&window, "PageControl1", "tsIPv6", "PageControl3", "tsIPv6Analyze");
    auto* ipv6Page = Find<QWidget>(&window, "tsIPv6Analyze");
    Type(ipv6Page, "edIP", "2001:db8:85a3::8a2e:370:7334");
    Type(ipv6Page, "edMask", "64");
    ClickRadio(ipv6Page, "rbExpanded");
    Save(&window, folder, "ipv6-analyzer");

    Show(&window, "PageControl1", "tsIPv6", "PageControl3", "tsIPv6Subnets");
    auto* ipv6Subnets = Find<QWidget>(&window, "tsIPv6Subnets");
    Type(ipv6Subnets, "edIPrefix", "2001:db8::/48");
    Type(ipv6Subnets, "edILength", "64");
    Save(&window, folder, "ipv6-subnets");

    Show(&window, "PageControl1", "tsIPv6", "PageControl3", "tsIPv6Plan");
    auto* ipv6Plan = Find<QWidget>(&window, "tsIPv6Plan");
    Type(ipv6Plan, "edIParent", "2001:db8::/48");
    PasteNeeds(ipv6Plan, QStringLiteral("A\t256\nB\t1000\nC\t1\n"));
    Save(&window, folder, "ipv6-plan");

    // A modulator's symbol rate under the roll-off of J.83 Annex C.
    Show(&window, "PageControl1", "TabSheet1", "PageControl4", "tsCATVBandwidth");
    if (auto* constellation = Find<QComboBox>(&window, "edConstellation"))
        constellation->setCurrentText(QStringLiteral("256-QAM"));
    if (auto* rollOff = Find<QComboBox>(&window, "edRollOff"))
        rollOff->setCurrentIndex(1);
    Type(&window, "edSymbolRate", QStringLiteral("6") + QLocale().decimalPoint() + QStringLiteral("952"));
    Save(&window, folder, "catv-bandwidth");

    Show(&window, "PageControl1", "TabSheet1", "PageControl4", "TabSheet2");
    Type(&window, "edmW", "1");
    Save(&window, folder, "catv-signal-power");

    // The link tools with the worked examples of a plant: numbers typed the
    // regional way, so German pictures show commas.
    const QString point = QLocale().decimalPoint();
    Show(&window, "PageControl1", "TabSheet1", "PageControl4", "tsCATVCable");
    Type(&window, "edFrequency1", "55");
    Type(&window, "edAttenuation1", "5" + point + "25");
    Type(&window, "edFrequency2", "1000");
    Type(&window, "edAttenuation2", "20" + point + "5");
    Type(&window, "edLength", "50");
    Type(&window, "edFrequencyLow", "54");
    Type(&window, "edFrequencyHigh", "862");
    Save(&window, folder, "catv-cable");
    // Warmer than the data sheet's 20 degC: the law at both temperatures.
    auto* cablePage = Find<QWidget>(&window, "tsCATVCable");
    Type(cablePage, "edTemperature", "35");
    SavePlot(cablePage, folder, "catv-cable-plot");

    Show(&window, "PageControl1", "TabSheet1", "PageControl4", "tsCATVNoise");
    auto* noisePage = Find<QWidget>(&window, "tsCATVNoise");
    Type(noisePage, "edLevel", "10");
    Type(noisePage, "edNoiseFigure", "8");
    if (auto* stages = Find<QPlainTextEdit>(noisePage, "edStages")) {
        stages->setFocus();
        QTest::keyClicks(stages, QStringLiteral("60"));
        QTest::keyClick(stages, Qt::Key_Return);
        QTest::keyClicks(stages, QStringLiteral("58;56"));
    }
    Type(noisePage, "edRepeats", "2");
    Save(&window, folder, "catv-noise");
    SavePlot(noisePage, folder, "catv-noise-plot");

    Show(&window, "PageControl1", "TabSheet1", "PageControl4", "tsCATVLoad");
    auto* loadPage = Find<QWidget>(&window, "tsCATVLoad");
    Type(loadPage, "edChannels", "100");
    Type(loadPage, "edLowest", "10");
    Type(loadPage, "edTilt", "12");
    Type(loadPage, "edGivenTotal", "30");
    Save(&window, folder, "catv-load");

    Show(&window, "PageControl1", "TabSheet1", "PageControl4", "tsCATVQuality");
    auto* qualityPage = Find<QWidget>(&window, "tsCATVQuality");
    Type(qualityPage, "edMer", "32");
    Type(qualityPage, "edTargetBer", "1e-9");
    Save(&window, folder, "catv-quality");
    return gAllSaved ? 0 : 1;
}
