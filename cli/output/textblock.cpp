#include "cli/output/textblock.h"

#include "cli/output/captions.h"
#include "core/i18n/utf8.h"

#include <algorithm>

namespace kavlo::cli {

void TextBlock::Add(const Message& label, std::string_view value)
{
    Add(Label(label), value);
}

void TextBlock::Add(std::string_view label, std::string_view value)
{
    // Captions end in a blank or a colon on some pages; the block sets its own gap.
    while (!label.empty() && (label.back() == ' ' || label.back() == ':'))
        label.remove_suffix(1);
    FRows.push_back({std::string(label), std::string(value)});
}

void TextBlock::AddList(const Message& label, const std::vector<std::string>& values, bool oneLine)
{
    if (oneLine || values.empty()) {
        std::string joined;
        for (const std::string& value : values)
            joined.append(joined.empty() ? "" : " ").append(value);
        Add(label, joined);
        return;
    }
    for (std::size_t i = 0; i < values.size(); ++i)
        Add(i == 0 ? Label(label) : std::string(), values[i]);
}

void TextBlock::Write(OutputWriter& out) const
{
    std::size_t width = 0;
    for (const Row& row : FRows)
        width = std::max(width, Utf8CharacterCount(row.label));
    for (const Row& row : FRows) {
        // An empty label continues the value of the row above.
        out.Write(row.label);
        out.Write(row.label.empty() ? ' ' : ':');
        for (std::size_t pad = Utf8CharacterCount(row.label); pad < width + 2; ++pad)
            out.Write(' ');
        out.Write(row.value);
        out.Write('\n');
    }
}

void TextBlock::WriteLine(OutputWriter& out) const
{
    for (std::size_t i = 0; i < FRows.size(); ++i) {
        if (i > 0)
            out.Write('\t');
        out.Write(FRows[i].value);
    }
    out.Write('\n');
}

} // namespace kavlo::cli
