#include "cli/output/fieldrows.h"

#include "cli/output/printable.h"
#include "core/analysis/rowtexts.h"
#include "core/net/prefixtext.h"

#include <charconv>
#include <cmath>
#include <variant>

namespace kavlo::cli {
namespace {

constexpr std::string_view kNone = "-";

// A text with no tab nor line end, which would split the value.
void WriteBare(OutputWriter& out, std::string_view text)
{
    out.Write(text.empty() ? kNone : std::string_view(PrintableText(text)));
}

void WriteValue(OutputWriter& out, const TRowValue& value)
{
    std::visit(
        [&out](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                out.Write(kNone);
            } else if constexpr (std::is_same_v<T, bool>) {
                out.Write(held ? std::string_view("true") : std::string_view("false"));
            } else if constexpr (std::is_same_v<T, double>) {
                if (!std::isfinite(held)) {
                    out.Write(kNone);
                    return;
                }
                char digits[32];
                // Zero has no sign, as in JSON.
                const char* const end = std::to_chars(digits, digits + sizeof digits, held == 0 ? 0.0 : held).ptr;
                out.Write(std::string_view(digits, static_cast<std::size_t>(end - digits)));
            } else if constexpr (std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::uint64_t>) {
                out.Write(std::to_string(held));
            } else if constexpr (std::is_same_v<T, std::string>) {
                WriteBare(out, held);
            } else if constexpr (std::is_same_v<T, TStaticText>) {
                WriteBare(out, held.text);
            } else if constexpr (std::is_same_v<T, TDecimalCount>) {
                out.Write(held.digits);
            } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
                for (std::size_t i = 0; i < held.size(); ++i) {
                    if (i > 0)
                        out.Write(' ');
                    WriteBare(out, held[i]);
                }
            } else if constexpr (std::is_same_v<T, TIPv4Address>) {
                out.WriteDotted(held.value);
            } else if constexpr (std::is_same_v<T, TIPv6Address>) {
                out.Write(IPv6ToRfc5952Text(held).View());
            } else if constexpr (std::is_same_v<T, TExplodedIPv6>) {
                out.Write(IPv6ToExplodedText(held.address).View());
            } else if constexpr (std::is_same_v<T, TReverseZoneList>) {
                out.Write(ReverseZoneText(held.network, held.dot));
            }
        },
        value);
}

} // namespace

void WriteFieldRows(TRunContext& context, const TInput& input, const TResultRows& rows)
{
    OutputWriter& out = context.out;
    bool first = true;
    for (const std::string& key : context.fields) {
        if (!first)
            out.Write('\t');
        first = false;
        if (key == kInputKey) {
            WriteBare(out, input.all || input.problem == lpTooLong ? std::string_view() : input.text);
            continue;
        }
        const TResultRow* found = nullptr;
        for (const TResultRow& row : rows)
            if (row.key == key && row.audience != raPeople) {
                found = &row;
                break;
            }
        if (found)
            WriteValue(out, found->value);
        else
            out.Write(kNone);
    }
    out.Write('\n');
}

} // namespace kavlo::cli
