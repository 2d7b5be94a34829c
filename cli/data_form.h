#pragma once
// The forms of element data that the checker reads and writes, and how it tells them apart.

#include <array>        // std::array
#include <optional>     // std::optional
#include <string_view>  // std::string_view

namespace checker {

enum class DataForm { kTle, kKvn, kXml, kJson, kCsv };

struct DataFormName {
  DataForm form;
  std::string_view name;
};

// The names that --to and --from take.
inline constexpr std::array<DataFormName, 5> kDataFormNames{{
    {DataForm::kTle, "tle"},
    {DataForm::kKvn, "kvn"},
    {DataForm::kXml, "xml"},
    {DataForm::kJson, "json"},
    {DataForm::kCsv, "csv"},
}};

std::optional<DataForm> DataFormNamed(std::string_view name);
std::string_view NameOf(DataForm form);

// The form of an input from its first bytes: XML from a "<", JSON from a "[" or "{", KVN from a
// first line "KEYWORD = value" of a GP keyword (or a COMMENT), CSV from a first line of
// comma-separated GP keywords; two-line element sets otherwise. A UTF-8 byte-order mark and
// blank lines before are passed over.
DataForm RecogniseForm(std::string_view head);

// The UTF-8 byte-order mark, which a GP reader passes over.
inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Whether the input begins with a UTF-16 byte-order mark: text no reader here takes.
bool HasUtf16Mark(std::string_view head);

}  // namespace checker
