#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TfkvCATVBandwidth;
}

class TfkvCATVBandwidth : public QWidget {
    Q_OBJECT

public:
    explicit TfkvCATVBandwidth(QWidget* parent = nullptr);
    ~TfkvCATVBandwidth() override;

    // The controls of the stored design, for the main window.
    Ui::TfkvCATVBandwidth& Controls() { return *ui; }

private:
    std::unique_ptr<Ui::TfkvCATVBandwidth> ui;
};
