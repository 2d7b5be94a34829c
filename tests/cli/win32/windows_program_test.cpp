// quorvel-check.exe on Windows' own calls: names in UTF-16, bytes through unchanged, the
// system's words for a failure, and --in-place against what Windows can refuse.

#include <gtest/gtest.h>
#include <windows.h>

#include <bit>     // std::popcount
#include <string>  // std::string

#include "base/win32/unique_handle.h"
#include "checker_process.h"
#include "checker_support.h"
#include "cli/file_layer.h"
#include "cli/in_place.h"
#include "cli/output.h"
#include "cli/win32/wide_text.h"
#include "tests/support/case_name.h"

namespace checker {
namespace {

using base::win32::UniqueHandle;
using support::Ao91Line;
using support::RunCheckerProcess;
using support::TempDir;
using support::WithCharacter;
using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it

const std::string kRight = "AO-91\r\n" + Ao91Line(1) + "\r\n" + Ao91Line(2) + "\r\n";
// Character 69 of the second line is replaced, and the last line end is a lone LF after two CR LF.
// A correction that also translated line ends would therefore differ from kFixed.
const std::string kWrong =
    "AO-91\r\n" + Ao91Line(1) + "\r\n" + WithCharacter(Ao91Line(2), 69, '0') + "\n";
const std::string kFixed = "AO-91\r\n" + Ao91Line(1) + "\r\n" + Ao91Line(2) + "\n";
const std::string kOneValid = "1 set: 1 valid, 0 invalid, 0 malformed records\n";

// Expected messages are built with FailureText itself, so they follow the words it gives on the
// system that runs the test instead of one fixed wording.
std::string SystemWords(DWORD error) { return FailureText(static_cast<int>(error)); }

DWORD AttributesOf(const std::string& path) { return GetFileAttributesW(Widen(path).c_str()); }

// The same UTF-8 name has to survive three steps: the command line, the opening of the file and
// the report. The first run judges the file and ends with 1; the second corrects it in place and
// ends with 0.
TEST(WindowsProgram, OpensAFileWhoseNameIsNotInTheAnsiCodePage) {
  TempDir dir;
  const std::string name =
      "\xD0\xA1\xD0\xBF\xD1\x83\xD1\x82\xD0\xBD\xD0\xB8\xD0\xBA "
      "\xE2\x80\x94 \xE5\x8D\xAB\xE6\x98\x9F.tle";  // Спутник — 卫星.tle
  dir.Write(name, kWrong);
  const support::ProcessRun checked = RunCheckerProcess(dir, {name});
  EXPECT_EQ(checked.status, 1);
  // Searching backwards from position 0 can match at the very start alone, so this is a test for a
  // prefix; the rest of the report is left open.
  EXPECT_EQ(checked.out.rfind(name + ":1: AO-91: INVALID\n", 0), 0u) << checked.out;
  EXPECT_EQ(checked.errors, "");
  const support::ProcessRun fixed = RunCheckerProcess(dir, {"--fix-checksums", "--in-place", name});
  EXPECT_EQ(fixed.status, 0) << fixed.errors;
  EXPECT_EQ(dir.Read(name), kFixed);
}

// The same faulty text goes in as a named file and as standard input, and both must give kFixed
// byte for byte. Comparing with FixedText and TsvOf also ties the program's output to what the
// support functions produce inside the test process.
TEST(WindowsProgram, WritesTheBytesOfTheLinuxBuild) {
  TempDir dir;
  dir.Write("wrong.tle", kWrong);
  const support::ProcessRun fixed = RunCheckerProcess(dir, {"--fix-checksums", "wrong.tle"});
  EXPECT_EQ(fixed.out, kFixed) << "every line end as it was, CR LF and LF";
  EXPECT_EQ(fixed.out, support::FixedText(kWrong));
  EXPECT_EQ(RunCheckerProcess(dir, {"--fix-checksums"}, kWrong).out, kFixed)
      << "standard input, read to the end of a file";
  // TsvOf puts the name in.tle in its text, while the program was given wrong.tle. The six
  // characters of the first are exchanged before comparing.
  EXPECT_EQ(RunCheckerProcess(dir, {"--format=tsv", "wrong.tle"}).out,
            support::TsvOf(kWrong).replace(support::TsvOf(kWrong).find("in.tle"), 6, "wrong.tle"));
}

// With an output path given, RunCheckerProcess leaves `out` empty, so these runs are judged by
// exit status and, for the correction, by an empty error text.
TEST(WindowsProgram, WritesToTheNullDevice) {
  TempDir dir;
  dir.Write("right.tle", kRight);
  dir.Write("wrong.tle", kWrong);
  EXPECT_EQ(RunCheckerProcess(dir, {"right.tle"}, "", L"NUL").status, 0);
  const support::ProcessRun fixed =
      RunCheckerProcess(dir, {"--fix-checksums", "wrong.tle"}, "", L"NUL");
  EXPECT_EQ(fixed.status, 0);
  EXPECT_EQ(fixed.errors, "");
}

// Without the option not a single escape character may appear, whatever the colour. With
// --color=always the word INVALID must stand between the bold red sequence and the reset, though
// the output is still a file.
TEST(WindowsProgram, ColoursOnlyAConsoleOrWhenAsked) {
  TempDir dir;
  dir.Write("wrong.tle", kWrong);
  EXPECT_EQ(RunCheckerProcess(dir, {"wrong.tle"}).out.find('\x1b'), std::string::npos)
      << "a file is no console";
  const std::string coloured = RunCheckerProcess(dir, {"--color=always", "wrong.tle"}).out;
  EXPECT_NE(coloured.find("\x1b[1;31mINVALID\x1b[0m"), std::string::npos) << coloured;
}

// `start /affinity` may leave the checker fewer processors than the machine has; it then starts
// a thread for each of those alone.
TEST(WindowsProgram, CountsOnlyTheProcessorsItMayRunOn) {
  DWORD_PTR allowed = 0;
  DWORD_PTR system = 0;
  ASSERT_TRUE(GetProcessAffinityMask(GetCurrentProcess(), &allowed, &system));
  const DWORD_PTR lowest = allowed & (~allowed + 1);
  ASSERT_TRUE(SetProcessAffinityMask(GetCurrentProcess(), lowest));
  const unsigned onOne = UsableProcessors();
  ASSERT_TRUE(SetProcessAffinityMask(GetCurrentProcess(), allowed));
  EXPECT_EQ(onOne, 1U);
  EXPECT_EQ(UsableProcessors(), static_cast<unsigned>(std::popcount(allowed)));
}

// The missing file is named first on purpose of the order: the valid one after it must still be
// checked and counted. The failure shows in the exit status 2, on standard error and at the end of
// the summary.
TEST(WindowsProgram, NamesAnUnreadableFileInTheSystemsWords) {
  TempDir dir;
  dir.Write("right.tle", kRight);
  const support::ProcessRun checked = RunCheckerProcess(dir, {"missing.tle", "right.tle"});
  EXPECT_EQ(checked.status, 2);
  EXPECT_EQ(checked.errors, "quorvel-check: cannot read 'missing.tle': " +
                                SystemWords(ERROR_FILE_NOT_FOUND) + "\n");
  EXPECT_EQ(checked.out, "1 set: 1 valid, 0 invalid, 0 malformed records, 1 file not read\n");
}

// Redirected, messages keep the bytes the checker has: a name in UTF-8, as a file or pipe
// passes it on.
TEST(WindowsProgram, NamesAFileInUtf8WhereErrorsAreRedirected) {
  TempDir dir;
  const std::string name = "\xE5\x8D\xAB\xE6\x98\x9F.tle";  // 卫星.tle
  const support::ProcessRun checked = RunCheckerProcess(dir, {name});
  EXPECT_EQ(checked.status, 2);
  EXPECT_EQ(checked.errors, "quorvel-check: cannot read '" + name +
                                "': " + SystemWords(ERROR_FILE_NOT_FOUND) + "\n");
}

// A console is given characters, whatever its code page, even where a piece of output ends
// inside one. Under Wine a console needs a display (an X server, such as Xvfb); without one the
// test is skipped.
TEST(WindowsConsole, ShowsNamesThatAreNotInTheCodePage) {
  // A process can be attached to one console at a time, so AllocConsole would fail while an
  // inherited one is still attached.
  FreeConsole();
  ASSERT_TRUE(AllocConsole());
  // CONOUT$ names the console's screen buffer even where standard output is redirected. Read
  // access is needed as well, because the cells are read back below.
  const UniqueHandle console(CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                         0, nullptr));
  ASSERT_TRUE(console.Valid());
  DWORD written = 0;
  // Writing no characters changes nothing on the screen but still fails where the handle has no
  // working console behind it.
  if (WriteConsoleW(console.Get(), L"", 0, &written, nullptr) == 0) {
    FreeConsole();
    GTEST_SKIP() << "Wine makes a console only where it has a display";
  }
  const std::string text =
      "\xD0\xA1\xD0\xBF\xD1\x83\xD1\x82\xD0\xBD\xD0\xB8\xD0\xBA "
      "\xE5\x8D\xAB\xE6\x98\x9F \xF0\x9F\x9B\xB0";  // Спутник 卫星 🛰
  // The same text in UTF-16. The last character lies outside the basic plane and takes a surrogate
  // pair, so 26 bytes of UTF-8 become 13 units here.
  const std::wstring shown =
      L"\x0421\x043F\x0443\x0442\x043D\x0438\x043A \x536B\x661F \xD83D\xDEF0";
  // The cuts fall before the text, inside the first two-byte letter, after the first and the
  // second byte of a three-byte character that starts at byte 15, and in the middle of the
  // four-byte character at the end (26 - 2 = 24).
  for (const std::size_t cut :
       {std::size_t{0}, std::size_t{1}, std::size_t{16}, std::size_t{17}, text.size() - 2}) {
    const COORD home{0, 0};
    DWORD cleared = 0;
    // Blanking the cells keeps the text of the previous cut from passing for this one, and the
    // cursor goes back to where the reading starts.
    FillConsoleOutputCharacterW(console.Get(), L' ', 200, home, &cleared);
    SetConsoleCursorPosition(console.Get(), home);
    {
      // One FdOutput takes both parts: the bytes of a character split by the cut must be carried
      // over the first Flush, which still has to report success.
      FdOutput out(console.Get());
      out.Write(std::string_view(text).substr(0, cut));
      EXPECT_TRUE(out.Flush());
      out.Write(std::string_view(text).substr(cut));
      EXPECT_TRUE(out.Flush());
    }
    std::wstring cells(shown.size(), L'\0');
    DWORD read = 0;
    ASSERT_TRUE(ReadConsoleOutputCharacterW(console.Get(), cells.data(),
                                            static_cast<DWORD>(cells.size()), home, &read));
    EXPECT_EQ(cells.substr(0, read), shown) << "cut after byte " << cut;
  }
  FreeConsole();
}

// A file put in the place of another brings its own attributes, so the hidden one survives only if
// it is carried over. The set counts as valid in the tally because it has been corrected.
TEST(WindowsInPlace, ReplacesAFileAndKeepsItsAttributes) {
  TempDir dir;
  const std::string path = dir.Write("wrong.tle", kWrong);
  ASSERT_TRUE(SetFileAttributesW(Widen(path).c_str(), FILE_ATTRIBUTE_HIDDEN));
  Tally tally;
  EXPECT_EQ(support::FailureOf(FixInPlace(path, tally, false)), "");
  EXPECT_EQ(dir.Read("wrong.tle"), kFixed);
  EXPECT_NE(AttributesOf(path) & FILE_ATTRIBUTE_HIDDEN, 0u);
  EXPECT_EQ(tally.valid, 1);
  WIN32_FIND_DATAW found{};
  // A search handle is closed with FindClose, not CloseHandle, so it is kept as a plain HANDLE.
  // Finding nothing is the expected result.
  HANDLE search = FindFirstFileW(Widen(dir.Path("*.quorvel-*")).c_str(), &found);
  EXPECT_EQ(search, INVALID_HANDLE_VALUE) << "no temporary file left behind";
  if (search != INVALID_HANDLE_VALUE) FindClose(search);
}

// The file a symbolic link names is rewritten, and the link stays a link to it. Wine 8's
// CreateSymbolicLinkW reports success but makes no link; the test is then skipped (a link made
// on the Linux side, seen through drive Z:, was checked by hand).
TEST(WindowsInPlace, RewritesTheFileALinkNames) {
  TempDir dir;
  dir.Write("wrong.tle", kWrong);
  const std::wstring link = Widen(dir.Path("link.tle"));
  CreateSymbolicLinkW(link.c_str(), L"wrong.tle", SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
  // GetFileAttributesW describes the link itself and not the file it names. The reparse bit thus
  // tells whether a link was made, and in the last check whether it was replaced by an ordinary
  // file.
  const DWORD attributes = GetFileAttributesW(link.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
    GTEST_SKIP() << "no symbolic link could be made here";
  }
  const support::ProcessRun run =
      RunCheckerProcess(dir, {"--fix-checksums", "--in-place", "link.tle"});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(dir.Read("wrong.tle"), kFixed);
  EXPECT_NE(GetFileAttributesW(link.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT, 0u);
}

// What Windows refuses leaves the file as it was, with exit status 2 and the reason.
struct RefusedCase {
  const char* what;
  // Zero is a share mode in its own right, the one that admits no other reader or writer, so it
  // cannot stand for a file that nobody holds.
  DWORD share;    // how another program holds the file open; 0xFFFFFFFF: not at all
  bool readOnly;  // the file's read-only attribute
  // The reason as it stands after the file's name in the message, without the final line end.
  std::string words;
};

class RefusedRewrites : public ::testing::TestWithParam<RefusedCase> {};

// The child runs while `other` still holds the file, so the refusal comes from a real conflict
// between two processes. Status, message and content are then compared.
TEST_P(RefusedRewrites, LeaveTheFileAsItWas) {
  TempDir dir;
  const std::string path = dir.Write("wrong.tle", kWrong);
  if (GetParam().readOnly) {
    ASSERT_TRUE(SetFileAttributesW(Widen(path).c_str(), FILE_ATTRIBUTE_READONLY));
  }
  const bool held = GetParam().share != 0xFFFFFFFF;
  // For the read-only case the handle starts out invalid, and the check below expects just that;
  // for the others it proves that the file is really held.
  UniqueHandle other(held ? CreateFileW(Widen(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                        GetParam().share, nullptr, OPEN_EXISTING, 0, nullptr)
                          : INVALID_HANDLE_VALUE);
  ASSERT_EQ(other.Valid(), held);
  const support::ProcessRun run =
      RunCheckerProcess(dir, {"--fix-checksums", "--in-place", "wrong.tle"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.errors, "quorvel-check: cannot rewrite 'wrong.tle': " + GetParam().words + "\n");
  // The file has to be released before it is read back, since a share mode of 0 would refuse this
  // process too.
  other.Close();
  EXPECT_EQ(dir.Read("wrong.tle"), kWrong);
  // Windows does not delete a file that is read-only, so the attribute is cleared before the
  // directory is done with.
  SetFileAttributesW(Widen(path).c_str(), FILE_ATTRIBUTE_NORMAL);
}

// FILE_SHARE_READ admits other readers but no writers, and 0 admits neither; both must end in the
// same sharing violation. The read-only file is reported in the checker's own words, with no
// system text.
INSTANTIATE_TEST_SUITE_P(
    Windows, RefusedRewrites,
    ::testing::Values(RefusedCase{"open for writing elsewhere", FILE_SHARE_READ, false,
                                  "cannot open it: " + SystemWords(ERROR_SHARING_VIOLATION)},
                      RefusedCase{"open elsewhere without sharing", 0, false,
                                  "cannot open it: " + SystemWords(ERROR_SHARING_VIOLATION)},
                      RefusedCase{"read only", 0xFFFFFFFF, true, "it is read-only"}),
    test_support::CaseName());

// Called directly, FixInPlace gives the bare reason; the program's name and the file's name seen
// in the refused runs are not part of it.
TEST(WindowsInPlace, SaysWhyAFileCannotBeRewritten) {
  TempDir dir;
  Tally tally;
  EXPECT_EQ(support::FailureOf(FixInPlace(dir.Path("missing.tle"), tally, false)),
            "cannot open it: " + SystemWords(ERROR_FILE_NOT_FOUND));
}

}  // namespace
}  // namespace checker
