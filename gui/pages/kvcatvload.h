#pragma once

#include "core/analysis/resultrow.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TfkvCATVLoad;
}
class QLineEdit;

// The total power that a load of channels puts on an amplifier, and the
// level of each channel of a given total.
class TfkvCATVLoad : public QWidget {
    Q_OBJECT

public:
    explicit TfkvCATVLoad(QWidget* parent = nullptr);
    ~TfkvCATVLoad() override;

    Ui::TfkvCATVLoad& Controls() { return *ui; }

    // The change handler of every input; Sender is the input that changed.
    void edLoadChange(QLineEdit* Sender);

private:
    std::unique_ptr<Ui::TfkvCATVLoad> ui;
    // What the outputs show now.
    kavlo::TResultRows FRows;
};
