#pragma once
// One input of the XML parser's fuzz target, shared with the regression test
// that replays its findings.
//
// An input is a document, optionally followed by more files, each started by
// a line "--8<-- NAME" (NAME is the file's name; characters other than
// letters, digits, ".", "-" and "_" are dropped). The document is parsed from
// memory and then from a file beside the other files, so that external
// subsets and entities are read too.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/xml/DocumentDifference.h"
#include "xml/dom/CXmlDocument.h"
#include "xml/parser/CParse.h"

namespace xmlfuzz {

struct SPart {
  std::string name;
  std::string bytes;
};

inline std::vector<SPart> SplitInput(const std::string& input) {
  static const std::string kMark = "\n--8<-- ";
  std::vector<SPart> parts(1);
  std::size_t from = 0;
  for (;;) {
    const std::size_t mark = input.find(kMark, from);
    parts.back().bytes = input.substr(from, mark == std::string::npos ? std::string::npos : mark - from);
    if (mark == std::string::npos) break;
    const std::size_t nameStart = mark + kMark.size();
    std::size_t lineEnd = input.find('\n', nameStart);
    if (lineEnd == std::string::npos) lineEnd = input.size();
    SPart part;
    for (std::size_t i = nameStart; i < lineEnd && part.name.size() < 32; ++i) {
      const char c = input[i];
      const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || (c == '.' && !part.name.empty());
      if (allowed) part.name += c;
    }
    parts.push_back(part);
    from = lineEnd < input.size() ? lineEnd + 1 : input.size();
  }
  return parts;
}

// UTF-8 to wide text; a malformed sequence becomes U+FFFD.
inline std::wstring DecodeUtf8(const std::string& bytes) {
  std::wstring out;
  for (std::size_t i = 0; i < bytes.size();) {
    const unsigned char lead = static_cast<unsigned char>(bytes[i]);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    unsigned long code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    bool ok = length > 0 && i + length <= bytes.size();
    for (int k = 1; ok && k < length; ++k) {
      const unsigned char next = static_cast<unsigned char>(bytes[i + k]);
      ok = (next >> 6) == 2;
      code = (code << 6) | (next & 0x3F);
    }
    out += ok && code <= 0x10FFFF ? static_cast<wchar_t>(code) : L'\xFFFD';
    i += ok ? length : 1;
  }
  return out;
}

// A folder for the file parses: base/doc holds the document and the files of
// an input, beside neighbours that no reference may reach or hang on.
class CFuzzFolder {
 public:
  CFuzzFolder() {
    char pattern[] = "/tmp/xml_fuzz_XXXXXX";
    if (!::mkdtemp(pattern)) throw std::runtime_error("mkdtemp");
    m_base = pattern;
    std::filesystem::create_directories(DocFolder() + "/sub");
    std::ofstream(m_base + "/outside.xml") << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><secret/>";
    std::ofstream(DocFolder() + "/sub/inner.xml") << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><inner/>";
    ::mkfifo((DocFolder() + "/fifo").c_str(), 0600);
  }
  ~CFuzzFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_base, ignored);
  }
  CFuzzFolder(const CFuzzFolder&) = delete;
  CFuzzFolder& operator=(const CFuzzFolder&) = delete;

  const std::string& BaseFolder() const { return m_base; }
  std::string DocFolder() const { return m_base + "/doc"; }

 private:
  std::string m_base;
};

inline void Exercise(std::unique_ptr<zx::CXmlDocument> doc) {
  if (!doc || doc->GetErrList().GetCount() > 0) return;
  zx::TXmlStrBuf buf;
  zx::CXmlDocument(*doc).GetSource(buf);
}

inline void RunInput(const std::string& input, const CFuzzFolder& folder) {
  const std::vector<SPart> parts = SplitInput(input);
  const std::wstring text = DecodeUtf8(parts[0].bytes);
  const zelstr::CZelStrW wide(text.data(), static_cast<int>(text.size()));
  std::unique_ptr<zx::CXmlDocument> doc(zx::CParse::ParseForBuf(wide));
  // The one-pass reader of plain documents must give what the grammar gives.
  const std::unique_ptr<zx::CXmlDocument> byGrammar(zx::CParse::ParseForBufByGrammar(wide));
  const std::string difference = xmltest::DocumentDifference(doc.get(), byGrammar.get());
  if (!difference.empty()) {
    std::fprintf(stderr, "the readers differ: %s\n", difference.c_str());
    std::abort();
  }
  Exercise(std::move(doc));

  std::vector<std::string> written;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::string name = i == 0 ? "doc.xml" : parts[i].name;
    if (name.empty() || name == "fifo" || name == "sub") continue;
    const std::string path = folder.DocFolder() + "/" + name;
    std::ofstream(path, std::ios::binary) << parts[i].bytes;
    written.push_back(path);
  }
  Exercise(std::unique_ptr<zx::CXmlDocument>(zx::CParse::ParseForFile((folder.DocFolder() + "/doc.xml").c_str())));
  for (const std::string& path : written) ::unlink(path.c_str());
}

}  // namespace xmlfuzz
