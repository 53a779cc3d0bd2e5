#include "gui/app/kvmain.h"

#include "gui/app/kavloapplication.h"
#include "gui/kit/captions.h"
#include "gui/kit/groupframes.h"
#include "gui/kit/textroom.h"
#include "gui/pages/kvcatvbandwidth.h"
#include "gui/pages/kvcatvcable.h"
#include "gui/pages/kvcatvload.h"
#include "gui/pages/kvcatvnoise.h"
#include "gui/pages/kvipv4analyzer.h"
#include "gui/pages/kvipv4subnets.h"
#include "gui/pages/kvipv4toipv6converter.h"
#include "gui/pages/kvipv6analyzer.h"
#include "gui/pages/kvsignalpowersheet.h"
#include "ui_kvmain.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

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

// What was reserved for a page is a floor, never a squeeze. Answers whether
// the page needs more room than it has: more than was reserved, and more than
// the tab pages beside it are given on screen. A page reserved no height,
// as the lists that scroll, is not outgrown by a height its tabs give it.
bool KeepRoomFor(QWidget* sheet, const QWidget* page)
{
    const QSize reserved = sheet->minimumSize();
    const QSize needed = page->minimumSize().expandedTo(page->minimumSizeHint());
    sheet->setMinimumSize(reserved.expandedTo(needed));
    // Only a stack on screen has been given its size; every page in it gets all of it.
    const QWidget* stack = sheet->parentWidget();
    const QSize room = stack && stack->isVisible() ? reserved.expandedTo(stack->size()) : reserved;
    return room.expandedTo(needed) != room;
}

// Builds a page with no owner, makes it fill the sheet, then puts it there.
// Sets `outgrown` if the page needs more room than was reserved for it.
template <typename Page>
Page* CreatePageFrame(QWidget* sheet, bool& outgrown)
{
    auto* page = new Page(nullptr);
    PaintGroupFrames(page);
    auto* layout = qobject_cast<QVBoxLayout*>(sheet->layout());
    if (!layout) {
        layout = new QVBoxLayout(sheet);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    page->setParent(sheet);
    layout->addWidget(page);
    if (KeepRoomFor(sheet, page))
        outgrown = true;
    return page;
}

// The room a page built after the first frame will need, reserved before it
// so that the window does not grow once the page exists.
template <typename Page>
void ReserveRoom(QWidget* sheet)
{
    sheet->setMinimumSize(Page::NeededRoom());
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

    // Reserved whenever the pages are built, so that the window has one size.
    ReserveRoom<TfkvIPv4Subnets>(ui->tsIPv4Subnets);
    ReserveRoom<TfkvIPv4toIPv6Converter>(ui->tsIPv4toIPv6);
    ReserveRoom<TfkvIPv6Analyzer>(ui->tsIPv6Analyze);
    ReserveRoom<TfkvCATVBandwidth>(ui->tsCATVBandwidth);
    ReserveRoom<TfkvCATVCable>(ui->tsCATVCable);
    ReserveRoom<TfkvCATVNoise>(ui->tsCATVNoise);
    ReserveRoom<TfkvCATVLoad>(ui->tsCATVLoad);
    // The signal power controls belong to the window and exist already: the
    // gaps before their next fields grow to hold their captions.
    MakeRoomForText(ui->TabSheet2);

    bool outgrown = false;
    FIPv4Analyzer = CreatePageFrame<TfkvIPv4Analyzer>(ui->tsIPv4Analyze, outgrown);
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
// Answers whether one of them needs more room than was reserved for it.
bool TfkvMain::CreateHiddenPages()
{
    if (HasAllPages())
        return false;
    qApp->removeEventFilter(this);
    bool outgrown = false;
    FIPv4Subnets = CreatePageFrame<TfkvIPv4Subnets>(ui->tsIPv4Subnets, outgrown);
    FIPv4toIPv6Converter = CreatePageFrame<TfkvIPv4toIPv6Converter>(ui->tsIPv4toIPv6, outgrown);
    FIPv6Analyzer = CreatePageFrame<TfkvIPv6Analyzer>(ui->tsIPv6Analyze, outgrown);
    FCATVBandwidth = CreatePageFrame<TfkvCATVBandwidth>(ui->tsCATVBandwidth, outgrown);
    FCATVCable = CreatePageFrame<TfkvCATVCable>(ui->tsCATVCable, outgrown);
    FCATVNoise = CreatePageFrame<TfkvCATVNoise>(ui->tsCATVNoise, outgrown);
    FCATVLoad = CreatePageFrame<TfkvCATVLoad>(ui->tsCATVLoad, outgrown);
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
    return outgrown;
}

void TfkvMain::FitToPages()
{
    // The layouts above a page learn of its new minimum only through posted
    // events, which a window not yet shown does not get: ask them afresh.
    for (QWidget* control : findChildren<QWidget*>())
        control->updateGeometry();
    MakeRoomForText(this);
    const QSize before = size();
    const QSize needed = kClientSize.expandedTo(minimumSizeHint());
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
        // Fitting again would repaint the whole window; only a page that
        // outgrew its reserved room needs it.
        if (!HasAllPages() && isVisible() && CreateHiddenPages())
            FitToPages();
        return true;
    }
    return QMainWindow::event(event);
}

bool TfkvMain::eventFilter(QObject* watched, QEvent* event)
{
    if (IsUserInput(event) && !HasAllPages() && CreateHiddenPages())
        FitToPages();
    return QMainWindow::eventFilter(watched, event);
}

void TfkvMain::FormClose()
{
    Release(FIPv6Analyzer);
    Release(FIPv4toIPv6Converter);
    Release(FIPv4Analyzer);
    Release(FIPv4Subnets);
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
