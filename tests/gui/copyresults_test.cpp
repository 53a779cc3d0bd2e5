/*
 * Checks the text that Ctrl+Shift+C puts on the clipboard: the inputs and outputs of the page in
 * front, as lines of caption, value and unit. Each table entry fills a page of a fresh main
 * window, brings it to the front, presses the keys in one of its controls and compares the whole
 * clipboard. Further tests reach the same copy through context menus, check that other pages stay
 * out of it, and read the captions with the German catalogue loaded. A page must be in front
 * before its keys are pressed, since the focus and the copy depend on it.
 */
#include "catalogue_files.h"
#include "core/i18n/messages.h"
#include "gui/app/kvmain.h"
#include "gui/app/translation.h"
#include "tests/gui/clipboardtesting.h"
#include "tests/gui/qtprinters.h"
#include "tests/gui/typing.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>

using namespace clipboardtesting;

namespace {

// Brings the page of `control` to the front, as a user clicks its tabs.
void Bring(QWidget* control)
{
    // QTabWidget keeps its pages in an inner stacked widget, so a page's tab widget is its
    // grandparent, not its parent. The walk goes on to the top after a match, so tabs nested in
    // other tabs are switched at every level. At the top level the grandparent is null, which
    // qobject_cast passes through as null.
    for (QWidget* sheet = control; sheet && sheet->parentWidget(); sheet = sheet->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(sheet->parentWidget()->parentWidget()))
            tabs->setCurrentWidget(sheet);
    // Handles the events the page switch has queued before the caller sends keys or opens a menu.
    QCoreApplication::processEvents();
}

// GoogleTest builds a new fixture for each test, so each starts with a new window and its initial
// field values.
class CopyResults : public ::testing::Test {
protected:
    // The check for an active window is an EXPECT because the ASSERT macros return from the
    // function, which a constructor does not allow.
    CopyResults()
    {
        window.show();
        // The shortcut belongs to the active window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        // The clipboard outlives a test. This marker keeps a copy that did nothing from passing on
        // the text of an earlier test.
        SetClipboard("untouched");
    }

    // A control of one page; the signal power sheet is no page of its own.
    template <typename T = QLineEdit>
    T* Find(const char* page, const char* name)
    {
        // Names such as edIP occur on several pages, so the search starts at the page. An empty
        // page name searches the whole window.
        const QWidget* root = *page ? window.findChild<QWidget*>(page) : &window;
        return root->findChild<T*>(name);
    }

    TfkvMain window;
};

// One row of the table: `enter` fills the page, then the keys are pressed in `copyFrom`, and
// `copied` is the entire text expected, down to the last newline.
struct PageCase {
    const char* page;
    std::function<void(CopyResults&)> enter;
    const char* copyFrom; // the control that has the focus
    const char* copied;
};

// The using declaration makes the protected Find public, so that the free function Typing and the
// lambdas of the table can call it.
class CopyResultsOfPages : public CopyResults, public ::testing::WithParamInterface<PageCase> {
public:
    using CopyResults::Find;
};

TEST_P(CopyResultsOfPages, CtrlShiftCCopiesInputsAndOutputsAsShown)
{
    const PageCase& c = GetParam();
    // An assertion that fails inside `enter` returns from that lambda alone; the test body carries
    // on after it.
    c.enter(*this);
    auto* from = Find<QWidget>(c.page, c.copyFrom);
    ASSERT_TRUE(from);
    Bring(from);
    PressCopyResults(from);
    EXPECT_EQ(Clipboard().toStdString(), c.copied);
}

// Typed key by key into a page's input.
std::function<void(CopyResults&)> Typing(
    const char* page, std::initializer_list<std::pair<const char*, const char*>> inputs)
{
    // The array behind an initializer_list is gone once the table's expression ends, but the
    // lambda runs much later, so the pairs are copied. The pointers in them stay valid because
    // they point to string literals.
    std::vector<std::pair<const char*, const char*>> typed(inputs);
    return [page, typed](CopyResults& test) {
        for (const auto& [name, text] : typed) {
            // The downcast holds only for tests made from CopyResultsOfPages. A plain CopyResults
            // test must not call what Typing returns.
            QLineEdit* edit = static_cast<CopyResultsOfPages&>(test).Find(page, name);
            ASSERT_TRUE(edit) << name;
            Retype(edit, text);
        }
    };
}

INSTANTIATE_TEST_SUITE_P(EveryPage, CopyResultsOfPages,
    ::testing::Values(PageCase{"TfkvIPv4Analyzer",
                          Typing("TfkvIPv4Analyzer", {{"edIP", "192.168.1.10"}, {"edCIDR", "24"}}), "edOBroadcast",
                          "IP address: 192.168.1.10\n"
                          "Mask: 255.255.255.0 / 24\n"
                          "Result: Private address / Class: C\n"
                          "IP address: 192.168.1.10\n"
                          "Mask: 255.255.255.0\n"
                          "Network address: 192.168.1.0\n"
                          "Broadcast: 192.168.1.255\n"
                          "Hosts / Subnets: 254 / 64\n"
                          "First host: 192.168.1.1\n"
                          "Last host: 192.168.1.254\n"
                          "CIDR: 192.168.1.0/24\n"
                          "Wildcard mask: 0.0.0.255\n"
                          "Addresses: 256\n"
                          "Reverse zone: 1.168.192.in-addr.arpa\n"
                          "Output format: IP\n"},
        // In the notation chosen.
        PageCase{"TfkvIPv4Analyzer",
            [](CopyResults& test) {
                Typing("TfkvIPv4Analyzer", {{"edIP", "10.0.0.0"}, {"edCIDR", "31"}})(test);
                static_cast<CopyResultsOfPages&>(test).Find<QRadioButton>("TfkvIPv4Analyzer", "rbHEX")->click();
            },
            "edIP",
            "IP address: 10.0.0.0\n"
            "Mask: 255.255.255.254 / 31\n"
            "Result: Private address / Class: A\n"
            "IP address: 0A.00.00.00\n"
            "Mask: FF.FF.FF.FE\n"
            "Network address: 0A.00.00.00\n"
            "Broadcast: 0A.00.00.01\n"
            "Hosts / Subnets: Point to Point / 0\n"
            "First host: -\n"
            "Last host: -\n"
            "CIDR: 10.0.0.0/31\n"
            "Wildcard mask: 0.0.0.1\n"
            "Addresses: 2\n"
            "Reverse zone: 0.0.0.10.in-addr.arpa (+1)\n"
            "Output format: HEX\n"},
        PageCase{"TfkvIPv4Subnets", Typing("TfkvIPv4Subnets", {{"edIPFrom", "10.0.0.0"}, {"edIPTo", "10.0.0.7"}}),
            "edIPTo",
            "Range: 10.0.0.0 - 10.0.0.7\n"
            "Block: 10.0.0.0/29\n"
            "CIDR list: 10.0.0.0/29\n"
            "\n"
            "Mask\tCIDR\tHost/Net\tSubnets\tHosts\t%\n"
            "255.255.255.248\t29\t6\t1\t6\t75.00\n"
            "255.255.255.252\t30\t2\t2\t4\t50.00\n"},
        PageCase{"TfkvIPv4toIPv6Converter",
            Typing("TfkvIPv4toIPv6Converter",
                {{"edIIPv4Host", "192.0.2.1"}, {"edIIPv4Server", "203.0.113.1"}, {"edIIPv4Port", "40000"}}),
            "edOIPv6Mapped",
            "Host: 192.0.2.1\n"
            "Server: 203.0.113.1\n"
            "Port: 40000\n"
            "Compatible: 0000:0000:0000:0000:0000:0000:C000:0201\n"
            "Mapped: 0000:0000:0000:0000:0000:FFFF:C000:0201\n"
            "SIIT: 0000:0000:0000:0000:FFFF:0000:C000:0201\n"
            "6to4: 2002:C000:0201:0000:0000:0000:0000:0000\n"
            "6over4: FE80:0000:0000:0000:0000:0000:C000:0201\n"
            "Teredo: 2001:0000:CB00:7101:8000:63BF:3FFF:FDFE\n"
            "NAT64: 0064:FF9B:0000:0000:0000:0000:C000:0201\n"
            "Prefix: 64:ff9b::/96\n"
            "Output format: Expanded\n"},
        PageCase{"TfkvIPv6Analyzer",
            [](CopyResults& test) {
                // A /64 leaves 64 bits, so 2^64 = 18446744073709551616 addresses, and its reverse
                // zone has 64 / 4 = 16 hex digits. The input is copied in lower case as typed, the
                // network rows in the upper case of the page's notation.
                Typing("TfkvIPv6Analyzer", {{"edIP", "fe80::1"}, {"edMask", "64"}})(test);
                static_cast<CopyResultsOfPages&>(test).Find<QRadioButton>("TfkvIPv6Analyzer", "rbCompressed")->click();
            },
            "edMask",
            "IP address: fe80::1\n"
            "Mask: 64\n"
            "Result: Link Local\n"
            "Network start: FE80::\n"
            "Network end: FE80::FFFF:FFFF:FFFF:FFFF\n"
            "Addresses: 18446744073709551616\n"
            "/64 networks: 1\n"
            "Reverse zone: 0.0.0.0.0.0.0.0.0.0.0.0.0.8.e.f.ip6.arpa\n"
            "Embedded: none\n"
            "Output format: Compressed\n"},
        PageCase{"TfkvCATVBandwidth",
            [](CopyResults& test) {
                // The entry is chosen by position, so a change in the order of the list breaks
                // this case. Index 6 has to be 256-QAM, with 8 bits a symbol: 8 MHz / 1.15 =
                // 6.956522 Mbaud, times 8 is 55.652174 Mbit/s, of which 188/204 is 51.287298.
                static_cast<CopyResultsOfPages&>(test)
                    .Find<QComboBox>("TfkvCATVBandwidth", "edConstellation")
                    ->setCurrentIndex(6);
                Typing("TfkvCATVBandwidth", {{"edChannelWidth", "8"}})(test);
            },
            "edConstellation",
            "Channel width: 8 MHz\n"
            "Constellation: 256-QAM\n"
            "Roll-off: 0.15 J.83 Annex A\n"
            "Symbol rate: 6.956522 Mbaud\n"
            "Data rate: 55.652174 Mbit/s\n"
            "Info rate: 51.287298 Mbit/s\n"},
        // Column headers name the fields under them; the unit after a row measures each.
        PageCase{"TfkvCATVCable",
            Typing("TfkvCATVCable", {{"edFrequency1", "55"}, {"edAttenuation1", "5.25"}, {"edFrequency2", "1000"},
                                        {"edAttenuation2", "20.5"}, {"edLength", "50"}, {"edFrequencyLow", "54"},
                                        {"edFrequencyHigh", "862"}}),
            "edOTilt",
            "Frequency (Point 1): 55 MHz\n"
            "Frequency (Point 2): 1000 MHz\n"
            "Attenuation (Point 1): 5.25 dB/100 m\n"
            "Attenuation (Point 2): 20.5 dB/100 m\n"
            "Exponent n: 0.469655\n"
            "Length: 50 m\n"
            "Temperature: 20 °C\n"
            "Coefficient: 0.200000 %/°C\n"
            "Frequency (Low): 54 MHz\n"
            "Frequency (High): 862 MHz\n"
            "Loss per 100 m (Low): 5.204951 dB\n"
            "Loss per 100 m (High): 19.118972 dB\n"
            "Loss over length (Low): 2.602476 dB\n"
            "Loss over length (High): 9.559486 dB\n"
            "Tilt: 6.957011 dB\n"},
        // The floor's voltage levels, under its level in dBm, continue its caption;
        // the list keeps its unit beside its first line.
        PageCase{"TfkvCATVNoise",
            [](CopyResults& test) {
                // C/N is the level less the floor and the noise figure: 10 + 59.203975 - 8 =
                // 61.203975 dB.
                Typing("TfkvCATVNoise", {{"edLevel", "10"}, {"edNoiseFigure", "8"}})(test);
                // Typing finds line edits only, so this multi-line field is filled by hand, one
                // stage a line. Two stages of 60 dB, each line counted twice by the repeats, make
                // four equal noise contributions: 60 - 10·log10(4) = 53.979400 dB.
                auto* stages = static_cast<CopyResultsOfPages&>(test).Find<QPlainTextEdit>("TfkvCATVNoise", "edStages");
                stages->setFocus();
                QTest::keyClicks(stages, "60");
                QTest::keyClick(stages, Qt::Key_Return);
                QTest::keyClicks(stages, "60");
                Typing("TfkvCATVNoise", {{"edRepeats", "2"}})(test);
            },
            "edOCN",
            "Bandwidth: 4 MHz\n"
            "Temperature: 290 K\n"
            "Impedance: 75 Ω\n"
            "Noise floor: -107.954587 dBm\n"
            "Noise floor: -59.203975 dBmV\n"
            "Noise floor: 0.796025 dBμV\n"
            "Input level: 10 dBmV\n"
            "Noise figure: 8 dB\n"
            "C/N: 61.203975 dB\n"
            "Stage C/N: 60; 60 dB\n"
            "Identical stages: 2\n"
            "Cascade C/N: 53.979400 dB\n"},
        PageCase{"TfkvCATVLoad", Typing("TfkvCATVLoad", {{"edChannels", "2"}, {"edLowest", "0"}, {"edTilt", "3"}}),
            "edOHighest",
            "Channels: 2\n"
            "Lowest channel: 0 dBmV\n"
            "Tilt: 3 dB\n"
            "Impedance: 75 Ω\n"
            // An empty field and an output without a number take no unit.
            "Total power: 4.764349 dBmV\n"
            "Total power: -43.986264 dBm\n"
            "Highest channel: 3.000000 dBmV\n"
            // Without a given total there is no level per channel to show.
            "Given total: \n"},
        // The units stand after their fields; the impedance has its caption above.
        PageCase{"", Typing("", {{"edmW", "1"}}), "edV",
            "mW: 1\n"
            "W: 0.001000\n"
            "dBm: 0.000000\n"
            "dBW: -30.000000\n"
            "Impedance: 75 Ω\n"
            "dBμV: 108.750613\n"
            "dBmV: 48.750613\n"
            "dBV: -11.249387\n"
            "μV: 273861.290295\n"
            "mV: 273.861290\n"
            "V: 0.273861\n"}));

TEST_F(CopyResults, OutputsOfferItInTheirContextMenu)
{
    QLineEdit* ip = Find("TfkvIPv6Analyzer", "edIP");
    Bring(ip);
    QLineEdit* output = Find("TfkvIPv6Analyzer", "edONetworkStart");
    const QStringList entries = UseContextMenu(output, "Copy results");
    EXPECT_EQ(entries.back(), "Copy results");
    // Nothing was typed, so these are the values the page starts with.
    EXPECT_TRUE(Clipboard().startsWith("IP address: ::1\nMask: 128\nResult: Loopback\n")) << Clipboard().toStdString();

    // The subnet lists have it after their own entries.
    auto* list = Find<QTreeWidget>("TfkvIPv4Subnets", "ListView2");
    Bring(list);
    // A scroll area gets its context menu events through its viewport, so the event is sent there.
    // Comparing the whole list also fixes the order and rules out further entries.
    EXPECT_EQ(UseContextMenu(list->viewport()), (QStringList{"Copy", "Copy all rows", "Copy results"}));
}

TEST_F(CopyResults, OnlyThePageInFrontIsCopied)
{
    // The same keys on another page copy that page alone.
    QLineEdit* host = Find("TfkvIPv4toIPv6Converter", "edIIPv4Host");
    Bring(host);
    Retype(host, "192.0.2.1");
    PressCopyResults(host);
    EXPECT_TRUE(Clipboard().startsWith("Host: 192.0.2.1\n")) << Clipboard().toStdString();
    // Both analyzer pages have rows whose captions begin with "Network"; the converter has none.
    EXPECT_FALSE(Clipboard().contains("Network")) << Clipboard().toStdString();
}

// No fixture here: its constructor would create the window before the translation is loaded.
TEST(CopyResultsInGerman, CaptionsAndEntriesAreThoseShown)
{
    QTemporaryDir folder;
    ASSERT_TRUE(WriteFile(folder.filePath("languages/kavlo.de.po"), ShippedGermanCatalogue()));
    const char* arguments[] = {"kavlo", "--lang", "de"};
    ASSERT_TRUE(LoadTranslation(3, arguments, {folder.path()}, "C"));
    {
        // The inner block destroys the window before the translations are replaced below.
        TfkvMain window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QLineEdit* ip = window.findChild<QWidget*>("TfkvIPv4Analyzer")->findChild<QLineEdit*>("edIP");
        Retype(ip, "127.0.0.1");
        // Relies on the IPv4 analyzer being in front when the window opens; the later steps bring
        // their page forward first.
        PressCopyResults(ip);
        EXPECT_TRUE(Clipboard().startsWith("IP-Adresse: 127.0.0.1\nMaske: 0.0.0.0 / 0\n")) << Clipboard().toStdString();
        // The leading newline ties the caption to the start of a line.
        EXPECT_TRUE(Clipboard().contains("\nHosts / Subnetze: ")) << Clipboard().toStdString();
        EXPECT_TRUE(Clipboard().endsWith("\nAusgabeformat: IP\n")) << Clipboard().toStdString();

        // Column headers too.
        QLineEdit* frequency = window.findChild<QWidget*>("TfkvCATVCable")->findChild<QLineEdit*>("edFrequency1");
        Bring(frequency);
        Retype(frequency, "55");
        PressCopyResults(frequency);
        EXPECT_TRUE(Clipboard().startsWith("Frequenz (Punkt 1): 55 MHz\n")) << Clipboard().toStdString();

        Bring(ip);
        const QStringList entries = UseContextMenu(window.findChild<QLineEdit*>("edOHostMin"));
        EXPECT_EQ(entries.back(), "Ergebnisse kopieren");
    }
    // Translations apply to the whole process, so they are reset for the tests that follow, which
    // expect English captions.
    kavlo::InstallTranslations({});
}

} // namespace
