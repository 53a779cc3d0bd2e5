#include "cli/output/textrows.h"

#include "cli/output/captions.h"
#include "cli/output/fieldrows.h"

#include <string>
#include <vector>

namespace kavlo::cli {
namespace {

bool IsList(const TRowValue& value)
{
    return std::holds_alternative<std::vector<std::string>>(value) || std::holds_alternative<TReverseZoneList>(value);
}

// A list's text holds its items with a blank between them.
std::vector<std::string> Items(std::string_view text)
{
    std::vector<std::string> items;
    while (!text.empty()) {
        const std::size_t blank = text.find(' ');
        items.emplace_back(text.substr(0, blank));
        if (blank == std::string_view::npos)
            break;
        text.remove_prefix(blank + 1);
    }
    return items;
}

} // namespace

TextBlock RowsBlock(const TResultRows& rows, bool oneLine)
{
    TextBlock block;
    std::string_view shownCaption;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TResultRow& row = rows[i];
        if (row.audience == raMachines)
            continue;
        if (!row.group.id.empty()) {
            std::string parts;
            for (; i < rows.size() && rows[i].group.id == row.group.id; ++i)
                if (!rows[i].text.empty())
                    parts.append(parts.empty() ? "" : ", ")
                        .append(Label(rows[i].caption))
                        .append(" ")
                        .append(rows[i].text);
            --i;
            if (!parts.empty())
                block.Add(row.group, parts);
            else if (oneLine)
                block.Add(row.group, "-");
        } else if (IsList(row.value)) {
            block.AddList(row.caption, Items(row.text), oneLine);
        } else if (!row.text.empty()) {
            // A row under the caption of the one shown above continues it
            // (a level in its other units).
            const bool continues = shownCaption == row.caption.id;
            std::string text = row.text;
            if (!row.unit.id.empty())
                text.append(" ").append(Text(row.unit));
            if (continues)
                block.Add(std::string_view(), text);
            else
                block.Add(row.caption, text);
            shownCaption = row.caption.id;
            continue;
        } else if (oneLine) {
            block.Add(row.caption, "-");
        }
        shownCaption = {};
    }
    return block;
}

void WriteTextRows(TRunContext& context, const TInput& input, const TResultRows& rows)
{
    if (!context.fields.empty()) {
        WriteFieldRows(context, input, rows);
        return;
    }
    WriteAnswer(context, input, RowsBlock(rows, input.line > 0));
}

} // namespace kavlo::cli
