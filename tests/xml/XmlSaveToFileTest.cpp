/*
 * Checks SaveToFile on real files in a temporary folder made for each test. The bytes written
 * depend on the document's encoding name and line end, and are compared with fixed samples or with
 * one conversion of the whole source. Failures must leave an existing target unchanged and no
 * extra entry in the folder, which is why many tests count entries as well as reading bytes. The
 * last tests use the form with a callback, which writes children ahead of the root's own without
 * holding them in the tree.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/cclib/ZelmoCCLIB.h"
#include "xml/dom/CXmlDocument.h"

using namespace zx;
namespace fs = std::filesystem;

namespace {

// Bytes of an ASCII text in an encoding with units of the given size.
std::string Ascii(const std::string& text, int unitBytes) {
  // The character comes first and the zero bytes after it, so units are low byte first: 'a' with
  // two bytes becomes 'a', 0. A unit size of 1 adds nothing.
  std::string out;
  for (char c : text) {
    out += c;
    out.append(unitBytes - 1, '\0');
  }
  return out;
}

// Gives each test its own folder and removes it with its whole content afterwards, so entry counts
// start from zero.
class XmlSaveToFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must be a writable array, because mkdtemp replaces the six X in place with the name it
    // chose.
    char pattern[] = "/tmp/xml_save_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    m_dir = pattern;
  }
  void TearDown() override { fs::remove_all(m_dir); }

  // Narrow (Shift-JIS) path of a file in the test folder.
  zelstr::CZelStr PathOf(const char* name) const { return zelstr::CZelStr((m_dir + "/").c_str()) + name; }

  static std::string Read(const fs::path& path) {
    // Binary mode keeps the line ends as they were written. A file that cannot be opened reads as
    // an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // Everything in the folder, to see that no temporary file stays behind.
  std::size_t EntryCount() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()));
  }

  // The line end stays at the default "\r\n", which is what the expected bytes contain. The same
  // two characters stand in an attribute and in the text, so both ways of writing them pass
  // through the encoder.
  static CXmlDocument Document(const wchar_t* encoding) {
    CXmlDocument doc(nullptr);
    doc.m_version = L"1.0";
    doc.m_encoding = encoding;
    doc.m_root.SetName(L"r");
    doc.m_root.SetAttValue(L"a", L"日本");
    doc.m_root.SetText(L"日本");
    return doc;
  }

  std::string m_dir;
};

}  // namespace

TEST_F(XmlSaveToFileTest, GoldenBytesForEveryOutputEncoding) {
  struct {
    const wchar_t* encoding;
    const char* encodingAscii;
    int unitBytes;
    std::string nihon;  // "日本" in the encoding
  } cases[] = {
      {L"Shift_jis", "Shift_jis", 1, "\x93\xFA\x96\x7B"},
      {L"shift_JIS", "shift_JIS", 1, "\x93\xFA\x96\x7B"},
      {L"Shift_JIS-2004", "Shift_JIS-2004", 1, "\x93\xFA\x96\x7B"},  // selected by prefix
      {L"EUC-JP", "EUC-JP", 1, "\xC6\xFC\xCB\xDC"},
      {L"euc-jp", "euc-jp", 1, "\xC6\xFC\xCB\xDC"},
      {L"ISO-2022-JP", "ISO-2022-JP", 1, "\x1B$BF|K\\\x1B(B"},
      {L"ISO-10646-UCS-2", "ISO-10646-UCS-2", 2, std::string("\xE5\x65\x2C\x67", 4)},
      {L"iso-10646-ucs-4", "iso-10646-ucs-4", 4, std::string("\xE5\x65\0\0\x2C\x67\0\0", 8)},
  };
  // Each round overwrites the same file, so a count of one also shows that repeated saving leaves
  // no temporary file. The encoding name is matched without regard to case but written out as the
  // document spells it.
  for (const auto& c : cases) {
    const zelstr::CZelStr path = PathOf("golden.xml");
    ASSERT_TRUE(Document(c.encoding).SaveToFile(path)) << c.encodingAscii;
    const std::string expected =
        Ascii(std::string("<?xml version=\"1.0\" encoding=\"") + c.encodingAscii + "\"?>\r\n\r\n<r a=\"",
              c.unitBytes) +
        c.nihon + Ascii("\">", c.unitBytes) + c.nihon + Ascii("</r>", c.unitBytes);
    EXPECT_EQ(expected, Read(m_dir + "/golden.xml")) << c.encodingAscii;
    EXPECT_EQ(1u, EntryCount());
  }
}

TEST_F(XmlSaveToFileTest, UnknownEncodingTouchesNoFile) {
  // "Shift" and "ISO-10646-UCS" are mere beginnings of supported names and must not match. The
  // call answers false before it creates even a temporary file.
  for (const wchar_t* encoding : {L"UTF-8", L"MS932", L"", L"Shift", L"ISO-10646-UCS"}) {
    EXPECT_FALSE(Document(encoding).SaveToFile(PathOf("none.xml")));
  }
  EXPECT_EQ(0u, EntryCount());
}

TEST_F(XmlSaveToFileTest, NulCharacterIsWrittenNotTakenForTheEnd) {
  CXmlDocument doc = Document(L"Shift_jis");
  // The length is passed explicitly, since a constructor that looks for the end would stop at the
  // zero after 'a'.
  doc.m_root.SetText(zelstr::CZelStrW(L"a\0b", 3));
  ASSERT_TRUE(doc.SaveToFile(PathOf("nul.xml")));
  const std::string bytes = Read(m_dir + "/nul.xml");
  // Three characters of text and four of the end tag make 7 bytes; with two-byte units the same
  // tail takes 14.
  EXPECT_EQ(std::string("a\0b</r>", 7), bytes.substr(bytes.size() - 7));

  doc.m_encoding = L"ISO-10646-UCS-2";
  ASSERT_TRUE(doc.SaveToFile(PathOf("nul16.xml")));
  const std::string wide = Read(m_dir + "/nul16.xml");
  EXPECT_EQ(Ascii(std::string("a\0b</r>", 7), 2), wide.substr(wide.size() - 14));
}

// Long texts are converted piece by piece, and a document of many nodes goes
// out a piece at a time; the bytes are those of the text converted whole.
TEST_F(XmlSaveToFileTest, LongTextIsWrittenWhole) {
  // Byte-order marks at every boundary: only the one a text begins with is dropped.
  std::wstring text(600000, L'\uFEFF');
  for (std::size_t i = 0; i < text.size(); i += 1000) text[i] = L'日';
  // Children that begin and end with marks, so that pieces end beside them.
  std::wstring child;
  // 50 rounds of three characters make 150 per child, so 3000 children carry 450000 characters of
  // text in many small nodes.
  for (int i = 0; i < 50; ++i) child += L"\uFEFF日\uFEFF";
  const struct {
    const char* what;
    int children;
  } kShapes[] = {{"one long text", 0}, {"many elements", 3000}};
  for (const auto& shape : kShapes) {
    for (const wchar_t* encoding : {L"Shift_jis", L"EUC-JP", L"ISO-2022-JP", L"ISO-10646-UCS-4"}) {
      CXmlDocument doc = Document(encoding);
      if (shape.children == 0) doc.m_root.SetText(text.c_str());
      for (int i = 0; i < shape.children; ++i) {
        CXmlElement element(nullptr);
        element.SetName(L"e");
        element.SetText(child.c_str());
        doc.m_root.m_childList.PushBack(element);
      }
      ASSERT_TRUE(doc.SaveToFile(PathOf("long.xml"))) << shape.what;
      TXmlStrBuf buf;
      doc.GetSource(buf);
      const zelstr::CZelStrW& whole = buf.ToString();
      // The initial letter tells Shift-JIS and EUC from the ISO names. Those two differ at index
      // 4: '2' in "ISO-2022-JP" and '1' in "ISO-10646-UCS-4".
      const zcc::eCodeType type = encoding[0] == L'S'                       ? zcc::ctShiftJIS
                                  : encoding[0] == L'E'                     ? zcc::ctEucJp
                                  : encoding[0] == L'I' && encoding[4] == L'2' ? zcc::ctIso2022Jp
                                                                             : zcc::ctUcs4;
      const std::size_t srcBytes = static_cast<std::size_t>(whole.Length()) * sizeof(wchar_t);
      std::size_t size = 0;
      // First asks for the room the result may need; ConvertTo then sets size to the bytes it
      // wrote, and the string is cut to that length before comparing.
      ASSERT_TRUE(GetBufSizeByByte(&size, srcBytes, zcc::ctUcs4, type));
      std::string expected(size, '\0');
      ASSERT_TRUE(ConvertTo(whole.c_str(), srcBytes, zcc::ctUcs4, &expected[0], &size, type));
      expected.resize(size);
      EXPECT_EQ(expected, Read(m_dir + "/long.xml"))
          << shape.what << " " << zelstr::CZelStr(zelstr::CZelStrW(encoding)).c_str();
    }
  }
}

TEST_F(XmlSaveToFileTest, FailedConversionKeepsTheOldFile) {
  const zelstr::CZelStr path = PathOf("keep.xml");
  ASSERT_TRUE(Document(L"Shift_jis").SaveToFile(path));
  const std::string before = Read(m_dir + "/keep.xml");
  CXmlDocument doc = Document(L"Shift_jis");
  doc.m_root.SetText(L"\U0001F600");  // no Shift-JIS form
  // The failure appears while the text is being converted, so the target must not have been opened
  // for writing by then. One entry in the folder means that the unfinished output is gone too.
  EXPECT_FALSE(doc.SaveToFile(path));
  EXPECT_EQ(before, Read(m_dir + "/keep.xml"));
  EXPECT_EQ(1u, EntryCount());
}

TEST_F(XmlSaveToFileTest, ReplacesAWholeFileAndKeepsItsPermissions) {
  const std::string target = m_dir + "/settings.xml";
  {
    std::ofstream old(target, std::ios::binary);
    // Old content much longer than the new document, so that the save really has to replace it and
    // not write over its beginning.
    old << std::string(10000, 'x');
  }
  // A mode narrower than new files usually get. If the replacement kept its own mode, the settings
  // would become readable to others.
  ASSERT_EQ(0, chmod(target.c_str(), 0600));
  ASSERT_TRUE(Document(L"Shift_jis").SaveToFile(PathOf("settings.xml")));
  EXPECT_EQ(0u, Read(target).find("<?xml"));
  EXPECT_EQ(Read(target).size(), fs::file_size(target));
  struct stat st;
  ASSERT_EQ(0, stat(target.c_str(), &st));
  // The mask removes the file type bits, which st_mode also holds.
  EXPECT_EQ(0600u, st.st_mode & 07777);
  EXPECT_EQ(1u, EntryCount());
}

TEST_F(XmlSaveToFileTest, UnwritableTargetsAnswerFalseAndLeaveNothing) {
  // The target is a folder: it stays, and no temporary file is left.
  fs::create_directory(m_dir + "/folder.xml");
  EXPECT_FALSE(Document(L"Shift_jis").SaveToFile(PathOf("folder.xml")));
  EXPECT_TRUE(fs::is_directory(m_dir + "/folder.xml"));
  // The one entry is the folder itself.
  EXPECT_EQ(1u, EntryCount());
  // The folder of the target does not exist.
  EXPECT_FALSE(Document(L"Shift_jis").SaveToFile(PathOf("missing/x.xml")));
  EXPECT_EQ(1u, EntryCount());
}

TEST_F(XmlSaveToFileTest, JapaneseFileName) {
  ASSERT_TRUE(Document(L"Shift_jis").SaveToFile(PathOf("図面.xml")));
  // The path goes in as narrow text, and the file must appear on disk under its UTF-8 name.
  EXPECT_TRUE(fs::exists(fs::u8path(m_dir + u8"/図面.xml")));
}

TEST_F(XmlSaveToFileTest, RefusedLineEndTextThrowsBeforeAnyFile) {
  CXmlDocument doc = Document(L"Shift_jis");
  doc.m_retCode = L"";
  // A line end that cannot be used is reported by an exception, unlike an unknown encoding or an
  // unwritable target, which answer false.
  EXPECT_THROW(doc.SaveToFile(PathOf("x.xml")), std::runtime_error);
  EXPECT_EQ(0u, EntryCount());
}

// Children written one at a time while the file is written give the bytes
// of a document that holds them (each made here under the root, so that it
// takes the document's line ends).
TEST_F(XmlSaveToFileTest, LeadingChildrenWriteAsIfTheRootHeldThem) {
  const auto fill = [](CXmlElement& child, int i) {
    child.SetName(L"item");
    // Carries the child's index, so that children written in the wrong order change the bytes.
    child.SetAttValue(L"n", zelstr::CZelStrW(zelstr::CZelStr(i)));
    child.SetAttValue(L"text", L"一行目\n二行目");
    CXmlElement inner(nullptr);
    inner.SetName(L"inner");
    inner.SetText(L"x\ny");
    child.m_childList.PushBack(inner);
  };
  for (int count : {0, 1, 3}) {
    for (bool ownChildren : {false, true}) {
      CXmlDocument streamed = Document(L"Shift_jis");
      // Removes the text Document put in. With a count of 0 the root then has no children from
      // either source, and the streaming form must still write it like any childless root.
      if (!ownChildren) streamed.m_root.m_childList.Erase(0);
      CXmlDocument held = Document(L"Shift_jis");
      if (!ownChildren) held.m_root.m_childList.Erase(0);
      // Runs backwards because each child goes to the front: for three children 2, 1, 0 are
      // inserted and the list reads 0, 1, 2, followed by the root's own text.
      for (int i = count - 1; i >= 0; --i) {
        CXmlElement child(nullptr);
        fill(child, i);
        held.m_root.m_childList.Insert(child, 0);
      }
      int next = 0;
      // The callback appends one child per call and returns true; returning false without writing
      // ends the sequence. It is therefore called once more than there are children.
      ASSERT_TRUE(streamed.SaveToFile(PathOf("streamed.xml"), [&](zx::TXmlStrBuf& buf) {
        if (next == count) return false;
        // The parent link leads to the document and thus to its line ends, but the child is not
        // added to the list. It lives just for this call.
        CXmlElement child(&streamed.m_root.m_childList);
        fill(child, next++);
        child.GetSource(buf);
        return true;
      }));
      ASSERT_TRUE(held.SaveToFile(PathOf("held.xml")));
      const std::string bytes = Read(m_dir + "/held.xml");
      EXPECT_EQ(Read(m_dir + "/streamed.xml"), bytes) << count << " children, own children " << ownChildren;
      if (count > 0) {
        // Guards against both files being wrong in the same way: the "\n" set in fill must have
        // become the document's "\r\n".
        EXPECT_NE(bytes.find("<inner>x\r\ny</inner>"), std::string::npos) << bytes;
      }
    }
  }
}

// A child that cannot be made ends the write: the old file stays whole.
TEST_F(XmlSaveToFileTest, FailingLeadingChildKeepsTheOldFile) {
  const CXmlDocument doc = Document(L"Shift_jis");
  ASSERT_TRUE(doc.SaveToFile(PathOf("a.xml")));
  const std::string before = Read(m_dir + "/a.xml");
  int made = 0;
  EXPECT_THROW(doc.SaveToFile(PathOf("a.xml"),
                              [&](zx::TXmlStrBuf& buf) -> bool {
                                // The first two calls deliver a child and the third throws, so
                                // output has already been produced when the failure comes. The
                                // exception passes through SaveToFile to the caller.
                                if (made++ == 2) throw std::runtime_error("no item");
                                buf.Append(L"<item/>");
                                return true;
                              }),
               std::runtime_error);
  EXPECT_EQ(Read(m_dir + "/a.xml"), before);
  EXPECT_EQ(EntryCount(), 1u);
}
