#pragma once

// moc cannot parse the standard headers the core pulls in.
#ifndef Q_MOC_RUN
#include "core/analysis/addressplananalysis.h"
#endif

#include <QString>
#include <QWidget>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Ui {
class TfkvAddressPlan;
}

// Which addresses a plan sheet plans.
enum TPlanFamily { pfIPv4, pfIPv6 };

// IPv4 / Plan and IPv6 / Plan: a parent block divided among named needs,
// largest first or in the order given, with what is left and a map of it.
class TfkvAddressPlan : public QWidget {
    Q_OBJECT

public:
    explicit TfkvAddressPlan(TPlanFamily family, QWidget* parent = nullptr);
    ~TfkvAddressPlan() override;

    TPlanFamily Family() const { return FFamily; }

    // Reads the parent and every need, then writes every output.
    void edIParentChange();

    // Adds the needs of `text`, a "name,size" or "name<TAB>size" line each,
    // into the current row if it is blank and new rows below it; answers
    // whether the text was needs.
    bool PasteNeeds(const QString& text);

    // The map as it shows now, SVG or PNG by the name's ending.
    bool SavePicture(const QString& path) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddNeedRow(int at);
    void RemoveSelectedNeedRows();
    void CopySelectedNeeds() const;
    bool NeedKeyPress(QKeyEvent* key);
    void ClearOutputs();
    void WriteOutputs(const kavlo::TAddressPlanAnalysis& analysis);
    void WriteMap(const kavlo::TAddressPlanAnalysis& analysis);
    void btSavePictureClick();

    std::unique_ptr<Ui::TfkvAddressPlan> ui;
    TPlanFamily FFamily;
    // True while the page writes into the needs table, whose changes it
    // would otherwise take for the user's.
    bool FUpdating = false;
    // The plan the outputs show; a keystroke that leaves a list as it was
    // (the parent's length typed over) does not build its items again.
    std::optional<kavlo::TAddressPlanAnalysis> FShown;
    // The needs as the table holds them, and the rows they are in; read
    // again only once FNeedsRead is cleared by a change of the table.
    std::vector<kavlo::TPlanNeedText> FNeeds;
    std::vector<int> FNeedRows;
    bool FNeedsRead = false;
    // The name and size of each need of FShown as the lists show them.
    std::vector<std::pair<QString, QString>> FNeedTexts;
};
