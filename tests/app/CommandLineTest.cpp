// The quillo executable's command line, run as a player or a script would.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <string>
#include <utility>

#include "repository/TemporaryDirectory.h"

namespace {

// Starts the built executable through a shell, gathers its output and exit code in a Result, and
// compares both with what each command line should give. Usage errors are expected to exit with 2,
// and the tests for them merge standard error into the output, since it is otherwise thrown away.
// The texts are partly matched whole, so a change of wording in the program has to be made here
// too.
struct Result {
    int exitCode = -1;
    std::string out;
};

// Runs quillo with the arguments; standard error goes to standard output when asked.
Result RunQuillo(const std::string& arguments, bool mergeErrors = false) {
    // Only the program path is quoted. The arguments reach the shell as they stand, so it splits
    // them into words and a caller quotes a value that holds spaces or special characters.
    const std::string command =
        std::string("'") + QUILLO_BINARY + "' " + arguments + (mergeErrors ? " 2>&1" : " 2>/dev/null");
    Result result;
    // If the pipe cannot be opened, the result keeps exit code -1, which no test expects.
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    // fgets takes at most 4095 characters at a time; a longer line comes in pieces that are joined
    // again in the output.
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) result.out += buffer.data();
    // pclose waits for the shell to end and returns its wait status, so the exit code is known
    // only after all output has been read.
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(CommandLineTest, HelpAndVersionPrintToStandardOutput) {
    const Result help = RunQuillo("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--headless"), std::string::npos);
    const Result version = RunQuillo("--version");
    EXPECT_EQ(version.exitCode, 0);
    // rfind from position 0 can match only at the very start, so this tests a prefix.
    EXPECT_EQ(version.out.rfind("quillo ", 0), 0u);
}

TEST(CommandLineTest, UsageErrorsPrintOneLineAndExitTwo) {
    // These cover unknown options, missing values, values that are no number, values out of range
    // and options that do not go together. 2026-02-30 is well formed but names no day in the
    // calendar.
    for (const char* arguments :
         {"--bogus", "--headless --auto --walls", "--headless --auto --walls x", "--runs 0", "--headless --walls 5",
          "--headless --now", "--headless --now 2026-02-30T10:00:00", "--headless --now tomorrow", "--render-scale",
          "--render-scale 0.4", "--render-scale 1.5", "--render-scale fast", "--headless --render-scale 0.5"}) {
        SCOPED_TRACE(arguments);
        const Result result = RunQuillo(arguments, true);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 1) << result.out;
    }
}

// Far years would run the simulated clock, and every mission date counted from it, off the end of its range.
TEST(CommandLineTest, NowTakesYearsFromOneTo9999) {
    for (const char* now :
         {"+31197-09-14T02:46:00Z", "+10000-01-01T00:00:00Z", "0000-12-31T23:00:00Z", "-0001-06-01T00:00:00Z"}) {
        SCOPED_TRACE(now);
        const Result result = RunQuillo(std::string("--headless --now ") + now, true);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_NE(result.out.find("--now needs a year from 1 to 9999"), std::string::npos) << result.out;
        EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 1) << result.out;
    }
    const Quillo::Tests::TemporaryDirectory data;
    // The first and last second of the range are accepted, and so is an ISO week date: Friday of
    // week 52 of 9999 is 31 December, still inside the last year.
    for (const char* now : {"0001-01-01T00:00:00Z", "9999-12-31T23:59:59Z", "9999-W52-5T12:00:00Z"}) {
        SCOPED_TRACE(now);
        EXPECT_EQ(RunQuillo("--headless --data-dir '" + data.Path().string() + "' --now " + now).exitCode, 0);
    }
}

TEST(CommandLineTest, AUsageErrorShowsAHugeValueCutShort) {
    // Linux limits one argument to 128 KiB, and popen hands the whole command to the shell as one,
    // so the value cannot grow much beyond this.
    const std::string huge(100'000, '7');
    // The bad value, and how long it was.
    for (const auto& [arguments, length] : {std::pair{"--seed x" + huge, "100001"}, std::pair{"--" + huge, "100002"},
                                            std::pair{"--headless --now 2026" + huge, "100004"},
                                            std::pair{"--headless --press 0.5:space,1:" + huge, "100008"},
                                            std::pair{"--headless --press 1:x" + huge, "100001"}}) {
        // A failure names the case by its first 40 characters instead of printing all 100,000.
        SCOPED_TRACE(arguments.substr(0, 40));
        const Result result = RunQuillo(arguments, true);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_LT(result.out.size(), 200u) << result.out.substr(0, 300);
        // The length counts the whole rejected value: 'x' and the digits make 100001, and the two
        // dashes of the unknown option make 100002. For a press it counts from after the first
        // colon, so "space,1:" adds 8 and gives 100008.
        EXPECT_NE(result.out.find(std::string("...' (") + length + " characters)"), std::string::npos) << result.out;
    }
}

TEST(CommandLineTest, WallsOrRunsWithoutAPlayerSayWhatTheyNeed) {
    Result result = RunQuillo("--headless --walls 5", true);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out,
              "quillo: --walls needs --auto: only the automatic player plays a number of walls (see --help)\n");
    result = RunQuillo("--headless --runs 20 --now 2026-03-28T10:00:00", true);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "quillo: --runs needs --auto or --press: without them no run is played (see --help)\n");
    EXPECT_NE(RunQuillo("--help").out.find("--walls N           with --auto (a usage error without it)"),
              std::string::npos);
}

TEST(CommandLineTest, HeadlessPrintsTheFiveStandingWalls) {
    const Result result = RunQuillo("--headless");
    ASSERT_EQ(result.exitCode, 0);
    for (int point = 1; point <= 5; ++point) {
        const std::string line = "wall " + std::to_string(point) + ": z=" + std::to_string(point * 20);
        EXPECT_NE(result.out.find(line), std::string::npos) << result.out;
    }
}

TEST(CommandLineTest, MalformedPressesAreUsageErrors) {
    // f0 and f13 lie just outside f1 to f12. The single quotes added below keep the shell from
    // expanding $ce.
    for (const char* wrong : {"space", "1.:space", "x:space", "-1:space", "1:", "1:spa$ce", "'1:space 2'", "0.5:spcae",
                              "1:f13", "1:f0", "1:escapee", "1:ab"}) {
        SCOPED_TRACE(wrong);
        const Result result = RunQuillo(std::string("--headless --press '") + wrong + "'", true);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 1) << result.out;
    }
    const Result typo = RunQuillo("--headless --press '0.5:Esc 0.5:spcae'", true);
    // The message passes over the first press, which shows that "Esc" is accepted with a capital
    // letter.
    EXPECT_EQ(typo.out, "quillo: --press knows no key 'spcae', at '0.5' (see --help)\n");
    EXPECT_NE(RunQuillo("--help").out.find("a to z, 0 to 9, f1 to f12, space, return (enter), escape (esc),"),
              std::string::npos);
}

TEST(CommandLineTest, TheWindowRefusesWhatOnlyTheHeadlessGameDoes) {
    for (const auto& [arguments, message] :
         {std::pair{"--trace", "quillo: --trace needs --headless: the window prints no trace (see --help)\n"},
          std::pair{"--auto --runs 1",
                    "quillo: --runs needs --headless: the window plays one run at a time (see --help)\n"},
          std::pair{"--random-switch",
                    "quillo: --random-switch needs --headless: in the window the player chooses (see --help)\n"}}) {
        SCOPED_TRACE(arguments);
        const Result result = RunQuillo(std::string(arguments) + " --screenshot /nonexistent/shot.png", true);
        EXPECT_EQ(result.exitCode, 2);
        // Equality shows that the refusal is the only output, although the screenshot's directory
        // does not exist either.
        EXPECT_EQ(result.out, message);
    }
}

}  // namespace
