// Files made to hurt the reader, each written by the test itself, and what
// becomes of them: refused with the expected error, or read. How long the
// large ones take is measured by bench/hostile_files, not here.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ParseTestUtil.h"
#include "base/thread/Thread.h"
#include "xml/dom/CXmlDocument.h"
#include "xml/parser/CParseError.h"

namespace {

namespace fs = std::filesystem;
using namespace zx;
using parsetest::Describe;
using parsetest::W;
using Errors = std::vector<std::string>;

const char kDeclaration[] = "<?xml version='1.0' encoding='UTF-8'?>";

std::string Repeat(const std::string& text, int count) {
  std::string out;
  out.reserve(text.size() * static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) out += text;
  return out;
}

std::string Attributes(int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += " a" + std::to_string(i) + "='v'";
  return out;
}

std::string Nested(int depth) { return Repeat("<a>", depth) + Repeat("</a>", depth); }

struct CHostileCase {
  const char* name;
  // Makes the file in the folder and gives its path.
  std::function<zelstr::CZelStr(const parsetest::CTempFolder&)> make;
  Errors firstErrors;  // the leading errors expected; empty: read cleanly
  std::function<void(const CXmlDocument&)> check;
};

zelstr::CZelStr Document(const parsetest::CTempFolder& folder, const std::string& body) {
  return folder.Write("doc.xml", kDeclaration + body);
}

// The forty thousand attributes.
const std::string& ManyAttributes() {
  static const std::string attributes = Attributes(40000);
  return attributes;
}

// Nodes made by references count against the expansion bound as well as
// their characters: this many empty or one-character references pass it.
const int kTooManyReferences = static_cast<int>(CParse::kMaxEntityExpansion / CParse::kExpansionPerNode) + 1;

const CHostileCase kHostileCases[] = {
    {"40,000 attributes, read in their order",
     [](const parsetest::CTempFolder& f) { return Document(f, "<r" + ManyAttributes() + "/>"); },
     {},
     [](const CXmlDocument& doc) {
       const CXmlElement& root = doc.m_root;
       ASSERT_EQ(40000u, root.m_attList.size());
       EXPECT_EQ(L"a0", W(root.m_attList[0].m_name));
       EXPECT_EQ(L"a39999", W(root.m_attList[39999].m_name));
       EXPECT_EQ(&root, root.m_attList[39999].GetParent());
     }},
    {"a name repeated after 40,000 attributes, refused where it ends",
     [](const parsetest::CTempFolder& f) { return Document(f, "<r" + ManyAttributes() + " a17='w'/>"); },
     {"17@1:" + std::to_string(std::string(kDeclaration).size() + 2 + ManyAttributes().size() + 9)},
     nullptr},
    {"empty entity references beyond the bound",
     [](const parsetest::CTempFolder& f) {
       return Document(f, "<!DOCTYPE r [<!ENTITY e ''>]><r>" + Repeat("&e;", kTooManyReferences) + "</r>");
     },
     {"5"},
     [](const CXmlDocument& doc) {
       EXPECT_EQ(L"サポートしない機能を使用しました。(&e;)", W(doc.GetErrList().GetAt(0).MakeErrMsg()));
     }},
    {"predefined references beyond the bound",
     [](const parsetest::CTempFolder& f) { return Document(f, "<r>" + Repeat("&lt;", kTooManyReferences) + "</r>"); },
     {"5"},
     nullptr},
    {"predefined references within the bound",
     [](const parsetest::CTempFolder& f) { return Document(f, "<r>" + Repeat("&lt;", 1000) + "</r>"); },
     {},
     [](const CXmlDocument& doc) { EXPECT_EQ(1000u, doc.m_root.m_childList.m_list.size()); }},
    {"a FIFO named as the document, refused at once",
     [](const parsetest::CTempFolder& f) {
       EXPECT_EQ(0, ::mkfifo((f.Dir() + "/fifo.xml").c_str(), 0600));
       return f.PathOf("fifo.xml");
     },
     {"2"},
     nullptr},
    {"a folder named as the document",
     [](const parsetest::CTempFolder& f) {
       fs::create_directory(f.Dir() + "/folder.xml");
       return f.PathOf("folder.xml");
     },
     {"2"},
     nullptr},
    {"a FIFO named as the external subset, refused at once",
     [](const parsetest::CTempFolder& f) {
       EXPECT_EQ(0, ::mkfifo((f.Dir() + "/subset.dtd").c_str(), 0600));
       return Document(f, "<!DOCTYPE r SYSTEM 'subset.dtd'><r/>");
     },
     {"5"},
     nullptr},
};

// Each case a test of its own, so that the large ones are read side by side.
class HostileFile : public testing::TestWithParam<CHostileCase> {};

TEST_P(HostileFile, IsRefusedOrReadAsExpected) {
  const CHostileCase& c = GetParam();
  parsetest::CTempFolder folder;
  const std::unique_ptr<CXmlDocument> doc(CParse::ParseForFile(c.make(folder)));
  ASSERT_TRUE(doc);
  const Errors errors = Describe(doc->GetErrList());
  if (c.firstErrors.empty()) {
    EXPECT_EQ(Errors{}, errors);
  } else {
    ASSERT_GE(errors.size(), c.firstErrors.size());
    EXPECT_EQ(c.firstErrors, Errors(errors.begin(), errors.begin() + c.firstErrors.size()));
  }
  if (c.check) c.check(*doc);
}

void PrintTo(const CHostileCase& c, std::ostream* os) { *os << c.name; }

// The case's name in words run together: "a FIFO named as the document" is
// "AFIFONamedAsTheDocument".
std::string TestName(const testing::TestParamInfo<CHostileCase>& info) {
  std::string out;
  bool wordStart = true;
  for (const char* p = info.param.name; *p; ++p) {
    if (std::isalnum(static_cast<unsigned char>(*p))) {
      out += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(*p))) : *p;
      wordStart = false;
    } else if (*p != ',') {
      wordStart = true;
    }
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(Files, HostileFile, testing::ValuesIn(kHostileCases), TestName);

// A document opened by a bare relative name: ".." in its external files
// climbs from the document's folder, not from a folder without a root.
TEST(HostileFileTest, RelativeDocumentPathsResolveFromTheirFolder) {
  parsetest::CTempFolder folder;
  folder.Write("outer.ent", std::string(kDeclaration) + "<outer/>");
  folder.Write("doc/outer.ent", std::string(kDeclaration) + "<inner/>");
  folder.Write("doc/rel.xml", std::string(kDeclaration) + "<!DOCTYPE r [<!ENTITY e SYSTEM '../outer.ent'>]><r>&e;</r>");
  const fs::path kept = fs::current_path();
  fs::current_path(folder.Dir() + "/doc");
  const std::unique_ptr<CXmlDocument> doc(CParse::ParseForFile("rel.xml"));
  fs::current_path(kept);
  ASSERT_TRUE(doc);
  // The file above the document's folder lies outside its tree: refused,
  // and the file of that name inside the folder is not read instead.
  const Errors errors = Describe(doc->GetErrList());
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ("5", errors.front());
  const std::wstring outer = W(zelstr::CZelStrW(zelstr::CZelStr(fs::canonical(folder.Dir() + "/outer.ent").c_str())));
  EXPECT_EQ(L"サポートしない機能を使用しました。(" + outer + L")", W(doc->GetErrList().GetAt(0).MakeErrMsg()));
}

// The deepest document the reader takes, read on a thread that asked for a
// small stack: every thread gets the main thread's stack size.
class CParseThread : public CThread {
 public:
  explicit CParseThread(zelstr::CZelStrW text) : m_text(text) {}
  std::atomic<bool> parsedCleanly{false};

 protected:
  std::uint32_t OnThreadStarted() override { return 0; }
  std::uint32_t OnThreadProccessing() override {
    const std::unique_ptr<CXmlDocument> doc(CParse::ParseForBuf(m_text));
    parsedCleanly = doc && doc->GetErrList().GetCount() == 0;
    return 0;
  }
  std::uint32_t OnThreadTerminated() override { return 0; }

 private:
  zelstr::CZelStrW m_text;
};

TEST(HostileFileTest, DeepestDocumentParsesOnAThreadWithASmallStack) {
  const std::string text = kDeclaration + Nested(CParse::kMaxElementDepth);
  CParseThread thread(zelstr::CZelStrW(zelstr::CZelStr(text.c_str())));
  ASSERT_TRUE(thread.Create(true, false, 64 * 1024));
  while (thread.IsAlive()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(thread.parsedCleanly);
}

}  // namespace
