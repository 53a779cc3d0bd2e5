#pragma once

// moc cannot parse the standard headers the core pulls in.
#ifndef Q_MOC_RUN
#include "core/analysis/resultrow.h"
#endif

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

    // Recomputes every output; Sender is the control that raised the event.
    void edIPChange(QObject* Sender);

    // Writes a network into the inputs, as if typed: a subnet handed over.
    void ShowNetwork(const QString& address, int prefixLength);

private:
    std::unique_ptr<Ui::TfkvIPv6Analyzer> ui;
    // What the outputs show now.
    kavlo::TResultRows FRows;
};
