// GP data cut into chunks and read on several threads: whatever the chunk size, the number of
// threads and the size of each read, every report, conversion, refusal and count is what one
// reader of the whole input gives, broken and hostile inputs too.

#include <gtest/gtest.h>

#include <fstream>      // std::ifstream
#include <iterator>     // std::istreambuf_iterator
#include <memory>       // std::make_unique
#include <string>       // std::string
#include <string_view>  // std::string_view
#include <vector>       // std::vector

#include "checker_support.h"
#include "cli/form_run.h"
#include "cli/human_report.h"
#include "cli/tsv_report.h"
#include "tests/fuzz/checker_input.h"

namespace checker {
namespace {

// One chunk on one thread: one reader of the whole input, which every other plan must match.
ChunkPlan OnePass(std::string_view input) { return {input.size() + 1, 1}; }

struct PlanCase {
  const char* what;
  ChunkPlan plan;
  std::size_t readBytes;  // the most that one read gives; 0 for no limit
};

// Chunks far smaller than a record cut before nearly every one of them.
const std::vector<PlanCase> kPlans{
    {"a chunk a record on four threads", {64, 4}, 0},
    {"chunks of one byte on three threads, reads of 7", {1, 3}, 7},
    {"a few records a chunk on two threads", {1500, 2}, 0},
    {"larger chunks on eight threads, reads of 333", {5000, 8}, 333},
};

struct Reading {
  std::string out;
  std::string refusals;
  Tally tally;
  bool failed = false;

  bool operator==(const Reading& other) const {
    return out == other.out && refusals == other.refusals && failed == other.failed &&
           tally.sets == other.tally.sets && tally.valid == other.tally.valid &&
           tally.invalid == other.tally.invalid && tally.malformed == other.tally.malformed &&
           tally.withFindings == other.tally.withFindings;
  }
};

void PrintTo(const Reading& run, std::ostream* os) {
  *os << "failed " << run.failed << ", " << run.tally.sets << " sets, " << run.tally.valid
      << " valid, " << run.tally.invalid << " invalid, " << run.tally.malformed << " malformed\n"
      << run.out << "--- refused:\n"
      << run.refusals;
}

Reading Checked(std::string_view input, bool tsv, const ChunkPlan& plan, std::size_t readBytes = 0,
                std::size_t failAt = SIZE_MAX) {
  fuzz::SlicedSource source(input, readBytes, failAt);
  support::CapturedOutput output;
  Reading run;
  Options options;
  options.strict = true;
  options.verbose = true;
  const ReportMaker makeReport = [&](Output& out) -> std::unique_ptr<ReportWriter> {
    if (tsv) return std::make_unique<TsvReport>(out, true);
    return std::make_unique<HumanReport>(out, true, false, true);
  };
  run.failed =
      CheckAnyInput(source, "in", makeReport, output.Out(), run.tally, options, plan).Failed();
  run.out = output.Text();
  return run;
}

Reading Converted(std::string_view input, DataForm to, const ChunkPlan& plan,
                  std::size_t readBytes = 0) {
  fuzz::SlicedSource source(input, readBytes);
  support::CapturedOutput output;
  Reading run;
  Converter converter(to, output.Out(), {"2027-01-02T14:45:01"});
  const RefusalSink refuse = [&](std::string_view file, long long line, const std::string& label,
                                 const std::string& reason) {
    // What was converted before a refusal has gone out before it.
    output.Out().Flush();
    run.refusals += std::to_string(output.Text().size()) + " " + std::string(file) + ":" +
                    std::to_string(line) + ": " + label + ": " + reason + "\n";
  };
  run.failed =
      ConvertAnyInput(source, "in", converter, output.Out(), Options{}, run.tally, refuse, plan)
          .Failed();
  converter.Finish();
  run.out = output.Text();
  return run;
}

// Checks the input every way, and converts it into every form, with every plan.
void ExpectSameOnEveryPlan(std::string_view input, const std::string& what) {
  const Reading tsv = Checked(input, true, OnePass(input));
  const Reading text = Checked(input, false, OnePass(input));
  for (const PlanCase& plan : kPlans) {
    SCOPED_TRACE(what + ", " + plan.what);
    EXPECT_EQ(Checked(input, true, plan.plan, plan.readBytes), tsv);
    EXPECT_EQ(Checked(input, false, plan.plan, plan.readBytes), text);
  }
  for (const DataFormName& form : kDataFormNames) {
    const Reading converted = Converted(input, form.form, OnePass(input));
    for (const PlanCase& plan : kPlans) {
      SCOPED_TRACE(what + ", --to=" + std::string(form.name) + ", " + plan.what);
      EXPECT_EQ(Converted(input, form.form, plan.plan, plan.readBytes), converted);
    }
  }
}

std::string Fixture(const char* name) {
  std::ifstream file(std::string(GP_TEST_DATA "/") + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The records of CelesTrak's XML fixture in `form`, as the converter writes them.
std::string CelesTrakIn(DataForm form) {
  const std::string xml = Fixture("globalstar-2026-09-08.xml");
  return Converted(xml, form, OnePass(xml)).out;
}

// `text` with the `nth` (from 0) `from` replaced by `to`.
std::string Replaced(std::string text, std::string_view from, std::string_view to,
                     std::size_t nth = 0) {
  std::size_t at = text.find(from);
  for (; nth > 0 && at != std::string::npos; --nth) at = text.find(from, at + 1);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

struct FormInput {
  const char* what;
  std::string text;
};

std::vector<FormInput> EveryForm() {
  return {
      {"CelesTrak's XML", Fixture("globalstar-2026-09-08.xml")},
      {"Space-Track's JSON", Fixture("spacetrack-gp.json")},
      {"KVN", CelesTrakIn(DataForm::kKvn)},
      {"CSV", CelesTrakIn(DataForm::kCsv)},
      {"JSON", CelesTrakIn(DataForm::kJson)},
      {"XML as written", CelesTrakIn(DataForm::kXml)},
  };
}

TEST(GpChunks, ReadEveryFormAsOneReaderDoes) {
  for (const FormInput& input : EveryForm()) {
    ExpectSameOnEveryPlan(input.text, input.what);
    ExpectSameOnEveryPlan("\xEF\xBB\xBF" + input.text, std::string(input.what) + " after a BOM");
  }
}

// Cut short anywhere: inside a tag, a string, a number, a line, between records.
TEST(GpChunks, ReadTruncatedFilesAsOneReaderDoes) {
  for (const FormInput& input : EveryForm()) {
    for (std::size_t cut = 1; cut < input.text.size(); cut += input.text.size() / 13 + 1) {
      ExpectSameOnEveryPlan(input.text.substr(0, cut),
                            std::string(input.what) + " cut at " + std::to_string(cut));
    }
  }
}

TEST(GpChunks, ReadNulBytesAsOneReaderDoes) {
  for (const FormInput& input : EveryForm()) {
    for (const std::size_t at : {input.text.size() / 3, input.text.size() / 2}) {
      std::string text = input.text;
      text.insert(at, 1, '\0');
      ExpectSameOnEveryPlan(text, std::string(input.what) + " with a NUL at " + std::to_string(at));
    }
  }
}

// What a reader stops at, or passes over, in a later record than the first: every chunk after
// the one where a document stops gives nothing.
TEST(GpChunks, ReadBrokenDocumentsAsOneReaderDoes) {
  const std::string xml = Fixture("globalstar-2026-09-08.xml");
  const std::string json = CelesTrakIn(DataForm::kJson);
  const std::string spaceTrack = Fixture("spacetrack-gp.json");
  const std::vector<FormInput> cases{
      {"XML: a mismatched end tag", Replaced(xml, "</EPOCH>", "</EPOCHS>", 20)},
      {"XML: an <omm> that does not close", Replaced(xml, "</omm>", "", 11)},
      {"XML: no end tag for the root", Replaced(xml, "</ndm>", "")},
      {"XML: junk after the root", xml + "junk\n"},
      {"XML: an <omm> after the root", xml + "<omm></omm>\n"},
      {"XML: a document type declaration",
       Replaced(xml, "<ndm", "<!DOCTYPE ndm [<!ENTITY a \"<omm>\">]>\n<ndm")},
      {"XML: an undefined entity", Replaced(xml, "GLOBALSTAR M072", "GLOBALSTAR &bomb;")},
      {"XML: an XML declaration in the middle",
       Replaced(xml, "<omm ", "<?xml version=\"1.0\"?><omm ", 17)},
      {"XML: a CR alone ends each line", Replaced(Replaced(xml, "\n", "\r"), "\n", "\r")},
      {"XML: markup that hides an <omm>",
       Replaced(Replaced(Replaced(xml, "<omm ", "<!-- <omm> --><omm ", 5), "<omm ",
                         "<![CDATA[<omm>]]><omm ", 9),
                "<omm ", "<?pi <omm> ?><omm ", 14)},
      {"XML: a CDATA section at the top",
       Replaced(xml, "<omm ", "<x a='>' b=\"/>\"><![CDATA[</ndm>]]></x><omm ", 3)},
      {"XML: all on one line, with characters of two bytes",
       Replaced(Replaced(xml, "\n", ""), "GLOBALSTAR M0", "GLOBALSTAR \xC3\x9C", 7) + "<bad"},
      {"XML: one <omm> as the root",
       xml.substr(0, xml.find("</omm>") + 6)
           .replace(xml.find("<ndm"), xml.find("<omm") - xml.find("<ndm"), "")},
      {"XML: bytes that are no UTF-8", Replaced(xml, "GLOBALSTAR M072", "GLOBALSTAR \xFF")},
      {"JSON: an array that never closes", json.substr(0, json.rfind(']'))},
      {"JSON: a comma after the last object", Replaced(json, "}]", "},]")},
      {"JSON: a missing comma", Replaced(json, "},\n{", "}\n{", 15)},
      {"JSON: strings with braces and escapes",
       Replaced(Replaced(json, "GLOBALSTAR M072", "GLOBALSTAR }, {\\\"x\\\\"), "GLOBALSTAR M069",
                "\\\\\\\\},{")},
      {"JSON: a string that does not close", Replaced(json, "GLOBALSTAR M072\"", "GLOBALSTAR")},
      {"JSON: an array in a record", Replaced(json, "\"2007-020D\"", "[1]")},
      {"JSON: a number outside the records", Replaced(json, "},\n{", "},\n7,\n{", 12)},
      {"JSON: a text after the array", json + "[]"},
      {"JSON: a single object", json.substr(1, json.find('}'))},
      {"JSON: Space-Track's, pretty printed, cut in the middle",
       spaceTrack.substr(0, spaceTrack.size() * 2 / 3)},
      {"JSON: a long run of blanks between objects",
       Replaced(json, "},\n{", "}," + std::string(std::size_t{70} * 1024, ' ') + "{", 10)},
  };
  for (const FormInput& input : cases) ExpectSameOnEveryPlan(input.text, input.what);
}

// The reader stops on a run of blanks longer than a value may be, so a chunk may end after one
// only where the run is whole in one chunk. Chunks of 40 KiB can end after a run of 70 KiB
// that begins 5 KiB after the first of them.
TEST(GpChunks, ReadALongRunOfBlanksBetweenObjectsAsOneReaderDoes) {
  const std::string json = CelesTrakIn(DataForm::kJson);
  const std::string records = json.substr(1, json.rfind('}'));
  std::string many = "[" + records;
  for (int copy = 0; copy < 8; ++copy) many += ",\n" + records;
  many += "]\n";
  constexpr std::size_t kChunkBytes = std::size_t{40} * 1024;
  const std::size_t after = many.find("},\n{", kChunkBytes + std::size_t{5} * 1024);
  many.replace(after, 4, "}," + std::string(std::size_t{70} * 1024, ' ') + "{");
  const Reading onePass = Checked(many, false, OnePass(many));
  EXPECT_NE(onePass.out.find("longer than 64 KiB"), std::string::npos);
  EXPECT_EQ(Checked(many, false, {kChunkBytes, 2}), onePass);
}

TEST(GpChunks, ReadAwkwardLinesAsOneReaderDoes) {
  const std::string kvn = CelesTrakIn(DataForm::kKvn);
  const std::string csv = CelesTrakIn(DataForm::kCsv);
  const std::string longLine(std::size_t{70} * 1024, 'x');
  const std::vector<FormInput> cases{
      {"KVN: comments before every version line",
       Replaced(Replaced("COMMENT first\n" + kvn, "\nCCSDS_OMM_VERS",
                         "\nCOMMENT a\n\nCCSDS_OMM_VERS", 4),
                "\nCCSDS_OMM_VERS", "\nCOMMENT b\nCOMMENT c\nCCSDS_OMM_VERS", 9)},
      {"KVN: version lines indented and without blanks",
       Replaced(Replaced(kvn, "\nCCSDS_OMM_VERS = ", "\n  CCSDS_OMM_VERS=", 3), "\nCCSDS_OMM_VERS",
                "\n\tCCSDS_OMM_VERS", 7)},
      {"KVN: CR LF line ends", Replaced(kvn, "\n", "\r\n")},
      {"KVN: a line too long",
       Replaced(kvn, "\nCCSDS_OMM_VERS", "\n" + longLine + "\nCCSDS_OMM_VERS", 6)},
      {"KVN: a version line too long",
       Replaced(kvn, "\nCCSDS_OMM_VERS = 2.0", "\nCCSDS_OMM_VERS = 2.0" + longLine, 6)},
      {"KVN: lines that are no keyword lines",
       Replaced(kvn, "\nCCSDS_OMM_VERS", "\nstray\nCCSDS_OMM_VERS", 8)},
      {"CSV: CR LF line ends and blank lines",
       Replaced(Replaced(csv, "\n", "\r\n"), "\r\n", "\r\n\r\n\n", 9)},
      {"CSV: quoted fields",
       Replaced(Replaced(csv, "GLOBALSTAR M072", "\"GLOBALSTAR, \"\"M072\"\"\""), "GLOBALSTAR M069",
                "\"GLOBALSTAR M069")},
      {"CSV: a quote left open over a line end",
       Replaced(csv, "GLOBALSTAR M072", "\"GLOBALSTAR\nM072")},
      {"CSV: a row too long", Replaced(csv, "\n", "\n" + longLine + "\n", 12)},
      {"CSV: a header row after blank and too long lines", "\n\n" + longLine + "\n" + csv},
      {"CSV: rows of fewer fields", Replaced(csv, ",", "", 300)},
  };
  for (const FormInput& input : cases) ExpectSameOnEveryPlan(input.text, input.what);
}

// A failed read ends the input, at any place: what came before it is reported, the record it
// cuts short is not, and the failure is the read's.
TEST(GpChunks, StopAtAFailedReadAsOneReaderDoes) {
  for (const FormInput& input : EveryForm()) {
    for (std::size_t failAt = 5; failAt < input.text.size(); failAt += input.text.size() / 7 + 1) {
      SCOPED_TRACE(std::string(input.what) + ", a read fails at " + std::to_string(failAt));
      const Reading onePass = Checked(input.text, true, OnePass(input.text), 0, failAt);
      EXPECT_TRUE(onePass.failed);
      for (const PlanCase& plan : kPlans) {
        EXPECT_EQ(Checked(input.text, true, plan.plan, plan.readBytes, failAt), onePass)
            << plan.what;
      }
    }
  }
}

}  // namespace
}  // namespace checker
