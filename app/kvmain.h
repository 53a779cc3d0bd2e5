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
class TfkvCATVCable;
class TfkvCATVNoise;
class TfkvCATVLoad;
class QLineEdit;

class TfkvMain : public QMainWindow {
    Q_OBJECT

public:
    explicit TfkvMain(QWidget* parent = nullptr);
    ~TfkvMain() override;

    Ui::TfkvMain& Controls() { return *ui; }

    // Discards whatever escaped an event handler: no dialog, no log.
    void CatchException(QObject* Sender, std::exception_ptr error);

    // Whether a handler of the signal power sheet is writing into its fields right now.
    bool IsSignalPowerUpdating() const { return FPowerUpdating || FVoltageUpdating; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormClose();
    void ShowSubnets(QWidget* Sender);

    // The signal power sheet lives on this window; its handlers are in catv/.
    void ConnectSignalPower();
    void CalcFrommW(QLineEdit* Sender);
    void CalcFromV(QLineEdit* Sender);
    void edZcChange(QLineEdit* Sender);

    std::unique_ptr<Ui::TfkvMain> ui;
    TfkvIPv4Analyzer* FIPv4Analyzer = nullptr;
    TfkvIPv4Subnets* FIPv4Subnets = nullptr;
    TfkvIPv4toIPv6Converter* FIPv4toIPv6Converter = nullptr;
    TfkvIPv6Analyzer* FIPv6Analyzer = nullptr;
    TfkvCATVBandwidth* FCATVBandwidth = nullptr;
    TfkvCATVCable* FCATVCable = nullptr;
    TfkvCATVNoise* FCATVNoise = nullptr;
    TfkvCATVLoad* FCATVLoad = nullptr;
    bool FPowerUpdating = false;
    bool FVoltageUpdating = false;
};
