#include "gui/pages/sheetplot.h"

#include "gui/kit/plotview.h"
#include "gui/kit/utf8text.h"
#include "gui/pages/linkplottexts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

TPlotView* AddPlotWindow(QGridLayout* layout, QLabel* beside, const QString& title)
{
    QWidget* page = layout->parentWidget();
    auto* plot = new TPlotView(page);
    plot->setWindowFlag(Qt::Window);
    plot->setWindowTitle(title);
    plot->setAccessibleName(title);
    plot->resize(plot->sizeHint());

    auto* button = new QToolButton(page);
    button->setText(ToQString(kavlo::Text(kvlinkplot::rs_show_plot)));
    button->setAccessibleName(title);
    button->setToolTip(title);
    // The label and the button share the label's cell.
    int row = 0;
    int column = 0;
    int rows = 1;
    int columns = 1;
    layout->getItemPosition(layout->indexOf(beside), &row, &column, &rows, &columns);
    layout->removeWidget(beside);
    auto* cell = new QHBoxLayout;
    cell->setContentsMargins(0, 0, 0, 0);
    cell->addWidget(beside);
    cell->addWidget(button);
    cell->addStretch(1);
    layout->addLayout(cell, row, column, rows, columns);
    QObject::connect(button, &QToolButton::clicked, plot, [plot] {
        // The font and the language may have changed since it was made.
        plot->resize(plot->size().expandedTo(plot->sizeHint()));
        plot->show();
        plot->raise();
        plot->activateWindow();
    });
    return plot;
}

QString PlainCaption(const QString& caption)
{
    QString plain = caption;
    plain.replace(QLatin1String("&&"), QLatin1String("\x01"));
    plain.remove(QLatin1Char('&'));
    plain.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return plain;
}
