/*
 * Checks the window's pages from outside: it reads the texts now standing in the input fields,
 * recomputes the answers with the core analysis code and compares them with what the output
 * widgets show. The constructor finds the pages and takes a first snapshot of the inputs;
 * MissingControl should report nothing before Fault runs, because the checks use the pages without
 * testing for null. Fault runs the page checks in a fixed order and returns the first mismatch as
 * a sentence, or nothing. Between calls it remembers the previous input texts, which inputs have
 * changed so far, and which IPv4 outputs were typed over.
 */
#include "tests/gui/pagechecks.h"

#include "core/analysis/channelrows.h"
#include "core/analysis/ipv4analysis.h"
#include "core/analysis/ipv4analysisrows.h"
#include "core/analysis/ipv4subnetanalysis.h"
#include "core/analysis/ipv4toipv6forms.h"
#include "core/analysis/ipv6analysis.h"
#include "core/analysis/ipv6analysisrows.h"
#include "core/catv/channelanalysis.h"
#include "core/catv/levelanalysis.h"
#include "core/i18n/kvlang.h"
#include "core/net/ipv4notation.h"
#include "core/net/ipv6notation.h"
#include "core/net/nat64.h"
#include "gui/kit/regionalnumbers.h"
#include "gui/kit/utf8text.h"
#include "gui/kit/validitycolour.h"
#include "gui/pages/subnetcells.h"
#include "gui/pages/subnetitem.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

#include <algorithm>
#include <iterator>

using namespace kavlo;

namespace {

// Stands in every output whose inputs cannot be read, so the checks compare against it as they
// would against a computed text.
QString Invalid()
{
    return ToQString(Text(kvlang::rs_invalid_input));
}

// Quotes a field's text for a fault message. A text of 80 characters passes whole; one of 81 keeps
// its first 77 and gains three dots, so the result is 80 again, plus the quotes.
std::string Quoted(const QString& text)
{
    // Long pasted texts would drown the report.
    const QString shown = text.size() > 80 ? text.left(77) + QStringLiteral("...") : text;
    return "\"" + ToUtf8(shown) + "\"";
}

// The index of the checked item among `names`, as the pages number their notations.
int CheckedItem(const QWidget* page, std::initializer_list<const char*> names)
{
    int index = 0;
    for (const char* name : names) {
        // The search result is used without a null test, so each name must belong to a radio
        // button on that page.
        if (page->findChild<QRadioButton*>(name)->isChecked())
            return index;
        ++index;
    }
    // Reached when no button is checked. The callers hand this value on as the notation without
    // testing it.
    return -1;
}

// Compares texts exactly, spaces and separators included. An empty result means they match;
// otherwise the message names page and field, and callers append the inputs that led there.
std::optional<std::string> Differs(const char* page, const QLineEdit* field, const QString& expected)
{
    if (field->text() == expected)
        return std::nullopt;
    return std::string(page) + "." + ToUtf8(field->objectName()) + " shows " + Quoted(field->text()) + ", expected "
           + Quoted(expected);
}

// Collects the item's texts in column order, so that two rows can be compared as whole lists: a
// different number of columns counts as a difference, just as a different text does.
QStringList CellsOf(const QTreeWidgetItem* item)
{
    QStringList cells;
    for (int column = 0; column < item->columnCount(); ++column)
        cells << item->text(column);
    return cells;
}

// Whether `list` holds the listing of `row`: its first subnets up to the
// limit, then the limit row when there are more.
bool ListsRow(const QTreeWidget* list, const TIPv4CoveringBlock& block, const TIPv4SubnetRow& row)
{
    // The sequence is compared by its size, its first and last listed subnets and the limit row;
    // the rows between are not looked at.
    const TIPv4SubnetSequence subnets = SubnetsOf(block, row);
    const int listed = ListedSubnetCount(subnets.size());
    const bool limited = subnets.size() > kSubnetListLimit;
    // Settling the count first makes the item indexes used below valid. A list cut at the limit
    // has one row more than the subnets it lists.
    if (list->topLevelItemCount() != listed + (limited ? 1 : 0))
        return false;
    // Expected cells come from a real TSubnetItem built for the subnet, so their formatting is not
    // repeated here.
    const auto cellsOf = [&row](const TIPv4Subnet& subnet) {
        const TSubnetItem item(subnet.network, row.mask);
        return CellsOf(&item);
    };
    // Item 0 exists because the caller returns early for an empty list and the count has just
    // matched.
    if (CellsOf(list->topLevelItem(0)) != cellsOf(*subnets.begin()))
        return false;
    auto last = subnets.begin();
    // The step is from the first subnet to the last listed one: with 3 listed, the iterator moves
    // 2 places and is compared with item 2. With 1 listed it stays put and the same row is
    // compared twice.
    std::advance(last, listed - 1);
    if (CellsOf(list->topLevelItem(listed - 1)) != cellsOf(*last))
        return false;
    // The limit row, when expected, sits directly after the last listed subnet, at index `listed`.
    return !limited || CellsOf(list->topLevelItem(listed)) == LimitRowCells();
}

// A field's position in these two arrays is its unit number: it is cast to TPowerUnit or
// TVoltageUnit and also indexes the computed levels. The order must therefore follow those
// enumerations.
const char* const kPowerFields[] = {"edmW", "edW", "eddBm", "eddBW"};
const char* const kVoltageFields[] = {"eddBV", "eddBmV", "eddBuV", "edV", "edmV", "eduV"};
// This catches an added or removed unit at compile time, but not two names in the wrong order.
static_assert(std::size(kPowerFields) == kPowerUnitCount && std::size(kVoltageFields) == kVoltageUnitCount);

} // namespace

// Must run once the window's pages and fields exist, since page pointers and the list of inputs
// are gathered here and not refreshed later.
TPageChecks::TPageChecks(QWidget& window)
    : FWindow(window)
{
    // Matches the exact run-time class name, so a widget of a derived class is not found. A page
    // that is absent becomes null, which MissingControl reports.
    const auto page = [&window](const char* className) -> QWidget* {
        for (QWidget* widget : window.findChildren<QWidget*>())
            if (qstrcmp(widget->metaObject()->className(), className) == 0)
                return widget;
        return nullptr;
    };
    FIPv4Analyzer = page("TfkvIPv4Analyzer");
    FSubnets = page("TfkvIPv4Subnets");
    FConverter = page("TfkvIPv4toIPv6Converter");
    FIPv6Analyzer = page("TfkvIPv6Analyzer");
    FBandwidth = page("TfkvCATVBandwidth");
    // Editable, named fields of the whole window are tracked as inputs. Whether a field is
    // read-only is decided here, once.
    for (QLineEdit* edit : window.findChildren<QLineEdit*>()) {
        if (edit->objectName().isEmpty() || edit->isReadOnly())
            continue;
        FInputs.push_back(edit);
        // The starting text is the baseline for the first Fault call, which recognises a change by
        // comparing with it.
        FTexts.insert(edit, edit->text());
        // Pages that write defaults at start-up have run their inputs' events;
        // the converter's NAT64 prefix stands in its design, and the page
        // computes nothing until an input changes.
        if (!edit->text().isEmpty() && edit->objectName() != QLatin1String("edINAT64Prefix"))
            FColoured.insert(edit);
    }
    // Records the start-up state in the same order as IPv4AnalyzerFault builds it: address, mask,
    // prefix length, notation number. With an empty baseline the first check would see a change
    // and forget the outputs already typed over. The null test lets a missing page reach
    // MissingControl instead of crashing here.
    if (FIPv4Analyzer)
        FIPv4AnalyzerInputs = {Edit(FIPv4Analyzer, "edIP")->text(), Edit(FIPv4Analyzer, "edMask")->text(),
            Edit(FIPv4Analyzer, "edCIDR")->text(),
            QString::number(CheckedItem(FIPv4Analyzer, {"rbIP", "rbDEC", "rbHEX", "rbBIN"}))};
}

// Names the first control that is absent, or returns nothing. The signal power sheet has no page
// pointer, so three of its fields are looked up in its place.
std::optional<std::string> TPageChecks::MissingControl() const
{
    if (!FIPv4Analyzer || !FSubnets || !FConverter || !FIPv6Analyzer || !FBandwidth)
        return "a page";
    for (const char* name : {"edmW", "edZc", "eduV"})
        if (!FWindow.findChild<QLineEdit*>(name))
            return std::string("the field ") + name;
    return std::nullopt;
}

// Exempts an IPv4 analyzer output from comparison once the user has typed into it, and must be
// called before the Fault that follows the typing. Fields whose direct parent is another widget
// are ignored.
void TPageChecks::TypedInto(const QLineEdit* output)
{
    if (output->parentWidget() == FIPv4Analyzer)
        FTypedOver.insert(output);
}

// A null page widens the search to the whole window. Passing the page matters for names such as
// edIP and edMask, which both the IPv4 and the IPv6 analyzer use.
QLineEdit* TPageChecks::Edit(const QWidget* page, const char* name) const
{
    return (page ? *page : FWindow).findChild<QLineEdit*>(name);
}

// Call this after each event, with the field the event went to, or null. A field whose text did
// not change is treated like null, and the signal power sheet is then expected to be unchanged.
std::optional<std::string> TPageChecks::Fault(const QLineEdit* edited)
{
    // The user changed `edited` when its text differs from the last check.
    const QLineEdit* userEdited = edited && FTexts.value(edited) != edited->text() ? edited : nullptr;
    // This has to come before ColourFault, which skips inputs outside this set. An input that has
    // changed once stays in the set, even if its old text returns.
    for (const QLineEdit* input : FInputs)
        if (FTexts.value(input) != input->text())
            FColoured.insert(input);

    // The first fault ends the search, so later pages are not examined in that call.
    std::optional<std::string> fault = ColourFault();
    if (!fault)
        fault = IPv4AnalyzerFault();
    if (!fault)
        fault = SubnetsFault();
    if (!fault)
        fault = ConverterFault();
    if (!fault)
        fault = IPv6AnalyzerFault();
    if (!fault)
        fault = BandwidthFault();
    if (!fault)
        fault = SignalPowerFault(userEdited);

    // The snapshot is renewed last because SignalPowerFault still needs the previous texts. If
    // eddBm goes from 10 to 13, FTexts holds 10 until this point. It is renewed after a fault too,
    // so the next call measures changes from the present state.
    for (const QLineEdit* input : FInputs)
        FTexts[input] = input->text();
    return fault;
}

std::optional<std::string> TPageChecks::ColourFault() const
{
    // Each address input is red exactly when its own text is not valid.
    const struct {
        // Each entry pairs a field with the reader that decides its validity; the lambdas capture
        // nothing, so they convert to plain function pointers.
        const QWidget* page;
        const char* name;
        bool (*valid)(std::string_view);
    } inputs[] = {
        {FIPv4Analyzer, "edIP", [](std::string_view t) { return ReadIPv4(t).has_value(); }},
        {FIPv4Analyzer, "edMask", [](std::string_view t) { return ReadIPv4Mask(t).has_value(); }},
        {FIPv4Analyzer, "edCIDR", [](std::string_view t) { return ReadPrefixLength(t).has_value(); }},
        {FSubnets, "edIPFrom", [](std::string_view t) { return ReadIPv4(t).has_value(); }},
        {FSubnets, "edIPTo", [](std::string_view t) { return ReadIPv4(t).has_value(); }},
        {FConverter, "edIIPv4Host", [](std::string_view t) { return ReadIPv4(t).has_value(); }},
        {FConverter, "edIIPv4Server", [](std::string_view t) { return ReadIPv4(t).has_value(); }},
        {FConverter, "edIIPv4Port", [](std::string_view t) { return ReadPort(t).has_value(); }},
        {FConverter, "edINAT64Prefix", [](std::string_view t) { return ReadNAT64Prefix(t).has_value(); }},
        {FIPv6Analyzer, "edIP", [](std::string_view t) { return ReadIPv6(t).has_value(); }},
        {FIPv6Analyzer, "edMask", [](std::string_view t) { return ReadIPv6PrefixLength(t).has_value(); }},
    };
    for (const auto& [page, name, valid] : inputs) {
        const QLineEdit* input = Edit(page, name);
        // An input that has not changed yet may not have been coloured by its page, so its colour
        // proves nothing.
        if (!FColoured.contains(input))
            continue;
        const QPalette& palette = input->palette();
        // The expected red is derived from the field's own background colour, so the test does not
        // depend on one fixed shade.
        const bool shownRed = palette.color(QPalette::Text) == InvalidTextColour(palette.color(QPalette::Base));
        // Equality is the fault: red with a valid text gives true and true, not red with an
        // invalid one gives false and false. Any colour other than the expected red is reported as
        // black.
        if (shownRed == valid(ToUtf8(input->text())))
            return std::string(page->metaObject()->className()) + "." + name + " is " + (shownRed ? "red" : "black")
                   + " with " + Quoted(input->text());
    }
    return std::nullopt;
}

// Not const, because it keeps the page's last inputs and clears the typed-over set when they
// change.
std::optional<std::string> TPageChecks::IPv4AnalyzerFault()
{
    const QWidget* page = FIPv4Analyzer;
    const int notation = CheckedItem(page, {"rbIP", "rbDEC", "rbHEX", "rbBIN"});
    const QStringList inputs = {Edit(page, "edIP")->text(), Edit(page, "edMask")->text(), Edit(page, "edCIDR")->text(),
        QString::number(notation)};
    // What the user typed into a count stands until the outputs are recomputed.
    if (inputs != FIPv4AnalyzerInputs)
        FTypedOver.clear();
    FIPv4AnalyzerInputs = inputs;

    const std::optional<TIPv4Address> address = ReadIPv4(ToUtf8(inputs[0]));
    const std::optional<TIPv4Address> mask = ReadIPv4Mask(ToUtf8(inputs[1]));
    const std::optional<std::uint8_t> prefixLength = ReadPrefixLength(ToUtf8(inputs[2]));
    if (mask && prefixLength && MaskToPrefix(*mask) != *prefixLength)
        return "TfkvIPv4Analyzer: mask " + Quoted(inputs[1]) + " and prefix length " + Quoted(inputs[2])
               + " are out of step";

    // Eight output fields plus the result line, which comes last. On unreadable input the fields
    // show the invalid text while the result line is blank.
    std::vector<QString> expected(9, Invalid());
    expected.back().clear();
    if (address && mask && prefixLength) {
        const TIPv4AnalysisTexts texts = IPv4AnalysisTexts(AnalyzeIPv4(*address, *mask), notation);
        expected = {ToQString(texts.address), ToQString(texts.mask), ToQString(texts.network),
            ToQString(texts.broadcast), ToQString(texts.hosts), ToQString(texts.subnets), ToQString(texts.firstHost),
            ToQString(texts.lastHost), ToQString(texts.resultLine)};
    }
    // The order must match the first eight entries of `expected`; the ninth belongs to the label
    // checked after the loop.
    const char* const outputs[] = {
        "edOIP", "edOMask", "edONetwork", "edOBroadcast", "edOHosts", "edOSubnets", "edOHostMin", "edOHostMax"};
    for (std::size_t i = 0; i < std::size(outputs); ++i) {
        const QLineEdit* output = Edit(page, outputs[i]);
        if (FTypedOver.contains(output))
            continue;
        if (auto fault = Differs("TfkvIPv4Analyzer", output, expected[i]))
            return *fault + " for edIP " + Quoted(inputs[0]) + ", edMask " + Quoted(inputs[1]) + ", edCIDR "
                   + Quoted(inputs[2]) + ", notation " + std::to_string(notation);
    }
    const QString resultLine = page->findChild<QLabel*>("edOPrivate")->text();
    if (resultLine != expected.back())
        return "TfkvIPv4Analyzer.edOPrivate shows " + Quoted(resultLine) + ", expected " + Quoted(expected.back());
    // The answers the command line gives too, after the analyzer's own rows.
    const TResultRows rows = IPv4AnalysisRows(
        address && mask && prefixLength ? std::optional(AnalyzeIPv4(*address, *mask)) : std::nullopt, notation);
    // These fields continue after the nine rows already compared: edOCIDR is row 9 and
    // edOReverseZone row 12. The rows are indexed for unreadable input as well, so
    // IPv4AnalysisRows must supply them for an empty analysis too.
    const char* const commandLineOutputs[] = {"edOCIDR", "edOWildcard", "edOAddresses", "edOReverseZone"};
    for (std::size_t i = 0; i < std::size(commandLineOutputs); ++i)
        if (auto fault = Differs("TfkvIPv4Analyzer", Edit(page, commandLineOutputs[i]), ToQString(rows[9 + i].text)))
            return *fault + " for edIP " + Quoted(inputs[0]) + ", edCIDR " + Quoted(inputs[2]);
    return std::nullopt;
}

std::optional<std::string> TPageChecks::SubnetsFault() const
{
    const QString fromText = Edit(FSubnets, "edIPFrom")->text();
    const QString toText = Edit(FSubnets, "edIPTo")->text();
    const std::optional<TIPv4Address> from = ReadIPv4(ToUtf8(fromText));
    const std::optional<TIPv4Address> to = ReadIPv4(ToUtf8(toText));
    const std::optional<TIPv4CoveringBlock> block = from && to ? CoveringBlock(*from, *to) : std::nullopt;
    const std::string range = " for the range " + Quoted(fromText) + " - " + Quoted(toText);

    const auto* table = FSubnets->findChild<QTreeWidget*>("ListView1");
    const auto* list = FSubnets->findChild<QTreeWidget*>("ListView2");
    // Without a covering block the table must be empty, and the loops below, which dereference the
    // block, do not run.
    const int rows = block ? SubnetRowCount(*block) : 0;
    if (table->topLevelItemCount() != rows)
        return "TfkvIPv4Subnets.ListView1 has " + std::to_string(table->topLevelItemCount()) + " rows, expected "
               + std::to_string(rows) + range;
    for (int index = 0; index < rows; ++index) {
        const QStringList expected = PrefixRowCells(SubnetRow(*block, index));
        const QStringList shown = CellsOf(table->topLevelItem(index));
        if (shown != expected)
            return "TfkvIPv4Subnets.ListView1 row " + std::to_string(index) + " shows " + Quoted(shown.join('|'))
                   + ", expected " + Quoted(expected.join('|')) + range;
    }
    // An empty subnet list is accepted whatever the table holds.
    if (list->topLevelItemCount() == 0)
        return std::nullopt;
    // The subnet list shows the subnets of the row last selected or deselected.
    for (int index = 0; index < rows; ++index)
        if (ListsRow(list, *block, SubnetRow(*block, index)))
            return std::nullopt;
    // The selected row is not consulted, so a match with any table row would have passed. A filled
    // list beside an empty table also ends here.
    return "TfkvIPv4Subnets.ListView2 holds " + std::to_string(list->topLevelItemCount())
           + " rows that are the subnets of no row of the table" + range;
}

std::optional<std::string> TPageChecks::ConverterFault() const
{
    const QLineEdit* hostInput = Edit(FConverter, "edIIPv4Host");
    const QLineEdit* serverInput = Edit(FConverter, "edIIPv4Server");
    const QLineEdit* portInput = Edit(FConverter, "edIIPv4Port");
    const QLineEdit* prefixInput = Edit(FConverter, "edINAT64Prefix");
    // The order must match the list of expected texts built below.
    const char* const outputs[] = {"edOIPv6Compatible", "edOIPv6Mapped", "edOIPv6SIIT", "edOIPv66to4", "edOIPv66over4",
        "edOIPv6Teredo", "edONAT64"};
    // Nothing is computed before the first change; the notation chosen
    // first changes nothing either.
    const bool untouched = !FColoured.contains(hostInput) && !FColoured.contains(serverInput)
                           && !FColoured.contains(portInput) && !FColoured.contains(prefixInput);
    // The design text of edINAT64Prefix does not count as a change, because the constructor leaves
    // that field out of FColoured.
    if (untouched) {
        for (const char* name : outputs)
            if (auto fault = Differs("TfkvIPv4toIPv6Converter", Edit(FConverter, name), QString()))
                return *fault;
        return std::nullopt;
    }
    const std::optional<TIPv4Address> host = ReadIPv4(ToUtf8(hostInput->text()));
    // An unreadable host makes all seven outputs invalid. With a readable host, a bad server or
    // port can spoil only the Teredo form, and a bad prefix only the NAT64 one.
    std::vector<QString> expected(std::size(outputs), Invalid());
    if (host) {
        const TIPv4ToIPv6Forms forms =
            IPv4ToIPv6Forms(*host, ReadIPv4(ToUtf8(serverInput->text())), ReadPort(ToUtf8(portInput->text())));
        const int notation = CheckedItem(FConverter, {"rbExpanded", "rbAlternative", "rbCompressed", "rbRfc5952"});
        const auto shown = [notation](const TIPv6Address& form) { return ToQString(FormatIPv6(form, notation)); };
        const std::optional<TIPv6Prefix> prefix = ReadNAT64Prefix(ToUtf8(prefixInput->text()));
        const std::optional<TIPv6Address> nat64 = prefix ? IPv4toIPv6NAT64(*host, *prefix) : std::nullopt;
        expected = {shown(forms.compatible), shown(forms.mapped), shown(forms.siit), shown(forms.sixToFour),
            shown(forms.sixOverFour), forms.teredo ? shown(*forms.teredo) : Invalid(),
            nat64 ? shown(*nat64) : Invalid()};
    }
    for (std::size_t i = 0; i < std::size(outputs); ++i)
        if (auto fault = Differs("TfkvIPv4toIPv6Converter", Edit(FConverter, outputs[i]), expected[i]))
            return *fault + " for host " + Quoted(hostInput->text()) + ", server " + Quoted(serverInput->text())
                   + ", port " + Quoted(portInput->text()) + ", NAT64 prefix " + Quoted(prefixInput->text());
    return std::nullopt;
}

std::optional<std::string> TPageChecks::IPv6AnalyzerFault() const
{
    const QString addressText = Edit(FIPv6Analyzer, "edIP")->text();
    const QString maskText = Edit(FIPv6Analyzer, "edMask")->text();
    const int notation = CheckedItem(FIPv6Analyzer, {"rbExpanded", "rbAlternative", "rbCompressed", "rbRfc5952"});
    const std::optional<TIPv6Address> address = ReadIPv6(ToUtf8(addressText));
    const std::optional<std::uint8_t> prefixLength = ReadIPv6PrefixLength(ToUtf8(maskText));

    // On unreadable input the block type is blank, whereas the two range ends show the invalid
    // text.
    QString blockType;
    QString start = Invalid();
    QString end = Invalid();
    if (address && prefixLength) {
        const TIPv6Analysis analysis = AnalyzeIPv6(*address, *prefixLength);
        blockType = ToQString(IPv6BlockTypeName(analysis.blockType));
        start = ToQString(FormatIPv6(analysis.first, notation));
        end = ToQString(FormatIPv6(analysis.last, notation));
    }
    const std::string inputs =
        " for edIP " + Quoted(addressText) + ", edMask " + Quoted(maskText) + ", notation " + std::to_string(notation);
    const QString shownBlock = FIPv6Analyzer->findChild<QLabel*>("edOBlockType")->text();
    if (shownBlock != blockType)
        return "TfkvIPv6Analyzer.edOBlockType shows " + Quoted(shownBlock) + ", expected " + Quoted(blockType) + inputs;
    if (auto fault = Differs("TfkvIPv6Analyzer", Edit(FIPv6Analyzer, "edONetworkStart"), start))
        return *fault + inputs;
    if (auto fault = Differs("TfkvIPv6Analyzer", Edit(FIPv6Analyzer, "edONetworkEnd"), end))
        return *fault + inputs;
    // The counts the command line answers too, after the range.
    const TResultRows rows = IPv6AnalysisRows(
        address && prefixLength ? std::optional(AnalyzeIPv6(*address, *prefixLength)) : std::nullopt, notation);
    // Rows 3 and 4 are read for unreadable input too, so IPv6AnalysisRows must return at least
    // five rows even for an empty analysis.
    if (auto fault = Differs("TfkvIPv6Analyzer", Edit(FIPv6Analyzer, "edOAddresses"), ToQString(rows[3].text)))
        return *fault + inputs;
    if (auto fault = Differs("TfkvIPv6Analyzer", Edit(FIPv6Analyzer, "edOSubnets64"), ToQString(rows[4].text)))
        return *fault + inputs;
    return std::nullopt;
}

// The page does not tell which field was changed last, so the check tries each possible source and
// passes if the other fields follow from one of them.
std::optional<std::string> TPageChecks::BandwidthFault() const
{
    const TRegionalNumbers numbers;
    // The order matches the first four rows from ChannelRateRows, and the source numbers below
    // index this array.
    const QLineEdit* fields[] = {Edit(FBandwidth, "edChannelWidth"), Edit(FBandwidth, "edSymbolRate"),
        Edit(FBandwidth, "edDataRate"), Edit(FBandwidth, "edInfoRate")};
    const int constellation = FBandwidth->findChild<QComboBox*>("edConstellation")->currentIndex();
    const auto rollOff = RollOffOf(numbers.Number(FBandwidth->findChild<QComboBox*>("edRollOff")->lineEdit()));
    // The last change came from the width (or the constellation), the symbol
    // rate or the information rate (or a roll-off change after it); the
    // other fields follow that input.
    const std::pair<TRateDirection, std::size_t> directions[] = {
        {rdFromChannelWidth, 0}, {rdFromSymbolRate, 1}, {rdFromInfoRate, 3}};
    for (const auto& [direction, source] : directions) {
        const TResultRows rows = ChannelRateRows(
            AnalyzeChannel(direction, numbers.Number(fields[source]), constellation, rollOff), numbers.Separators());
        bool follows = true;
        // The source field is skipped because it holds the user's own spelling, which need not
        // equal the formatted number.
        for (std::size_t i = 0; i < std::size(fields); ++i)
            follows = follows && (i == source || fields[i]->text() == ToQString(rows[i].text));
        if (follows)
            return std::nullopt;
    }
    // Nothing is computed before the first change.
    if (std::all_of(
            std::begin(fields), std::end(fields), [](const QLineEdit* field) { return field->text().isEmpty(); }))
        return std::nullopt;
    return "TfkvCATVBandwidth shows width " + Quoted(fields[0]->text()) + ", symbol rate " + Quoted(fields[1]->text())
           + ", data rate " + Quoted(fields[2]->text()) + ", info rate " + Quoted(fields[3]->text())
           + ", which follows no input under constellation " + std::to_string(constellation);
}

// Works out what the sheet should show from the kind of edit: a power or voltage field drives all
// the other levels, the impedance drives the voltages alone, and anything else must leave the
// sheet untouched.
std::optional<std::string> TPageChecks::SignalPowerFault(const QLineEdit* userEdited) const
{
    const TRegionalNumbers numbers;
    const auto field = [this](const char* name) { return Edit(nullptr, name); };
    const QLineEdit* impedance = field("edZc");
    std::vector<std::pair<const QLineEdit*, QString>> expected;

    // The edited field is left out, since it keeps what the user typed. The levels are a generic
    // parameter so that one helper serves both the power and the voltage results.
    const auto expectGroup = [&](const char* const* names, std::size_t count, const auto& levels) {
        for (std::size_t unit = 0; unit < count; ++unit)
            if (field(names[unit]) != userEdited)
                expected.emplace_back(field(names[unit]), numbers.Write(levels[unit]));
    };
    // FTexts still holds the texts from before this event, so this expects no change at all.
    const auto keepGroup = [&](const char* const* names, std::size_t count) {
        for (std::size_t unit = 0; unit < count; ++unit)
            expected.emplace_back(field(names[unit]), FTexts.value(field(names[unit])));
    };

    // A value of -1 means the edit was not in that group. With a null `userEdited` both stay at
    // -1.
    int powerUnit = -1;
    int voltageUnit = -1;
    for (int unit = 0; unit < kPowerUnitCount; ++unit)
        if (userEdited == field(kPowerFields[unit]))
            powerUnit = unit;
    for (int unit = 0; unit < kVoltageUnitCount; ++unit)
        if (userEdited == field(kVoltageFields[unit]))
            voltageUnit = unit;

    if (powerUnit >= 0) {
        const TLevelAnalysis analysis = AnalyzePowerLevel(
            static_cast<TPowerUnit>(powerUnit), numbers.Number(userEdited), numbers.Number(impedance));
        expectGroup(kPowerFields, std::size(kPowerFields), analysis.power);
        expectGroup(kVoltageFields, std::size(kVoltageFields), analysis.voltage);
    } else if (voltageUnit >= 0) {
        const TLevelAnalysis analysis = AnalyzeVoltageLevel(
            static_cast<TVoltageUnit>(voltageUnit), numbers.Number(userEdited), numbers.Number(impedance));
        expectGroup(kPowerFields, std::size(kPowerFields), analysis.power);
        expectGroup(kVoltageFields, std::size(kVoltageFields), analysis.voltage);
    } else if (userEdited == impedance) {
        // The power group stays; the dBm text is the fixed point.
        keepGroup(kPowerFields, std::size(kPowerFields));
        // Power is held while the voltages move: 0 dBm is 1 mW, or about 0.224 V RMS across 50
        // ohms and 0.274 V across 75.
        expectGroup(kVoltageFields, std::size(kVoltageFields),
            VoltageLevelsAtImpedance(numbers.Number(field("eddBm")), numbers.Number(impedance)));
    } else {
        // An event elsewhere leaves the sheet as it was.
        keepGroup(kPowerFields, std::size(kPowerFields));
        keepGroup(kVoltageFields, std::size(kVoltageFields));
    }
    // Expectations are gathered first and compared here, so all kinds of edit share one message
    // giving the edited field and the impedance.
    for (const auto& [output, text] : expected)
        if (auto fault = Differs("signal power", output, text))
            return *fault + " after an edit of "
                   + (userEdited ? ToUtf8(userEdited->objectName()) + " to " + Quoted(userEdited->text())
                                 : std::string("no field of the sheet"))
                   + " at " + Quoted(impedance->text()) + " ohms";
    return std::nullopt;
}
