// Runs the built programs. The messages expected come from the generator's listing.

#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

struct Result {
  std::string output;
  std::string error{};
  int status = 0;

  bool operator==(const Result&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const Result& result) {
  return stream << "status " << result.status << ", " << result.output.size() << " bytes "
                << testing::PrintToString(result.output.substr(0, 1000)) << ", standard error "
                << testing::PrintToString(result.error);
}

std::string ReadAndClose(int file) {
  std::ostringstream bytes;
  bytes << std::ifstream("/proc/self/fd/" + std::to_string(file)).rdbuf();
  close(file);
  return bytes.str();
}

/// Runs a shell script in which "$@" stands for `command`.
Result Shell(const std::string& script, Words command, std::string_view input = {}) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  std::vector<int> files;
  for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    files.push_back(memfd_create("stream", MFD_CLOEXEC));
    posix_spawn_file_actions_adddup2(&actions, files.back(), descriptor);
  }
  if (!input.empty()) {
    EXPECT_EQ(pwrite(files[0], input.data(), input.size(), 0), std::ssize(input));
  }

  command.insert(command.begin(), {"bash", "-c", script, "bash"});
  std::vector<char*> argv;
  for (std::string& word : command) {
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);
  pid_t child = 0;
  int status = 0;
  EXPECT_EQ(posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ), 0);
  EXPECT_EQ(waitpid(child, &status, 0), child);
  posix_spawn_file_actions_destroy(&actions);
  close(files[0]);
  return {ReadAndClose(files[1]), ReadAndClose(files[2]),
          WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

struct Entry {
  std::string code;
  std::string name;
  std::string message;
};

/// What the program prints for the entries that satisfy `wanted`, of which there must be `count`.
std::string Printed(int count, const auto& wanted) {
  std::ifstream listing(LISTING);
  std::string text;
  for (std::string line; std::getline(listing, line);) {
    const std::size_t first = line.find(":##:");
    const std::size_t last = line.rfind(":##:");
    const Entry entry{line.substr(0, first), line.substr(first + 4, last - first - 4),
                      line.substr(last + 4)};
    if (wanted(entry)) {
      text += entry.code + "    " + entry.name + "\r\n" + entry.message + "\r\n\r\n";
      --count;
    }
  }
  EXPECT_EQ(count, 0) << text.substr(0, 200);
  return text;
}

std::string WithCode(const std::string& code, int count = 1) {
  return Printed(count, [&](const Entry& entry) { return entry.code == code; });
}

std::string WithName(const std::string& part, int count) {
  return Printed(count,
                 [&](const Entry& entry) { return entry.name.find(part) != std::string::npos; });
}

std::string WithMessage(const std::string& part, int count) {
  return Printed(count, [&](const Entry& entry) {
    return strcasestr(entry.message.c_str(), part.c_str()) != nullptr;
  });
}

std::string Echo(const std::string& query) {
  return "Query: " + query + "\r\n\r\n";
}

std::string Unrecognized(const std::string& text) {
  return "ERROR: unrecognized parameter \"" + text + "\"\r\n";
}

std::string Repeated(const std::string& text, int count) {
  std::string result;
  while (count-- > 0) {
    result += text;
  }
  return result;
}

const std::string Banner =
    "Windows Zembrik Utility\r\n"
    "version 3.00 - April 2016\r\n"
    "Copyright (c) 2026 The Zembrik authors\r\n"
    "https://zembrik.example\r\n"
    "There are currently 7426 return codes registered based on the [MS-ERREF] v v20150630 Open "
    "Specifications Documentation. \r\n"
    "\r\n"
    "Usage: ZEMBRIK query [/noheader]\r\n"
    "\r\n";
const std::string NoQuery = "ERROR: no query specified\r\n";
const std::string NoMatches = "No matches found\r\n";

struct Program {
  std::string name;
  Words command;
  std::string emDash;
  std::string diskFull;

  Result Run(const Words& arguments, const std::string& script = R"("$@")") const {
    Words words = command;
    words.insert(words.end(), arguments.begin(), arguments.end());
    return Shell(script, words);
  }
};

void PrintTo(const Program& program, std::ostream* stream) {
  *stream << program.name;
}

const Program Linux = {"Linux", {LINUX_PROGRAM}, "—", "Disk full"};
const Program Windows = {
    "Windows", {"wine", WINDOWS_BUILD "/zembrik.exe"}, "\x97", "I/O error 112"};

class BothPrograms : public testing::TestWithParam<Program> {
 protected:
  static void ExpectOutput(const Words& arguments, std::string output) {
    const std::string emDash = "—";
    for (auto at = output.rfind(emDash); at != std::string::npos;
         at = output.rfind(emDash, at - 1)) {
      output.replace(at, emDash.size(), GetParam().emDash);
    }
    EXPECT_EQ(GetParam().Run(arguments), Result{output}) << testing::PrintToString(arguments);
  }
};

INSTANTIATE_TEST_SUITE_P(, BothPrograms, testing::Values(Linux, Windows),
                         testing::PrintToStringParamName());

TEST_P(BothPrograms, AnswerEveryKindOfQuery) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"0x80070005", WithCode("0x80070005")},
      {"-2147024891", WithCode("0x80070005")},
      {"0", WithCode("0x00000000", 3)},
      {"0x80070020", WithCode("0x00000020")},
      {"0x949", WithCode("0x00000949")},  // no name, and a placeholder
      {"$deaddead", WithCode("0xDEADDEAD")},
      {"ACCESS_DENIED", WithName("ACCESS_DENIED", 14)},
      {"denied", WithName("DENIED", 32)},
      {"STATUS_SEVERITY_", WithName("STATUS_SEVERITY_", 4)},
      {"0xfacedead", WithName("FACEDEAD", 1)},
      {"SSL", WithName("SSL", 1)},
      {"DLL", WithName("DLL", 42)},
      {"Access DENIED", WithMessage("access denied", 6)},
      {"NERR_UnknownServer", WithCode("0x00000837")},
      {"—", WithMessage("—", 16)},
      {" ", WithMessage(" ", 7420)},
      {"BAD", NoMatches},
      {"0x", NoMatches},
      {"*", WithMessage("*", 5)},
      {Repeated("8007", 8000), NoMatches},
  };
  for (const auto& [query, answer] : cases) {
    ExpectOutput({query, "/noheader"}, Echo(query) + answer);
  }
}

TEST_P(BothPrograms, AnswerEveryKindOfCommandLine) {
  const std::string answer = Echo("5") + WithCode("0x00000005");
  const std::vector<std::pair<Words, std::string>> cases = {
      {{}, Banner + NoQuery},
      {{""}, Banner + NoQuery},
      {{"5"}, Banner + answer},
      {{"5", "/NoHeader"}, answer},
      {{"", "5", "", "/noheader"}, answer},
      {{"/noheader"}, Banner + Echo("/noheader") + NoMatches},
      {{"/noheader", "5"}, Banner + Unrecognized("5")},
      {{"5", "/noheade"}, Banner + Unrecognized("/noheade")},
      {{"5", "/NOHEADERs"}, Unrecognized("/NOHEADERs")},
      {{"5", "/noheader "}, Unrecognized("/noheader")},
      {{"5", "  "}, Banner + Unrecognized("")},
      {{"5", "a ", "B\t "}, Banner + Unrecognized("a  B\t")},
      {{"5", "a", "/NOHEADER", "b"}, Unrecognized("a b")},
      {{"5", "/noheader", "/NOHEADER"}, Unrecognized("")},
  };
  for (const auto& [arguments, output] : cases) {
    ExpectOutput(arguments, output);
  }
}

TEST_P(BothPrograms, WriteToAPipeAsToAFile) {
  EXPECT_EQ(GetParam().Run({"0x2B03"}, R"("$@" | cat)"), GetParam().Run({"0x2B03"}));
}

TEST_P(BothPrograms, ReportAFullDisk) {
  EXPECT_EQ(GetParam().Run({"5", "/noheader"}, R"("$@" >/dev/full)"),
            (Result{"", "EInOutError: " + GetParam().diskFull + "\r\n", 1}));
}

TEST(LinuxProgram, ReportsAClosedOutput) {
  EXPECT_EQ(Linux.Run({"5"}, R"("$@" >&-)"), (Result{"", "EInOutError: I/O error 105\r\n", 1}));
}

TEST(LinuxProgram, ReportsAFailureOfItsOnlyWrite) {
  EXPECT_EQ(Linux.Run({"5", "/noheader"}, R"("$@" 1<"$1")"),
            (Result{"", "EInOutError: File access denied\r\n", 1}));
}

TEST(LinuxProgram, EndsQuietlyWhenItsReaderDoes) {
  EXPECT_EQ(Linux.Run({" "}, R"(env --default-signal=PIPE "$@" | head -c 7; exit $PIPESTATUS)"),
            (Result{"Windows", "", 128 + SIGPIPE}));
}

TEST(LinuxProgram, TakesItsArgumentsAsTheyCome) {
  EXPECT_EQ(Linux.Run({"\"5\" \xFF\xE2\x80 \U0001F600", "/noheader"}),
            Result{Echo("\"5\" \uFFFD\uFFFD \U0001F600") + NoMatches});
}

TEST(LinuxProgram, AnswersTheLongestQueryThatLinuxPasses) {
  const std::string query = Repeated("8007", 32000) + "$5";
  EXPECT_EQ(Linux.Run({query, "/noheader"}), Result{Echo(query) + WithCode("0x00000005")});
}

Result RunRaw(std::u16string_view commandLine, const std::string& script = R"("$@")") {
  return Shell(script,
               {"wine", WINDOWS_BUILD "/tests/windows/launch.exe", WINDOWS_BUILD "/zembrik.exe"},
               {reinterpret_cast<const char*>(commandLine.data()), 2 * commandLine.size()});
}

TEST(WindowsProgram, SplitsTheRawCommandLineItself) {
  const std::vector<std::pair<std::u16string, std::string>> cases = {
      {uR"("my zembrik" "" acc"ess d"enied /no""header)",
       Echo("access denied") + WithMessage("access denied", 6)},
      {uR"(zembrik 5 "a\" /noheader "b  c)", Unrecognized(R"(a\ b  c)")},
      {uR"(zembrik ")", Banner + NoQuery},
      {u"zembrik é\u4E2D\xD800z\x01/noheader", Echo("\xE9??z") + NoMatches},
  };
  for (const auto& [commandLine, output] : cases) {
    EXPECT_EQ(RunRaw(commandLine), Result{output}) << testing::PrintToString(commandLine);
  }
}

TEST(WindowsProgram, WritesToAConsoleInItsCodePage) {
  // The console's code page, 437, has no em dash; the ANSI one's 0x97 would show there as "ù".
  const Result result = Windows.Run({"0x2B03"}, R"(SHELL=$BASH script -qec "${*@Q}" /dev/null)");
  EXPECT_THAT(result.output, testing::HasSubstr("reasons-bad"));
}

TEST(WindowsProgram, ReportsAMissingOutput) {
  EXPECT_EQ(RunRaw(u"zembrik 5", R"("$@" without-output)"),
            (Result{"", "EInOutError: I/O error 105\r\n", 1}));
}

TEST(WindowsProgram, ReportsOutOfMemoryWithNoMemoryAtAll) {
  EXPECT_EQ(Shell(R"("$@")", {"wine", WINDOWS_BUILD "/tests/windows/starved.exe", "5"}),
            (Result{"EOutOfMemory: Out of memory\r\n", "", 1}));
}

TEST(WindowsProgram, NeedsOnlyWindowsOwnLibraries) {
  EXPECT_EQ(Shell(R"("$@" | sed -n 's/.*DLL Name: //p')",
                  {"x86_64-w64-mingw32-objdump", "-p", WINDOWS_BUILD "/zembrik.exe"}),
            Result{"KERNEL32.dll\nmsvcrt.dll\n"});
}

}  // namespace
