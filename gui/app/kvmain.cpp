#include "gui/app/kvmain.h"

#include "gui/app/kavloapplication.h"
#include "gui/app/sheetpages.h"
#include "gui/kit/accessiblenames.h"
#include "gui/kit/captions.h"
#include "gui/kit/fieldwidth.h"
#include "gui/kit/paintedframes.h"
#include "gui/pages/kvaddressplan.h"
#include "gui/pages/kvcatvbandwidth.h"
#include "gui/pages/kvcatvcable.h"
#include "gui/pages/kvcatvload.h"
#include "gui/pages/kvcatvnoise.h"
#include "gui/pages/kvcatvquality.h"
#include "gui/pages/kvipv4analyzer.h"
#include "gui/pages/kvipv4subnets.h"
#include "gui/pages/kvipv4toipv6converter.h"
#include "gui/pages/kvipv6analyzer.h"
#include "gui/pages/kvipv6subnets.h"
#include "gui/pages/kvsignalpowersheet.h"
#include "ui_kvmain.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <vector>

namespace {

constexpr QSize kClientSize{453, 446};

} // namespace

TfkvMain::TfkvMain(QWidget* parent, TPageBuild build)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::TfkvMain>())
{
    ui->setupUi(this);
    TranslateCaptions(this);
    // A fixed dialog frame: no resizing, no minimise or maximise button.
    // Openbox keeps minimise on every normal or dialog window whatever the
    // hints say, and so draws maximise too, disabled; only declaring the
    // window a toolbar would drop them, and taskbars leave toolbars out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    FormCreate(build);
    FitToPages();
    // Ctrl+Tab and Ctrl+Page Down of a tab control stay within its own tabs;
    // these go through every sheet, outer and inner, in order.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), this), &QShortcut::activated, this,
        [this] { StepSheet(1); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), this), &QShortcut::activated, this,
        [this] { StepSheet(-1); });
    // The user starts typing at once, not from the tab row.
    FocusFirstInput(ui->tsIPv4Analyze);
}

std::vector<QWidget*> TfkvMain::Sheets() const
{
    std::vector<QWidget*> sheets;
    for (int i = 0; i < ui->PageControl1->count(); ++i) {
        QWidget* outer = ui->PageControl1->widget(i);
        if (auto* inner = outer->findChild<QTabWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            for (int j = 0; j < inner->count(); ++j)
                sheets.push_back(inner->widget(j));
        } else {
            sheets.push_back(outer);
        }
    }
    return sheets;
}

void TfkvMain::StepSheet(int step)
{
    const std::vector<QWidget*> sheets = Sheets();
    const auto inner = qobject_cast<QTabWidget*>(ui->PageControl1->currentWidget()->findChild<QTabWidget*>());
    const QWidget* current = inner ? inner->currentWidget() : ui->PageControl1->currentWidget();
    const auto found = std::find(sheets.begin(), sheets.end(), current);
    const auto count = static_cast<std::ptrdiff_t>(sheets.size());
    const std::ptrdiff_t index = ((found - sheets.begin()) + step + count) % count;
    QWidget* sheet = sheets[static_cast<std::size_t>(index)];
    for (QWidget* child = sheet; child && child != this; child = child->parentWidget())
        if (auto* tabs =
                qobject_cast<QTabWidget*>(child->parentWidget() ? child->parentWidget()->parentWidget() : nullptr))
            tabs->setCurrentWidget(child);
    // Shown, the sheet has its page; a window not shown yet builds it here.
    FPages->Page(sheet);
    FocusFirstInput(sheet);
}

void TfkvMain::FocusFirstInput(QWidget* sheet)
{
    for (QWidget* next = sheet->nextInFocusChain(); next && next != sheet; next = next->nextInFocusChain()) {
        if (sheet->isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus) && next->isEnabled()) {
            next->setFocus(Qt::TabFocusReason);
            // As the Tab key leaves a field: what the user types replaces it.
            if (auto* field = qobject_cast<QLineEdit*>(next))
                field->selectAll();
            return;
        }
    }
}

TfkvMain::~TfkvMain()
{
    // The handler points at this window; nothing may reach it once it is gone.
    KavloApplication::SetExceptionHandler({});
    FormClose();
}

void TfkvMain::FormCreate(TPageBuild build)
{
    KavloApplication::SetExceptionHandler(
        [this](QObject* sender, std::exception_ptr error) { CatchException(sender, error); });

    ui->PageControl1->setCurrentWidget(ui->tsIPv4);
    ui->PageControl2->setCurrentWidget(ui->tsIPv4Analyze);
    ui->PageControl3->setCurrentWidget(ui->tsIPv6Analyze);
    ui->PageControl4->setCurrentWidget(ui->tsCATVBandwidth);

    // Every tab shows its whole caption: the tab bars neither scroll nor elide,
    // so the window grows to hold them.
    for (QTabWidget* pages : {ui->PageControl1, ui->PageControl2, ui->PageControl3, ui->PageControl4}) {
        pages->tabBar()->setUsesScrollButtons(false);
        pages->tabBar()->setElideMode(Qt::ElideNone);
        PaintTabFrames(pages);
    }
    // The signal power fields belong to the window and exist already.
    KeepRoomForNumbers(ui->TabSheet2);
    NameFieldsAfterCaptions(ui->TabSheet2);
    PaintFieldFrames(ui->TabSheet2);

    FPages = new TSheetPages(this, [this] { FitToPages(); });
    AddPages();
    // The page in front is part of the size the window takes, and so is the
    // widest: the quality sheet's plot and table beside its fields.
    FPages->Page(ui->tsIPv4Analyze);
    if (build == TPageBuild::WithWindow)
        FPages->BuildAll();
}

void TfkvMain::AddPages()
{
    FPages->Add(ui->tsIPv4Analyze, [this] {
        auto* page = new TfkvIPv4Analyzer;
        connect(page, &TfkvIPv4Analyzer::OnShowSubnets, this, &TfkvMain::ShowSubnets);
        return page;
    });
    FPages->Add(ui->tsIPv4Subnets, [] { return new TfkvIPv4Subnets; });
    FPages->Add(ui->tsIPv4toIPv6, [] { return new TfkvIPv4toIPv6Converter; });
    FPages->Add(ui->tsIPv4Plan, [] { return new TfkvAddressPlan(pfIPv4); });
    FPages->Add(ui->tsIPv6Analyze, [] { return new TfkvIPv6Analyzer; });
    FPages->Add(ui->tsIPv6Subnets, [this] {
        auto* page = new TfkvIPv6Subnets;
        // A listed subnet opens in the analyzer, as the IPv4 analyzer's network opens in its subnets.
        connect(page, &TfkvIPv6Subnets::OnAnalyzeSubnet, this, [this](const QString& address, int length) {
            ui->PageControl3->setCurrentWidget(ui->tsIPv6Analyze);
            FPages->Page<TfkvIPv6Analyzer>(ui->tsIPv6Analyze)->ShowNetwork(address, length);
        });
        return page;
    });
    FPages->Add(ui->tsIPv6Plan, [] { return new TfkvAddressPlan(pfIPv6); });
    FPages->Add(ui->tsCATVBandwidth, [] { return new TfkvCATVBandwidth; });
    FPages->Add(ui->TabSheet2, [this]() -> QWidget* {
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
        return nullptr;
    });
    FPages->Add(ui->tsCATVCable, [] { return new TfkvCATVCable; });
    FPages->Add(ui->tsCATVNoise, [] { return new TfkvCATVNoise; });
    FPages->Add(ui->tsCATVLoad, [] { return new TfkvCATVLoad; });
    FPages->Add(ui->tsCATVQuality, [] { return new TfkvCATVQuality; });
}

bool TfkvMain::HasAllPages() const
{
    return FPages->HasAll();
}

void TfkvMain::BuildAllPages()
{
    FPages->BuildAll();
}

void TfkvMain::FitToPages()
{
    // The layouts above a page learn of its new minimum only through posted
    // events, which a window not yet shown does not get: ask them afresh.
    for (QWidget* control : findChildren<QWidget*>())
        control->updateGeometry();
    const QSize before = size();
    const QSize needed = kClientSize.expandedTo(sizeHint());
    if (needed != minimumSize() || needed != maximumSize())
        setFixedSize(needed);
    if (!isVisible()) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    } else if (size() != before) {
        // A page built when its sheet is first shown is meant to fit the
        // room there is (see TSheetPages); should one not, the window grows
        // about its centre rather than cut it.
        move(pos() - QPoint((width() - before.width()) / 2, (height() - before.height()) / 2));
    }
}

void TfkvMain::FormClose()
{
    FPages->Release();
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
