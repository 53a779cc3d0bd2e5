#pragma once

#include "core/analysis/cableanalysis.h"
#include "core/analysis/resultrow.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TfkvCATVCable;
}
class QLineEdit;
class TPlotView;

// A cable's loss at two frequencies and its tilt, from one or two points of
// its data sheet, a length and a temperature.
class TfkvCATVCable : public QWidget {
    Q_OBJECT

public:
    explicit TfkvCATVCable(QWidget* parent = nullptr);
    ~TfkvCATVCable() override;

    Ui::TfkvCATVCable& Controls() { return *ui; }

    // The change handler of every input; Sender is the input that changed.
    void edCableChange(QLineEdit* Sender);

    // The loss per 100 m against frequency.
    TPlotView* Plot() const { return FPlot; }

private:
    void ShowPlot(const kavlo::TCableQuestion& question, const kavlo::TCableAnalysis& analysis);

    std::unique_ptr<Ui::TfkvCATVCable> ui;
    // What the outputs show now.
    kavlo::TResultRows FRows;
    TPlotView* FPlot = nullptr;
};
