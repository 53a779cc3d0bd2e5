#include "gui/app/kvmain.h"
#include "gui/app/sheetpages.h"

#include "core/i18n/kvlang.h"
#include "gui/kit/utf8text.h"
#include "gui/pages/kvipv4analyzer.h"
#include "gui/pages/kvipv4subnets.h"
#include "ui_kvmain.h"

#include <QMessageBox>

using namespace kavlo;

void TfkvMain::ShowSubnets(QWidget* Sender)
{
    // The range comes from the inputs: the outputs may be shown in a notation
    // that is not dotted, and a /32 is no range to divide.
    auto* analyzer = FPages->Page<TfkvIPv4Analyzer>(ui->tsIPv4Analyze);
    const std::optional<TIPv4Analysis> analysis = analyzer->Analysis();
    if (!analysis || analysis->prefixLength > 31) {
        QMessageBox box(
            QMessageBox::Information, windowTitle(), ToQString(Text(kvlang::rs_incorrect_data)), QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return;
    }

    ui->PageControl2->setCurrentWidget(ui->tsIPv4Subnets);
    // The subnet count asks for the finest division, the host count for the block itself.
    FPages->Page<TfkvIPv4Subnets>(ui->tsIPv4Subnets)
        ->ShowRange(analysis->network, analysis->broadcast, analyzer->IsSubnetCount(Sender) ? sdFinest : sdBlock);
}
