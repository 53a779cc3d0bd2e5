#include "tests/cli/clirun.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string TemporaryFile(const std::string& content)
{
    char path[] = "/tmp/kavlo-cli-test-XXXXXX";
    const int fd = ::mkstemp(path);
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t written = ::write(fd, content.data() + done, content.size() - done);
        if (written <= 0)
            break;
        done += static_cast<std::size_t>(written);
    }
    ::close(fd);
    return path;
}

std::string ReadAndRemove(const std::string& path)
{
    std::string content;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[65536];
        std::size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            content.append(buffer, got);
        std::fclose(file);
    }
    std::remove(path.c_str());
    return content;
}

// Runs kavlo-cli with its standard output set up in the child by `setOutput`.
CliRun Run(const std::string& program, const std::vector<std::string>& arguments,
    const std::optional<std::string>& input, const std::string& lang, const std::function<void()>& setOutput)
{
    const std::string inPath = TemporaryFile(input.value_or(""));
    const std::string errPath = TemporaryFile("");
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(::open(inPath.c_str(), O_RDONLY), 0);
        ::dup2(::open(errPath.c_str(), O_WRONLY | O_TRUNC), 2);
        setOutput();
        if (lang.empty())
            ::unsetenv("LANG");
        else
            ::setenv("LANG", lang.c_str(), 1);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    CliRun run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = ReadAndRemove(errPath);
    std::remove(inPath.c_str());
    return run;
}

} // namespace

CliRun RunCli(
    const std::vector<std::string>& arguments, const std::optional<std::string>& input, const std::string& lang)
{
    const std::string outPath = TemporaryFile("");
    CliRun run =
        Run(KAVLO_CLI_PATH, arguments, input, lang, [&] { ::dup2(::open(outPath.c_str(), O_WRONLY | O_TRUNC), 1); });
    run.out = ReadAndRemove(outPath);
    return run;
}

CliRun RunCliCopy(const std::string& program, const std::vector<std::string>& arguments)
{
    const std::string outPath = TemporaryFile("");
    CliRun run =
        Run(program, arguments, std::nullopt, "", [&] { ::dup2(::open(outPath.c_str(), O_WRONLY | O_TRUNC), 1); });
    run.out = ReadAndRemove(outPath);
    return run;
}

CliRun RunCliInto(CliOutput output, const std::vector<std::string>& arguments)
{
    int pipeEnds[2] = {-1, -1};
    if (output == CliOutput::LeftPipe && ::pipe(pipeEnds) != 0)
        return {};
    // The reader leaves before the program writes a byte.
    if (pipeEnds[0] >= 0)
        ::close(pipeEnds[0]);
    CliRun run = Run(KAVLO_CLI_PATH, arguments, std::nullopt, "", [&] {
        switch (output) {
        case CliOutput::FullDisk:
            ::dup2(::open("/dev/full", O_WRONLY), 1);
            break;
        case CliOutput::Closed:
            ::close(1);
            break;
        case CliOutput::LeftPipe:
            ::dup2(pipeEnds[1], 1);
            ::close(pipeEnds[1]);
            // Ignored, it stays ignored across exec.
            ::signal(SIGPIPE, SIG_IGN);
            break;
        }
    });
    if (pipeEnds[1] >= 0)
        ::close(pipeEnds[1]);
    return run;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}
