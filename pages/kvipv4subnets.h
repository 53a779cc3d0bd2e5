#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TfkvIPv4Subnets;
}

class TfkvIPv4Subnets : public QWidget {
    Q_OBJECT

public:
    explicit TfkvIPv4Subnets(QWidget* parent = nullptr);
    ~TfkvIPv4Subnets() override;

    // The controls of the stored design, for the main window.
    Ui::TfkvIPv4Subnets& Controls() { return *ui; }

private:
    std::unique_ptr<Ui::TfkvIPv4Subnets> ui;
};
