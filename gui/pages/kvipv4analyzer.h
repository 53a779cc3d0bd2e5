#pragma once

// moc cannot parse the standard headers the core pulls in.
#ifndef Q_MOC_RUN
#include "core/analysis/ipv4analysis.h"
#include "core/analysis/resultrow.h"
#endif

#include <QWidget>

#include <memory>
#include <optional>

namespace Ui {
class TfkvIPv4Analyzer;
}
class QLineEdit;

class TfkvIPv4Analyzer : public QWidget {
    Q_OBJECT

public:
    explicit TfkvIPv4Analyzer(QWidget* parent = nullptr);
    ~TfkvIPv4Analyzer() override;

    // Recomputes every output; Sender is the control whose change raised it, or none.
    void edIPChange(QObject* Sender);
    // The side buttons of the host and subnet counts, with their edit as Sender.
    void edOSubnetsButtonClick(QWidget* Sender);

    // What the page shows from its inputs as they stand, read afresh; none
    // while one of them holds no valid text. The hand-off divides its network.
    std::optional<kavlo::TIPv4Analysis> Analysis() const;
    // Whether Sender of OnShowSubnets is the subnet count, which asks for the finest division.
    bool IsSubnetCount(const QWidget* Sender) const;

    // Whether the handler is writing into the page's own inputs right now.
    bool IsUpdating() const { return FUpdating; }

signals:
    // Raised by the side buttons of the host and subnet counts, with the edit as Sender.
    void OnShowSubnets(QWidget* Sender);

private:
    std::unique_ptr<Ui::TfkvIPv4Analyzer> ui;
    bool FUpdating = false;
    // What the outputs show now.
    kavlo::TResultRows FRows;
};
