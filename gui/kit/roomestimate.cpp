/*
 * Works out from fonts, style metrics and translated captions how much room a page's labels, radio
 * groups and fields need, without creating a widget. The functions share no state but all ask
 * QApplication for its style or its font for a widget class, so the application must exist first.
 * A result holds for the language, font and style in force at the call, and must be computed again
 * when one of them changes.
 */
#include "gui/kit/roomestimate.h"

#include "core/i18n/messages.h"
#include "gui/kit/mnemonictext.h"
#include "gui/kit/utf8text.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

// Falls back to the design's own text when the key has no translation, and drops the mnemonic
// marks, which would otherwise be measured as characters.
QString ShownCaption(const TDesignCaption& caption)
{
    const std::string_view translation = kavlo::TranslatedText(caption.key, {});
    return WithoutMnemonicMarks(translation.empty() ? QString::fromUtf8(caption.text) : ToQString(translation));
}

int ExtraLabelWidth(int designWidth, std::span<const TDesignCaption> labels)
{
    QFont boldFont = QApplication::font("QLabel");
    boldFont.setBold(true);
    const QFontMetrics metrics(QApplication::font("QLabel"));
    const QFontMetrics boldMetrics(boldFont);
    int widest = 0;
    for (const TDesignCaption& label : labels)
        widest = std::max(widest, (label.bold ? boldMetrics : metrics).horizontalAdvance(ShownCaption(label)));
    // Only the excess counts: a widest label of 95 in a design width of 90 gives 5, one of 80
    // gives 0, as does an empty list.
    return std::max(0, widest - designWidth);
}

// As a radio button, a grid row and a group box size themselves.
QSize RadioRowRoom(const TDesignCaption& title, std::span<const TDesignCaption> items, QMargins rowMargins)
{
    const QStyle* style = QApplication::style();
    const QFontMetrics itemMetrics(QApplication::font("QRadioButton"));
    QSize row;
    for (const TDesignCaption& item : items) {
        QStyleOptionButton option;
        option.fontMetrics = itemMetrics;
        option.text = ShownCaption(item);
        const QSize text = style->itemTextRect(itemMetrics, QRect(), Qt::TextShowMnemonic, false, option.text).size();
        const QSize button = style->sizeFromContents(QStyle::CT_RadioButton, &option, text, nullptr);
        row = {row.width() + button.width(), std::max(row.height(), button.height())};
    }
    const int spacing = style->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    // One gap fewer than there are items: three items at a spacing of 6 add 12. The lower bound of
    // 1 keeps the unsigned subtraction from wrapping when there are none.
    row.rwidth() += spacing * static_cast<int>(std::max<std::size_t>(items.size(), 1) - 1);
    row = row.grownBy(rowMargins);

    QStyleOptionGroupBox box;
    const QFontMetrics titleMetrics(QApplication::font("QGroupBox"));
    box.fontMetrics = titleMetrics;
    box.text = ShownCaption(title);
    // The size is arbitrary but roomy: only the distances between this rectangle and the contents
    // inside it are used, as the frame's margins.
    box.rect = QRect(0, 0, 1000, 1000);
    box.lineWidth = 1;
    box.midLineWidth = 0;
    box.textAlignment = Qt::AlignLeft;
    box.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect contents = style->subControlRect(QStyle::CC_GroupBox, &box, QStyle::SC_GroupBoxContents, nullptr);
    const QMargins frame(contents.left() - box.rect.left(), contents.top() - box.rect.top(),
        box.rect.right() - contents.right(), box.rect.bottom() - contents.bottom());
    const QSize titled = style->sizeFromContents(QStyle::CT_GroupBox, &box,
        {titleMetrics.horizontalAdvance(box.text) + titleMetrics.horizontalAdvance(QLatin1Char(' ')),
            titleMetrics.height()},
        nullptr);
    // The larger of both in each direction, so a long title widens a group of short items.
    return row.grownBy(frame).expandedTo(titled);
}

int FieldGrowth(int fieldHeight, int gapBelow)
{
    // A line inside a frame of two pixels and a pixel of margin, as the
    // fields are grown; two pixels stay between rows.
    const int needed = QFontMetrics(QApplication::font("QLineEdit")).height() + 6;
    // The gap below takes up growth first, and only the rest is returned: 23 needed for a height
    // of 20 gives 3 with a gap of 2, but 0 with a gap of 5.
    return std::max(0, needed - fieldHeight - std::max(0, gapBelow - 2));
}
