/*
 * Shows the IPv6 forms that embed one IPv4 host, with a NAT64 address under a prefix of the user's
 * choice. An edit of an input or a switch of notation runs edIIPv4HostChange, which reads every
 * input afresh, colours the edited one and rebuilds FRows. The outputs are filled from FRows, and
 * Copy results reads the same rows, so the two agree. The page opens without results, and an empty
 * FRows marks that state.
 */
#include "gui/pages/kvipv4toipv6converter.h"

#include "core/analysis/ipv4toipv6forms.h"
#include "core/analysis/ipv4toipv6formsrows.h"
#include "core/net/kvstruct.h"
#include "core/net/nat64.h"
#include "gui/kit/captions.h"
#include "gui/kit/copiedlines.h"
#include "gui/kit/copyresults.h"
#include "gui/kit/fieldwidth.h"
#include "gui/kit/guardedhandler.h"
#include "gui/kit/outputstart.h"
#include "gui/kit/rowfields.h"
#include "gui/kit/utf8text.h"
#include "gui/kit/validitycolour.h"
#include "ui_kvipv4toipv6converter.h"

#include <cstdint>
#include <optional>

namespace {

// What Copy results writes: the inputs and outputs in the page's reading order.
constexpr TCopiedLine kCopied[] = {
    {"edIIPv4Host", "lbIIPv4Host"},
    {"edIIPv4Server", "lbIIPv4Server"},
    {"edIIPv4Port", "lbIIPv4Port"},
    kNextRow,
    kNextRow,
    kNextRow,
    kNextRow,
    kNextRow,
    kNextRow,
    // NAT64, then the prefix it stands under.
    kNextRow,
    {"edINAT64Prefix", "lbINAT64Prefix"},
    {"RadioGroup1", "RadioGroup1"},
};

// The outputs, in the order of the forms' rows.
constexpr QLineEdit* Ui::TfkvIPv4toIPv6Converter::*kOutputs[] = {
    &Ui::TfkvIPv4toIPv6Converter::edOIPv6Compatible,
    &Ui::TfkvIPv4toIPv6Converter::edOIPv6Mapped,
    &Ui::TfkvIPv4toIPv6Converter::edOIPv6SIIT,
    &Ui::TfkvIPv4toIPv6Converter::edOIPv66to4,
    &Ui::TfkvIPv4toIPv6Converter::edOIPv66over4,
    &Ui::TfkvIPv4toIPv6Converter::edOIPv6Teredo,
    &Ui::TfkvIPv4toIPv6Converter::edONAT64,
};

} // namespace

TfkvIPv4toIPv6Converter::TfkvIPv4toIPv6Converter(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TfkvIPv4toIPv6Converter>())
{
    ui->setupUi(this);
    TranslateCaptions(this);
    // Eight groups of four hexadecimal digits, in the widest digit.
    KeepRoomForResults({ui->edOIPv6Compatible, ui->edOIPv6Mapped, ui->edOIPv6SIIT, ui->edOIPv66to4, ui->edOIPv66over4,
                           ui->edOIPv6Teredo, ui->edONAT64},
        QStringLiteral("DDDD:DDDD:DDDD:DDDD:DDDD:DDDD:DDDD:DDDD"));
    // The longest prefix of one of the six lengths a user types in practice.
    FitToText(ui->edINAT64Prefix, QStringLiteral("dddd:dddd:dddd::/48"));
    ShowStartOfOutputs(this);

    // The ids are the notation constants themselves, because edIIPv4HostChange passes checkedId()
    // straight on as the notation. Left alone, QButtonGroup would hand out negative ids of its
    // own.
    ui->RadioGroup1Items->setId(ui->rbExpanded, kavlo::ntExpanded);
    ui->RadioGroup1Items->setId(ui->rbAlternative, kavlo::ntAlternative);
    ui->RadioGroup1Items->setId(ui->rbCompressed, kavlo::ntCompressed);
    ui->RadioGroup1Items->setId(ui->rbRfc5952, kavlo::ntRfc5952);

    for (QLineEdit* input : {ui->edIIPv4Host, ui->edIIPv4Server, ui->edIIPv4Port, ui->edINAT64Prefix})
        connect(
            input, &QLineEdit::textChanged, this, [this, input] { Guarded(input, [&] { edIIPv4HostChange(input); }); });
    // Another notation rewrites what is shown; before the first input
    // nothing is, as the page opens.
    connect(ui->RadioGroup1Items, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        // A switch raises idToggled twice, for the button released and for the one pressed; taking
        // only the checked one recomputes once.
        if (checked && !FRows.empty())
            Guarded(ui->RadioGroup1, [&] { edIIPv4HostChange(ui->RadioGroup1); });
    });
    InstallPageClipboard(this, [this] { return CopiedText(this, kCopied, FRows); });
}

TfkvIPv4toIPv6Converter::~TfkvIPv4toIPv6Converter() = default;

void TfkvIPv4toIPv6Converter::edIIPv4HostChange(QObject* Sender)
{
    using namespace kavlo;
    const std::string hostText = ToUtf8(ui->edIIPv4Host->text());
    const std::string serverText = ToUtf8(ui->edIIPv4Server->text());
    const std::optional<TIPv4Address> host = ReadIPv4(hostText);
    const std::optional<TIPv4Address> server = ReadIPv4(serverText);
    const std::optional<std::uint16_t> port = ReadPort(ToUtf8(ui->edIIPv4Port->text()));

    const std::optional<TIPv6Prefix> nat64Prefix = ReadNAT64Prefix(ToUtf8(ui->edINAT64Prefix->text()));

    // The host and server entries work out a reason only when their text is refused; the port and
    // prefix entries give none. After a notation switch, Sender is RadioGroup1, which has no entry
    // here.
    SetSenderValidityColour(
        Sender, {{ui->edIIPv4Host, host.has_value(), host ? TInputError{} : IPv4AddressError(hostText)},
                    {ui->edIIPv4Server, server.has_value(), server ? TInputError{} : IPv4AddressError(serverText)},
                    {ui->edIIPv4Port, port.has_value()}, {ui->edINAT64Prefix, nat64Prefix.has_value()}});

    // Needs the host and a valid prefix, but neither server nor port. It can still be empty with
    // both present, since the conversion itself returns an optional.
    const std::optional<TIPv6Address> nat64 = host && nat64Prefix ? IPv4toIPv6NAT64(*host, *nat64Prefix) : std::nullopt;
    // The host alone decides whether the forms are built. Server and port go in as optionals, so a
    // missing or refused one does not hold back the whole set; a Teredo address is the form that
    // embeds them.
    FRows = IPv4ToIPv6FormsRows(host ? std::optional(IPv4ToIPv6Forms(*host, server, port)) : std::nullopt, nat64,
        ui->RadioGroup1Items->checkedId());
    ShowRows(*ui, kOutputs, FRows);
}
