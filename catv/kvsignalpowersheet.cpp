#include "catv/kvsignalpowersheet.h"

#include "catv/levels/levelformulas.h"
#include "catv/levels/numbertext.h"
#include "core/kvlang.h"
#include "pagekit/guardedhandler.h"
#include "pagekit/regionalnumbers.h"
#include "pagekit/textroom.h"
#include "pagekit/utf8text.h"

#include <QLineEdit>
#include <QScopedValueRollback>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>

using namespace kavlo;

namespace {

constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

QString InvalidInput()
{
    return ToQString(Text(kvlang::rs_invalid_input));
}

bool IsNumber(const std::optional<double>& read)
{
    return read && !std::isnan(*read);
}

// A level handed from one group to the other through the impedance: none
// when either text is not a number, since neither may count as 0.
TLevel HandOver(
    TLevel (*convert)(double, double), const std::optional<double>& level, const std::optional<double>& impedance)
{
    if (!IsNumber(level) || !IsNumber(impedance))
        return std::nullopt;
    return convert(*level, *impedance);
}

void ShowInvalidInput(std::initializer_list<QLineEdit*> fields, const QLineEdit* except)
{
    for (QLineEdit* field : fields)
        if (field != except)
            field->setText(InvalidInput());
}

} // namespace

TkvSignalPowerSheet::TkvSignalPowerSheet(const TkvSignalPowerFields& fields, QObject* parent)
    : QObject(parent)
    , FFields(fields)
{
    const TkvSignalPowerFields& c = FFields;
    // The captions sit in the gap before the next field; the gap grows to
    // hold them.
    MakeRoomForText(c.sheet);
    ShowStartOfOutputs(c.sheet);

    const auto connectField = [this](QLineEdit* field, void (TkvSignalPowerSheet::*handler)(QLineEdit*)) {
        connect(field, &QLineEdit::textChanged, this,
            [this, field, handler] { Guarded(field, [&] { (this->*handler)(field); }); });
    };
    for (QLineEdit* field : {c.edmW, c.edW, c.eddBm, c.eddBW})
        connectField(field, &TkvSignalPowerSheet::CalcFrommW);
    for (QLineEdit* field : {c.eddBuV, c.eddBmV, c.eddBV, c.eduV, c.edmV, c.edV})
        connectField(field, &TkvSignalPowerSheet::CalcFromV);
    connectField(c.edZc, &TkvSignalPowerSheet::edZcChange);
}

void TkvSignalPowerSheet::CalcFrommW(QLineEdit* Sender)
{
    if (FPowerUpdating)
        return;
    const QScopedValueRollback updating(FPowerUpdating, true);
    const TRegionalNumbers texts;
    const TkvSignalPowerFields& c = FFields;

    const std::optional<double> x = texts.Read(Sender);
    if (x && std::isnan(*x)) {
        ShowInvalidInput({c.edmW, c.edW, c.eddBm, c.eddBW}, Sender);
    } else {
        // A level without a finite conversion shows as "Nan" in the others.
        TLevel power;
        if (x) {
            if (Sender == c.eddBm)
                power = dBmTomW(*x);
            else if (Sender == c.edW)
                power = WTomW(*x);
            else if (Sender == c.eddBW)
                power = dBWTomW(*x);
            else
                power = *x;
        }
        const double P = power.value_or(kNotANumber);
        if (Sender != c.edmW)
            c.edmW->setText(texts.Write(P));
        if (Sender != c.edW)
            c.edW->setText(texts.Write(mWToW(P)));
        if (Sender != c.eddBm)
            c.eddBm->setText(texts.Write(mWTodBm(P)));
        if (Sender != c.eddBW)
            c.eddBW->setText(texts.Write(mWTodBW(P)));
    }

    if (!FVoltageUpdating) {
        // The voltage group starts from the dBm text as shown.
        const TLevel U = HandOver(dBmTodBuV, texts.Read(c.eddBm), texts.Read(c.edZc));
        c.eddBuV->setText(texts.Write(U));
        CalcFromV(c.eddBuV);
    }
}

void TkvSignalPowerSheet::CalcFromV(QLineEdit* Sender)
{
    if (FVoltageUpdating)
        return;
    const QScopedValueRollback updating(FVoltageUpdating, true);
    const TRegionalNumbers texts;
    const TkvSignalPowerFields& c = FFields;

    const std::optional<double> x = texts.Read(Sender);
    if (x && std::isnan(*x)) {
        ShowInvalidInput({c.eddBV, c.eddBmV, c.eddBuV, c.edV, c.edmV, c.eduV}, Sender);
    } else {
        TLevel level;
        if (x) {
            if (Sender == c.eddBV)
                level = dBVTodBuV(*x);
            else if (Sender == c.eddBmV)
                level = dBmVTodBuV(*x);
            else if (Sender == c.edV)
                level = VTodBuV(*x);
            else if (Sender == c.edmV)
                level = mVTodBuV(*x);
            else if (Sender == c.eduV)
                level = uVTodBuV(*x);
            else
                level = *x;
        }
        const double U = level.value_or(kNotANumber);
        if (Sender != c.eddBV)
            c.eddBV->setText(texts.Write(dBuVTodBV(U)));
        if (Sender != c.eddBmV)
            c.eddBmV->setText(texts.Write(dBuVTodBmV(U)));
        if (Sender != c.eddBuV)
            c.eddBuV->setText(texts.Write(U));
        if (Sender != c.edV)
            c.edV->setText(texts.Write(dBuVToV(U)));
        if (Sender != c.edmV)
            c.edmV->setText(texts.Write(dBuVTomV(U)));
        if (Sender != c.eduV)
            c.eduV->setText(texts.Write(dBuVTouV(U)));
    }

    if (!FPowerUpdating) {
        // The power group starts from the dBuV text as shown.
        const TLevel D = HandOver(dBuVTodBm, texts.Read(c.eddBuV), texts.Read(c.edZc));
        c.eddBm->setText(texts.Write(D));
        CalcFrommW(c.eddBm);
    }
}

void TkvSignalPowerSheet::edZcChange(QLineEdit*)
{
    // The power group stays as it is: the dBm text is the fixed point.
    const QScopedValueRollback updating(FPowerUpdating, true);
    const TRegionalNumbers texts;
    const TkvSignalPowerFields& c = FFields;
    const TLevel U = HandOver(dBmTodBuV, texts.Read(c.eddBm), texts.Read(c.edZc));
    c.eddBuV->setText(texts.Write(U));
    CalcFromV(c.eddBuV);
}
