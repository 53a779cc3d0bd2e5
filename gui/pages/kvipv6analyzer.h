#pragma once

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class TfkvIPv6Analyzer;
}
namespace kavlo {
struct TIPv6Address;
}

class TfkvIPv6Analyzer : public QWidget {
    Q_OBJECT

public:
    explicit TfkvIPv6Analyzer(QWidget* parent = nullptr);
    ~TfkvIPv6Analyzer() override;

    // Recomputes every output; Sender is the control that raised the event.
    void edIPChange(QObject* Sender);

private:
    // The address in the chosen notation; empty when none is chosen.
    QString FormatIPv6(const kavlo::TIPv6Address& address) const;

    std::unique_ptr<Ui::TfkvIPv6Analyzer> ui;
};
