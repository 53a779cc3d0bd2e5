#pragma once

#include "gui/kit/anchors.h"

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

    // What the page will need at the application's font and language, told
    // before it is built: at least its design size.
    static QSize NeededRoom();

    // Recomputes every output; Sender is the control that raised the event.
    void edIPChange(QObject* Sender);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The address in the chosen notation; empty when none is chosen.
    QString FormatIPv6(const kavlo::TIPv6Address& address) const;

    std::unique_ptr<Ui::TfkvIPv6Analyzer> ui;
    TAnchors FAnchors;
};
