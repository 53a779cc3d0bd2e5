/*
 * Derives accessible names for fields from the labels around them in each grid of a page.
 * TGridNames first indexes a grid into cells keyed by row and column; Apply then pairs the fields
 * right of the first column with captions, and writes names only after that, because the wording
 * depends on how many fields share a caption.
 */
#include "gui/kit/accessiblenames.h"

#include "gui/kit/mnemonictext.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

#include <algorithm>
#include <map>
#include <vector>

namespace {

constexpr const char* kNamedAfterCaptions = "kavloNamedAfterCaptions";

bool IsField(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget)
           || qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractItemView*>(widget);
}

// One cell of a grid: a label, or the fields of the widget or nested layout there.
struct TCell {
    const QLabel* label = nullptr;
    std::vector<QWidget*> fields;
};

void CollectFields(QLayoutItem* item, std::vector<QWidget*>& fields)
{
    // Only nested layouts are entered: fields inside a container widget are not found, and a
    // spacer adds nothing.
    if (QWidget* widget = item->widget()) {
        if (IsField(widget))
            fields.push_back(widget);
    } else if (QLayout* layout = item->layout()) {
        for (int i = 0; i < layout->count(); ++i)
            CollectFields(layout->itemAt(i), fields);
    }
}

QString Shown(const QLabel* label)
{
    return WithoutMnemonicMarks(label->text()).trimmed();
}

class TGridNames {
public:
    explicit TGridNames(QGridLayout* grid)
    {
        // Buddies are looked up across the whole parent widget, since such a label may stand
        // outside this grid.
        if (QWidget* owner = grid->parentWidget())
            for (const QLabel* label : owner->findChildren<QLabel*>())
                if (label->buddy() && !Shown(label).isEmpty())
                    FBuddies[label->buddy()] = label;
        for (int i = 0; i < grid->count(); ++i) {
            int row = 0;
            int column = 0;
            int rowSpan = 0;
            int columnSpan = 0;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            // Spans are ignored: an item counts in its top left cell alone.
            TCell& cell = FCells[{row, column}];
            if (auto* label = qobject_cast<const QLabel*>(grid->itemAt(i)->widget()))
                cell.label = Shown(label).isEmpty() ? nullptr : label;
            else
                CollectFields(grid->itemAt(i), cell.fields);
        }
    }

    void Apply() const
    {
        // Which caption each field reads beside it or above it, in order.
        std::map<const QLabel*, std::vector<QWidget*>> shared;
        // FCells runs by row and then by column, so fields are gathered in that order; the
        // matching of caption parts to fields below relies on it.
        std::vector<std::pair<QWidget*, const QLabel*>> captioned;
        for (const auto& [place, cell] : FCells) {
            if (place.second == 0)
                continue;
            for (QWidget* field : cell.fields) {
                const auto buddy = FBuddies.find(field);
                // An explicit buddy link outranks the caption found by position.
                const QLabel* caption = buddy != FBuddies.end() ? buddy->second : CaptionOf(place.first);
                captioned.emplace_back(field, caption);
                if (caption)
                    shared[caption].push_back(field);
            }
        }
        for (const auto& [field, caption] : captioned) {
            // A name without the mark was set elsewhere and stays; a marked one is worked out
            // again, so a repeated call picks up changed captions.
            if (!field->accessibleName().isEmpty() && !IsNamedAfterCaptions(field))
                continue;
            const auto [row, column] = PlaceOf(field);
            const std::vector<QWidget*>& sharing = caption ? shared.at(caption) : std::vector<QWidget*>{};
            QString name = caption ? Shown(caption) : QString();
            QStringList qualifiers;
            if (const QLabel* header = HeaderOf(row, column))
                qualifiers << Shown(header);
            // A lone field keeps its caption whole, without the unit. "Hosts / Subnets" over two
            // fields has as many parts as fields, so the second becomes "Subnets". Where the
            // counts differ, the label to the right is added, but only if no column header was
            // found.
            if (sharing.size() > 1) {
                const QStringList parts = name.split(QStringLiteral(" / "));
                if (parts.size() == static_cast<qsizetype>(sharing.size()))
                    name = parts.at(std::find(sharing.begin(), sharing.end(), field) - sharing.begin());
                else if (const QLabel* unit = LabelAt(row, column + 1); unit && qualifiers.isEmpty())
                    qualifiers << Shown(unit);
            }
            if (!qualifiers.isEmpty())
                name += QStringLiteral(" (") + qualifiers.join(QStringLiteral(", ")) + QLatin1Char(')');
            if (name.isEmpty())
                continue;
            field->setAccessibleName(name);
            field->setProperty(kNamedAfterCaptions, true);
        }
    }

private:
    using TPlace = std::pair<int, int>;

    const QLabel* LabelAt(int row, int column) const
    {
        const auto found = FCells.find({row, column});
        return found == FCells.end() ? nullptr : found->second.label;
    }

    bool HasFields(int row) const
    {
        for (const auto& [place, cell] : FCells)
            if (place.first == row && !cell.fields.empty())
                return true;
        return false;
    }

    bool HasFieldAt(int row, int column) const
    {
        const auto found = FCells.find({row, column});
        return found != FCells.end() && !found->second.fields.empty();
    }

    // The caption before the row, or before the nearest row above that has
    // one: a row without one continues it ("Noise floor" over three units).
    const QLabel* CaptionOf(int row) const
    {
        // With a caption in row 1 and uncaptioned fields in rows 2 and 3, row 3 passes row 2 and
        // finds row 1. A row without fields ends the search, so its text is not lent to the fields
        // below.
        for (int above = row; above >= 0; --above) {
            if (const QLabel* caption = LabelAt(above, 0); caption && HasFields(above))
                return caption;
            if (above < row && !HasFields(above))
                return nullptr;
        }
        return nullptr;
    }

    // A row of labels alone heads the columns below it, down to the first
    // row that leaves one of them empty.
    const QLabel* HeaderOf(int row, int column) const
    {
        // Climbs past rows with fields to the nearest row without any; no row above that one is
        // considered.
        for (int above = row - 1; above >= 0; --above) {
            if (HasFields(above))
                continue;
            std::vector<int> headed;
            for (const auto& [place, cell] : FCells)
                if (place.first == above && cell.label && place.second > 0)
                    headed.push_back(place.second);
            // One label does not make a header row, and a label in column 0 is not counted.
            if (headed.size() < 2)
                return nullptr;
            // With headers in columns 1 and 2 of row 0, a row 1 with a field in column 1 alone
            // gets no header, and neither do the rows below it.
            for (int below = above + 1; below <= row; ++below)
                for (int c : headed)
                    if (!HasFieldAt(below, c))
                        return nullptr;
            return LabelAt(above, column);
        }
        return nullptr;
    }

    TPlace PlaceOf(const QWidget* field) const
    {
        for (const auto& [place, cell] : FCells)
            if (std::find(cell.fields.begin(), cell.fields.end(), field) != cell.fields.end())
                return place;
        // Not reached from Apply, whose fields all come from FCells.
        return {0, 0};
    }

    std::map<TPlace, TCell> FCells;
    std::map<const QWidget*, const QLabel*> FBuddies;
};

} // namespace

void NameFieldsAfterCaptions(QWidget* page)
{
    // Nested grids are listed as well, so a field in one may be visited for the outer grid and
    // again for its own, which can replace the first name.
    for (QGridLayout* grid : page->findChildren<QGridLayout*>())
        TGridNames(grid).Apply();
}

bool IsNamedAfterCaptions(const QWidget* field)
{
    return field->property(kNamedAfterCaptions).toBool();
}
