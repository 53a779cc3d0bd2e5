#include "app/kvmain.h"

#include "app/kvlang.h"
#include "core/kvstruct/ipv4address.h"
#include "pages/kvipv4analyzer.h"
#include "pages/kvipv4subnets.h"
#include "ui_kvipv4analyzer.h"
#include "ui_kvipv4subnets.h"
#include "ui_kvmain.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QTreeWidget>

using namespace kavlo;

namespace {

std::string_view View(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QString AddressText(TIPv4Address address)
{
    return QString::fromStdString(IPv4ToText(address));
}

} // namespace

void TfkvMain::ShowSubnets(QWidget* Sender)
{
    Ui::TfkvIPv4Analyzer& analyzer = FIPv4Analyzer->Controls();
    const QByteArray addressText = analyzer.edIP->text().toUtf8();
    const QByteArray maskText = analyzer.edMask->text().toUtf8();
    const std::int32_t prefixLength = TextToIntDef(View(analyzer.edCIDR->text().toUtf8()), -1);
    // The range comes from the inputs: the outputs may be shown in a notation
    // that is not dotted, and a /32 is no range to divide.
    if (!IsIPv4Text(View(addressText)) || !IsIPv4MaskText(View(maskText)) || prefixLength < 0 || prefixLength > 31) {
        QMessageBox box(QMessageBox::Information, windowTitle(),
                        QString::fromUtf8(Text(kvlang::rs_incorrect_data)), QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return;
    }
    const TIPv4Address address = TextToIPv4(View(addressText));
    const TIPv4Address mask = TextToIPv4(View(maskText));

    ui->PageControl2->setCurrentWidget(ui->tsIPv4Subnets);
    Ui::TfkvIPv4Subnets& subnets = FIPv4Subnets->Controls();
    subnets.edIPFrom->setText(AddressText(NetworkAddress(address, mask)));
    subnets.edIPTo->setText(AddressText(BroadcastAddress(address, mask)));

    QTreeWidget* prefixTable = subnets.ListView1;
    if (prefixTable->topLevelItemCount() == 0)
        return;
    // The subnet count asks for the finest division, the host count for the block itself.
    const bool finest = Sender == analyzer.edOSubnets;
    prefixTable->setCurrentItem(prefixTable->topLevelItem(finest ? prefixTable->topLevelItemCount() - 1 : 0));
}
