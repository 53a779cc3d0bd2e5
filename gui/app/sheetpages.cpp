#include "gui/app/sheetpages.h"

#include "gui/kit/accessiblenames.h"
#include "gui/kit/paintedframes.h"

#include <QEvent>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

TSheetPages::TSheetPages(QObject* owner, std::function<void()> built)
    : QObject(owner)
    , FBuilt(std::move(built))
{
}

TSheetPages::~TSheetPages()
{
    Release();
}

void TSheetPages::Add(QWidget* sheet, TBuild build)
{
    FSheets.push_back({sheet, std::move(build), false, nullptr});
    // A tab control shows a sheet, and with it the sheet in front of a row
    // of tabs on it, before it paints it: the page is there for its first frame.
    sheet->installEventFilter(this);
}

QWidget* TSheetPages::Page(QWidget* sheet)
{
    const auto found =
        std::find_if(FSheets.begin(), FSheets.end(), [sheet](const TSheet& entry) { return entry.sheet == sheet; });
    if (found == FSheets.end())
        return nullptr;
    Build(*found);
    return found->page;
}

void TSheetPages::BuildAll()
{
    for (TSheet& entry : FSheets)
        Build(entry);
}

bool TSheetPages::HasAll() const
{
    return std::all_of(FSheets.begin(), FSheets.end(), [](const TSheet& entry) { return entry.built; });
}

void TSheetPages::Release()
{
    for (auto entry = FSheets.rbegin(); entry != FSheets.rend(); ++entry) {
        delete entry->page;
        entry->page = nullptr;
        entry->built = false;
    }
}

bool TSheetPages::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show)
        for (TSheet& entry : FSheets)
            if (entry.sheet == watched)
                Build(entry);
    return QObject::eventFilter(watched, event);
}

void TSheetPages::Build(TSheet& entry)
{
    if (entry.built)
        return;
    entry.built = true;
    QWidget* page = entry.build();
    entry.page = page;
    if (page) {
        PaintGroupFrames(page);
        PaintFieldFrames(page);
        NameFieldsAfterCaptions(page);
        auto* layout = qobject_cast<QVBoxLayout*>(entry.sheet->layout());
        if (!layout) {
            layout = new QVBoxLayout(entry.sheet);
            layout->setContentsMargins(0, 0, 0, 0);
        }
        page->setParent(entry.sheet);
        layout->addWidget(page);
    }
    if (!entry.sheet->window()->isVisible())
        return;
    if (page) {
        // Shown while its sheet is being shown, the page would wait for a
        // posted event, and the sheet's first frame would be empty.
        if (entry.sheet->isVisible())
            entry.sheet->layout()->activate();
        page->show();
    }
    if (FBuilt)
        FBuilt();
}
