#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TfkvIPv4toIPv6Converter;
}

class TfkvIPv4toIPv6Converter : public QWidget {
    Q_OBJECT

public:
    explicit TfkvIPv4toIPv6Converter(QWidget* parent = nullptr);
    ~TfkvIPv4toIPv6Converter() override;

    // The controls of the stored design, for the main window.
    Ui::TfkvIPv4toIPv6Converter& Controls() { return *ui; }

private:
    std::unique_ptr<Ui::TfkvIPv4toIPv6Converter> ui;
};
