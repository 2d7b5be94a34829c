// The measurement behind the choice of the GP readers' parsers: each candidate reads a large
// file of GP records and hands over every value's text, as a reader would, and the program
// prints how many records and value bytes it saw. bench/run-parser-choice.sh times each run
// and takes its peak memory.
//
//   parser_choice expat|pugixml FILE.xml
//   parser_choice rapidjson|simdjson|nlohmann FILE.json

#include <expat.h>
#include <rapidjson/filereadstream.h>
#include <rapidjson/reader.h>
#include <simdjson.h>  // simdjson::ondemand

#include <array>              // std::array
#include <cstdint>            // std::int64_t, std::uint64_t
#include <cstdio>             // std::FILE, std::fopen, std::fread, std::printf
#include <fstream>            // std::ifstream
#include <nlohmann/json.hpp>  // nlohmann::json::sax_parse
#include <pugixml.hpp>        // pugi::xml_document
#include <string>             // std::string
#include <string_view>        // std::string_view

namespace {

// What every candidate reports: the records and the bytes of value text seen.
struct Tally {
  std::uint64_t records = 0;
  std::uint64_t valueBytes = 0;
};

constexpr std::size_t kChunk = std::size_t{64} * 1024;

// expat, fed the file in chunks: each element's text is gathered, as a reader gathers a value.
struct ExpatReader {
  Tally tally;
  std::string text;

  static void OnStart(void* self, const XML_Char* /*name*/, const XML_Char** /*attributes*/) {
    static_cast<ExpatReader*>(self)->text.clear();
  }
  static void OnText(void* self, const XML_Char* part, int length) {
    static_cast<ExpatReader*>(self)->text.append(part, static_cast<std::size_t>(length));
  }
  static void OnEnd(void* self, const XML_Char* name) {
    auto* reader = static_cast<ExpatReader*>(self);
    reader->tally.valueBytes += reader->text.size();
    reader->text.clear();
    if (std::string_view(name) == "omm") ++reader->tally.records;
  }
};

bool ReadWithExpat(const char* path, Tally& tally) {
  std::FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return false;
  ExpatReader reader;
  XML_Parser parser = XML_ParserCreate(nullptr);
  XML_SetUserData(parser, &reader);
  XML_SetElementHandler(parser, &ExpatReader::OnStart, &ExpatReader::OnEnd);
  XML_SetCharacterDataHandler(parser, &ExpatReader::OnText);
  bool parsed = true;
  for (bool last = false; parsed && !last;) {
    void* buffer = XML_GetBuffer(parser, kChunk);
    const std::size_t got = std::fread(buffer, 1, kChunk, file);
    last = got < kChunk;
    parsed = XML_ParseBuffer(parser, static_cast<int>(got), last ? XML_TRUE : XML_FALSE) ==
             XML_STATUS_OK;
  }
  XML_ParserFree(parser);
  static_cast<void>(std::fclose(file));
  tally = reader.tally;
  return parsed;
}

// pugixml builds the whole document in memory, then every text in it is visited.
struct PugixmlValues : pugi::xml_tree_walker {
  Tally tally;

  bool for_each(pugi::xml_node& node) override {
    if (node.type() == pugi::node_pcdata) tally.valueBytes += std::string_view(node.value()).size();
    if (node.type() == pugi::node_element && std::string_view(node.name()) == "omm") {
      ++tally.records;
    }
    return true;
  }
};

bool ReadWithPugixml(const char* path, Tally& tally) {
  pugi::xml_document document;
  if (!document.load_file(path)) {
    return false;
  }
  PugixmlValues values;
  document.traverse(values);
  tally = values.tally;
  return true;
}

// RapidJSON's SAX Reader over a stream with a fixed buffer; numbers arrive as their text.
struct RapidJsonReader : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, RapidJsonReader> {
  Tally tally;
  int depth = 0;  // a record, in the array, is at depth 1

  bool StartObject() {
    if (++depth == 1) ++tally.records;
    return true;
  }
  bool EndObject(rapidjson::SizeType /*members*/) {
    --depth;
    return true;
  }
  bool String(const char* /*text*/, rapidjson::SizeType length, bool /*copy*/) {
    tally.valueBytes += length;
    return true;
  }
  bool RawNumber(const char* text, rapidjson::SizeType length, bool copy) {
    return String(text, length, copy);
  }
  bool Key(const char* /*text*/, rapidjson::SizeType /*length*/, bool /*copy*/) { return true; }
};

bool ReadWithRapidJson(const char* path, Tally& tally) {
  std::FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return false;
  std::array<char, kChunk> buffer{};
  rapidjson::FileReadStream stream(file, buffer.data(), buffer.size());
  rapidjson::Reader reader;
  RapidJsonReader handler;
  const bool parsed =
      !reader.Parse<rapidjson::kParseNumbersAsStringsFlag>(stream, handler).IsError();
  static_cast<void>(std::fclose(file));
  tally = handler.tally;
  return parsed;
}

// simdjson's On-Demand API, which needs the whole file in memory, padded.
bool ReadWithSimdjson(const char* path, Tally& tally) {
  simdjson::padded_string json;
  if (simdjson::padded_string::load(path).get(json) != simdjson::SUCCESS) return false;
  simdjson::ondemand::parser parser;
  simdjson::ondemand::document document;
  if (parser.iterate(json).get(document) != simdjson::SUCCESS) return false;
  simdjson::ondemand::array records;
  if (document.get_array().get(records) != simdjson::SUCCESS) return false;
  for (auto record : records) {
    simdjson::ondemand::object object;
    if (record.get_object().get(object) != simdjson::SUCCESS) return false;
    ++tally.records;
    for (auto field : object) {
      simdjson::ondemand::value value;
      if (field.value().get(value) != simdjson::SUCCESS) return false;
      tally.valueBytes += std::string_view(value.raw_json_token()).size();
    }
  }
  return true;
}

// nlohmann/json's SAX interface over a stream; a float arrives with its text, an integer
// only as its value.
struct NlohmannReader : nlohmann::json::json_sax_t {
  Tally tally;
  int depth = 0;  // a record, in the array, is at depth 1

  bool null() override { return true; }
  bool boolean(bool /*value*/) override { return true; }
  bool number_integer(std::int64_t /*value*/) override { return ++tally.valueBytes != 0; }
  bool number_unsigned(std::uint64_t /*value*/) override { return ++tally.valueBytes != 0; }
  bool number_float(double /*value*/, const std::string& text) override {
    tally.valueBytes += text.size();
    return true;
  }
  bool string(std::string& text) override {
    tally.valueBytes += text.size();
    return true;
  }
  bool binary(binary_t& /*value*/) override { return true; }
  bool start_object(std::size_t /*members*/) override {
    if (++depth == 1) ++tally.records;
    return true;
  }
  bool key(std::string& /*text*/) override { return true; }
  bool end_object() override {
    --depth;
    return true;
  }
  bool start_array(std::size_t /*elements*/) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t /*at*/, const std::string& /*token*/,
                   const nlohmann::json::exception& /*error*/) override {
    return false;
  }
};

bool ReadWithNlohmann(const char* path, Tally& tally) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  NlohmannReader handler;
  const bool parsed = nlohmann::json::sax_parse(file, &handler);
  tally = handler.tally;
  return parsed;
}

struct Candidate {
  std::string_view name;
  bool (*read)(const char* path, Tally& tally);
};

constexpr std::array<Candidate, 5> kCandidates{{{"expat", ReadWithExpat},
                                                {"pugixml", ReadWithPugixml},
                                                {"rapidjson", ReadWithRapidJson},
                                                {"simdjson", ReadWithSimdjson},
                                                {"nlohmann", ReadWithNlohmann}}};

}  // namespace

int main(int argc, char** argv) {
  const std::span<char*> arguments(argv, static_cast<std::size_t>(argc));
  const auto* candidate =
      arguments.size() == 3
          ? std::find_if(kCandidates.begin(), kCandidates.end(),
                         [&](const Candidate& c) { return c.name == arguments[1]; })
          : kCandidates.end();
  if (candidate == kCandidates.end()) {
    static_cast<void>(std::fputs(
        "usage: parser_choice expat|pugixml|rapidjson|simdjson|nlohmann FILE\n", stderr));
    return 2;
  }
  Tally tally;
  if (!candidate->read(arguments[2], tally)) {
    static_cast<void>(
        std::fprintf(stderr, "parser_choice: %s could not read %s\n", arguments[1], arguments[2]));
    return 1;
  }
  static_cast<void>(std::printf("%s: %llu records, %llu bytes of values\n", arguments[1],
                                static_cast<unsigned long long>(tally.records),
                                static_cast<unsigned long long>(tally.valueBytes)));
  return 0;
}
