#pragma once

#include "core/analysis/resultrow.h"

#include <QWidget>

#include <memory>
#include <vector>

namespace Ui {
class TfkvCATVQuality;
}

// What a MER reading means for a constellation: its uncoded error rates,
// the channel's Shannon capacity against the data rate, and the MER each
// constellation needs for a bit error rate, as a table and as curves.
class TfkvCATVQuality : public QWidget {
    Q_OBJECT

public:
    explicit TfkvCATVQuality(QWidget* parent = nullptr);
    ~TfkvCATVQuality() override;

    Ui::TfkvCATVQuality& Controls() { return *ui; }

    // The change handler of every input; Sender is the control that changed.
    void edQualityChange(QObject* Sender);

private:
    QString ResultsText() const;

    std::unique_ptr<Ui::TfkvCATVQuality> ui;
    // What the outputs show now.
    kavlo::TResultRows FRows;
};
