// The same question typed into a page and asked of kavlo-cli gets the same
// answer in every row the two share, in every notation.
#include "gui/app/kvmain.h"
#include "tests/cli/clirun.h"
#include "tests/gui/qtprinters.h"
#include "tests/gui/typing.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTreeWidget>
#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// kavlo-cli's text answer: each label with its values in order, a
// continuation line or a repeated label adding one ("Noise floor" in dBm,
// dBmV and dBµV; "Loss per 100 m" at each frequency).
using TCliAnswer = std::map<std::string, std::vector<std::string>>;

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

TCliAnswer ReadAnswer(const std::string& out)
{
    TCliAnswer answer;
    std::string label;
    for (const std::string& line : Lines(out)) {
        if (!line.empty() && line.front() != ' ') {
            // The label ends at the first colon that a blank follows; an
            // IPv6 address has none.
            const std::size_t colon = line.find(": ");
            label = line.substr(0, colon);
            answer[label].push_back(colon == std::string::npos ? std::string() : Trimmed(line.substr(colon + 2)));
        } else if (!label.empty()) {
            answer[label].push_back(Trimmed(line));
        }
    }
    return answer;
}

// How a page's text shows the value the command line writes. Each is named:
// where the two differ, the difference is a rendering, not another value.
struct TRendering {
    const char* name;
    std::function<bool(const std::string& page, const std::string& cli)> same;
};

std::optional<double> Number(const std::string& text)
{
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str())
        return std::nullopt;
    return value;
}

std::string FirstWord(const std::string& text)
{
    return text.substr(0, text.find(' '));
}

// The text itself.
const TRendering kSame{"the same text", [](const std::string& page, const std::string& cli) { return page == cli; }};
// The page's field shows the number, its unit stands in a label beside it.
const TRendering kUnitBeside{"the number, its unit beside the field",
    [](const std::string& page, const std::string& cli) { return page == FirstWord(cli) && cli.size() > page.size(); }};
// An entered field keeps the text typed; the command line writes six decimals.
const TRendering kAsTyped{"the number as typed", [](const std::string& page, const std::string& cli) {
                              const auto typed = Number(page);
                              const auto written = Number(cli);
                              return typed && written && *typed == *written;
                          }};
// The page writes IPv6 in its own notations, the command line after RFC 5952.
const TRendering kSameIPv6{"the same IPv6 address", [](const std::string& page, const std::string& cli) {
                               unsigned char a[16];
                               unsigned char b[16];
                               return inet_pton(AF_INET6, page.c_str(), a) == 1
                                      && inet_pton(AF_INET6, cli.c_str(), b) == 1 && std::equal(a, a + 16, b);
                           }};
// A /31 has two addresses and no host of its own: the page names the kind of
// network, the command line counts both addresses (RFC 3021) and names it after them.
const TRendering kPointToPoint{"Point to Point", [](const std::string& page, const std::string& cli) {
                                   return page == "Point to Point" && cli.ends_with(" (Point to Point)");
                               }};
const TRendering kSingleHost{"Single host", [](const std::string& page, const std::string& cli) {
                                 return page == "Single host" && cli.ends_with(" (Single host)");
                             }};
// Where a /31 or /32 has no host of its own the page shows "-"; the command
// line names the addresses a point-to-point link or a host route uses.
const TRendering kNoHostOfItsOwn{"no host of its own (\"-\")",
    [](const std::string& page, const std::string& cli) { return page == "-" && !cli.empty(); }};
// The subnet table's prefix length, "29" on the page and "/29" on the command line.
const TRendering kSlashPrefix{"the prefix length after a slash",
    [](const std::string& page, const std::string& cli) { return "/" + page == cli; }};

// The page shows the first of several reverse zones and how many follow;
// the command line writes each on a line of its own.
const TRendering kZoneSpan{"the first zone, and how many follow",
    [](const std::string& page, const std::string& cli) { return page == cli || page.starts_with(cli + " (+"); }};

// One row the two share: the page's output (a field or a label) and the
// command line's label, its n-th value, and how the page renders it.
struct TSharedRow {
    const char* output;
    const char* label;
    int index = 0;
    const TRendering* rendering = &kSame;
};

// A control set before typing: a radio button to click or a drop-down item.
struct TChoice {
    const char* control;
    const char* item = nullptr;
};

struct TQuestion {
    const char* what;
    const char* page; // the object name of the page; the signal power sheet has none
    std::vector<TChoice> choices;
    std::vector<std::pair<const char*, const char*>> typed;
    std::vector<std::string> cli;
    std::vector<TSharedRow> rows;
};

// The outputs of the analyzer in one notation, for a network with hosts.
std::vector<TSharedRow> IPv4Rows(const TRendering& hosts = kSame, const TRendering& hostRange = kSame)
{
    return {{"edOIP", "IP address"}, {"edOMask", "Mask"}, {"edONetwork", "Network address"},
        {"edOBroadcast", "Broadcast"}, {"edOHosts", "Hosts", 0, &hosts}, {"edOSubnets", "Subnets"},
        {"edOHostMin", "First host", 0, &hostRange}, {"edOHostMax", "Last host", 0, &hostRange},
        {"edOPrivate", "Result"}};
}

TQuestion IPv4Question(const char* radio, const char* notation, const char* address, const char* prefix,
    const std::vector<TSharedRow>& rows)
{
    return {"ipv4", "TfkvIPv4Analyzer", {{radio}}, {{"edIP", address}, {"edCIDR", prefix}},
        {"ipv4", "--notation", notation, std::string(address) + "/" + prefix}, rows};
}

std::vector<TSharedRow> IPv6Rows(const TRendering& addresses)
{
    return {{"edONetworkStart", "Network start", 0, &addresses}, {"edONetworkEnd", "Network end", 0, &addresses},
        {"edOBlockType", "Block"}};
}

std::vector<TQuestion> Questions()
{
    std::vector<TQuestion> questions;
    const std::pair<const char*, const char*> ipv4Notations[] = {
        {"rbIP", "ip"}, {"rbDEC", "dec"}, {"rbHEX", "hex"}, {"rbBIN", "bin"}};
    // The page writes these dotted and decimal in every notation.
    const std::vector<TSharedRow> ipv4Dotted{{"edOWildcard", "Wildcard mask"}, {"edOAddresses", "Addresses"},
        {"edOReverseZone", "Reverse zones", 0, &kZoneSpan}};
    for (const char* prefix : {"24", "12"})
        questions.push_back(IPv4Question("rbIP", "ip", "172.16.5.4", prefix, ipv4Dotted));
    for (const auto& [radio, notation] : ipv4Notations) {
        questions.push_back(IPv4Question(radio, notation, "192.168.1.10", "24", IPv4Rows()));
        questions.push_back(IPv4Question(radio, notation, "172.16.5.4", "12", IPv4Rows()));
        questions.push_back(IPv4Question(radio, notation, "10.0.0.0", "31", IPv4Rows(kPointToPoint, kNoHostOfItsOwn)));
        questions.push_back(IPv4Question(radio, notation, "8.8.8.8", "32", IPv4Rows(kSingleHost, kNoHostOfItsOwn)));
    }
    const char* ipv6Notations[][2] = {{"rbExpanded", "expanded"}, {"rbAlternative", "alternative"},
        {"rbCompressed", "compressed"}, {"rbRfc5952", "rfc5952"}};
    for (const auto& [radio, notation] : ipv6Notations) {
        for (const auto& [address, prefix] :
            {std::pair{"fe80::1", "64"}, std::pair{"::ffff:192.0.2.1", "96"}, std::pair{"2001:db8:1:2::5", "48"}}) {
            // The command line's notation is the page's: the same text.
            questions.push_back({"ipv6", "TfkvIPv6Analyzer", {{radio}}, {{"edIP", address}, {"edMask", prefix}},
                {"ipv6", "--notation", notation, std::string(address) + "/" + prefix}, IPv6Rows(kSame)});
        }
    }
    const std::vector<TSharedRow> forms{{"edOIPv6Compatible", "Compatible", 0, &kSameIPv6},
        {"edOIPv6Mapped", "Mapped", 0, &kSameIPv6}, {"edOIPv6SIIT", "SIIT", 0, &kSameIPv6},
        {"edOIPv66to4", "6to4", 0, &kSameIPv6}, {"edOIPv66over4", "6over4", 0, &kSameIPv6},
        {"edOIPv6Teredo", "Teredo", 0, &kSameIPv6}, {"edONAT64", "NAT64", 0, &kSameIPv6}};
    questions.push_back({"forms", "TfkvIPv4toIPv6Converter", {},
        {{"edIIPv4Host", "192.0.2.1"}, {"edIIPv4Server", "203.0.113.1"}, {"edIIPv4Port", "40000"}},
        {"forms", "--server", "203.0.113.1", "--port", "40000", "192.0.2.1"}, forms});
    questions.push_back({"bandwidth", "TfkvCATVBandwidth", {{"edConstellation", "256-QAM"}}, {{"edChannelWidth", "8"}},
        {"bandwidth", "--constellation", "256-QAM", "--width", "8"},
        {{"edChannelWidth", "Channel width", 0, &kAsTyped}, {"edSymbolRate", "Symbol rate", 0, &kUnitBeside},
            {"edDataRate", "Data rate", 0, &kUnitBeside}, {"edInfoRate", "Info rate", 0, &kUnitBeside}}});
    questions.push_back({"level", "", {}, {{"eddBm", "-20"}}, {"level", "-20", "dBm"},
        {{"edmW", "mW"}, {"edW", "W"}, {"eddBm", "dBm", 0, &kAsTyped}, {"eddBW", "dBW"}, {"eduV", "μV"}, {"edmV", "mV"},
            {"edV", "V"}, {"eddBuV", "dBμV"}, {"eddBmV", "dBmV"}, {"eddBV", "dBV"}}});
    questions.push_back({"cable", "TfkvCATVCable", {},
        {{"edFrequency1", "55"}, {"edAttenuation1", "5.25"}, {"edFrequency2", "1000"}, {"edAttenuation2", "20.5"},
            {"edLength", "50"}, {"edTemperature", "35"}, {"edFrequencyLow", "54"}, {"edFrequencyHigh", "862"}},
        {"cable", "--point", "55:5.25", "--point", "1000:20.5", "--length", "50", "--temperature", "35", "--at", "54",
            "--at", "862"},
        {{"edOExponent", "Exponent n"}, {"edOLowPer100m", "Loss per 100 m", 0, &kUnitBeside},
            {"edOHighPer100m", "Loss per 100 m", 1, &kUnitBeside}, {"edOLowLoss", "Loss over length", 0, &kUnitBeside},
            {"edOHighLoss", "Loss over length", 1, &kUnitBeside}, {"edOTilt", "Tilt", 0, &kUnitBeside}}});
    // A single data-sheet point: the square-root law.
    questions.push_back({"cable", "TfkvCATVCable", {},
        {{"edFrequency1", "100"}, {"edAttenuation1", "2"}, {"edLength", "25"}, {"edFrequencyLow", "50"},
            {"edFrequencyHigh", "1600"}},
        {"cable", "--point", "100:2", "--length", "25", "--at", "50", "--at", "1600"},
        {{"edOExponent", "Exponent n"}, {"edOHighLoss", "Loss over length", 1, &kUnitBeside},
            {"edOTilt", "Tilt", 0, &kUnitBeside}}});
    questions.push_back({"noise", "TfkvCATVNoise", {},
        {{"edBandwidth", "6"}, {"edTemperature", "300"}, {"edImpedance", "50"}, {"edLevel", "12.5"},
            {"edNoiseFigure", "7"}},
        {"noise", "--bandwidth", "6", "--temperature", "300", "--impedance", "50", "--level", "12.5", "--nf", "7"},
        {{"edOdBm", "Noise floor", 0, &kUnitBeside}, {"edOdBmV", "Noise floor", 1, &kUnitBeside},
            {"edOdBuV", "Noise floor", 2, &kUnitBeside}, {"edOCN", "C/N", 0, &kUnitBeside}}});
    questions.push_back({"load", "TfkvCATVLoad", {}, {{"edChannels", "80"}, {"edLowest", "10"}, {"edTilt", "8"}},
        {"load", "--channels", "80", "--level", "10", "--tilt", "8"},
        {{"edOTotaldBmV", "Total power", 0, &kUnitBeside}, {"edOTotaldBm", "Total power", 1, &kUnitBeside},
            {"edOHighest", "Highest channel", 0, &kUnitBeside}}});
    questions.push_back({"load", "TfkvCATVLoad", {}, {{"edChannels", "80"}, {"edGivenTotal", "30"}},
        {"load", "--channels", "80", "--total", "30"}, {{"edOPerChannel", "Per channel", 0, &kUnitBeside}}});
    return questions;
}

class CrossFrontEnd : public ::testing::Test {
protected:
    static QWidget* Page(TfkvMain& window, const char* name)
    {
        return *name ? window.findChild<QWidget*>(name) : &window;
    }

    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(FSavedLocale); }

    // The CATV sheets read and write numbers in the regional notation, the
    // command line always with ".".
    static bool IsRegional(const TQuestion& question)
    {
        return std::string_view(question.page).starts_with("TfkvCATV") || !*question.page;
    }

    // Types the question into its page, with `decimal` for the decimal
    // point on the CATV sheets, and compares every row it shares with
    // kavlo-cli's answer.
    void Compare(const TQuestion& question, char decimal)
    {
        std::ostringstream asked;
        for (const std::string& word : question.cli)
            asked << ' ' << word;
        SCOPED_TRACE("kavlo-cli" + asked.str());
        const CliRun run = RunCli(question.cli);
        ASSERT_EQ(run.status, 0) << run.err;
        const TCliAnswer answer = ReadAnswer(run.out);

        // Each question on a window of its own, as the program starts.
        TfkvMain window;
        QWidget* page = Page(window, question.page);
        ASSERT_TRUE(page) << question.page;
        for (const TChoice& choice : question.choices) {
            if (auto* radio = page->findChild<QRadioButton*>(choice.control))
                radio->click();
            else if (auto* combo = page->findChild<QComboBox*>(choice.control))
                combo->setCurrentIndex(combo->findText(choice.item));
            else
                ADD_FAILURE() << "no control " << choice.control;
        }
        for (const auto& [name, text] : question.typed) {
            auto* edit = page->findChild<QLineEdit*>(name);
            ASSERT_TRUE(edit) << name;
            std::string typed = text;
            if (IsRegional(question))
                std::replace(typed.begin(), typed.end(), '.', decimal);
            Retype(edit, QString::fromStdString(typed));
        }
        for (const TSharedRow& row : question.rows) {
            const auto values = answer.find(row.label);
            ASSERT_TRUE(values != answer.end() && row.index < static_cast<int>(values->second.size()))
                << "no " << row.label << " #" << row.index << " in\n"
                << run.out;
            const std::string& cli = values->second[static_cast<std::size_t>(row.index)];
            std::string shown = Shown(page, row.output);
            // The regional decimal point is a rendering of the same number.
            if (IsRegional(question))
                std::replace(shown.begin(), shown.end(), decimal, '.');
            EXPECT_TRUE(row.rendering->same(shown, cli))
                << row.output << " shows \"" << shown << "\", kavlo-cli's " << row.label << " \"" << cli << "\" ("
                << row.rendering->name << ")";
        }
    }

    static std::string Shown(const QWidget* page, const char* output)
    {
        if (const auto* edit = page->findChild<const QLineEdit*>(output))
            return edit->text().toStdString();
        if (const auto* label = page->findChild<const QLabel*>(output))
            return label->text().toStdString();
        ADD_FAILURE() << "no output " << output;
        return {};
    }

private:
    const QLocale FSavedLocale;
};

TEST_F(CrossFrontEnd, PagesAndTheCommandLineAnswerAlike)
{
    for (const TQuestion& question : Questions())
        Compare(question, '.');
}

TEST_F(CrossFrontEnd, CatvSheetsUnderACommaAnswerAlike)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (const TQuestion& question : Questions())
        if (IsRegional(question))
            Compare(question, ',');
}

// The subnet table: each prefix length's row, cell by cell.
TEST_F(CrossFrontEnd, SubnetTablesAnswerAlike)
{
    const std::pair<const char*, const char*> ranges[] = {
        {"10.0.0.0", "10.0.0.7"}, {"192.168.0.0", "192.168.3.255"}, {"172.16.0.5", "172.16.0.6"}};
    TfkvMain window;
    QWidget* page = Page(window, "TfkvIPv4Subnets");
    auto* list = page->findChild<QTreeWidget*>("ListView1");
    ASSERT_TRUE(list);
    for (const auto& [from, to] : ranges) {
        SCOPED_TRACE(std::string(from) + " - " + to);
        Retype(page->findChild<QLineEdit*>("edIPFrom"), from);
        Retype(page->findChild<QLineEdit*>("edIPTo"), to);
        const CliRun run = RunCli({"subnets", from, to});
        ASSERT_EQ(run.status, 0) << run.err;
        // The block, the column captions, then a line per prefix length.
        const std::vector<std::string> lines = Lines(run.out);
        ASSERT_EQ(static_cast<int>(lines.size()), 2 + list->topLevelItemCount()) << run.out;
        for (int r = 0; r < list->topLevelItemCount(); ++r) {
            std::istringstream cells(lines[static_cast<std::size_t>(2 + r)]);
            for (int c = 0; c < list->columnCount(); ++c) {
                std::string cli;
                cells >> cli;
                const std::string shown = list->topLevelItem(r)->text(c).toStdString();
                const TRendering& rendering = c == 1 ? kSlashPrefix : kSame;
                EXPECT_TRUE(rendering.same(shown, cli)) << "row " << r << " column " << c << ": \"" << shown
                                                        << "\" and \"" << cli << "\" (" << rendering.name << ")";
            }
        }
    }
}

} // namespace
