#pragma once

#include <QMainWindow>

#include <exception>
#include <memory>
#include <vector>

namespace Ui {
class TfkvMain;
}
class TfkvIPv4Analyzer;
class TfkvIPv4Subnets;
class TfkvIPv4toIPv6Converter;
class TfkvIPv6Analyzer;
class TfkvIPv6Subnets;
class TfkvAddressPlan;
class TfkvCATVBandwidth;
class TfkvCATVCable;
class TfkvCATVNoise;
class TfkvCATVLoad;
class TkvSignalPowerSheet;

// When the pages out of sight are built: with the window, or once its first
// frame is painted (and in any case before the first user event), so that the
// program shows its first page sooner.
enum class TPageBuild { WithWindow, AfterFirstFrame };

class TfkvMain : public QMainWindow {
    Q_OBJECT

public:
    explicit TfkvMain(QWidget* parent = nullptr, TPageBuild build = TPageBuild::WithWindow);
    ~TfkvMain() override;

    Ui::TfkvMain& Controls() { return *ui; }

    // Discards whatever escaped an event handler: no dialog, no log.
    void CatchException(QObject* Sender, std::exception_ptr error);

    // Whether a handler of the signal power sheet is writing into its fields right now.
    bool IsSignalPowerUpdating() const;

    // Whether every page exists; see TPageBuild.
    bool HasAllPages() const { return FSignalPower != nullptr; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate(TPageBuild build);
    void CreateHiddenPages();
    void FormClose();
    void ShowSubnets(QWidget* Sender);
    // The sheets that show one calculator each, in the order of their tabs.
    std::vector<QWidget*> Sheets() const;
    // Shows the sheet `step` places after the one in front, round the end.
    void StepSheet(int step);
    // The first control of the sheet that the Tab key reaches.
    static void FocusFirstInput(QWidget* sheet);
    // The larger of the design size and what the pages need at this font.
    void FitToPages();

    std::unique_ptr<Ui::TfkvMain> ui;
    TfkvIPv4Analyzer* FIPv4Analyzer = nullptr;
    TfkvIPv4Subnets* FIPv4Subnets = nullptr;
    TfkvIPv4toIPv6Converter* FIPv4toIPv6Converter = nullptr;
    TfkvIPv6Analyzer* FIPv6Analyzer = nullptr;
    TfkvIPv6Subnets* FIPv6Subnets = nullptr;
    // One class for both families' plan sheets.
    TfkvAddressPlan* FIPv4Plan = nullptr;
    TfkvAddressPlan* FIPv6Plan = nullptr;
    TfkvCATVBandwidth* FCATVBandwidth = nullptr;
    TfkvCATVCable* FCATVCable = nullptr;
    TfkvCATVNoise* FCATVNoise = nullptr;
    TfkvCATVLoad* FCATVLoad = nullptr;
    // The signal power sheet lives on this window; its handlers are in catv/.
    // A member, so it is gone before the window deletes the fields.
    std::unique_ptr<TkvSignalPowerSheet> FSignalPower;
};
