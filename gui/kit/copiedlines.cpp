/*
 * Builds the text of a page's results from what its controls show and from its result rows.
 * CopiedText goes through the line table in order, takes each value from the named control through
 * ValueOf or from the next row, and adds the captions that CaptionOf finds on the page. Finished
 * lines and tree tables are gathered in separate lists, so the tables follow all the lines
 * wherever their entries stand in the table.
 */
#include "gui/kit/copiedlines.h"

#include "gui/kit/rowcopy.h"
#include "gui/kit/utf8text.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTreeWidget>

#include <algorithm>
#include <optional>

namespace {

// A caption as shown: without the mnemonic marks and the blanks around it.
QString Shown(const QString& caption)
{
    return ToQString(kavlo::WithoutMnemonic(ToUtf8(caption))).trimmed();
}

QString Shown(const kavlo::Message& message)
{
    return message.id.empty() ? QString() : Shown(ToQString(kavlo::Text(message)));
}

// A label's or a group box's caption, by the object name of either.
QString CaptionOf(const QWidget* page, const char* name)
{
    if (!name)
        return {};
    // A label wins over a group box of the same name. A name that matches neither gives an empty
    // caption, which CopiedText leaves out.
    if (const auto* label = page->findChild<const QLabel*>(QLatin1String(name)))
        return Shown(label->text());
    if (const auto* group = page->findChild<const QGroupBox*>(QLatin1String(name)))
        return Shown(group->title());
    return {};
}

// What a control shows as its value; empty for a label that shows nothing.
std::optional<QString> ValueOf(const QWidget* control)
{
    // An empty field still counts as a value, so its caption is written with nothing after it;
    // only nullopt drops the line. A null control fails every cast and ends as nullopt, as does a
    // group with no radio button checked.
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (const auto* lines = qobject_cast<const QPlainTextEdit*>(control))
        // Kept on the one line of its caption.
        return lines->toPlainText().split(QLatin1Char('\n')).join(QStringLiteral("; "));
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text().isEmpty() ? std::nullopt : std::optional(label->text());
    if (const auto* group = qobject_cast<const QGroupBox*>(control))
        for (const QRadioButton* radio : group->findChildren<const QRadioButton*>())
            if (radio->isChecked())
                return Shown(radio->text());
    return std::nullopt;
}

bool HasDigit(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

struct TShownLine {
    QString caption;
    QString column;
    QString value;
    QString unit;
};

} // namespace

QString CopiedText(const QWidget* page, std::span<const TCopiedLine> lines, const kavlo::TResultRows& rows)
{
    QStringList written;
    QStringList tables;
    auto row = rows.begin();
    for (const TCopiedLine& line : lines) {
        TShownLine shown{CaptionOf(page, line.caption), CaptionOf(page, line.column), {}, CaptionOf(page, line.unit)};
        if (!line.control) {
            if (row == rows.end())
                continue;
            shown = {Shown(row->caption), Shown(row->column), ToQString(row->text), Shown(row->unit)};
            // Tests the current row and then steps past it. A row without text still uses up its
            // entry, which keeps later entries matched with their rows.
            if (row++->text.empty())
                continue;
        } else if (const auto* list = page->findChild<const QTreeWidget*>(QLatin1String(line.control))) {
            if (list->topLevelItemCount() > 0)
                tables << AllRowsText(list);
            continue;
        } else if (const std::optional<QString> value = ValueOf(page->findChild<const QWidget*>(line.control))) {
            shown.value = *value;
        } else {
            continue;
        }
        QString text = shown.value;
        if (!shown.unit.isEmpty() && HasDigit(text))
            text += QLatin1Char(' ') + shown.unit;
        // Joins the last line written, even if the entry just before this one was left out: "Gain:
        // 12" with joiner " / " and value 15 becomes "Gain: 12 / 15". The entry's own caption is
        // dropped. With nothing written yet, it becomes an ordinary captioned line.
        if (line.joiner && !written.isEmpty()) {
            written.back() += QLatin1String(line.joiner) + text;
            continue;
        }
        QString caption = shown.caption;
        if (!shown.column.isEmpty())
            caption += QStringLiteral(" (") + shown.column + QLatin1Char(')');
        written << (caption.isEmpty() ? text : caption + QStringLiteral(": ") + text);
    }
    // The newline closes the last line, so the one put before the first table leaves an empty line
    // between them. With no lines at all the text is a single newline.
    QString text = written.join(QLatin1Char('\n')) + QLatin1Char('\n');
    for (const QString& table : tables)
        text += QLatin1Char('\n') + table;
    return text;
}
