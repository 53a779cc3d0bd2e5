#pragma once

#include "core/analysis/noiseanalysis.h"
#include "core/analysis/resultrow.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TfkvCATVNoise;
}
class TPlotView;

// The thermal noise floor of a bandwidth, the C/N of a level into an
// amplifier, and the C/N of stages in cascade.
class TfkvCATVNoise : public QWidget {
    Q_OBJECT

public:
    explicit TfkvCATVNoise(QWidget* parent = nullptr);
    ~TfkvCATVNoise() override;

    Ui::TfkvCATVNoise& Controls() { return *ui; }

    // The change handler of every input; Sender is the input that changed.
    void edNoiseChange(QWidget* Sender);

    // Each stage's C/N and the cascade's up to it.
    TPlotView* Plot() const { return FPlot; }

private:
    void ShowPlot(const kavlo::TNoiseQuestion& question, const kavlo::TNoiseAnalysis& analysis);

    std::unique_ptr<Ui::TfkvCATVNoise> ui;
    // What the outputs show now.
    kavlo::TResultRows FRows;
    TPlotView* FPlot = nullptr;
};
