// The JSON writer's own paths that no command's answer reaches today: a key
// too long for the written-key room, more rows than one piece of room takes,
// a value of any length between rows of fixed room, and another key at the
// place where the last answer had one.
#include "cli/output/jsonrows.h"
#include "core/analysis/rowsink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kavlo::cli {
namespace {

std::string Written(const std::vector<TResultRows>& answers)
{
    testing::internal::CaptureStdout();
    {
        TRunContext context;
        const TInput input(std::string_view("in"), 1);
        TJsonRowSink sink;
        for (const TResultRows& rows : answers) {
            sink.Begin(context, input);
            sink.TakeRows(rows);
            sink.End();
        }
        context.out.Flush();
    }
    return testing::internal::GetCapturedStdout();
}

TResultRow Row(std::string_view key, TRowValue value)
{
    TResultRow row;
    row.key = key;
    row.value = std::move(value);
    return row;
}

// Literals, as every row's key is: each place keeps the key written there.
constexpr std::string_view kKeys[] = {"a", "bb", "ccc", "a_key_longer_than_the_room_of_a_written_key", "e"};

TEST(JsonRowSink, WritesEveryRowWhateverItsRoom)
{
    TResultRows many;
    std::string expected = "{\"input\":\"in\"";
    for (unsigned i = 0; i < 70; ++i) {
        const std::string_view key = kKeys[i % std::size(kKeys)];
        expected += ",\"" + std::string(key) + "\":";
        if (i % 9 == 4) {
            // A text longer than a row's room, written piece by piece.
            const std::string text(300, static_cast<char>('a' + i % 26));
            many.push_back(Row(key, text));
            expected += '"' + text + '"';
        } else {
            many.push_back(Row(key, std::uint64_t{i} * 1000003));
            expected += std::to_string(std::uint64_t{i} * 1000003);
        }
    }
    expected += "}\n";
    EXPECT_EQ(Written({many}), expected);
}

TEST(JsonRowSink, WritesTheKeyOfEachAnswerAtTheSamePlace)
{
    const TResultRows first = {Row("a", std::uint64_t{1}), Row("bb", std::monostate{})};
    const TResultRows second = {Row("bb", std::uint64_t{2}), Row("a", true), Row("ccc", std::uint64_t{3})};
    EXPECT_EQ(Written({first, second, first}), "{\"input\":\"in\",\"a\":1,\"bb\":null}\n"
                                               "{\"input\":\"in\",\"bb\":2,\"a\":true,\"ccc\":3}\n"
                                               "{\"input\":\"in\",\"a\":1,\"bb\":null}\n");
}

// A list filled again keeps none of the rows, captions or texts it held.
TEST(RowFiller, RefillsAListWithOnlyTheNewRows)
{
    constexpr Message kCaption{"test.caption", "Caption"};
    constexpr Message kUnit{"test.unit", "dB"};
    TResultRows rows;
    {
        TRowFiller fill(rows);
        fill.Add(kCaption, "first", std::uint64_t{1}).unit = kUnit;
        fill.AddText(kCaption, "second", "a text long enough to be kept in its own room").text = "shown";
        fill.Add(kCaption, "third", true);
    }
    ASSERT_EQ(rows.size(), 3u);
    {
        TRowFiller fill(rows);
        fill.Add(Message{}, "only", std::monostate{});
    }
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].key, "only");
    EXPECT_TRUE(rows[0].caption.id.empty());
    EXPECT_TRUE(rows[0].unit.id.empty());
    EXPECT_TRUE(rows[0].text.empty());
    EXPECT_TRUE(std::holds_alternative<std::monostate>(rows[0].value));
}

} // namespace
} // namespace kavlo::cli
