// The cutting of a GP data file alone: the splitter and the form's boundary over the file, as
// quorvel-check cuts it, without reading a record. Prints the chunks' count, a digest of where
// each ends and begins (the same for two builds that cut alike) and the time taken.
//
//     gp_cut json|xml|kvn|csv FILE [RUNS]

#include <chrono>       // std::chrono::steady_clock
#include <cstdint>      // std::uint64_t
#include <cstdio>       // std::printf, std::fprintf
#include <ctime>        // std::clock
#include <memory>       // std::unique_ptr, std::make_unique
#include <string>       // std::string
#include <string_view>  // std::string_view

#include "cli/chunk_run.h"
#include "cli/chunk_splitter.h"
#include "cli/file_layer.h"
#include "cli/gp_line_boundary.h"
#include "cli/json_boundary.h"
#include "cli/xml_boundary.h"

namespace {

std::unique_ptr<checker::ChunkBoundary> BoundaryFor(std::string_view form) {
  if (form == "json") return std::make_unique<checker::JsonBoundary>();
  if (form == "xml") return std::make_unique<checker::XmlBoundary>();
  if (form == "kvn") return std::make_unique<checker::KvnBoundary>();
  if (form == "csv") return std::make_unique<checker::CsvBoundary>();
  return nullptr;
}

// FNV-1a over the figures of each chunk.
class Digest {
 public:
  void Add(long long value) {
    for (int byte = 0; byte < 8; ++byte) {
      m_hash = (m_hash ^ (static_cast<std::uint64_t>(value) >> (8 * byte) & 0xFF)) * kPrime;
    }
  }
  [[nodiscard]] std::uint64_t Value() const { return m_hash; }

 private:
  static constexpr std::uint64_t kPrime = 0x100000001B3;
  std::uint64_t m_hash = 0xCBF29CE484222325;
};

struct Cut {
  long long chunks = 0;
  long long bytes = 0;
  std::uint64_t digest = 0;
};

bool CutOnce(std::string_view form, const std::string& path, Cut& cut) {
  const auto opened = checker::OpenToRead(path);
  if (opened.Failed()) return false;
  const checker::FileHandle file = opened.Result();
  checker::FdChunkSource source(file);
  const std::unique_ptr<checker::ChunkBoundary> boundary = BoundaryFor(form);
  checker::ChunkSplitter splitter(source, *boundary, checker::ChunkPlan::kGpChunkBytes);
  checker::ByteBuffer buffer;
  checker::Chunk chunk;
  Digest digest;
  cut = {};
  while (splitter.Next(buffer, chunk)) {
    ++cut.chunks;
    cut.bytes += static_cast<long long>(chunk.bytes.size());
    for (const long long figure :
         {chunk.start.line, chunk.start.column, chunk.start.records,
          static_cast<long long>(chunk.bytes.size()), static_cast<long long>(chunk.open)}) {
      digest.Add(figure);
    }
  }
  // What XML's chunks are read inside.
  if (const auto* xml = dynamic_cast<const checker::XmlBoundary*>(boundary.get())) {
    for (const char c : xml->RootStart() + xml->RootEnd()) digest.Add(c);
  }
  cut.digest = digest.Value();
  checker::CloseFile(file);
  return splitter.Error() == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || BoundaryFor(argv[1]) == nullptr) {
    static_cast<void>(std::fprintf(stderr, "usage: gp_cut json|xml|kvn|csv FILE [RUNS]\n"));
    return 2;
  }
  const int runs = argc > 3 ? std::stoi(argv[3]) : 1;
  for (int run = 0; run < runs; ++run) {
    Cut cut;
    const auto wallStart = std::chrono::steady_clock::now();
    const std::clock_t processorStart = std::clock();
    if (!CutOnce(argv[1], argv[2], cut)) {
      static_cast<void>(std::fprintf(stderr, "gp_cut: cannot read %s\n", argv[2]));
      return 1;
    }
    const double processor = static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC;
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
    std::printf("%lld chunks, %lld bytes, digest %016llx: %.3f s, %.3f s of processor time\n",
                cut.chunks, cut.bytes, static_cast<unsigned long long>(cut.digest), wall.count(),
                processor);
  }
  return 0;
}
