#pragma once

#include <QWidget>

// Suspends repainting until the end of the scope, also when left early.
class TUpdateBracket {
public:
    explicit TUpdateBracket(QWidget* widget)
        : FWidget(widget)
        , FWasEnabled(widget->updatesEnabled())
    {
        FWidget->setUpdatesEnabled(false);
    }
    ~TUpdateBracket()
    {
        if (FWasEnabled)
            FWidget->setUpdatesEnabled(true);
    }
    TUpdateBracket(const TUpdateBracket&) = delete;
    TUpdateBracket& operator=(const TUpdateBracket&) = delete;

private:
    QWidget* FWidget;
    bool FWasEnabled;
};
