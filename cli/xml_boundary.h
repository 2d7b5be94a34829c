#pragma once
// Where a chunk of GP data in XML may end: before an <omm> at the top level of the <ndm>.

#include <cstddef>      // std::size_t
#include <string>       // std::string
#include <string_view>  // std::string_view

#include "cli/chunk_boundary.h"

namespace checker {

// A chunk ends before the start tag of an <omm> (with or without a namespace prefix) that is a
// child of the document's root <ndm>. The bytes are read as XML reads them: comments, CDATA
// sections, processing instructions and quoted attribute values are passed over whole, so that
// no "<" inside them counts. They are looked at 64 at a time, and a block of nothing but tags
// and text, as nearly all of an OMM is, is taken whole from its counts of start and end tags.
// Each chunk after the first is read with the root's start tag before it, and each before the
// last with its end tag after it. A document with a document type declaration is not cut at
// all: its reader stops at it.
class XmlBoundary final : public ChunkBoundary {
 public:
  std::size_t FindEnd(std::string_view bytes, std::size_t least) override;
  void Pass(std::string_view bytes) override;
  // The reader is given every byte that was read: it stops where they stop.
  [[nodiscard]] std::size_t KeptBeforeFailure(std::string_view bytes) const override {
    return bytes.size();
  }

  // The root's start and end tags, once a chunk that holds the start tag has been handed out.
  [[nodiscard]] const std::string& RootStart() const { return m_rootStart; }
  [[nodiscard]] const std::string& RootEnd() const { return m_rootEnd; }

 private:
  enum class BlockRead {
    kTaken,   // m_scan has moved on, or the document is found to be one that is not cut
    kCut,     // the chunk ends before a tag of the block
    kMarkup,  // the block is to be read a markup at a time
  };

  // Reads the 64 bytes at m_scan at once, where they hold only tags and text.
  BlockRead ReadBlock(std::string_view bytes, std::size_t least, std::size_t& cut);
  // What stands at `at`, a "<": how far it goes, or kNone when it does not end among `bytes`.
  std::size_t Markup(std::string_view bytes, std::size_t at, std::size_t least, bool& cut);
  // The same for a comment, CDATA section, processing instruction or declaration.
  std::size_t Declaration(std::string_view bytes, std::size_t at);

  std::size_t m_scan = 0;  // the next byte to read, from the chunk's first, outside markup
  int m_depth = 0;         // of elements
  bool m_rootSeen = false;
  bool m_cuttable = true;
  std::string m_rootStart;
  std::string m_rootEnd;
};

}  // namespace checker
