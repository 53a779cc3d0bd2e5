#include "gui/app/kvmain.h"

#include "gui/app/kavloapplication.h"
#include "gui/kit/accessiblenames.h"
#include "gui/kit/captions.h"
#include "gui/kit/fieldwidth.h"
#include "gui/kit/groupframes.h"
#include "gui/pages/kvaddressplan.h"
#include "gui/pages/kvcatvbandwidth.h"
#include "gui/pages/kvcatvcable.h"
#include "gui/pages/kvcatvload.h"
#include "gui/pages/kvcatvnoise.h"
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
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

constexpr QSize kClientSize{453, 446};

// Posted when the first frame is painted: the queue delivers it before the
// input that follows.
const QEvent::Type kCreateHiddenPages = static_cast<QEvent::Type>(QEvent::registerEventType());

bool IsUserInput(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::ContextMenu:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// Builds a page with no owner, makes it fill the sheet, then puts it there.
template <typename Page, typename... Arguments>
Page* CreatePageFrame(QWidget* sheet, Arguments... arguments)
{
    auto* page = new Page(arguments..., nullptr);
    PaintGroupFrames(page);
    NameFieldsAfterCaptions(page);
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
    }
    // The signal power fields belong to the window and exist already.
    KeepRoomForNumbers(ui->TabSheet2);
    NameFieldsAfterCaptions(ui->TabSheet2);

    FIPv4Analyzer = CreatePageFrame<TfkvIPv4Analyzer>(ui->tsIPv4Analyze);
    connect(FIPv4Analyzer, &TfkvIPv4Analyzer::OnShowSubnets, this, &TfkvMain::ShowSubnets);
    if (build == TPageBuild::WithWindow) {
        CreateHiddenPages();
        return;
    }
    // Whatever comes first: the posted event after the first frame, or
    // the first input anywhere in the program.
    qApp->installEventFilter(this);
}

// The pages that do not show at start, in their order after the analyzer.
void TfkvMain::CreateHiddenPages()
{
    if (HasAllPages())
        return;
    qApp->removeEventFilter(this);
    FIPv4Subnets = CreatePageFrame<TfkvIPv4Subnets>(ui->tsIPv4Subnets);
    FIPv4toIPv6Converter = CreatePageFrame<TfkvIPv4toIPv6Converter>(ui->tsIPv4toIPv6);
    FIPv4Plan = CreatePageFrame<TfkvAddressPlan>(ui->tsIPv4Plan, pfIPv4);
    FIPv6Analyzer = CreatePageFrame<TfkvIPv6Analyzer>(ui->tsIPv6Analyze);
    FIPv6Subnets = CreatePageFrame<TfkvIPv6Subnets>(ui->tsIPv6Subnets);
    // A listed subnet opens in the analyzer, as the IPv4 analyzer's network opens in its subnets.
    connect(FIPv6Subnets, &TfkvIPv6Subnets::OnAnalyzeSubnet, this, [this](const QString& address, int length) {
        ui->PageControl3->setCurrentWidget(ui->tsIPv6Analyze);
        FIPv6Analyzer->ShowNetwork(address, length);
    });
    FIPv6Plan = CreatePageFrame<TfkvAddressPlan>(ui->tsIPv6Plan, pfIPv6);
    FCATVBandwidth = CreatePageFrame<TfkvCATVBandwidth>(ui->tsCATVBandwidth);
    FCATVCable = CreatePageFrame<TfkvCATVCable>(ui->tsCATVCable);
    FCATVNoise = CreatePageFrame<TfkvCATVNoise>(ui->tsCATVNoise);
    FCATVLoad = CreatePageFrame<TfkvCATVLoad>(ui->tsCATVLoad);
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
        // Pages built after the first frame may need more room; the window
        // grows about its centre.
        move(pos() - QPoint((width() - before.width()) / 2, (height() - before.height()) / 2));
    }
}

bool TfkvMain::event(QEvent* event)
{
    if (event->type() == QEvent::Paint && !HasAllPages())
        QCoreApplication::postEvent(this, new QEvent(kCreateHiddenPages));
    if (event->type() == kCreateHiddenPages) {
        if (!HasAllPages() && isVisible()) {
            CreateHiddenPages();
            FitToPages();
        }
        return true;
    }
    return QMainWindow::event(event);
}

bool TfkvMain::eventFilter(QObject* watched, QEvent* event)
{
    if (IsUserInput(event) && !HasAllPages()) {
        CreateHiddenPages();
        FitToPages();
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfkvMain::FormClose()
{
    Release(FIPv6Subnets);
    Release(FIPv6Analyzer);
    Release(FIPv4toIPv6Converter);
    Release(FIPv4Analyzer);
    Release(FIPv4Subnets);
    Release(FIPv4Plan);
    Release(FIPv6Plan);
    Release(FCATVBandwidth);
    Release(FCATVCable);
    Release(FCATVNoise);
    Release(FCATVLoad);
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
