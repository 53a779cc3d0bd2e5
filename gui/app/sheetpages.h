#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QWidget;

// The pages of the window's sheets, each built the first time its sheet is
// shown: a sheet out of sight costs nothing at start-up, however many there
// are. A new sheet takes one line, Add(sheet, build).
//
// The window's size comes from what is built before it is shown: the tab
// rows, the sheets of its own design (the signal power sheet is the widest)
// and the page in front. Asking a page its size costs about what building it
// does, so a page built later is laid out in that room and must fit it; the
// window's tests build every page at each font, language and scale they try
// and check that the size stays. Should a page still need more, the window
// grows to hold it rather than cut it (see `built`).
class TSheetPages : public QObject {
public:
    // Makes a sheet's page, with no owner, and connects it; returns it, or
    // nothing for a sheet whose controls are there already and only need
    // their handlers.
    using TBuild = std::function<QWidget*()>;

    // `built` runs after each page built once the window is shown.
    TSheetPages(QObject* owner, std::function<void()> built);
    ~TSheetPages() override;

    void Add(QWidget* sheet, TBuild build);

    // Builds the sheet's page if it is not there yet; returns it.
    QWidget* Page(QWidget* sheet);
    template <typename TPage>
    TPage* Page(QWidget* sheet)
    {
        return qobject_cast<TPage*>(Page(sheet));
    }

    // Every page, as tests and anything that looks through the whole window need.
    void BuildAll();
    bool HasAll() const;

    // Deletes the pages in the reverse of their order; a sheet shown again builds its page afresh.
    void Release();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TSheet {
        QWidget* sheet = nullptr;
        TBuild build;
        bool built = false;
        // The sheet owns its page; deleting the window deletes it first.
        QPointer<QWidget> page;
    };

    void Build(TSheet& entry);

    std::vector<TSheet> FSheets;
    std::function<void()> FBuilt;
};
