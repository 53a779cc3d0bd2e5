#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TfkvIPv6Analyzer;
}

class TfkvIPv6Analyzer : public QWidget {
    Q_OBJECT

public:
    explicit TfkvIPv6Analyzer(QWidget* parent = nullptr);
    ~TfkvIPv6Analyzer() override;

    // The controls of the stored design, for the main window.
    Ui::TfkvIPv6Analyzer& Controls() { return *ui; }

private:
    std::unique_ptr<Ui::TfkvIPv6Analyzer> ui;
};
