#pragma once

// moc cannot parse the standard headers the core pulls in.
#ifndef Q_MOC_RUN
#include "core/analysis/resultrow.h"
#endif

#include <QWidget>

#include <memory>

namespace Ui {
class TfkvIPv4toIPv6Converter;
}

// IPv4 / IPv4 to IPv6: one IPv4 host in, the six IPv6 forms that embed it out.
class TfkvIPv4toIPv6Converter : public QWidget {
    Q_OBJECT

public:
    explicit TfkvIPv4toIPv6Converter(QWidget* parent = nullptr);
    ~TfkvIPv4toIPv6Converter() override;

    // Shared by the host, server and port inputs; Sender is the one that changed.
    void edIIPv4HostChange(QObject* Sender);

private:
    std::unique_ptr<Ui::TfkvIPv4toIPv6Converter> ui;
    // What the outputs show now.
    kavlo::TResultRows FRows;
};
