#include "gui/kit/resultstext.h"

#include "gui/kit/rowcopy.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTreeWidget>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// A label's text as shown: without the mnemonic marks.
QString ShownText(QString text)
{
    static const QString kPlaceholder = QStringLiteral("\x01");
    text.replace(QLatin1String("&&"), kPlaceholder);
    text.remove(QLatin1Char('&'));
    text.replace(kPlaceholder, QStringLiteral("&"));
    return text.trimmed();
}

// A label such as the "-" between two range ends joins, it names nothing.
bool IsJoiner(const QString& text)
{
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// A unit measures a number: an empty field or "< invalid input >" has none.
bool HasDigit(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

struct TPiece {
    const QWidget* widget;
    QRect place; // in the page's coordinates
    bool isField;
    QString text; // a label's caption, a field's value
    const TPiece* caption = nullptr;
    const TPiece* unit = nullptr;
    const TPiece* column = nullptr; // the header above a field's column
    bool claimed = false; // a label that names or measures a field
};

// Each stands over the other's middle: a header and the field of its column.
bool StandsOver(const TPiece& header, const TPiece& field)
{
    const auto within = [](int x, const QRect& place) { return x >= place.left() && x <= place.right(); };
    return within(header.place.center().x(), field.place) && within(field.place.center().x(), header.place);
}

const QAbstractButton* CheckedRadio(const QGroupBox* group)
{
    for (const QRadioButton* radio : group->findChildren<QRadioButton*>())
        if (radio->isChecked())
            return radio;
    return nullptr;
}

class TPageWalk {
public:
    explicit TPageWalk(const QWidget* page)
        : FPage(page)
    {
        Collect(page);
        std::sort(FPieces.begin(), FPieces.end(), [](const TPiece& a, const TPiece& b) {
            return a.place.center().y() != b.place.center().y() ? a.place.center().y() < b.place.center().y()
                                                                : a.place.left() < b.place.left();
        });
        FRows = Rows();
        PairCaptions();
    }

    QString Text() const
    {
        QStringList lines;
        QStringList tables;
        for (std::size_t r = 0; r < FRows.size(); ++r) {
            const std::vector<TPiece*>& row = FRows[r];
            const bool hasField = std::any_of(row.begin(), row.end(), [](const TPiece* p) { return p->isField; });
            if (!hasField) {
                LabelRow(row, lines);
                continue;
            }
            for (std::size_t i = 0; i < row.size(); ++i) {
                const TPiece* piece = row[i];
                if (const auto* list = qobject_cast<const QTreeWidget*>(piece->widget)) {
                    if (list->topLevelItemCount() > 0)
                        tables << AllRowsText(list);
                    continue;
                }
                if (!piece->isField)
                    continue;
                QString caption = piece->caption ? piece->caption->text : QString();
                const TPiece* unit = piece->unit;
                // A caption to the right is a unit; a heading above names the quantity.
                if (piece->caption && piece->caption->place.left() > piece->place.left()) {
                    if (const QString heading = Heading(r, *piece); !heading.isEmpty()) {
                        unit = piece->caption;
                        caption = heading;
                    }
                }
                if (piece->column)
                    caption = caption.isEmpty()
                                  ? piece->column->text
                                  : caption + QStringLiteral(" (") + piece->column->text + QLatin1Char(')');
                QString value = piece->text;
                if (unit && HasDigit(value))
                    value += QLatin1Char(' ') + unit->text;
                if (caption.isEmpty() && !lines.isEmpty() && i > 0 && FieldBefore(row, i)) {
                    lines.back() += Joiner(row, i) + value;
                    continue;
                }
                if (caption.isEmpty())
                    caption = Heading(r, *piece);
                lines << (caption.isEmpty() ? value : caption + QStringLiteral(": ") + value);
            }
        }
        QString text = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
        for (const QString& table : tables)
            text += QLatin1Char('\n') + table;
        return text;
    }

private:
    void Collect(const QWidget* parent)
    {
        for (const QObject* child : parent->children()) {
            const auto* widget = qobject_cast<const QWidget*>(child);
            if (!widget || !widget->isVisibleTo(FPage))
                continue;
            const QRect place(widget->mapTo(FPage, QPoint(0, 0)), widget->size());
            if (const auto* label = qobject_cast<const QLabel*>(widget)) {
                if (const QString text = ShownText(label->text()); !text.isEmpty())
                    FPieces.push_back({widget, place, false, text});
            } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
                FPieces.push_back({widget, place, true, edit->text()});
            } else if (const auto* lines = qobject_cast<const QPlainTextEdit*>(widget)) {
                // A list typed one entry a line, kept on the one line of its caption.
                FPieces.push_back({widget, place, true, lines->toPlainText().split(QLatin1Char('\n')).join("; ")});
            } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
                FPieces.push_back({widget, place, true, combo->currentText()});
            } else if (qobject_cast<const QTreeWidget*>(widget)) {
                FPieces.push_back({widget, place, true, QString()});
            } else if (const auto* group = qobject_cast<const QGroupBox*>(widget); group && CheckedRadio(group)) {
                FPieces.push_back({widget, place, true, ShownText(CheckedRadio(group)->text())});
                // Its title names it; it stands in for a label before it.
                FTitles.push_back({widget, place, false, ShownText(group->title())});
            } else {
                Collect(widget);
            }
        }
    }

    // Pieces whose vertical centres lie within half a height of each other share a row.
    std::vector<std::vector<TPiece*>> Rows()
    {
        std::vector<std::vector<TPiece*>> rows;
        for (TPiece& piece : FPieces) {
            if (!rows.empty()) {
                const TPiece* first = rows.back().front();
                const int tolerance = std::min(first->place.height(), piece.place.height()) / 2;
                if (std::abs(piece.place.center().y() - first->place.center().y()) <= tolerance) {
                    rows.back().push_back(&piece);
                    continue;
                }
            }
            rows.push_back({&piece});
        }
        for (auto& row : rows)
            std::sort(row.begin(), row.end(),
                [](const TPiece* a, const TPiece* b) { return a->place.left() < b->place.left(); });
        return rows;
    }

    void PairCaptions()
    {
        for (TPiece& title : FTitles)
            for (TPiece& piece : FPieces)
                if (piece.widget == title.widget)
                    piece.caption = &title;
        // Buddies first, then names: both say which field a label names.
        for (TPiece& label : FPieces) {
            if (label.isField)
                continue;
            const auto* qlabel = static_cast<const QLabel*>(label.widget);
            const QString name = label.widget->objectName();
            for (TPiece& field : FPieces) {
                if (!field.isField || field.caption)
                    continue;
                const QString fieldName = field.widget->objectName();
                const bool named = name.startsWith(QLatin1String("lb")) && fieldName.startsWith(QLatin1String("ed"))
                                   && name.mid(2) == fieldName.mid(2);
                if (qlabel->buddy() == field.widget || named) {
                    field.caption = &label;
                    label.claimed = true;
                    break;
                }
            }
        }
        // Then what stands next to a field on its row.
        for (auto& row : FRows) {
            for (std::size_t i = 0; i < row.size(); ++i) {
                TPiece* field = row[i];
                if (!field->isField)
                    continue;
                if (!field->caption && i > 0 && IsFreeLabel(row[i - 1])) {
                    field->caption = row[i - 1];
                    row[i - 1]->claimed = true;
                }
                if (i + 1 < row.size() && IsFreeLabel(row[i + 1]) && (i + 2 >= row.size() || !row[i + 2]->isField)) {
                    field->unit = row[i + 1];
                    row[i + 1]->claimed = true;
                }
            }
        }
        PairColumns();
        ContinueCaptions();
    }

    // A row of labels alone, each over a field of the row below, heads
    // columns: the fields under them, down to the first row that leaves a
    // column empty, share their row's caption and unit and add the header
    // ("Frequency (Point 1): 55 MHz").
    void PairColumns()
    {
        for (std::size_t r = 0; r + 1 < FRows.size(); ++r) {
            const std::vector<TPiece*>& row = FRows[r];
            if (std::any_of(row.begin(), row.end(), [](const TPiece* p) { return p->isField; }))
                continue;
            std::vector<TPiece*> headers;
            std::copy_if(row.begin(), row.end(), std::back_inserter(headers), IsFreeLabel);
            if (headers.size() < 2)
                continue;
            for (std::size_t below = r + 1; below < FRows.size(); ++below) {
                std::vector<TPiece*> fields;
                for (const TPiece* header : headers)
                    for (TPiece* piece : FRows[below])
                        if (piece->isField && StandsOver(*header, *piece))
                            fields.push_back(piece);
                if (fields.size() != headers.size())
                    break;
                const TPiece* caption = nullptr;
                const TPiece* unit = nullptr;
                for (const TPiece* field : fields) {
                    caption = caption ? caption : field->caption;
                    unit = unit ? unit : field->unit;
                }
                for (std::size_t c = 0; c < fields.size(); ++c) {
                    fields[c]->column = headers[c];
                    fields[c]->caption = caption;
                    fields[c]->unit = unit;
                    headers[c]->claimed = true;
                }
            }
        }
    }

    // A field first on its row with nothing to name it, under a captioned
    // field, continues that caption (the floor in dBm, then in dBmV).
    void ContinueCaptions()
    {
        for (std::size_t r = 1; r < FRows.size(); ++r) {
            for (TPiece* field : FRows[r]) {
                if (!field->isField)
                    continue;
                if (field->caption)
                    break;
                for (const TPiece* above : FRows[r - 1])
                    if (above->isField && above->caption && above->caption->place.left() < above->place.left()
                        && std::abs(above->place.left() - field->place.left()) <= 8)
                        field->caption = above->caption;
                break;
            }
        }
    }

    static bool IsFreeLabel(const TPiece* piece)
    {
        return !piece->isField && !piece->claimed && !IsJoiner(piece->text);
    }

    static bool FieldBefore(const std::vector<TPiece*>& row, std::size_t i)
    {
        return std::any_of(row.begin(), row.begin() + static_cast<std::ptrdiff_t>(i),
            [](const TPiece* p) { return p->isField && !qobject_cast<const QTreeWidget*>(p->widget); });
    }

    // The label between a field and the one before it, such as "-", or " / ".
    static QString Joiner(const std::vector<TPiece*>& row, std::size_t i)
    {
        if (!row[i - 1]->isField && !row[i - 1]->claimed)
            return QLatin1Char(' ') + row[i - 1]->text + QLatin1Char(' ');
        return QStringLiteral(" / ");
    }

    // A label alone on the row above a field, reaching over its left edge,
    // names it when nothing else does (the impedance above its field).
    QString Heading(std::size_t r, const TPiece& field) const
    {
        if (r == 0 || FRows[r - 1].size() != 1)
            return {};
        const TPiece* above = FRows[r - 1].front();
        if (above->isField || above->claimed || std::abs(above->place.left() - field.place.left()) > 8)
            return {};
        return above->text;
    }

    // Labels alone: the first names the rest ("Result: Private address / Class: C").
    void LabelRow(const std::vector<TPiece*>& row, QStringList& lines) const
    {
        std::vector<const TPiece*> free;
        for (const TPiece* piece : row)
            if (!piece->claimed)
                free.push_back(piece);
        if (free.size() < 2)
            return;
        QStringList values;
        for (std::size_t i = 1; i < free.size(); ++i)
            values << free[i]->text;
        lines << free.front()->text + QStringLiteral(": ") + values.join(QLatin1Char(' '));
    }

    const QWidget* FPage;
    std::vector<TPiece> FPieces;
    std::vector<TPiece> FTitles;
    std::vector<std::vector<TPiece*>> FRows;
};

} // namespace

QString ResultsText(const QWidget* page)
{
    return TPageWalk(page).Text();
}
