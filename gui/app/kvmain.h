#pragma once

#include <QMainWindow>

#include <exception>
#include <memory>
#include <vector>

namespace Ui {
class TfkvMain;
}
class TSheetPages;
class TkvSignalPowerSheet;

// When the pages are built: all with the window, or each when its sheet is
// first shown (see TSheetPages), so that the program starts as soon with
// many sheets as with one.
enum class TPageBuild { WithWindow, WhenShown };

class TfkvMain : public QMainWindow {
    Q_OBJECT

public:
    explicit TfkvMain(QWidget* parent = nullptr, TPageBuild build = TPageBuild::WithWindow);
    ~TfkvMain() override;

    Ui::TfkvMain& Controls() { return *ui; }

    // Discards whatever escaped an event handler: no dialog, no log.
    void CatchException(QObject* Sender, std::exception_ptr error);

    // Whether a handler of the signal power sheet is writing into its fields right now.
    bool IsSignalPowerUpdating() const;

    // Whether every page exists; see TPageBuild.
    bool HasAllPages() const;
    // Builds the pages not shown yet, for whatever looks through the whole window.
    void BuildAllPages();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate(TPageBuild build);
    // The pages of every sheet, in the order of their tabs; a new sheet adds
    // its line there.
    void AddPages();
    void FormClose();
    void ShowSubnets(QWidget* Sender);
    // The sheets that show one calculator each, in the order of their tabs.
    std::vector<QWidget*> Sheets() const;
    // Shows the sheet `step` places after the one in front, round the end.
    void StepSheet(int step);
    // The first control of the sheet that the Tab key reaches.
    static void FocusFirstInput(QWidget* sheet);
    // The larger of the design size and what the pages need at this font.
    void FitToPages();

    std::unique_ptr<Ui::TfkvMain> ui;
    TSheetPages* FPages = nullptr;
    // The signal power sheet lives on this window; its handlers are in catv/.
    // A member, so it is gone before the window deletes the fields.
    std::unique_ptr<TkvSignalPowerSheet> FSignalPower;
};
