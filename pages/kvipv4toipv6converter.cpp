#include "pages/kvipv4toipv6converter.h"

#include "core/analysis/ipv4toipv6forms.h"
#include "core/kvlang.h"
#include "core/kvstruct.h"
#include "pagekit/captions.h"
#include "pagekit/copiedlines.h"
#include "pagekit/copyresults.h"
#include "pagekit/guardedhandler.h"
#include "pagekit/resultmember.h"
#include "pagekit/textroom.h"
#include "pagekit/utf8text.h"
#include "pagekit/validitycolour.h"
#include "ui_kvipv4toipv6converter.h"

#include <cstdint>
#include <optional>

namespace {

// What Copy results writes: the inputs and outputs in the page's reading order.
constexpr TCopiedLine kCopied[] = {
    {"edIIPv4Host", "lbIIPv4Host"},
    {"edIIPv4Server", "lbIIPv4Server"},
    {"edIIPv4Port", "lbIIPv4Port"},
    {"edOIPv6Compatible", "lbOIPv6Compatible"},
    {"edOIPv6Mapped", "lbOIPv6Mapped"},
    {"edOIPv6SIIT", "lbOIPv6SIIT"},
    {"edOIPv66to4", "lbOIPv66to4"},
    {"edOIPv66over4", "lbOIPv66over4"},
    {"edOIPv6Teredo", "lbOIPv66over5"},
};

} // namespace

TfkvIPv4toIPv6Converter::TfkvIPv4toIPv6Converter(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TfkvIPv4toIPv6Converter>())
{
    ui->setupUi(this);
    TranslateCaptions(this);
    MakeRoomForText(this);
    ShowStartOfOutputs(this);
    for (QLineEdit* input : {ui->edIIPv4Host, ui->edIIPv4Server, ui->edIIPv4Port})
        connect(
            input, &QLineEdit::textChanged, this, [this, input] { Guarded(input, [&] { edIIPv4HostChange(input); }); });
    InstallPageClipboard(this, [this] { return CopiedText(this, kCopied, {}); });
}

TfkvIPv4toIPv6Converter::~TfkvIPv4toIPv6Converter() = default;

void TfkvIPv4toIPv6Converter::edIIPv4HostChange(QObject* Sender)
{
    using namespace kavlo;
    const std::optional<TIPv4Address> host = ReadIPv4(ToUtf8(ui->edIIPv4Host->text()));
    const std::optional<TIPv4Address> server = ReadIPv4(ToUtf8(ui->edIIPv4Server->text()));
    const std::optional<std::uint16_t> port = ReadPort(ToUtf8(ui->edIIPv4Port->text()));

    SetSenderValidityColour(Sender, {{ui->edIIPv4Host, host.has_value()}, {ui->edIIPv4Server, server.has_value()},
                                        {ui->edIIPv4Port, port.has_value()}});

    const QString invalid = ToQString(Text(kvlang::rs_invalid_input));
    const std::optional<TIPv4ToIPv6Forms> forms =
        host ? std::optional(IPv4ToIPv6Forms(*host, server, port)) : std::nullopt;
    const auto show = [&](QLineEdit* output, const std::optional<TIPv6Address>& form) {
        output->setText(form ? ToQString(IPv6ToExpandedText(*form)) : invalid);
    };
    show(ui->edOIPv6Compatible, MemberOf(forms, &TIPv4ToIPv6Forms::compatible));
    show(ui->edOIPv6Mapped, MemberOf(forms, &TIPv4ToIPv6Forms::mapped));
    show(ui->edOIPv66to4, MemberOf(forms, &TIPv4ToIPv6Forms::sixToFour));
    show(ui->edOIPv6SIIT, MemberOf(forms, &TIPv4ToIPv6Forms::siit));
    show(ui->edOIPv66over4, MemberOf(forms, &TIPv4ToIPv6Forms::sixOverFour));
    show(ui->edOIPv6Teredo, forms ? forms->teredo : std::nullopt);
}
