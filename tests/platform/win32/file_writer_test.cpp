// Writing a file whole or not at all on Windows: the bytes exactly, the earlier file kept on
// every refusal, no temporary file left beside it, and names beyond the ANSI code page.
#include "platform/file_writer.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <optional>  // std::optional
#include <string>    // std::string, std::wstring
#include <vector>    // std::vector

#include "base/win32/system_message.h"
#include "platform/win32/file_write_failure.h"
#include "platform/win32/wide_text.h"
#include "tests/support/case_name.h"

namespace platform {
namespace {

using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it
using win32::FromWide;

// A folder of the test's own in the temporary folder, removed with what it holds.
class CTestFolder {
 public:
  CTestFolder() {
    std::wstring temporary(MAX_PATH + 1, L'\0');
    temporary.resize(GetTempPathW(static_cast<DWORD>(temporary.size()), temporary.data()));
    m_path = temporary + L"quorvel-writer-" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(m_path.c_str(), nullptr);
  }
  ~CTestFolder() {
    for (const std::wstring& name : Names()) {
      const std::wstring path = m_path + L"\\" + name;
      SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
      if (DeleteFileW(path.c_str()) == 0) RemoveDirectoryW(path.c_str());
    }
    RemoveDirectoryW(m_path.c_str());
  }
  CTestFolder(const CTestFolder&) = delete;
  CTestFolder& operator=(const CTestFolder&) = delete;
  CTestFolder(CTestFolder&&) = delete;
  CTestFolder& operator=(CTestFolder&&) = delete;

  [[nodiscard]] std::wstring Path(const std::wstring& name) const { return m_path + L"\\" + name; }

  // The names in the folder, in the order Windows lists them.
  [[nodiscard]] std::vector<std::wstring> Names() const {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW((m_path + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
      const std::wstring name = found.cFileName;
      if (name != L"." && name != L"..") names.push_back(name);
    } while (FindNextFileW(search, &found) != 0);
    FindClose(search);
    return names;
  }

 private:
  std::wstring m_path;
};

// The file's bytes; nothing where it cannot be read.
std::optional<std::string> ReadBytes(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::string bytes(1 << 16, '\0');
  DWORD count = 0;
  const BOOL read = ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &count, nullptr);
  CloseHandle(file);
  if (read == 0) return std::nullopt;
  bytes.resize(count);
  return bytes;
}

void WriteBytes(const std::wstring& path, const std::string& bytes) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
  ASSERT_EQ(written, bytes.size());
}

CString Text(const std::wstring& text) { return FromWide(text.c_str(), text.size()); }

const std::string kAo91 =
    "AO-91\r\n"
    "1 43017U 17073E   19251.51502513  .00000081  00000-0  16065-4 0  9990\r\n"
    "2 43017  97.7008 167.4584 0236023 123.2364 239.1728 14.78166622 95214\r\n";

struct WriteCase {
  const char* what;
  std::wstring fileName;               // where the text goes, inside the test's folder
  std::optional<std::string> earlier;  // the file there before
  DWORD earlierAttributes = FILE_ATTRIBUTE_NORMAL;
  std::wstring text;
  std::wstring message;                   // empty where the write succeeds
  std::optional<std::string> bytesAfter;  // the file there after; nothing where there is none
};

std::wstring Widened(const std::string& latin1) {
  return std::wstring(latin1.begin(), latin1.end());
}

const WriteCase kWriteCases[] = {
    {"new file gets the text's bytes", L"preAO-91.txt", std::nullopt, FILE_ATTRIBUTE_NORMAL,
     Widened(kAo91), L"", kAo91},
    {"longer earlier file is replaced whole", L"pre98001.txt", std::string(500, 'x'),
     FILE_ATTRIBUTE_NORMAL, L"short\r\n", L"", "short\r\n"},
    {"Latin-1 letters are one byte each", L"pre98001.txt", std::nullopt, FILE_ATTRIBUTE_NORMAL,
     L"pr\u00e9\u00a0\u00ff\r\n", L"", "pr\xe9\xa0\xff\r\n"},
    {"empty text gives an empty file", L"pre98001.txt", std::string("earlier"),
     FILE_ATTRIBUTE_NORMAL, L"", L"", ""},
    {"character beyond Latin-1 leaves the earlier file", L"pre98001.txt", std::string("earlier"),
     FILE_ATTRIBUTE_NORMAL, L"pre\u0416AR\r\n",
     L"The file pre98001.txt was not written: the character \"\u0416\" cannot be stored in "
     L"ISO 8859-1.",
     "earlier"},
    {"character beyond the basic plane is named whole", L"pre98001.txt", std::nullopt,
     FILE_ATTRIBUTE_NORMAL, L"pre\U0001F6F0\r\n",
     L"The file pre98001.txt was not written: the character \"\U0001F6F0\" cannot be stored in "
     L"ISO 8859-1.",
     std::nullopt},
    {"folder that does not exist", L"missing\\pre98001.txt", std::nullopt, FILE_ATTRIBUTE_NORMAL,
     L"98001\r\n", L"The folder for the file pre98001.txt does not exist.", std::nullopt},
    {"read-only earlier file is kept", L"pre98001.txt", std::string("earlier"),
     FILE_ATTRIBUTE_READONLY, Widened(kAo91), L"Access to the file pre98001.txt was denied.",
     "earlier"},
    {"name beyond the ANSI code page", L"pr\u00e9-\u0416-\u4e2d-\U0001F6F0.txt",
     std::string("earlier"), FILE_ATTRIBUTE_NORMAL, Widened(kAo91), L"", kAo91},
};

class FileWriterTest : public testing::TestWithParam<WriteCase> {};

TEST_P(FileWriterTest, WritesWholeOrKeepsTheEarlierFile) {
  const WriteCase& write = GetParam();
  const CTestFolder folder;
  const std::wstring path = folder.Path(write.fileName);
  if (write.earlier) {
    WriteBytes(path, *write.earlier);
    ASSERT_NE(SetFileAttributesW(path.c_str(), write.earlierAttributes), 0);
  }
  const auto written = WriteLatin1File(Text(path), Text(write.text));
  EXPECT_EQ(written.Failed() ? written.Reason().message : CString(), Text(write.message));
  EXPECT_EQ(ReadBytes(path), write.bytesAfter);
  // Nothing but the file itself, if any, is left in the folder.
  const std::vector<std::wstring> expected =
      write.bytesAfter && write.fileName.find(L'\\') == std::wstring::npos
          ? std::vector<std::wstring>{write.fileName}
          : std::vector<std::wstring>{};
  EXPECT_EQ(folder.Names(), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FileWriterTest, testing::ValuesIn(kWriteCases),
                         test_support::CaseName());

// A folder by the file's name is no file to write, and stays as it is.
TEST(FileWriter, FolderByTheFilesNameIsRefused) {
  const CTestFolder folder;
  const std::wstring path = folder.Path(L"pre98001.txt");
  ASSERT_NE(CreateDirectoryW(path.c_str(), nullptr), 0);
  const auto written = WriteLatin1File(Text(path), u"98001\r\n");
  ASSERT_TRUE(written.Failed());
  EXPECT_EQ(written.Reason().message,
            CString(u"The file system does not accept the name pre98001.txt."));
  EXPECT_EQ(written.Reason().failedStep, FileWriteStep::kOpen);
  EXPECT_EQ(GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_DIRECTORY,
            DWORD{FILE_ATTRIBUTE_DIRECTORY});
  EXPECT_EQ(folder.Names(), std::vector<std::wstring>{L"pre98001.txt"});
}

// A file that another program holds open without sharing it cannot be replaced: the message
// gives Windows' own words, the file keeps its bytes and nothing is left beside it.
TEST(FileWriter, FileHeldOpenByAnotherProgramIsKept) {
  const CTestFolder folder;
  const std::wstring path = folder.Path(L"pre98001.txt");
  WriteBytes(path, "earlier");
  HANDLE held = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  const auto written = WriteLatin1File(Text(path), u"98001\r\n");
  CloseHandle(held);
  ASSERT_TRUE(written.Failed());
  EXPECT_EQ(written.Reason().failedStep, FileWriteStep::kWrite);
  EXPECT_EQ(ReadBytes(path), std::string("earlier"));
  EXPECT_EQ(folder.Names(), std::vector<std::wstring>{L"pre98001.txt"});
}

struct ErrorCase {
  DWORD error;
  FileWriteFailure failure;
};

TEST(FileWriteFailure, WindowsErrorsMeetTheirSentences) {
  for (const ErrorCase& error : {
           ErrorCase{ERROR_ACCESS_DENIED, FileWriteFailure::kAccessDenied},
           ErrorCase{ERROR_WRITE_PROTECT, FileWriteFailure::kAccessDenied},
           ErrorCase{ERROR_DISK_FULL, FileWriteFailure::kDiskFull},
           ErrorCase{ERROR_HANDLE_DISK_FULL, FileWriteFailure::kDiskFull},
           ErrorCase{ERROR_PATH_NOT_FOUND, FileWriteFailure::kFolderMissing},
           ErrorCase{ERROR_INVALID_NAME, FileWriteFailure::kNameRefused},
           ErrorCase{ERROR_FILENAME_EXCED_RANGE, FileWriteFailure::kNameRefused},
           ErrorCase{ERROR_SHARING_VIOLATION, FileWriteFailure::kOther},
           ErrorCase{ERROR_IO_DEVICE, FileWriteFailure::kOther},
       }) {
    EXPECT_EQ(ClassifyFileWriteFailure(error.error), error.failure) << error.error;
  }
  EXPECT_EQ(DescribeFileWriteFailure(DWORD{ERROR_DISK_FULL}, u"pre98001.txt"),
            CString(u"There is not enough space on the disk to write pre98001.txt."));
}

// A cause without a sentence of its own ends the message in Windows' words, with one full stop.
TEST(FileWriteFailure, OtherCausesEndInWindowsOwnWords) {
  std::wstring words = base::win32::SystemMessage(ERROR_SHARING_VIOLATION);
  ASSERT_FALSE(words.empty());
  if (words.back() == L'.') words.pop_back();
  EXPECT_EQ(DescribeFileWriteFailure(DWORD{ERROR_SHARING_VIOLATION}, u"pre98001.txt"),
            CString(u"The file pre98001.txt could not be written: ") + Text(words) + u".");
}

}  // namespace
}  // namespace platform
