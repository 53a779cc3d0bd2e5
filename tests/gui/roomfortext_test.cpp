#include "gui/app/kvmain.h"
#include "gui/kit/scrollacross.h"
#include "gui/pages/kvcatvbandwidth.h"
#include "gui/pages/kvcatvcable.h"
#include "gui/pages/kvcatvload.h"
#include "gui/pages/kvcatvnoise.h"
#include "gui/pages/kvipv4subnets.h"
#include "gui/pages/kvipv4toipv6converter.h"
#include "gui/pages/kvipv6analyzer.h"
#include "tests/gui/language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A window at scale 2 under the sanitizers on a busy machine can take
// longer than QTest's five seconds to be exposed; that is no fault of ours.
constexpr int kExposeTimeoutMs = 60000;

// The smallest screens the window has to fit, in device pixels: a laptop's
// at scale 1 and 1.5, and at scale 2 one of 1920 x 1080 logical pixels; and
// what a title bar takes of the height.
constexpr QSize kSmallScreen{1366, 768};
constexpr QSize kSmallScreenAtScale2{3840, 2160};
constexpr int kTitleBar = 40;

// Puts the desktop font and the language in place for one window and back
// afterwards.
class DesktopSettings {
public:
    DesktopSettings(int pointSize, const char* language)
        : FFont(QApplication::font())
        , FLanguage(language)
    {
        QFont font = FFont;
        font.setPointSize(pointSize);
        QApplication::setFont(font);
    }
    DesktopSettings(const DesktopSettings&) = delete;
    DesktopSettings& operator=(const DesktopSettings&) = delete;
    ~DesktopSettings() { QApplication::setFont(FFont); }

private:
    QFont FFont;
    TLanguage FLanguage;
};

// What a label shows: with a buddy, "&" marks its mnemonic and "&&" is one "&".
QString Shown(const QLabel* label)
{
    if (!label->buddy())
        return label->text();
    QString shown = label->text();
    shown.replace(QLatin1String("&&"), QLatin1String("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return shown;
}

std::string Describe(const QWidget* control, const QString& text)
{
    return (control->objectName() + " \"" + text + "\"").toStdString();
}

// The fields a test typed into: a text the user types may scroll.
QSet<const QWidget*> gTyped;

// Whether each text has the room to show whole, measured with the control's
// own font, not with the size hints the window is laid out by.
void ExpectTextsFit(const QWidget* control)
{
    const QFontMetrics metrics(control->font());
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty())
            return;
        const QRect room =
            label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
        if (label->wordWrap()) {
            // Each word on a line, and the lines they take within its height.
            for (const QString& word : Shown(label).split(QLatin1Char(' ')))
                EXPECT_LE(metrics.horizontalAdvance(word), room.width()) << Describe(label, word);
            EXPECT_LE(metrics.boundingRect(room, Qt::TextWordWrap, Shown(label)).height(), room.height())
                << Describe(label, label->text());
            return;
        }
        EXPECT_LE(metrics.horizontalAdvance(Shown(label)), room.width()) << Describe(label, label->text());
        EXPECT_LE(metrics.height(), room.height()) << Describe(label, label->text());
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        if (button->text().isEmpty())
            return;
        EXPECT_LE(button->sizeHint().width(), button->width()) << Describe(button, button->text());
        EXPECT_LE(metrics.height(), button->height()) << Describe(button, button->text());
    } else if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
        EXPECT_LE(metrics.horizontalAdvance(group->title()), group->width()) << Describe(group, group->title());
    } else if (qobject_cast<const QLineEdit*>(control) || qobject_cast<const QComboBox*>(control)) {
        // A line of text inside a frame of two pixels above and below.
        EXPECT_LE(metrics.height() + 4, control->height()) << Describe(control, {});
        // A result shows whole: inside the frame, the edit's own margin of two
        // pixels a side and each side button's room.
        const auto* edit = qobject_cast<const QLineEdit*>(control);
        if (edit && !gTyped.contains(edit) && !edit->text().isEmpty()) {
            const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
            const int room = edit->width() - 2 * frame - 4 - 22 * static_cast<int>(edit->actions().size());
            EXPECT_LE(metrics.horizontalAdvance(edit->text()), room) << Describe(edit, edit->text());
        }
    } else if (const auto* tabs = qobject_cast<const QTabWidget*>(control)) {
        const QTabBar* bar = tabs->tabBar();
        EXPECT_LE(bar->sizeHint().width(), bar->width()) << Describe(tabs, bar->tabText(0));
        for (int i = 0; i < bar->count(); ++i)
            EXPECT_LE(QFontMetrics(bar->font()).horizontalAdvance(bar->tabText(i)), bar->tabRect(i).width())
                << Describe(tabs, bar->tabText(i));
    } else if (const auto* list = qobject_cast<const QTreeWidget*>(control)) {
        const QHeaderView* header = list->header();
        const QFontMetrics headerMetrics(header->font());
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i))
                continue;
            const QString caption = list->headerItem()->text(i);
            EXPECT_LE(headerMetrics.horizontalAdvance(caption), header->sectionSize(i)) << Describe(list, caption);
        }
        // A list marked so scrolls across rather than widen the window.
        if (!ScrollsAcross(list)) {
            EXPECT_LE(header->length(), list->viewport()->width()) << Describe(list, list->headerItem()->text(0));
        }
    }
}

// A control that reaches beyond its parent is cut at the parent's edge.
void ExpectInsideParent(const QWidget* control)
{
    if (control->isWindow() || !control->parentWidget())
        return;
    EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry()))
        << control->objectName().toStdString() << " at " << control->geometry().x() << ',' << control->geometry().y()
        << ' ' << control->width() << 'x' << control->height() << " in " << control->parentWidget()->width() << 'x'
        << control->parentWidget()->height();
}

// Shows every sheet in turn, so its layout is in place, and checks what it holds.
void WalkEverySheet(TfkvMain& window)
{
    const auto walk = [](QWidget* sheet) {
        for (QWidget* control : sheet->findChildren<QWidget*>()) {
            if (!control->isVisible() || qobject_cast<QTabWidget*>(control))
                continue;
            SCOPED_TRACE(control->objectName().toStdString());
            ExpectTextsFit(control);
            ExpectInsideParent(control);
        }
    };
    for (QTabWidget* outer : {window.findChild<QTabWidget*>("PageControl1")}) {
        ExpectTextsFit(outer);
        for (int i = 0; i < outer->count(); ++i) {
            outer->setCurrentIndex(i);
            auto* inner = outer->widget(i)->findChild<QTabWidget*>();
            ASSERT_NE(inner, nullptr);
            for (int j = 0; j < inner->count(); ++j) {
                inner->setCurrentIndex(j);
                QCoreApplication::processEvents();
                SCOPED_TRACE(inner->widget(j)->objectName().toStdString());
                ExpectTextsFit(inner);
                walk(inner->widget(j));
            }
        }
    }
}

// Input typed into a field of a sheet, or a notation chosen on it.
struct TEntry {
    const char* sheet;
    const char* control;
    const char* text; // none for a radio button to click
};

void Enter(QWidget& window, const TEntry& entry)
{
    auto* sheet = window.findChild<QWidget*>(entry.sheet);
    ASSERT_NE(sheet, nullptr) << entry.sheet;
    if (!entry.text) {
        auto* button = sheet->findChild<QRadioButton*>(entry.control);
        ASSERT_NE(button, nullptr) << entry.control;
        button->click();
        return;
    }
    auto* field = sheet->findChild<QLineEdit*>(entry.control);
    ASSERT_NE(field, nullptr) << entry.control;
    field->setText(QString::fromUtf8(entry.text));
    gTyped.insert(field);
}

// The widest results each page shows: binary and the longest IPv6 forms,
// levels of millions, and the invalid-input text everywhere.
const std::vector<TEntry> kWidestResults = {
    {"tsIPv4Analyze", "rbBIN", nullptr},
    {"tsIPv4Analyze", "edIP", "192.168.100.200"},
    {"tsIPv4Analyze", "edCIDR", "1"},
    {"tsIPv4toIPv6", "edIIPv4Host", "222.222.222.222"},
    {"tsIPv4toIPv6", "edIIPv4Server", "208.208.208.208"},
    {"tsIPv4toIPv6", "edIIPv4Port", "56797"},
    {"tsIPv4Plan", "edIParent", "0.0.0.0/0"},
    {"tsIPv6Analyze", "rbAlternative", nullptr},
    {"tsIPv6Analyze", "edIP", "dddd:dddd:dddd:dddd:dddd:dddd:208.208.208.208"},
    {"tsIPv6Analyze", "edMask", "127"},
    {"tsIPv6Subnets", "edIPrefix", "::/0"},
    {"tsIPv6Subnets", "edILength", "128"},
    {"tsIPv6Plan", "edIParent", "2001:db8::/32"},
    {"tsCATVBandwidth", "edChannelWidth", "99999.123"},
    {"TabSheet2", "edmW", "1000"},
    {"tsCATVCable", "edFrequency1", "55"},
    {"tsCATVCable", "edAttenuation1", "1.5"},
    {"tsCATVCable", "edFrequency2", "862"},
    {"tsCATVCable", "edAttenuation2", "6.5"},
    {"tsCATVCable", "edLength", "99999"},
    {"tsCATVCable", "edFrequencyLow", "47"},
    {"tsCATVCable", "edFrequencyHigh", "1218"},
    {"tsCATVNoise", "edLevel", "-99999"},
    {"tsCATVNoise", "edNoiseFigure", "8"},
    {"tsCATVLoad", "edChannels", "999"},
    {"tsCATVLoad", "edLowest", "-99999"},
    {"tsCATVLoad", "edGivenTotal", "-99999"},
    {"tsCATVQuality", "edMer", "-99999"},
    {"tsCATVQuality", "edQualityWidth", "99999"},
    {"tsCATVQuality", "edTargetBer", "1e-300"},
};
const std::vector<TEntry> kInvalidInput = {
    {"tsIPv4Analyze", "edIP", "x"},
    {"tsIPv4toIPv6", "edIIPv4Host", "x"},
    {"tsIPv6Analyze", "edIP", "x"},
    {"tsIPv4Plan", "edIParent", "x"},
    {"tsIPv6Subnets", "edIPrefix", "x"},
    {"tsIPv6Plan", "edIParent", "x"},
    {"tsCATVBandwidth", "edChannelWidth", "x"},
    {"TabSheet2", "edmW", "x"},
    {"tsCATVCable", "edLength", "x"},
    {"tsCATVCable", "edFrequencyLow", "x"},
    {"tsCATVNoise", "edBandwidth", "x"},
    {"tsCATVNoise", "edLevel", "x"},
    {"tsCATVLoad", "edChannels", "x"},
    {"tsCATVLoad", "edGivenTotal", "x"},
    {"tsCATVQuality", "edQualityWidth", "x"},
    {"tsCATVQuality", "edMer", "x"},
};

struct TDesktop {
    int pointSize;
    const char* language;
};

class RoomForText : public ::testing::TestWithParam<TDesktop> {
protected:
    ~RoomForText() override { gTyped.clear(); }
};

TEST_P(RoomForText, EveryTextIsWholeAndTheWindowFitsASmallScreen)
{
    const DesktopSettings settings(GetParam().pointSize, GetParam().language);
    TfkvMain window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kExposeTimeoutMs));
    WalkEverySheet(window);
    {
        SCOPED_TRACE("widest results");
        for (const TEntry& entry : kWidestResults)
            Enter(window, entry);
        WalkEverySheet(window);
    }
    {
        SCOPED_TRACE("invalid input");
        for (const TEntry& entry : kInvalidInput)
            Enter(window, entry);
        WalkEverySheet(window);
    }

    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_GE(window.width(), 453);
    EXPECT_GE(window.height(), 446);
    const double scale = window.devicePixelRatioF();
    const QSize screen = scale < 2 ? kSmallScreen : kSmallScreenAtScale2;
    EXPECT_LE(window.width() * scale, screen.width()) << "at scale " << scale;
    EXPECT_LE(window.height() * scale + kTitleBar, screen.height()) << window.height() << " at scale " << scale;
}

// Counts the paint events the window gets for itself, as a whole frame does.
class TWindowPaints : public QObject {
public:
    explicit TWindowPaints(QWidget* window) { window->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

// A window manager may expose a new window more than once, a display
// without one once: the frames a plain window of that size gets.
int PaintsOfAPlainWindow(QSize size)
{
    QWidget plain;
    plain.setFixedSize(size);
    const TWindowPaints paints(&plain);
    plain.show();
    if (!QTest::qWaitForWindowExposed(&plain, kExposeTimeoutMs))
        return -1;
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return paints.count;
}

// The pages built after the first frame, when their sheets are first shown,
// must not make the window grow: a user would see it jump, and it would
// repaint with a second backing store. Pages that fit the room they have
// cost no second frame either.
TEST_P(RoomForText, FirstFrameHasTheFinalSize)
{
    const DesktopSettings settings(GetParam().pointSize, GetParam().language);
    const QSize final = TfkvMain(nullptr, TPageBuild::WithWindow).size();
    const int plainPaints = PaintsOfAPlainWindow(final);
    TfkvMain window(nullptr, TPageBuild::WhenShown);
    const TWindowPaints paints(&window);
    window.show();
    EXPECT_EQ(window.size(), final);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kExposeTimeoutMs));
    QCoreApplication::processEvents();
    window.BuildAllPages();
    EXPECT_EQ(window.size(), final);
    QCoreApplication::processEvents();
    // Under a window manager the dialog frame gets a second expose that a
    // plain window does not; without one, only the frame a plain window gets.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        EXPECT_EQ(paints.count, plainPaints);
    }
}

INSTANTIATE_TEST_SUITE_P(DesktopFonts, RoomForText,
    ::testing::Values(TDesktop{9, nullptr}, TDesktop{9, "de"}, TDesktop{10, "de"}, TDesktop{11, "de"},
        TDesktop{12, nullptr}, TDesktop{12, "de"}),
    [](const auto& info) {
        return "At" + std::to_string(info.param.pointSize) + "pt" + (info.param.language ? info.param.language : "en");
    });

} // namespace

// A result longer than its field shows its start, where it differs most.
TEST(RoomForText, LongResultsShowTheirStart)
{
    const DesktopSettings settings(12, nullptr);
    TfkvMain window;
    window.show();
    QWidget* ipv6Page = window.findChild<QWidget*>("tsIPv6Analyze");
    ipv6Page->findChild<QRadioButton*>("rbExpanded")->click();
    ipv6Page->findChild<QLineEdit*>("edIP")->setText(QStringLiteral("2001:db8:1234:5678:9abc:def0:1234:5678"));
    window.findChild<QLineEdit*>("edIIPv4Host")->setText(QStringLiteral("192.0.2.1"));
    // The signal power fields are inputs too, rewritten with the same text
    // as a level goes round; the one typed into keeps its cursor.
    auto* milliwatts = window.findChild<QLineEdit*>("edmW");
    QTest::keyClicks(milliwatts, "1000");
    EXPECT_EQ(milliwatts->text(), "1000");
    EXPECT_EQ(milliwatts->cursorPosition(), 4);
    for (const char* name : {"edONetworkStart", "edONetworkEnd", "edOIPv6Mapped", "edOIPv6Teredo", "eduV", "edmV"}) {
        SCOPED_TRACE(name);
        const auto* output = window.findChild<QLineEdit*>(name);
        ASSERT_NE(output, nullptr);
        EXPECT_FALSE(output->text().isEmpty());
        EXPECT_EQ(output->cursorPosition(), 0);
    }
}
