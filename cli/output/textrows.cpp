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

TextBlock RowsBlock(const TResultRows& rows)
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
        } else if (IsList(row.value)) {
            block.AddList(row.caption, Items(row.text), false);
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
        }
        shownCaption = {};
    }
    return block;
}

std::string_view TTextLineSink::LookedUp(const Message& message, bool label)
{
    for (const TLookedUp& known : FLookedUp)
        if (known.label == label && known.id.data() == message.id.data() && known.id.size() == message.id.size())
            return known.text;
    FLookedUp.push_back({message.id, label, label ? Label(message) : std::string(Text(message))});
    return FLookedUp.back().text;
}

void TTextLineSink::Begin(OutputWriter& out)
{
    FOut = &out;
    FFirst = true;
    FGroup = {};
}

void TTextLineSink::StartValue()
{
    if (!FFirst)
        FOut->Write('\t');
    FFirst = false;
}

void TTextLineSink::EndGroup()
{
    if (FGroup.empty())
        return;
    if (!FGroupHasParts)
        FOut->Write('-');
    FGroup = {};
}

void TTextLineSink::Take(const TResultRow& row)
{
    // A group takes every row that follows under the same group.
    if (!FGroup.empty() && row.group.id == FGroup) {
        if (!row.text.empty()) {
            if (FGroupHasParts)
                FOut->Write(", ");
            FOut->Write(LookedUp(row.caption, true));
            FOut->Write(' ');
            FOut->Write(row.text);
            FGroupHasParts = true;
        }
        return;
    }
    EndGroup();
    if (row.audience == raMachines)
        return;
    StartValue();
    if (!row.group.id.empty()) {
        FGroup = row.group.id;
        FGroupHasParts = false;
        Take(row);
    } else if (IsList(row.value)) {
        // Joined as a block's list is: a blank only after a word.
        std::string_view text = row.text;
        bool joined = false;
        while (!text.empty()) {
            const std::size_t blank = text.find(' ');
            const std::string_view item = text.substr(0, blank);
            if (joined)
                FOut->Write(' ');
            FOut->Write(item);
            joined = joined || !item.empty();
            if (blank == std::string_view::npos)
                break;
            text.remove_prefix(blank + 1);
        }
    } else if (!row.text.empty()) {
        FOut->Write(row.text);
        if (!row.unit.id.empty()) {
            FOut->Write(' ');
            FOut->Write(LookedUp(row.unit, false));
        }
    } else {
        FOut->Write('-');
    }
}

void TTextLineSink::End()
{
    EndGroup();
    FOut->Write('\n');
}

void WriteTextLine(OutputWriter& out, const TResultRows& rows)
{
    TTextLineSink sink;
    sink.Begin(out);
    for (const TResultRow& row : rows)
        sink.Take(row);
    sink.End();
}

void WriteTextRows(TRunContext& context, const TInput& input, const TResultRows& rows)
{
    if (!context.fields.empty())
        WriteFieldRows(context, input, rows);
    else if (input.line > 0)
        WriteTextLine(context.out, rows);
    else
        WriteAnswer(context, input, RowsBlock(rows));
}

} // namespace kavlo::cli
