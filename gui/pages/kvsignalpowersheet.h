#pragma once

#include <QObject>

class QLineEdit;
class QWidget;

// The controls of the signal power sheet; the main window's design holds them.
struct TkvSignalPowerFields {
    QWidget* sheet;
    QLineEdit* edmW;
    QLineEdit* edW;
    QLineEdit* eddBm;
    QLineEdit* eddBW;
    QLineEdit* eddBuV;
    QLineEdit* eddBmV;
    QLineEdit* eddBV;
    QLineEdit* eduV;
    QLineEdit* edmV;
    QLineEdit* edV;
    QLineEdit* edZc;
};

// CATV / Signal power: a level in one unit shown in all the others. The sheet
// is no page of its own but a tab of the main window, which hands over its
// fields; this object only handles their changes.
class TkvSignalPowerSheet : public QObject {
    Q_OBJECT

public:
    // Connects the fields; the fields must outlive this object.
    explicit TkvSignalPowerSheet(const TkvSignalPowerFields& fields, QObject* parent = nullptr);

    // Whether a handler is writing into the fields right now.
    bool IsUpdating() const { return FPowerUpdating || FVoltageUpdating; }

private:
    void CalcFrommW(QLineEdit* Sender);
    void CalcFromV(QLineEdit* Sender);
    void edZcChange(QLineEdit* Sender);

    TkvSignalPowerFields FFields;
    bool FPowerUpdating = false;
    bool FVoltageUpdating = false;
};
