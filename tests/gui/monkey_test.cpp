// A seeded random user on the whole window: typing, editing keys, selection,
// undo, paste and long texts in every input, and clicks on every list, tab and
// choice; after each event every page is compared with the core's analysis of
// its inputs. A failure names its seed and event; run again with
// KAVLO_MONKEY_SEED=<seed> to replay it (KAVLO_MONKEY_EVENTS sets the length).
#include "core/i18n/kvlang.h"
#include "core/net/kvstruct.h"
#include "gui/app/kavloapplication.h"
#include "gui/app/kvmain.h"
#include "gui/pages/kvcatvbandwidth.h"
#include "gui/pages/kvipv4analyzer.h"
#include "gui/pages/kvipv4subnets.h"
#include "tests/gui/pagechecks.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

using namespace kavlo;

namespace {

constexpr std::uint64_t kDefaultSeed = 20261220;
constexpr long kDefaultEventCount = 20000;
constexpr int kEventsPerPaint = 32;

std::uint64_t SeedFromEnvironment()
{
    const char* text = std::getenv("KAVLO_MONKEY_SEED");
    return text && *text ? std::strtoull(text, nullptr, 0) : kDefaultSeed;
}

long EventCountFromEnvironment()
{
    const char* text = std::getenv("KAVLO_MONKEY_EVENTS");
    return text && *text ? std::strtol(text, nullptr, 0) : kDefaultEventCount;
}

// --- What to replay when the process dies instead of failing ----------------

std::uint64_t gSeed = 0;
volatile long gEventIndex = -1;

void WriteNumber(std::uint64_t value)
{
    char digits[24];
    int length = 0;
    do {
        digits[length++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value);
    char text[24];
    for (int i = 0; i < length; ++i)
        text[i] = digits[length - 1 - i];
    [[maybe_unused]] const auto written = write(STDERR_FILENO, text, static_cast<std::size_t>(length));
}

void WriteText(const char* text)
{
    std::size_t length = 0;
    while (text[length])
        ++length;
    [[maybe_unused]] const auto written = write(STDERR_FILENO, text, length);
}

// Only async-signal-safe calls: it runs inside a signal handler.
void ReportReplay()
{
    if (gEventIndex < 0)
        return;
    WriteText("\nmonkey died at event ");
    WriteNumber(static_cast<std::uint64_t>(gEventIndex));
    WriteText(" of seed ");
    WriteNumber(gSeed);
    WriteText("; replay with KAVLO_MONKEY_SEED=");
    WriteNumber(gSeed);
    WriteText("\n");
}

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct sigaction gPreviousActions[std::size(kFatalSignals)];

// Reports, then puts back the previous handler and returns: the fault
// happens again (abort() raises again) and meets that handler.
void OnFatalSignal(int signal)
{
    ReportReplay();
    for (std::size_t i = 0; i < std::size(kFatalSignals); ++i)
        if (kFatalSignals[i] == signal)
            sigaction(signal, &gPreviousActions[i], nullptr);
}

// Reports the event a crash happened in for as long as it lives.
class TCrashReport {
public:
    explicit TCrashReport(std::uint64_t seed)
    {
        gSeed = seed;
        struct sigaction action { };
        action.sa_handler = OnFatalSignal;
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < std::size(kFatalSignals); ++i)
            sigaction(kFatalSignals[i], &action, &gPreviousActions[i]);
#if defined(__SANITIZE_ADDRESS__)
        // The sanitizers end the process without a signal.
        __sanitizer_set_death_callback(ReportReplay);
#endif
    }
    ~TCrashReport()
    {
        gEventIndex = -1;
        for (std::size_t i = 0; i < std::size(kFatalSignals); ++i)
            sigaction(kFatalSignals[i], &gPreviousActions[i], nullptr);
    }
    TCrashReport(const TCrashReport&) = delete;
    TCrashReport& operator=(const TCrashReport&) = delete;

    void AtEvent(long index)
    {
        gEventIndex = index;
    }
};

// --- Quiet about what the offscreen platform cannot do ----------------------

QtMessageHandler gPreviousMessageHandler = nullptr;

// The offscreen platform says so each time a list pops up or a box opens.
void DropPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        gPreviousMessageHandler(type, context, message);
}

class TQuietPlatform {
public:
    TQuietPlatform() { gPreviousMessageHandler = qInstallMessageHandler(DropPlatformNotes); }
    ~TQuietPlatform() { qInstallMessageHandler(gPreviousMessageHandler); }
    TQuietPlatform(const TQuietPlatform&) = delete;
    TQuietPlatform& operator=(const TQuietPlatform&) = delete;
};

// --- The one box the window may show ----------------------------------------

// Closes every modal widget as soon as it is active, keeping what it was:
// the hand-off's "Incorrect data" box is expected, anything else is a fault.
class TModalWatcher {
public:
    TModalWatcher()
    {
        FTimer.setInterval(0);
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            auto* box = qobject_cast<QMessageBox*>(modal);
            FSeen.push_back(box ? box->text() : QStringLiteral("a modal %1").arg(modal->metaObject()->className()));
            if (QAbstractButton* ok = box ? box->button(QMessageBox::Ok) : nullptr)
                ok->click();
            else if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        });
        FTimer.start();
    }

    std::vector<QString> TakeSeen() { return std::exchange(FSeen, {}); }

private:
    QTimer FTimer;
    std::vector<QString> FSeen;
};

// --- What the analyzer's hand-off accepts ----------------------------------

QString FromCore(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Whether the analyzer's side buttons must refuse the current inputs with a box.
bool HandOffRefuses(const QString& ip, const QString& mask, const QString& cidr)
{
    const std::optional<std::uint8_t> prefixLength = ReadPrefixLength(cidr.toStdString());
    return !ReadIPv4(ip.toStdString()) || !ReadIPv4Mask(mask.toStdString()) || !prefixLength || *prefixLength > 31;
}

// --- The monkey -------------------------------------------------------------

// The characters that make up addresses and numbers, the most often typed.
const char kKeys[] = "0123456789abcdefABCDEF.:$%&-+xe, ";
// Beyond ASCII: separators of other regional settings, units, a character
// outside the basic plane.
const char* const kOtherCharacters[] = {"\u00A0", "\u202F", "\u00B5", "\u03A9", "\u00E4", "\u20AC", "\U0001F600"};

// One key as the monkey presses it; a key with a text types that text.
struct TKey {
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QString text;
    const char* name = "";
};

const TKey kBackspace{Qt::Key_Backspace, Qt::NoModifier, {}, "backspace"};
const TKey kPaste{Qt::Key_V, Qt::ControlModifier, {}, "paste"};
const TKey kSelectAll{Qt::Key_A, Qt::ControlModifier, {}, "select all"};
const TKey kTab{Qt::Key_Tab, Qt::NoModifier, {}, "tab"};
// Moving, selecting, deleting and undoing, as a user edits a text.
const TKey kEditingKeys[] = {
    kBackspace,
    {Qt::Key_Delete, Qt::NoModifier, {}, "delete"},
    {Qt::Key_Home, Qt::NoModifier, {}, "home"},
    {Qt::Key_End, Qt::NoModifier, {}, "end"},
    {Qt::Key_Left, Qt::NoModifier, {}, "left"},
    {Qt::Key_Right, Qt::NoModifier, {}, "right"},
    {Qt::Key_Left, Qt::ShiftModifier, {}, "shift+left"},
    {Qt::Key_Right, Qt::ShiftModifier, {}, "shift+right"},
    {Qt::Key_Home, Qt::ShiftModifier, {}, "shift+home"},
    {Qt::Key_End, Qt::ShiftModifier, {}, "shift+end"},
    kSelectAll,
    {Qt::Key_Z, Qt::ControlModifier, {}, "undo"},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, {}, "redo"},
    {Qt::Key_X, Qt::ControlModifier, {}, "cut"},
    {Qt::Key_C, Qt::ControlModifier, {}, "copy"},
    kPaste,
    {Qt::Key_Return, Qt::NoModifier, {}, "enter"},
    kTab,
};

TKey Typed(const QString& text)
{
    return {Qt::Key_unknown, Qt::NoModifier, text, ""};
}

void Press(QLineEdit* target, const TKey& key)
{
    if (key.text.isEmpty())
        QTest::keyClick(target, key.key, key.modifiers);
    else if (key.text.size() == 1 && key.text[0].unicode() < 0x80)
        QTest::keyClick(target, key.text[0].toLatin1());
    else
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, key.text, Qt::NoModifier);
}

std::string Describe(const TKey& key)
{
    if (key.text.isEmpty())
        return key.name;
    return "key '" + key.text.toStdString() + "'";
}

class TMonkey {
public:
    TMonkey(TfkvMain& window, std::uint64_t seed)
        : FWindow(window)
        , FRandom(seed)
        , FAnalyzer(window.findChild<TfkvIPv4Analyzer*>())
        , FBandwidth(window.findChild<TfkvCATVBandwidth*>())
        , FSubnets(window.findChild<TfkvIPv4Subnets*>())
        , FHandledAtStart(KavloApplication::HandledExceptionCount())
        , FPages(window)
    {
        for (QLineEdit* edit : window.findChildren<QLineEdit*>())
            if (!edit->objectName().isEmpty() && !edit->isReadOnly())
                FInputs.push_back(edit);
        for (QRadioButton* radio : window.findChildren<QRadioButton*>())
            FRadios.push_back(radio);
        for (const char* name : {"PageControl1", "PageControl2", "PageControl3", "PageControl4"})
            FPageControls.push_back(window.findChild<QTabWidget*>(name));
        for (const char* name : {"ListView1", "ListView2"})
            FLists.push_back(window.findChild<QTreeWidget*>(name));
        FConstellation = window.findChild<QComboBox*>("edConstellation");
        if (!FAnalyzer)
            return;
        for (const char* name : {"edOHosts", "edOSubnets"})
            FSideButtons.push_back(FAnalyzer->findChild<QLineEdit*>(name)->findChild<QToolButton*>());
    }

    // Whether every control the monkey plays with was found.
    std::optional<std::string> MissingControl() const
    {
        if (!FAnalyzer || !FBandwidth || !FSubnets || !FConstellation)
            return "a page or the constellation list";
        if (FInputs.size() < 20)
            return "inputs: only " + std::to_string(FInputs.size());
        // The notations of the IPv4 analyzer, the IPv6 analyzer and the converter, four each.
        if (FRadios.size() != 12)
            return "notation items: " + std::to_string(FRadios.size());
        for (const QObject* control : FPageControls)
            if (!control)
                return "a page control";
        for (const QObject* control : FLists)
            if (!control)
                return "a list";
        if (FSideButtons.size() != 2 || !FSideButtons[0] || !FSideButtons[1])
            return "a side button";
        return FPages.MissingControl();
    }

    // Performs one random event and describes it.
    std::string Act()
    {
        FExpectBox = false;
        FEdited = nullptr;
        // Per thousand events. Clicks cost more than keystrokes (buttons and
        // tabs repaint at once, the box runs its own loop), so they are fewer.
        const int kind = Below(1000);
        // Who has typed a range looks at its subnets next.
        if (FTarget && FPlanned.empty() && !FErasing && FTarget->parentWidget() == FSubnets && Below(2)) {
            FFocused = false;
            return ClickRow(FLists[Below(3) ? 0 : 1]);
        }
        if (kind < 870)
            return Keystroke();
        FFocused = false;
        if (kind < 895)
            return ClickRadio();
        if (kind < 915)
            return ChooseConstellation();
        if (kind < 945)
            return ClickRow(FLists[0]);
        if (kind < 965)
            return ClickRow(FLists[1]);
        if (kind < 985)
            return ClickTab();
        return ClickSideButton();
    }

    // The first broken promise after an event, if any.
    std::optional<std::string> Check()
    {
        // Painting costs most of an event; the window paints every few events,
        // so painting still sees the states the monkey makes, a few at a time.
        if (++FEventsSincePaint == kEventsPerPaint) {
            FEventsSincePaint = 0;
            QApplication::processEvents();
        }
        const std::vector<QString> boxes = FModals.TakeSeen();
        const QString refusal = FromCore(Text(kvlang::rs_incorrect_data));
        for (const QString& box : boxes)
            if (box != refusal)
                return "a dialog showed \"" + box.toStdString() + "\"";
        if (boxes.size() != (FExpectBox ? 1u : 0u))
            return std::to_string(boxes.size()) + " boxes shown, " + (FExpectBox ? "one" : "none") + " expected";
        if (QWidget* modal = QApplication::activeModalWidget())
            return std::string("a modal window stays open: ") + modal->metaObject()->className();
        for (QWidget* topLevel : QApplication::topLevelWidgets())
            if (topLevel != &FWindow && topLevel->isVisible())
                return std::string("a window opened: ") + topLevel->metaObject()->className() + " "
                       + topLevel->objectName().toStdString();
        if (KavloApplication::HandledExceptionCount() != FHandledAtStart)
            return "an exception reached the application's handler";
        if (FAnalyzer->IsUpdating())
            return "the IPv4 analyzer's FUpdating stays set";
        if (FBandwidth->IsUpdating())
            return "the bandwidth page's FUpdating stays set";
        if (FWindow.IsSignalPowerUpdating())
            return "a signal power re-entry flag stays set";
        return FPages.Fault(FEdited);
    }

private:
    int Below(int n) { return static_cast<int>(FRandom() % static_cast<std::uint64_t>(n)); }

    template <typename T>
    T* Pick(const std::vector<T*>& items)
    {
        return items[static_cast<std::size_t>(Below(static_cast<int>(items.size())))];
    }

    // The control's name after its page's class, since both analyzers have an edIP.
    static std::string NameOf(const QWidget* control)
    {
        for (const QWidget* page = control->parentWidget(); page; page = page->parentWidget()) {
            const QByteArray className = page->metaObject()->className();
            if (className.startsWith("Tfkv"))
                return className.toStdString() + "." + control->objectName().toStdString();
        }
        return control->objectName().toStdString();
    }

    // Clicks the tabs that lead to `control`, outermost first, as a user would.
    void ShowSheetOf(QWidget* control)
    {
        std::vector<std::pair<QTabWidget*, QWidget*>> path;
        for (QWidget* sheet = control; sheet; sheet = sheet->parentWidget()) {
            auto* stack = qobject_cast<QStackedWidget*>(sheet->parentWidget());
            auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
            if (tabs)
                path.emplace_back(tabs, sheet);
        }
        for (auto step = path.rbegin(); step != path.rend(); ++step) {
            auto [tabs, sheet] = *step;
            if (tabs->currentWidget() != sheet)
                ClickTabOf(tabs, tabs->indexOf(sheet));
        }
    }

    static void ClickTabOf(QTabWidget* tabs, int index)
    {
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    }

    // What the user means to type into an input, so that valid texts come
    // about as often as broken ones.
    std::string Phrase(const std::string& input)
    {
        const auto number = [this](int below) { return std::to_string(Below(below)); };
        const auto octet = [this, number] { return number(Below(10) ? 256 : 1000); };
        if (input == "TfkvIPv4Analyzer.edMask")
            return IPv4ToText(PrefixToMask(static_cast<std::uint8_t>(Below(33))));
        if (input == "TfkvIPv4Analyzer.edCIDR")
            return number(35);
        if (input == "TfkvIPv6Analyzer.edMask")
            return number(131);
        if (input == "TfkvIPv4toIPv6Converter.edIIPv4Port")
            return number(Below(2) ? 70000 : 100);
        if (input.starts_with("TfkvIPv4Subnets.") && Below(2)) {
            // A range within a small block: the other end with its last bits changed.
            const char* other = input.ends_with("edIPFrom") ? "edIPTo" : "edIPFrom";
            if (const auto end = ReadIPv4(FSubnets->findChild<QLineEdit*>(other)->text().toStdString())) {
                const std::uint32_t changed = static_cast<std::uint32_t>(FRandom()) >> (8 + Below(24));
                return IPv4ToText(TIPv4Address{end->value ^ changed});
            }
        }
        if (input == "TfkvIPv4Analyzer.edIP" || input.starts_with("TfkvIPv4Subnets.")
            || input.starts_with("TfkvIPv4toIPv6Converter."))
            return octet() + "." + octet() + "." + octet() + "." + octet();
        if (input == "TfkvIPv6Analyzer.edIP") {
            static const char hex[] = "0123456789abcdefABCDEF";
            std::string text;
            const int groups = 1 + Below(8);
            const int gap = Below(groups + 1);
            for (int group = 0; group < groups; ++group) {
                text += group == gap ? "::" : group ? ":" : "";
                for (int digit = Below(5); digit > 0; --digit)
                    text += hex[Below(22)];
            }
            // One group of no digits and no gap spells nothing; a paste
            // repeats its phrase until long enough, so a phrase is never empty.
            if (text.empty())
                text = "::";
            return Below(4) ? text : text + ":" + octet() + "." + octet() + "." + octet() + "." + octet();
        }
        // The level and rate fields: numbers with signs, separators and exponents.
        static const char* const prefixes[] = {"", "", "", "-", "+", "0x", "$", "%", "&"};
        std::string text = prefixes[Below(9)] + number(Below(3) ? 100 : 100000);
        if (Below(2))
            text += (Below(2) ? "." : ",") + number(1000);
        if (Below(6) == 0)
            text += "e" + std::string(Below(2) ? "-" : "") + number(400);
        return text;
    }

    // Any character a keyboard may send, the usual ones most often.
    TKey AnyKey()
    {
        const int kind = Below(20);
        if (kind < 12)
            return Typed(QString(QChar(kKeys[Below(static_cast<int>(sizeof kKeys - 1))])));
        if (kind < 15)
            return Typed(QString(QChar(' ' + Below(95))));
        if (kind < 16)
            return Typed(QString::fromUtf8(kOtherCharacters[Below(static_cast<int>(std::size(kOtherCharacters)))]));
        return kEditingKeys[Below(static_cast<int>(std::size(kEditingKeys)))];
    }

    // A text for the clipboard: a phrase, a long run of one, or of anything.
    QString PasteText(const std::string& input)
    {
        const int kind = Below(9);
        if (kind < 6)
            return QString::fromStdString(Phrase(input));
        const int length = 200 + Below(3000);
        QString text;
        text.reserve(length);
        if (kind < 8) {
            const QString phrase = QString::fromStdString(Phrase(input));
            while (text.size() < length)
                text += phrase;
            return text.left(length);
        }
        while (text.size() < length)
            text += QChar(' ' + Below(95));
        return text;
    }

    void Plan()
    {
        const int kind = Below(12);
        if (kind < (FTarget->parentWidget() == FSubnets ? 1 : 4)) {
            // A stretch of random keys wherever the cursor stands.
            for (int key = 1 + Below(30); key > 0; --key)
                FPlanned.push_back(Below(4) ? AnyKey() : kBackspace);
            return;
        }
        if (kind < 5) {
            // Paste over all of it, or where the cursor stands.
            FClipboard = PasteText(NameOf(FTarget));
            if (Below(4))
                FPlanned.push_back(kSelectAll);
            FPlanned.push_back(kPaste);
            return;
        }
        // Replace the whole text: erase it from its end, then type the
        // phrase with the odd slip of the finger.
        FErasing = true;
        // A range must have two valid ends before it shows anything: fewer slips there.
        const int slipEvery = FTarget->parentWidget() == FSubnets ? 60 : 20;
        for (const char key : Phrase(NameOf(FTarget)))
            FPlanned.push_back(
                Typed(QString(QChar(Below(slipEvery) ? key : kKeys[Below(static_cast<int>(sizeof kKeys - 1))]))));
    }

    std::string Keystroke()
    {
        if (FPlanned.empty() && !FErasing) {
            if (!FTarget || Below(2) == 0) {
                FTarget = Pick(FInputs);
                FFocused = false;
            }
            Plan();
        }
        if (FErasing && FTarget->text().isEmpty())
            FErasing = false;

        // A long text is erased as a user would: select it all, then one backspace.
        if (FErasing && FTarget->text().size() > 40 && FTarget->selectedText() != FTarget->text()) {
            ShowSheetOf(FTarget);
            Press(FTarget, kSelectAll);
            FFocused = true;
            return "select all in " + NameOf(FTarget);
        }
        std::string description;
        // A click behind a long text in a narrow field lands inside it; the
        // eraser clicks again until the cursor is at the end.
        const bool toTheEnd =
            FErasing && FTarget->cursorPosition() != FTarget->text().size() && !FTarget->hasSelectedText();
        if (!FFocused || !FTarget->isVisible() || toTheEnd) {
            ShowSheetOf(FTarget);
            // A click into the text places the cursor there.
            const QPoint where(FErasing ? FTarget->width() - 3 : Below(FTarget->width()), FTarget->height() / 2);
            QTest::mouseClick(FTarget, Qt::LeftButton, Qt::NoModifier, where);
            FFocused = true;
            description = "click into " + NameOf(FTarget) + " at " + std::to_string(where.x()) + ", then ";
        }
        if (FErasing && FTarget->cursorPosition() == 0 && !FTarget->hasSelectedText()) {
            // Nothing before the cursor to erase; type over what stands.
            FErasing = false;
        }
        TKey key = kBackspace;
        if (!FErasing && !FPlanned.empty()) {
            key = FPlanned.front();
            FPlanned.erase(FPlanned.begin());
        }
        if (key.key == kPaste.key && key.modifiers == kPaste.modifiers && key.text.isEmpty()) {
            if (FClipboard.isEmpty())
                FClipboard = PasteText(NameOf(FTarget));
            QApplication::clipboard()->setText(FClipboard);
            description += "paste of " + std::to_string(FClipboard.size()) + " characters \""
                           + FClipboard.left(40).toStdString() + "\" then ";
            FClipboard.clear();
        }
        Press(FTarget, key);
        FEdited = FTarget;
        // Tab takes the focus elsewhere; the next key clicks back in.
        if (key.key == Qt::Key_Tab)
            FFocused = false;
        if (FTarget->parentWidget() == FAnalyzer && FTarget->objectName().startsWith(QLatin1String("edO")))
            FPages.TypedInto(FTarget);
        return description + Describe(key) + " in " + NameOf(FTarget);
    }

    std::string ClickRadio()
    {
        QRadioButton* radio = Pick(FRadios);
        ShowSheetOf(radio);
        QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(8, radio->height() / 2));
        return "click " + NameOf(radio);
    }

    std::string ChooseConstellation()
    {
        ShowSheetOf(FConstellation);
        const int index = Below(FConstellation->count());
        // A click opens the list; the keyboard picks from it, since a click
        // right after opening is taken as the end of the opening drag.
        QTest::mouseClick(FConstellation, Qt::LeftButton);
        QAbstractItemView* view = FConstellation->view();
        for (int row = FConstellation->currentIndex(); row < index; ++row)
            QTest::keyClick(view, Qt::Key_Down);
        for (int row = FConstellation->currentIndex(); row > index; --row)
            QTest::keyClick(view, Qt::Key_Up);
        QTest::keyClick(view, Qt::Key_Return);
        return "choose constellation " + std::to_string(index);
    }

    std::string ClickRow(QTreeWidget* list)
    {
        ShowSheetOf(list);
        QWidget* viewport = list->viewport();
        const int rows = list->topLevelItemCount();
        if (rows == 0) {
            const QPoint where(Below(viewport->width()), Below(viewport->height()));
            QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, where);
            return "click into empty " + NameOf(list);
        }
        const int row = Below(rows);
        QTreeWidgetItem* item = list->topLevelItem(row);
        list->scrollToItem(item);
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
        return "click row " + std::to_string(row) + " of " + NameOf(list);
    }

    std::string ClickTab()
    {
        QTabWidget* tabs = Pick(FPageControls);
        ShowSheetOf(tabs);
        const int index = Below(tabs->count());
        ClickTabOf(tabs, index);
        return "click tab " + std::to_string(index) + " of " + tabs->objectName().toStdString();
    }

    std::string ClickSideButton()
    {
        QToolButton* button = Pick(FSideButtons);
        ShowSheetOf(button);
        FExpectBox = HandOffRefuses(AnalyzerText("edIP"), AnalyzerText("edMask"), AnalyzerText("edCIDR"));
        QTest::mouseClick(button, Qt::LeftButton);
        return "click the side button of " + NameOf(button->parentWidget());
    }

    QString AnalyzerText(const char* name) const { return FAnalyzer->findChild<QLineEdit*>(name)->text(); }

    TfkvMain& FWindow;
    std::mt19937_64 FRandom;
    TfkvIPv4Analyzer* FAnalyzer;
    TfkvCATVBandwidth* FBandwidth;
    TfkvIPv4Subnets* FSubnets;
    const std::size_t FHandledAtStart;
    std::vector<QLineEdit*> FInputs;
    std::vector<QRadioButton*> FRadios;
    std::vector<QTabWidget*> FPageControls;
    std::vector<QTreeWidget*> FLists;
    std::vector<QToolButton*> FSideButtons;
    QComboBox* FConstellation = nullptr;
    QLineEdit* FTarget = nullptr;
    // The keys still to come for FTarget.
    std::vector<TKey> FPlanned;
    // What the next paste puts in, when it is planned with a text.
    QString FClipboard;
    // The input this event's keys went to, if any.
    const QLineEdit* FEdited = nullptr;
    // Whether the planned phrase waits for the old text to be erased.
    bool FErasing = false;
    // Whether the last event clicked into FTarget, so keys go where the cursor is.
    bool FFocused = false;
    bool FExpectBox = false;
    int FEventsSincePaint = 0;
    TPageChecks FPages;
    TModalWatcher FModals;
};

} // namespace

TEST(Monkey, RandomEventsKeepTheWindowSound)
{
    const std::uint64_t seed = SeedFromEnvironment();
    const long eventCount = EventCountFromEnvironment();
    std::printf("monkey: seed %llu, %ld events (replay with KAVLO_MONKEY_SEED=%llu)\n",
        static_cast<unsigned long long>(seed), eventCount, static_cast<unsigned long long>(seed));
    std::fflush(stdout);

    const TQuietPlatform quiet;
    TfkvMain window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    TMonkey monkey(window, seed);
    const std::optional<std::string> missing = monkey.MissingControl();
    ASSERT_FALSE(missing) << "not found: " << *missing;

    TCrashReport crashReport(seed);
    std::deque<std::string> recent;
    for (long index = 0; index < eventCount; ++index) {
        crashReport.AtEvent(index);
        recent.push_back(monkey.Act());
        if (recent.size() > 12)
            recent.pop_front();
        if (const std::optional<std::string> fault = monkey.Check()) {
            std::string history;
            for (const std::string& event : recent)
                history += "\n  " + event;
            FAIL() << "seed " << seed << ", event " << index << ": " << *fault << "\nthe last events:" << history
                   << "\nreplay with KAVLO_MONKEY_SEED=" << seed;
        }
    }
}
