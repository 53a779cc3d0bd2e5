#include "app/kvmain.h"

#include "app/kavloapplication.h"
#include "catv/kvsignalpowersheet.h"
#include "pagekit/captions.h"
#include "pages/kvcatvbandwidth.h"
#include "pages/kvipv4analyzer.h"
#include "pages/kvipv4subnets.h"
#include "pages/kvipv4toipv6converter.h"
#include "pages/kvipv6analyzer.h"
#include "ui_kvmain.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr QSize kClientSize{453, 446};

// Builds a page with no owner, makes it fill the sheet, then puts it there.
template <typename Page>
Page* CreatePageFrame(QWidget* sheet)
{
    auto* page = new Page(nullptr);
    auto* layout = qobject_cast<QVBoxLayout*>(sheet->layout());
    if (!layout) {
        layout = new QVBoxLayout(sheet);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    page->setParent(sheet);
    layout->addWidget(page);
    return page;
}

template <typename Page>
void Release(Page*& page)
{
    delete page;
    page = nullptr;
}

} // namespace

TfkvMain::TfkvMain(QWidget* parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::TfkvMain>())
{
    ui->setupUi(this);
    TranslateCaptions(this);
    // A fixed dialog frame: no resizing, no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kClientSize);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    FormCreate();
}

TfkvMain::~TfkvMain()
{
    // The handler points at this window; nothing may reach it once it is gone.
    KavloApplication::SetExceptionHandler({});
    FormClose();
}

void TfkvMain::FormCreate()
{
    KavloApplication::SetExceptionHandler(
        [this](QObject* sender, std::exception_ptr error) { CatchException(sender, error); });

    ui->PageControl1->setCurrentWidget(ui->tsIPv4);
    ui->PageControl2->setCurrentWidget(ui->tsIPv4Analyze);
    ui->PageControl3->setCurrentWidget(ui->tsIPv6Analyze);
    ui->PageControl4->setCurrentWidget(ui->tsCATVBandwidth);

    FIPv4Analyzer = CreatePageFrame<TfkvIPv4Analyzer>(ui->tsIPv4Analyze);
    FIPv4Subnets = CreatePageFrame<TfkvIPv4Subnets>(ui->tsIPv4Subnets);
    FIPv4toIPv6Converter = CreatePageFrame<TfkvIPv4toIPv6Converter>(ui->tsIPv4toIPv6);
    FIPv6Analyzer = CreatePageFrame<TfkvIPv6Analyzer>(ui->tsIPv6Analyze);
    FCATVBandwidth = CreatePageFrame<TfkvCATVBandwidth>(ui->tsCATVBandwidth);

    connect(FIPv4Analyzer, &TfkvIPv4Analyzer::OnShowSubnets, this, &TfkvMain::ShowSubnets);
    FSignalPower = std::make_unique<TkvSignalPowerSheet>(TkvSignalPowerFields{
        .sheet = ui->TabSheet2,
        .edmW = ui->edmW,
        .edW = ui->edW,
        .eddBm = ui->eddBm,
        .eddBW = ui->eddBW,
        .eddBuV = ui->eddBuV,
        .eddBmV = ui->eddBmV,
        .eddBV = ui->eddBV,
        .eduV = ui->eduV,
        .edmV = ui->edmV,
        .edV = ui->edV,
        .edZc = ui->edZc,
    });
}

void TfkvMain::FormClose()
{
    Release(FIPv6Analyzer);
    Release(FIPv4toIPv6Converter);
    Release(FIPv4Analyzer);
    Release(FIPv4Subnets);
    Release(FCATVBandwidth);
}

bool TfkvMain::IsSignalPowerUpdating() const
{
    return FSignalPower && FSignalPower->IsUpdating();
}

void TfkvMain::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}

void TfkvMain::CatchException(QObject*, std::exception_ptr)
{
}
