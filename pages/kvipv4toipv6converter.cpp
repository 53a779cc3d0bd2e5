#include "pages/kvipv4toipv6converter.h"

#include "core/kvlang.h"
#include "core/kvstruct.h"
#include "pagekit/captions.h"
#include "pagekit/guardedhandler.h"
#include "pagekit/textroom.h"
#include "pagekit/utf8text.h"
#include "pagekit/validitycolour.h"
#include "ui_kvipv4toipv6converter.h"

#include <cstdint>
#include <string>
#include <utility>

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
}

TfkvIPv4toIPv6Converter::~TfkvIPv4toIPv6Converter() = default;

void TfkvIPv4toIPv6Converter::edIIPv4HostChange(QObject* Sender)
{
    const std::string hostText = ToUtf8(ui->edIIPv4Host->text());
    const std::string serverText = ToUtf8(ui->edIIPv4Server->text());
    const std::string portText = ToUtf8(ui->edIIPv4Port->text());
    const bool hostOK = kavlo::IsIPv4Text(hostText);
    const bool serverOK = kavlo::IsIPv4Text(serverText);
    const std::int32_t port = kavlo::TextToIntDef(portText, -1);
    const bool portOK = port >= 0 && port <= 65535;

    bool senderOK = true;
    if (Sender == ui->edIIPv4Host)
        senderOK = hostOK;
    else if (Sender == ui->edIIPv4Server)
        senderOK = serverOK;
    else if (Sender == ui->edIIPv4Port)
        senderOK = portOK;
    if (auto* edit = qobject_cast<QLineEdit*>(Sender))
        SetValidityColour(edit, senderOK);

    const QString invalid = ToQString(kavlo::Text(kvlang::rs_invalid_input));
    const kavlo::TIPv4Address host = kavlo::TextToIPv4(hostText);
    const std::pair<QLineEdit*, kavlo::TIPv6Address (*)(kavlo::TIPv4Address)> singleForms[] = {
        {ui->edOIPv6Compatible, kavlo::IPv4toIPv6Compatible},
        {ui->edOIPv6Mapped, kavlo::IPv4toIPv6Mapped},
        {ui->edOIPv66to4, kavlo::IPv4toIPv66to4},
        {ui->edOIPv6SIIT, kavlo::IPv4toIPv6SIIT},
        {ui->edOIPv66over4, kavlo::IPv4toIPv66over4},
    };
    for (const auto& [output, form] : singleForms)
        output->setText(hostOK ? ToQString(kavlo::IPv6ToExpandedText(form(host))) : invalid);

    if (hostOK && serverOK && portOK) {
        const kavlo::TIPv4Address server = kavlo::TextToIPv4(serverText);
        const auto teredo = kavlo::IPv4toIPv6Teredo(host, server, static_cast<std::uint16_t>(port));
        ui->edOIPv6Teredo->setText(ToQString(kavlo::IPv6ToExpandedText(teredo)));
    } else {
        ui->edOIPv6Teredo->setText(invalid);
    }
}
