#pragma once

#include "core/catv/channelanalysis.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TfkvCATVBandwidth;
}

class QLineEdit;

// Channel width, constellation, roll-off, symbol rate and information rate,
// each giving the others and the data rate.
class TfkvCATVBandwidth : public QWidget {
    Q_OBJECT

public:
    explicit TfkvCATVBandwidth(QWidget* parent = nullptr);
    ~TfkvCATVBandwidth() override;

    // The change handler of every input; Sender is the control that changed.
    void edChannelWidthChange(QObject* Sender);

    // Whether the handler is writing into the page's own inputs right now.
    bool IsUpdating() const { return FUpdating; }

private:
    // The field a rate direction starts from.
    QLineEdit* SourceField(kavlo::TRateDirection direction) const;

    std::unique_ptr<Ui::TfkvCATVBandwidth> ui;
    // Set while the handler writes into its own inputs, whose change events
    // would otherwise run it again.
    bool FUpdating = false;
    // The rate typed last, which a roll-off change keeps.
    kavlo::TRateDirection FTyped = kavlo::rdFromChannelWidth;
};
