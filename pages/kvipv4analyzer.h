#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TfkvIPv4Analyzer;
}

class TfkvIPv4Analyzer : public QWidget {
    Q_OBJECT

public:
    explicit TfkvIPv4Analyzer(QWidget* parent = nullptr);
    ~TfkvIPv4Analyzer() override;

    // The controls of the stored design, for the main window.
    Ui::TfkvIPv4Analyzer& Controls() { return *ui; }

signals:
    // Raised by the side buttons of the host and subnet counts, with the edit as Sender.
    void OnShowSubnets(QWidget* Sender);

private:
    std::unique_ptr<Ui::TfkvIPv4Analyzer> ui;
};
