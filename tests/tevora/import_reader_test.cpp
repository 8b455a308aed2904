// The import's reader fed the file in chunks cut anywhere, as import reads a large file: the same
// records, counts and faults (with the same line) as the whole file read at once.
#include <gtest/gtest.h>

#include <string>

#include "tevora/data_folder.h"
#include "tevora/import_command.h"

namespace {

// What the reader made of `text` fed in chunks of `size` bytes: the records, or the fault.
std::string read_in_chunks(const std::string& text, std::size_t size) {
  std::string records;
  try {
    tevora::ImportReader reader("in.csv", [&](const tevora::Kind& kind, const char* record) {
      records.append(record, kind.record_size);
    });
    for (std::size_t at = 0; at < text.size(); at += size)
      reader.feed(std::string_view(text).substr(at, size));
    reader.finish();
    return records + "|" + std::to_string(reader.count());
  } catch (const tevora::Failure& f) {
    return std::string("fault: ") + f.what();
  }
}

TEST(ImportReader, ChunksCutAnywhereReadAsTheWholeFile) {
  const std::string cases[] = {
      "\xEF\xBB\xBFgolfer\r\nAnn Lee\r\n\"Lee, \"\"Cy\"\"\"\r\n\"\"\r\nM\xC3\xBC"
      "ller",                                           // a byte order mark, quotes, no last line end
      "golfer\nAnn\n\n\nBo\n",                          // empty lines
      "golfer\nAnn\n\"Bo\nPark\"\n",                    // a quoted field over two lines: a fault
      "golfer\nAnn\nBo\"b\n",                           // a quote out of place
      "golfer\nAnn\n\"Bo\n",                            // a quote left open at the end
      "golfer\nAnn\nB" + std::string(1, '\0') + "o\n",  // a NUL byte
      "course,rating,slope\nHeron,70,113\n",            // a header cut short
      "",                                               // no header at all
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    std::string whole = read_in_chunks(text, text.size() + 1);
    for (std::size_t size = 1; size <= text.size(); size++)
      EXPECT_EQ(read_in_chunks(text, size), whole) << size;
  }
}

}  // namespace
