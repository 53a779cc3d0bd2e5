#pragma once

#include "pagekit/anchors.h"

// moc cannot parse the standard headers the core pulls in.
#ifndef Q_MOC_RUN
#include "core/analysis/ipv4analysis.h"
#endif

#include <QWidget>

#include <memory>

namespace Ui {
class TfkvIPv4Analyzer;
}
class QLineEdit;

class TfkvIPv4Analyzer : public QWidget {
    Q_OBJECT

public:
    explicit TfkvIPv4Analyzer(QWidget* parent = nullptr);
    ~TfkvIPv4Analyzer() override;

    // The controls of the stored design, for the main window.
    Ui::TfkvIPv4Analyzer& Controls() { return *ui; }

    // Recomputes every output; Sender is the control whose change raised it, or none.
    void edIPChange(QObject* Sender);
    // The side buttons of the host and subnet counts, with their edit as Sender.
    void edOSubnetsButtonClick(QWidget* Sender);

    // Whether the handler is writing into the page's own inputs right now.
    bool IsUpdating() const { return FUpdating; }

signals:
    // Raised by the side buttons of the host and subnet counts, with the edit as Sender.
    void OnShowSubnets(QWidget* Sender);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void WriteResults(const kavlo::TIPv4Analysis& analysis);
    void WriteInvalid();

    std::unique_ptr<Ui::TfkvIPv4Analyzer> ui;
    bool FUpdating = false;
    TAnchors FAnchors;
};
