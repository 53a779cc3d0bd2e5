#pragma once

#include <QMainWindow>

#include <exception>
#include <memory>

namespace Ui {
class TfkvMain;
}
class TfkvIPv4Analyzer;
class TfkvIPv4Subnets;
class TfkvIPv4toIPv6Converter;
class TfkvIPv6Analyzer;
class TfkvCATVBandwidth;
class TkvSignalPowerSheet;

class TfkvMain : public QMainWindow {
    Q_OBJECT

public:
    explicit TfkvMain(QWidget* parent = nullptr);
    ~TfkvMain() override;

    Ui::TfkvMain& Controls() { return *ui; }

    // Discards whatever escaped an event handler: no dialog, no log.
    void CatchException(QObject* Sender, std::exception_ptr error);

    // Whether a handler of the signal power sheet is writing into its fields right now.
    bool IsSignalPowerUpdating() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormClose();
    void ShowSubnets(QWidget* Sender);

    std::unique_ptr<Ui::TfkvMain> ui;
    TfkvIPv4Analyzer* FIPv4Analyzer = nullptr;
    TfkvIPv4Subnets* FIPv4Subnets = nullptr;
    TfkvIPv4toIPv6Converter* FIPv4toIPv6Converter = nullptr;
    TfkvIPv6Analyzer* FIPv6Analyzer = nullptr;
    TfkvCATVBandwidth* FCATVBandwidth = nullptr;
    // The signal power sheet lives on this window; its handlers are in catv/.
    // A member, so it is gone before the window deletes the fields.
    std::unique_ptr<TkvSignalPowerSheet> FSignalPower;
};
