// kavlo-cli plan: an address plan of a parent block for a list of needs.
#include "cli/commands/commands.h"
#include "cli/output/captions.h"
#include "cli/output/printable.h"
#include "cli/output/rowsanswer.h"
#include "cli/output/textrows.h"
#include "core/analysis/addressplanrows.h"
#include "core/i18n/kvlang.h"
#include "core/i18n/utf8.h"
#include "core/net/prefixreader.h"

#include <CLI/CLI.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace kavlo::cli {
namespace {

// The parsed command line. `needs` holds the words as typed, where a "-" stands for standard
// input; `needsFile` is empty when --file was not given.
struct TPlanCommandOptions {
    std::string parent;
    std::vector<std::string> needs;
    std::string needsFile;
    bool keepOrder = false;
    bool pointToPoint = false;
};

// The needs and, for a reason, the text each came from.
struct TGivenNeeds {
    // The two lists run in parallel: `sources[i]` is the text of `needs[i]`. Every push to one
    // needs a push to the other, because a failed plan reports its need by index.
    std::vector<TPlanNeedText> needs;
    std::vector<std::string> sources;
};

TInputReason NeedErrorReason(TPlanNeedError error)
{
    switch (error) {
    case TPlanNeedError::NoName:
        return TInputReason::PlanNeedNoName;
    case TPlanNeedError::TooLarge:
        return TInputReason::PlanNeedTooLarge;
    // None is not expected here, as this is called only for a need that failed; it shares the
    // general answer so that the switch names every error.
    case TPlanNeedError::None:
    case TPlanNeedError::NotASize:
        break;
    }
    return TInputReason::PlanNeedNotASize;
}

// The input refused, as every command answers it, with why.
void Refuse(TRunContext& context, std::string_view text, TInputReason reason)
{
    ReportInvalid(context, TInput{text}, InputError(reason));
}

// The whole of a file or of standard input ("-"), in large reads.
std::string ReadAll(const std::string& path)
{
    // Descriptor 0 is standard input and is not opened here, which is why the close below leaves
    // it alone.
    const int fd = path == "-" ? 0 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    std::string text;
    // errno is saved at once, since a later call may change it. A failed open also skips the loop,
    // whose condition is a valid descriptor.
    int error = fd < 0 ? errno : 0;
    for (std::size_t size = 0; fd >= 0;) {
        // The text grows 64 KiB ahead of each read and is cut back at the end. If 70000 bytes come
        // as reads of 65536 and 4464, `size` goes 0, 65536, 70000; the next read gives 0 and the
        // text is trimmed to 70000.
        text.resize(size + (1 << 16));
        const ssize_t got = ::read(fd, text.data() + size, 1 << 16);
        // A signal interrupted the read before any data came. `size` is unchanged, so the same
        // stretch is read again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            error = got < 0 ? errno : 0;
            text.resize(size);
            break;
        }
        size += static_cast<std::size_t>(got);
    }
    if (fd > 0)
        ::close(fd);
    // Thrown only after the descriptor is closed, so a failed read does not leak it. What was read
    // before the error is dropped.
    if (error != 0)
        throw CLI::ValidationError("--file", "cannot read " + path + ": " + std::strerror(error));
    return text;
}

// Adds the needs of `text`, a line each; false after refusing a line that is none.
bool AddNeedLines(TRunContext& context, const std::string& text, TGivenNeeds& given)
{
    TPlanNeedLines lines = ReadPlanNeedLines(text);
    // `badLine` counts from 1, and 0 means that all lines are good. It is tested before anything
    // is added, so a refused text leaves `given` as it was.
    if (lines.badLine != 0) {
        std::string_view line = text;
        // Drops the lines before the bad one: for `badLine` 3 the loop runs twice. Each of them
        // ends in a newline, so the search finds one.
        for (std::size_t number = 1; number < lines.badLine; ++number)
            line.remove_prefix(line.find('\n') + 1);
        // On a last line without a newline the search gives npos, and substr then takes the rest
        // of the text.
        Refuse(context, line.substr(0, line.find('\n')), TInputReason::NotANeedLine);
        return false;
    }
    for (TPlanNeedText& need : lines.needs) {
        // The source is put together first, because the move on the next line may empty the name
        // and size.
        given.sources.push_back(need.name + ',' + need.size);
        given.needs.push_back(std::move(need));
    }
    return true;
}

// The needs as words, then from the file; none from a word or line that is no need.
std::optional<TGivenNeeds> ReadNeeds(TRunContext& context, const TPlanCommandOptions& options)
{
    TGivenNeeds given;
    // Standard input is read when --file is "-", or when there is neither a need nor a file and
    // input is not a terminal. At a terminal the command does not wait for typing; the list of
    // needs stays empty.
    const bool fromStandardInput =
        (options.needs.empty() && options.needsFile.empty() && !::isatty(0)) || options.needsFile == "-";
    for (const std::string& word : options.needs) {
        // The lines are added where the "-" stands among the words, so the order of the needs is
        // kept, which matters with --keep-order.
        if (word == "-") {
            if (!AddNeedLines(context, ReadAll("-"), given))
                return std::nullopt;
            continue;
        }
        std::optional<TPlanNeedText> need = ReadPlanNeedWord(word);
        if (!need) {
            Refuse(context, word, TInputReason::NotANeedWord);
            return std::nullopt;
        }
        given.sources.push_back(word);
        given.needs.push_back(std::move(*need));
    }
    if (fromStandardInput || !options.needsFile.empty())
        if (!AddNeedLines(context, ReadAll(fromStandardInput ? "-" : options.needsFile), given))
            return std::nullopt;
    return given;
}

// The plan for people: the parent, the table of needs under the sheet's
// column captions, then the blocks left and the counts.
void WriteText(TRunContext& context, const TAddressPlanAnalysis& analysis)
{
    const TResultRows summary = PlanSummaryRows(analysis);
    OutputWriter& out = context.out;
    out.Write(Label(summary.front().caption));
    out.Write(": ");
    out.Write(summary.front().text);
    out.Write("\n\n");

    std::vector<std::vector<std::string>> cells;
    // One buffer for all needs: PlanNeedRows fills it anew for each, and the cells copy what they
    // show from it.
    TResultRows rows;
    for (std::size_t row = 0; row < PlanRowCount(analysis); ++row) {
        PlanNeedRows(analysis, row, rows);
        // The header comes from the first need's own rows, so a plan without needs has no header
        // and no table.
        if (cells.empty()) {
            cells.emplace_back();
            for (const TResultRow& column : rows)
                if (column.audience != raMachines)
                    cells[0].push_back(Label(column.caption));
        }
        // A name is the user's text: a control byte in it must not reach the terminal.
        cells.emplace_back();
        // The same columns must be left out here as in the header, or the cells would stand under
        // the wrong captions.
        for (const TResultRow& column : rows)
            if (column.audience != raMachines)
                cells.back().push_back(PrintableText(column.text));
    }
    // There is one width for each header cell, and the loop below indexes it by cell, so no line
    // may have more cells than the header.
    std::vector<std::size_t> widths(cells.empty() ? 0 : cells.front().size(), 0);
    for (const auto& line : cells)
        for (std::size_t c = 0; c < line.size(); ++c)
            widths[c] = std::max(widths[c], Utf8CharacterCount(line[c]));
    for (const auto& line : cells) {
        // The last cells that are empty (no broadcast, no room) leave no blanks.
        std::size_t shown = line.size();
        while (shown > 0 && line[shown - 1].empty())
            --shown;
        // Cells are padded to the column width plus two blanks. In a column of width 5, a cell of
        // 2 characters gets 5 blanks; the last cell shown gets none.
        for (std::size_t c = 0; c < shown; ++c) {
            out.Write(line[c]);
            if (c + 1 < shown)
                for (std::size_t pad = Utf8CharacterCount(line[c]); pad < widths[c] + 2; ++pad)
                    out.Write(' ');
        }
        out.Write('\n');
    }
    if (!cells.empty())
        out.Write('\n');
    RowsBlock(summary).Write(out);
}

// One line for each need, then the summary line, each carrying the same input. The loop stops
// early once the output has failed, as when a pipe is closed, so a long plan is not worked out for
// nobody.
void WriteJson(TRunContext& context, const TInput& input, const TAddressPlanAnalysis& analysis)
{
    TResultRows rows;
    for (std::size_t row = 0; row < PlanRowCount(analysis) && context.out.Good(); ++row) {
        PlanNeedRows(analysis, row, rows);
        WriteRowsLine(context, input, rows);
    }
    WriteRowsLine(context, input, PlanSummaryRows(analysis));
}

} // namespace

void AddPlanCommand(CLI::App& app, TRunContext& context)
{
    auto options = std::make_shared<TPlanCommandOptions>();
    CLI::App* command = app.add_subcommand("plan", "Place needs of hosts or networks inside a block, largest first");
    if (!IsNamedCommand(context, *command))
        return;
    command->add_option("parent", options->parent, "The block to plan, IPv4 or IPv6 in CIDR text")->required();
    command->add_option("needs", options->needs,
        "NAME=SIZE: usable hosts (IPv4), /64 networks (IPv6) or /LENGTH; - reads name,size lines from standard "
        "input, as does no need while it is not a terminal");
    command->add_option(
        "--file", options->needsFile, "Read name,size lines (CSV or tab-separated) from FILE; - for standard input");
    command->add_flag("--keep-order", options->keepOrder, "Place the needs in the order given, not largest first");
    command->add_flag(
        "--point-to-point", options->pointToPoint, "A need of 2 hosts takes a /31 and of 1 host a /32 (RFC 3021)");
    // Needs are read before the parent is checked, so a bad need word or line is reported first.
    // Once they are read, each failure ends the command with a single refusal.
    command->callback([&context, options] {
        const std::optional<TGivenNeeds> given = ReadNeeds(context, *options);
        if (!given)
            return;
        const TInput input{options->parent};
        const TAddressPlanRead read = AnalyzeAddressPlan(
            options->parent, given->needs, {.keepOrder = options->keepOrder, .pointToPoint = options->pointToPoint});
        if (read.parentError != TPrefixError::None) {
            // The plan tells only that the parent failed; reading it again gives the detail of
            // what is wrong. When that reading finds no fault of its own, the general reason is
            // used.
            const TInputError detail = ReadIPPrefix(options->parent).detail;
            ReportInvalid(context, input, detail.IsError() ? detail : InputError(TInputReason::NotValid));
            return;
        }
        // With a good parent, a missing analysis means that one need failed, and `read.need` is
        // its index in both lists of `given`.
        if (!read.analysis) {
            Refuse(context, given->sources[read.need], NeedErrorReason(read.needError));
            return;
        }
        // Fields asked for by name use the same row lines as JSON, not the table.
        if (context.json || !context.fields.empty())
            WriteJson(context, input, *read.analysis);
        else
            WriteText(context, *read.analysis);
        // The rest is placed and shown; the needs without room make it a refusal.
        const std::string reason = PlanNoRoomReason(*read.analysis);
        // The message goes to the error output, so the plan on the normal output stays whole for a
        // reader or a program.
        if (!reason.empty()) {
            context.anyInvalid = true;
            context.err.Write("kavlo-cli: ");
            context.err.Write(PrintableText(reason));
            context.err.Write('\n');
        }
    });
}

} // namespace kavlo::cli
