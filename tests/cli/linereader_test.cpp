// The line reader on its own, through a pipe, where the buffer edges can be placed.
#include "cli/linereader.h"
#include "cli/output/outputwriter.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Holds its own copy of the text, so the collected lines stay valid while the reader moves on.
struct ReadLine {
    std::string text;
    kavlo::cli::TLineProblem problem;
};

// Feeds the input through a pipe and collects what the reader returns. The writing needs its own
// thread: a pipe holds a limited amount, and a large input written before any reading would block
// for good. Closing the write end is what gives the reader its end of input.
std::vector<ReadLine> ReadAll(const std::string& input)
{
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    std::thread writer([&] {
        // Small writes, so lines arrive split across reads.
        for (std::size_t i = 0; i < input.size(); i += 1000)
            EXPECT_GT(::write(fds[1], input.data() + i, std::min<std::size_t>(1000, input.size() - i)), 0);
        ::close(fds[1]);
    });
    std::vector<ReadLine> lines;
    kavlo::cli::LineReader reader(fds[0]);
    kavlo::cli::TInputLine line;
    while (reader.Next(line)) {
        // Numbers start at 1 and count the lines that are too long as well.
        EXPECT_EQ(line.number, static_cast<long>(lines.size() + 1));
        lines.push_back({std::string(line.text), line.problem});
    }
    writer.join();
    ::close(fds[0]);
    return lines;
}

// The limit counts the text without its line ending, so a full line followed by \r\n still passes.
// The final "last" shows that reading resumes after dropped lines and that a last line needs no
// newline.
TEST(LineReader, KeepsLinesUpToTheLimitAndDropsLongerOnes)
{
    const std::string atLimit(kavlo::cli::kMaxLineBytes, 'a');
    const std::string overLimit(kavlo::cli::kMaxLineBytes + 1, 'b');
    const std::string huge(100000, 'c');
    const auto lines = ReadAll(atLimit + "\r\n" + overLimit + "\n" + huge + "\nlast");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, atLimit);
    EXPECT_EQ(lines[0].problem, kavlo::cli::lpNone);
    EXPECT_EQ(lines[1].problem, kavlo::cli::lpTooLong);
    EXPECT_EQ(lines[2].problem, kavlo::cli::lpTooLong);
    EXPECT_EQ(lines[3].text, "last");
}

TEST(LineReader, AHugeLastLineWithoutEndIsOneAnswer)
{
    const auto lines = ReadAll("x\n" + std::string(50000, 'd'));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].problem, kavlo::cli::lpTooLong);
}

// Lines of one to five digits with alternating endings put the ends at shifting offsets, so some
// pairs of \r and \n may be split between reads.
TEST(LineReader, ManyShortLinesAcrossBufferEdges)
{
    std::string input;
    for (int i = 0; i < 20000; ++i)
        input += std::to_string(i) + (i % 2 ? "\r\n" : "\n");
    const auto lines = ReadAll(input);
    ASSERT_EQ(lines.size(), 20000u);
    for (int i = 0; i < 20000; ++i)
        ASSERT_EQ(lines[static_cast<std::size_t>(i)].text, std::to_string(i));
}

TEST(Utf8, RefusesWhatIsNotWellFormed)
{
    struct Case {
        const char* text;
        bool valid;
    };
    // The refused texts are overlong forms (C0 AF, E0 80 AF), a surrogate (ED A0 80), a value
    // above U+10FFFF (F4 90 80 80), a cut sequence, a lone continuation byte and FF.
    for (const Case& c :
        {Case{"plain", true}, Case{"dB\xC2\xB5V", true}, Case{"\xE2\x82\xAC", true}, Case{"\xF0\x9F\x98\x80", true},
            Case{"\xC0\xAF", false}, Case{"\xE0\x80\xAF", false}, Case{"\xED\xA0\x80", false},
            Case{"\xF4\x90\x80\x80", false}, Case{"\xE2\x82", false}, Case{"\x80", false}, Case{"\xFF", false}})
        EXPECT_EQ(kavlo::cli::IsValidUtf8(c.text), c.valid) << c.text;
}

} // namespace
