// Where a chunk of JSON or XML may end, found 64 bytes at a time: every byte that can hide a
// place (a quote, a run of backslashes, the end of a comment, CDATA section or processing
// instruction) is tried at every offset from a block's edge, and every input is given first in
// two parts split at every byte, as the splitter gives more bytes until an end is found.

#include <gtest/gtest.h>

#include <string>       // std::string
#include <string_view>  // std::string_view
#include <vector>       // std::vector

#include "cli/byte_block.h"
#include "cli/chunk_boundary.h"
#include "cli/json_boundary.h"
#include "cli/xml_boundary.h"

namespace checker {
namespace {

struct BoundaryCase {
  const char* what;
  std::string text;
  // The chunk ends before this, or nowhere when it is empty.
  std::string cutBefore;
  long long recordsBefore = 0;  // JSON: the objects of the array before the end
};

// Blanks here shift everything after them across the edges of the blocks.
constexpr std::string_view kJsonShiftAt = "[";
constexpr std::string_view kXmlShiftAt = "<ndm>";

const std::vector<BoundaryCase> kJsonCases{
    {"objects one after another", R"([{"N":"a"},{"N":"b"},{"N":"c"}])", R"({"N":"b"})", 1},
    {"blanks around the comma", "[{\"N\":1}\n ,\r\n\t {\"N\":2}]", "{\"N\":2}", 1},
    {"braces and brackets in a string", R"([{"N":"},{[]}],{"},{"N":"b"}])", R"({"N":"b"})", 1},
    {"a quote after one backslash", R"([{"N":"\"},{\""},{"N":"b"}])", R"({"N":"b"})", 1},
    {"a quote after two backslashes", R"([{"N":"\\"},{"N":"b"}])", R"({"N":"b"})", 1},
    {"a quote after three backslashes", R"([{"N":"\\\"},{"},{"N":"b"}])", R"({"N":"b"})", 1},
    {"a quote after four backslashes", R"([{"N":"\\\\"},{"N":"b"}])", R"({"N":"b"})", 1},
    {"a quote after five backslashes", R"([{"N":"a\\\\\"},{"},{"N":"b"}])", R"({"N":"b"})", 1},
    {"a run of backslashes longer than a block",
     "[{\"N\":\"" + std::string(71, '\\') + "\"},{\"},{\"N\":\"b\"}]", R"({"N":"b"})", 1},
    {"a string longer than a block",
     "[{\"N\":\"" + std::string(100, 'x') + "},{" + std::string(40, 'x') + "\"},{\"N\":2}]",
     R"({"N":2})", 1},
    {"escapes that are no quotes", R"([{"N":"\u0022\n\/\\"},{"N":"b"}])", R"({"N":"b"})", 1},
    {"a backslash outside strings escapes nothing", R"([{"N":1},\"x",{"N":2}])", R"({"N":2})", 1},
    {"backslashes outside strings before a quote", R"([{"N":1},\\\"x",{"N":2}])", R"({"N":2})", 1},
    {"no comma before an object", R"([{"N":1}{"N":2},{"N":3}])", R"({"N":3})", 2},
    {"objects in an object", R"([{"A":{"B":1},"C":[{"D":2}]},{"N":2}])", R"({"N":2})", 1},
    {"a single object", R"({"N":1},{"N":2})", ""},
    {"an array that has closed", R"([{"N":1}],{"N":2})", ""},
    {"a string that does not close", R"([{"N":"a},{"N":2}])", ""},
};

// The chunk ends before <omm id="cut">, and no other <omm> is a child of the root.
const std::vector<BoundaryCase> kXmlCases{
    {"elements one after another", "<ndm><omm id=\"cut\"><a>1</a></omm>\n<omm><a>2</a></omm></ndm>",
     "<omm id=\"cut\">"},
    {"empty elements and a namespace", "<ndm><x/><y a=\"1\"/><n:omm id=\"cut\">",
     "<n:omm id=\"cut\">"},
    {"a comment", "<ndm><!-- <omm> </ndm> --><omm id=\"cut\">", "<omm id=\"cut\">"},
    {"a comment of dashes", "<ndm><!-- - -- > -> ---><omm id=\"cut\">", "<omm id=\"cut\">"},
    {"a CDATA section", "<ndm><x><![CDATA[</x><omm>] ]] > ]>]]></x><omm id=\"cut\">",
     "<omm id=\"cut\">"},
    {"a processing instruction", "<ndm><?pi <omm> ? > > ?><omm id=\"cut\">", "<omm id=\"cut\">"},
    {"quoted attribute values",
     "<ndm><x a='>' b=\"<omm>\" c='\"' d=\"'\"><omm/></x><omm id=\"cut\">", "<omm id=\"cut\">"},
    {"a value with a > before a <", "<ndm><x v=\"><\"><omm/></x><omm id=\"cut\">",
     "<omm id=\"cut\">"},
    {"a > in text", "<ndm>a > b<x>></x><omm id=\"cut\">", "<omm id=\"cut\">"},
    {"an end tag that looks empty", "<ndm><a></a/><omm id=\"cut\">", "<omm id=\"cut\">"},
    {"a tag longer than a block", "<ndm><x a=\"" + std::string(100, 'y') + "\"/><omm id=\"cut\">",
     "<omm id=\"cut\">"},
    {"an element whose name begins with omm", "<ndm><ommx></ommx><omm id=\"cut\">",
     "<omm id=\"cut\">"},
    {"an XML declaration and a comment before the root",
     "<?xml version=\"1.0\"?><!-- <ndm><omm> --><ndm><omm id=\"cut\"></omm><omm>",
     "<omm id=\"cut\">"},
    {"a document type declaration", "<!DOCTYPE ndm><ndm><omm></omm><omm></omm></ndm>", ""},
    {"a root other than <ndm>", "<omm><omm></omm></omm>", ""},
    {"an empty root", "<ndm/><omm></omm>", ""},
    {"a root that has closed", "<ndm></ndm><omm></omm>", ""},
    {"a comment that does not close", "<ndm><!-- <omm>", ""},
};

// The text with `blanks` blanks after `shiftAt`, and where the chunk must end in it.
struct Shifted {
  std::string text;
  std::size_t cut = ChunkBoundary::kNone;
};

Shifted Shift(const BoundaryCase& input, std::string_view shiftAt, std::size_t blanks) {
  Shifted shifted{input.text};
  const std::size_t at = shifted.text.find(shiftAt);
  shifted.text.insert(at == std::string::npos ? 0 : at + shiftAt.size(), blanks, ' ');
  if (!input.cutBefore.empty()) shifted.cut = shifted.text.find(input.cutBefore);
  return shifted;
}

// Asked first with the text's first `split` bytes, then, unless they found it, with all of it:
// the end is found once the bytes that tell it are there.
template <typename Boundary>
void ExpectEndAtEverySplit(const BoundaryCase& input, std::string_view shiftAt,
                           std::size_t toldBy(std::string_view text, std::size_t cut)) {
  for (std::size_t blanks = 0; blanks <= ByteBlock::kBytes; ++blanks) {
    const Shifted shifted = Shift(input, shiftAt, blanks);
    const std::string_view text = shifted.text;
    const std::size_t told =
        shifted.cut == ChunkBoundary::kNone ? text.size() + 1 : toldBy(text, shifted.cut);
    for (std::size_t split = 0; split <= text.size(); ++split) {
      SCOPED_TRACE(std::string(input.what) + ", " + std::to_string(blanks) + " blanks, split at " +
                   std::to_string(split));
      Boundary boundary;
      const std::size_t early = boundary.FindEnd(text.substr(0, split), 1);
      EXPECT_EQ(early, split >= told ? shifted.cut : ChunkBoundary::kNone);
      if (early != ChunkBoundary::kNone) continue;
      const std::size_t end = boundary.FindEnd(text, 1);
      ASSERT_EQ(end, shifted.cut);
      if (end == ChunkBoundary::kNone) continue;
      boundary.Pass(text.substr(0, end));
      EXPECT_EQ(boundary.Start().records, input.recordsBefore);
    }
  }
}

TEST(GpBoundary, CutJsonWhereItsReaderCan) {
  // The object's "{" tells it.
  const auto toldBy = [](std::string_view, std::size_t cut) { return cut + 1; };
  for (const BoundaryCase& input : kJsonCases) {
    ExpectEndAtEverySplit<JsonBoundary>(input, kJsonShiftAt, toldBy);
  }
}

TEST(GpBoundary, CutXmlWhereItsReaderCan) {
  // The whole start tag tells it.
  const auto toldBy = [](std::string_view text, std::size_t cut) {
    return text.find('>', cut) + 1;
  };
  for (const BoundaryCase& input : kXmlCases) {
    ExpectEndAtEverySplit<XmlBoundary>(input, kXmlShiftAt, toldBy);
  }
}

TEST(GpBoundary, FindTheLastLineFeedOnEitherSideOfABlocksEdge) {
  for (std::size_t size = 0; size <= 3 * ByteBlock::kBytes; ++size) {
    std::string text(size, 'x');
    EXPECT_EQ(LastLineFeed(text), std::string_view::npos);
    for (std::size_t at = 0; at < size; ++at) {
      text[at] = '\n';
      ASSERT_EQ(LastLineFeed(text), at) << size << " bytes";
      if (at % 3 != 0) text[at] = 'x';  // some line feeds stay before the last
    }
  }
}

}  // namespace
}  // namespace checker
