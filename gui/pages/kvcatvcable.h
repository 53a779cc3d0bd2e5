#pragma once

#include "core/analysis/resultrow.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TfkvCATVCable;
}
class QLineEdit;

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

private:
    std::unique_ptr<Ui::TfkvCATVCable> ui;
    // What the outputs show now.
    kavlo::TResultRows FRows;
};
