// expat and RapidJSON as the GP data readers use them: fed in pieces, as a file is read, and
// handing over every number as the text it was written in.
#include <expat.h>
#include <gtest/gtest.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <cstddef>      // std::size_t
#include <string>       // std::string
#include <string_view>  // std::string_view
#include <vector>       // std::vector

namespace {

constexpr std::string_view kNdm =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<ndm><omm><body><segment><data><meanElements>\n"
    "<EPOCH>2026-09-08T03:14:15.926535</EPOCH><ECCENTRICITY>.00013028</ECCENTRICITY>\n"
    "</meanElements></data></segment></body></omm>\n"
    "<omm><body><segment><data><meanElements>\n"
    "<ECCENTRICITY units=\"n/a\">0.7</ECCENTRICITY>\n"
    "</meanElements></data></segment></body></omm></ndm>\n";

// Each element's name and text, "name=text", in the order the parser reports them.
struct XmlElements {
  std::vector<std::string> found;
  std::string text;

  static void OnStart(void* self, const XML_Char* /*name*/, const XML_Char** /*attributes*/) {
    static_cast<XmlElements*>(self)->text.clear();
  }
  static void OnText(void* self, const XML_Char* text, int length) {
    static_cast<XmlElements*>(self)->text.append(text, static_cast<std::size_t>(length));
  }
  static void OnEnd(void* self, const XML_Char* name) {
    auto* elements = static_cast<XmlElements*>(self);
    if (std::string_view(name) == "ECCENTRICITY" || std::string_view(name) == "EPOCH") {
      elements->found.push_back(std::string(name) + "=" + elements->text);
    }
    elements->text.clear();
  }
};

// Parses `document` fed in pieces of `piece` bytes; false when expat refuses it.
bool ParseXmlInPieces(std::string_view document, std::size_t piece, XmlElements& elements) {
  XML_Parser parser = XML_ParserCreate(nullptr);
  XML_SetUserData(parser, &elements);
  XML_SetElementHandler(parser, &XmlElements::OnStart, &XmlElements::OnEnd);
  XML_SetCharacterDataHandler(parser, &XmlElements::OnText);
  bool parsed = true;
  for (std::size_t at = 0; parsed && at < document.size(); at += piece) {
    const std::string_view part = document.substr(at, piece);
    parsed =
        XML_Parse(parser, part.data(), static_cast<int>(part.size()), XML_FALSE) == XML_STATUS_OK;
  }
  parsed = parsed && XML_Parse(parser, "", 0, XML_TRUE) == XML_STATUS_OK;
  XML_ParserFree(parser);
  return parsed;
}

TEST(GpParsers, ExpatGivesTheSameElementsWhateverPiecesTheFileComesIn) {
  const std::vector<std::string> expected{"EPOCH=2026-09-08T03:14:15.926535",
                                          "ECCENTRICITY=.00013028", "ECCENTRICITY=0.7"};
  for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, kNdm.size()}) {
    XmlElements elements;
    EXPECT_TRUE(ParseXmlInPieces(kNdm, piece, elements)) << "pieces of " << piece;
    EXPECT_EQ(elements.found, expected) << "pieces of " << piece;
  }
}

TEST(GpParsers, ExpatRefusesAnNdmThatNeverCloses) {
  XmlElements elements;
  EXPECT_FALSE(ParseXmlInPieces(kNdm.substr(0, kNdm.size() / 2), 16, elements));
}

// A document whose nine nested entities would expand to three thousand million bytes: expat's
// limit on entity amplification, which its DTD support brings, stops it, in either build.
TEST(GpParsers, ExpatStopsAnEntityBombAtItsAmplificationLimit) {
  std::string bomb = "<!DOCTYPE bomb [<!ENTITY e0 \"lol\">";
  for (int level = 1; level <= 9; ++level) {
    bomb += "<!ENTITY e" + std::to_string(level) + " \"";
    for (int copy = 0; copy < 10; ++copy) bomb += "&e" + std::to_string(level - 1) + ";";
    bomb += "\">";
  }
  bomb += "]><bomb>&e9;</bomb>";
  XML_Parser parser = XML_ParserCreate(nullptr);
  EXPECT_EQ(XML_Parse(parser, bomb.data(), static_cast<int>(bomb.size()), XML_TRUE),
            XML_STATUS_ERROR);
  EXPECT_EQ(XML_GetErrorCode(parser), XML_ERROR_AMPLIFICATION_LIMIT_BREACH);
  XML_ParserFree(parser);
}

// Every key and value as "key=value", numbers as the text they were written in.
struct JsonTokens : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, JsonTokens> {
  std::vector<std::string> found;

  bool Key(const char* text, rapidjson::SizeType length, bool /*copy*/) {
    found.emplace_back(text, length);
    return true;
  }
  bool String(const char* text, rapidjson::SizeType length, bool /*copy*/) {
    found.back().append("=").append(text, length);
    return true;
  }
  bool RawNumber(const char* text, rapidjson::SizeType length, bool copy) {
    return String(text, length, copy);
  }
};

TEST(GpParsers, RapidJsonHandsOverNumbersAsWrittenAndNumbersAsStringsAlike) {
  constexpr std::string_view kArray =
      R"([{"NORAD_CAT_ID":100325,"BSTAR":0.24715301e-3,"ECCENTRICITY":"0.00013028"},)"
      R"( {"MEAN_MOTION":"14.30000000","MEAN_MOTION_DDOT":0}])";
  rapidjson::MemoryStream stream(kArray.data(), kArray.size());
  rapidjson::Reader reader;
  JsonTokens tokens;
  const rapidjson::ParseResult result =
      reader.Parse<rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseStopWhenDoneFlag>(
          stream, tokens);
  ASSERT_FALSE(result.IsError()) << "at offset " << result.Offset();
  const std::vector<std::string> expected{"NORAD_CAT_ID=100325", "BSTAR=0.24715301e-3",
                                          "ECCENTRICITY=0.00013028", "MEAN_MOTION=14.30000000",
                                          "MEAN_MOTION_DDOT=0"};
  EXPECT_EQ(tokens.found, expected);
}

TEST(GpParsers, RapidJsonRefusesAnArrayThatNeverCloses) {
  constexpr std::string_view kTruncated = R"([{"NORAD_CAT_ID":100325},{"BSTAR":)";
  rapidjson::MemoryStream stream(kTruncated.data(), kTruncated.size());
  rapidjson::Reader reader;
  JsonTokens tokens;
  EXPECT_TRUE(reader.Parse<rapidjson::kParseNumbersAsStringsFlag>(stream, tokens).IsError());
}

}  // namespace
