#pragma once

#include "cli/output/outputwriter.h"
#include "core/i18n/messages.h"

#include <string>
#include <string_view>
#include <vector>

namespace kavlo::cli {

// Labelled lines for people, the values lined up after the widest label
// (measured in characters, so translated labels line up too).
class TextBlock {
public:
    void Add(const Message& label, std::string_view value);
    void Add(std::string_view label, std::string_view value);
    // Several values under one label: joined by blanks on one line, or one a row.
    void AddList(const Message& label, const std::vector<std::string>& values, bool oneLine);
    void Write(OutputWriter& out) const;
    // The values alone, tab-separated, for one answer a line.
    void WriteLine(OutputWriter& out) const;

private:
    struct Row {
        std::string label;
        std::string value;
    };
    std::vector<Row> FRows;
};

} // namespace kavlo::cli
