#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TfkvCATVBandwidth;
}

// Channel width, constellation and information rate, tied to symbol rate
// and data rate in both directions.
class TfkvCATVBandwidth : public QWidget {
    Q_OBJECT

public:
    explicit TfkvCATVBandwidth(QWidget* parent = nullptr);
    ~TfkvCATVBandwidth() override;

    // The change handler of the channel width, the constellation and the
    // information rate; Sender is the control that changed.
    void edChannelWidthChange(QObject* Sender);

    // Whether the handler is writing into the page's own inputs right now.
    bool IsUpdating() const { return FUpdating; }

private:
    std::unique_ptr<Ui::TfkvCATVBandwidth> ui;
    // Set while the handler writes into its own inputs, whose change events
    // would otherwise run it again.
    bool FUpdating = false;
};
