#include "gui/pages/kvipv4toipv6converter.h"

#include "core/analysis/ipv4toipv6forms.h"
#include "core/analysis/ipv4toipv6formsrows.h"
#include "core/net/kvstruct.h"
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
};

// The outputs, in the order of the forms' rows.
constexpr QLineEdit* Ui::TfkvIPv4toIPv6Converter::*kOutputs[] = {
    &Ui::TfkvIPv4toIPv6Converter::edOIPv6Compatible,
    &Ui::TfkvIPv4toIPv6Converter::edOIPv6Mapped,
    &Ui::TfkvIPv4toIPv6Converter::edOIPv6SIIT,
    &Ui::TfkvIPv4toIPv6Converter::edOIPv66to4,
    &Ui::TfkvIPv4toIPv6Converter::edOIPv66over4,
    &Ui::TfkvIPv4toIPv6Converter::edOIPv6Teredo,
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
                           ui->edOIPv6Teredo},
        QStringLiteral("DDDD:DDDD:DDDD:DDDD:DDDD:DDDD:DDDD:DDDD"));
    ShowStartOfOutputs(this);
    for (QLineEdit* input : {ui->edIIPv4Host, ui->edIIPv4Server, ui->edIIPv4Port})
        connect(
            input, &QLineEdit::textChanged, this, [this, input] { Guarded(input, [&] { edIIPv4HostChange(input); }); });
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

    SetSenderValidityColour(
        Sender, {{ui->edIIPv4Host, host.has_value(), host ? TInputError{} : IPv4AddressError(hostText)},
                    {ui->edIIPv4Server, server.has_value(), server ? TInputError{} : IPv4AddressError(serverText)},
                    {ui->edIIPv4Port, port.has_value()}});

    FRows = IPv4ToIPv6FormsRows(host ? std::optional(IPv4ToIPv6Forms(*host, server, port)) : std::nullopt);
    ShowRows(*ui, kOutputs, FRows);
}
