#include "app/kvmain.h"

#include "core/kvlang.h"
#include "core/kvstruct/ipv4address.h"
#include "pagekit/utf8text.h"
#include "pages/kvipv4analyzer.h"
#include "pages/kvipv4subnets.h"
#include "ui_kvipv4analyzer.h"
#include "ui_kvmain.h"

#include <QLineEdit>
#include <QMessageBox>

using namespace kavlo;

void TfkvMain::ShowSubnets(QWidget* Sender)
{
    Ui::TfkvIPv4Analyzer& analyzer = FIPv4Analyzer->Controls();
    const std::string addressText = ToUtf8(analyzer.edIP->text());
    const std::string maskText = ToUtf8(analyzer.edMask->text());
    const std::int32_t prefixLength = TextToIntDef(ToUtf8(analyzer.edCIDR->text()), -1);
    // The range comes from the inputs: the outputs may be shown in a notation
    // that is not dotted, and a /32 is no range to divide.
    if (!IsIPv4Text(addressText) || !IsIPv4MaskText(maskText) || prefixLength < 0 || prefixLength > 31) {
        QMessageBox box(
            QMessageBox::Information, windowTitle(), ToQString(Text(kvlang::rs_incorrect_data)), QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return;
    }
    const TIPv4Address address = TextToIPv4(addressText);
    const TIPv4Address mask = TextToIPv4(maskText);

    ui->PageControl2->setCurrentWidget(ui->tsIPv4Subnets);
    // The subnet count asks for the finest division, the host count for the block itself.
    FIPv4Subnets->ShowRange(NetworkAddress(address, mask), BroadcastAddress(address, mask),
        Sender == analyzer.edOSubnets ? sdFinest : sdBlock);
}
