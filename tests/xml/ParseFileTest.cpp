/*
 * Writes byte strings to files in a temporary folder, reads them back through CParse and checks
 * what comes out. One group of checks calls CheckCodeType, which judges a file's character code.
 * The rest go through ParseForFile and look at the resulting document: its error list, flattened
 * by Describe into strings such as "21@3:3", and its text, attributes and encoding name. The last
 * test builds a document in memory, saves it with SaveToFile and parses the result, so writer and
 * reader are checked against one another.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ParseTestUtil.h"
#include "XmlTestUtil.h"
#include "platform/cclib/ZelmoCCLIB.h"
#include "xml/dom/CXmlCDSect.h"
#include "xml/dom/CXmlDocument.h"

using namespace zx;
using parsetest::Describe;
using parsetest::Encode;
using parsetest::W;
using Errors = std::vector<std::string>;
namespace fs = std::filesystem;

namespace {

// gtest constructs a new fixture object for each test, so a test gets its own folder and file
// names may repeat between tests. The folder goes when the fixture is destroyed.
class ParseFileTest : public ::testing::Test {
 protected:
  zelstr::CZelStr Write(const std::string& name, const std::string& bytes) const { return m_folder.Write(name, bytes); }
  zelstr::CZelStr PathOf(const std::string& name) const { return m_folder.PathOf(name); }

  // Takes ownership of the raw pointer that ParseForFile returns. Callers assert that it is
  // non-null before using it, because a failed read is expected to give a document with errors in
  // its list, not a null pointer.
  std::unique_ptr<CXmlDocument> ParseFile(const zelstr::CZelStr& path) {
    return std::unique_ptr<CXmlDocument>(CParse::ParseForFile(path));
  }

  parsetest::CTempFolder m_folder;
};

}  // namespace

TEST_F(ParseFileTest, CodeTypeFromFirstBytesOrDeclaration) {
  const std::string decl = "<?xml version=\"1.0\" encoding=";
  const struct {
    // Rows with zero bytes pass an explicit length, because a std::string built from a bare char
    // pointer would stop at the first zero.
    std::string bytes;
    // result is the expected return value of CheckCodeType, determined the expected value of its
    // second argument. An undeterminable code still returns true: the "Shift-JIS" row expects true
    // and false.
    bool result, determined;
    int type;  // written only when determined
  } cases[] = {
      // Byte-order marks and the patterns of "<?" in the wide codes; the
      // other orders of those codes cannot be read.
      {std::string("\xFE\xFF\x00<", 4), true, true, CParse::kUtf16Be},
      {std::string("\xFF\xFE\x00\x00", 4), true, true, zcc::ctWide},
      {std::string("\xFF\xFE", 2), true, true, zcc::ctWide},
      {std::string("\x00\x00\x00<", 4), true, false, 0},
      {std::string("<\x00\x00\x00", 4), true, true, zcc::ctUcs4},
      {std::string("\x00\x00<\x00", 4), true, false, 0},
      {std::string("\x00<\x00\x00", 4), true, false, 0},
      {std::string("\x00<\x00?", 4), true, true, CParse::kUtf16Be},
      {std::string("<\x00?\x00", 4), true, true, zcc::ctWide},
      // Without a declaration, or one without an encoding: UTF-8.
      {" <?xml version=\"1.0\" encoding=\"EUC-JP\"?>", true, true, zcc::ctUtf8},
      {"\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>", true, true, zcc::ctUtf8},
      {"\xEF\xBB\xBF<r/>", true, true, zcc::ctUtf8},
      {"<r/>", true, true, zcc::ctUtf8},
      {"<?xml version=\"1.0\"?>", true, true, zcc::ctUtf8},
      {"<?xml-stylesheet encoding='EUC-JP'?>", true, true, zcc::ctUtf8},
      {"<", true, true, zcc::ctUtf8},
      {"<?x", true, true, zcc::ctUtf8},
      {"", true, true, zcc::ctUtf8},
      // Names in any case, with the usual aliases.
      {decl + "\"Shift_JIS\"?><r/>", true, true, zcc::ctShiftJIS},
      {decl + "\"EUC-JP\"?>", true, true, zcc::ctEucJp},
      {decl + "\"ISO-2022-JP\"?>", true, true, zcc::ctIso2022Jp},
      {decl + "'utf-8'?>", true, true, zcc::ctUtf8},
      {decl + "\"MS932\"?>", true, true, zcc::ctMS932},
      {decl + "\"Windows-31J\"?>", true, true, zcc::ctMS932},
      {decl + "\"iso-8859-1\"?>", true, true, CParse::kLatin1},
      {decl + "\"US-ASCII\"?>", true, true, CParse::kAscii},
      {decl + " \"UTF-8\"?>", true, true, zcc::ctUtf8},
      {"<?xml version=\"1.0\" encoding = \"EUC-JP\"?>", true, true, zcc::ctEucJp},
      {"<?xml version=\"1.0\" encoding=\"EUC-JP\"", true, true, zcc::ctEucJp},
      // Unknown names, UTF-16 in bytes, and another code after a UTF-8 mark.
      {decl + "\"Shift-JIS\"?>", true, false, 0},
      {decl + "\"UTF-16\"?>", true, false, 0},
      {"\xEF\xBB\xBF" + decl + "\"Shift_JIS\"?>", true, false, 0},
      // An encoding whose value is not closed.
      {decl + "\"UTF-8'?>", false, false, 0},
      {decl + "UTF-8?>", false, false, 0},
  };
  // The increment happens while the file name is built, so failure messages count from one: a
  // failure for file case0 prints 1.
  int index = 0;
  for (const auto& c : cases) {
    const zelstr::CZelStr path = Write("case" + std::to_string(index++), c.bytes);
    // Starts as the opposite of the expected value, so a call that leaves the flag unwritten fails
    // the comparison below.
    bool determined = !c.determined;
    // The marker -1 shows whether the call wrote a type. Rows with determined false expect it to
    // be still -1 afterwards.
    zcc::eCodeType type = static_cast<zcc::eCodeType>(-1);
    EXPECT_EQ(c.result, CParse::CheckCodeType(path, determined, type)) << index;
    // When the call itself is expected to fail, the two output arguments are left unchecked.
    if (!c.result) continue;
    EXPECT_EQ(c.determined, determined) << index;
    EXPECT_EQ(c.determined ? c.type : -1, static_cast<int>(type)) << index;
  }
  bool determined;
  zcc::eCodeType type;
  EXPECT_FALSE(CParse::CheckCodeType(PathOf("missing"), determined, type));
}

TEST_F(ParseFileTest, FilesThatCannotBeRead) {
  const zelstr::CZelStr missing = PathOf("missing.xml");
  // A path to no file and an empty path must both end the same way: a document with exactly one
  // error.
  for (const zelstr::CZelStr& path : {missing, zelstr::CZelStr()}) {
    const std::unique_ptr<CXmlDocument> doc = ParseFile(path);
    ASSERT_TRUE(doc);
    const CParseErrorList errors = doc->GetErrList();
    // Fatal on a mismatch, since the lines below read element 0.
    ASSERT_EQ(1, errors.GetCount());
    EXPECT_EQ("2", Describe(errors.GetAt(0)));
    // The message of a file error names the file.
    EXPECT_EQ(W(errors.GetAt(0).GetErrMsg()) + L"(" + W(zelstr::CZelStrW(path)) + L")",
              W(errors.GetAt(0).MakeErrMsg()));
  }
  const struct {
    std::string bytes;
    Errors errors;
  } cases[] = {
      // UCS-4 in an order the reader does not know, and codes it cannot tell.
      {std::string("\x00\x00\x00<\x00\x00\x00/", 8), {"3"}},
      {"<?xml version=\"1.0\" encoding=\"Shift-JIS\"?><r/>", {"3"}},
      {"\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"EUC-JP\"?><r/>", {"3"}},
      // A wide file that names a byte code.
      {"\xFF\xFE" + Encode(L"<?xml version=\"1.0\" encoding=\"UTF-8\"?><r/>", zcc::ctWide), {"3"}},
      {"<?xml version=\"1.0\" encoding=\"US-ASCII\"?><r>\xC3\xA9</r>", {"6"}},
      // Bytes that are no UTF-8 become U+FFFD, where no root element stands.
      {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\x80\xFE<r/>", {"7"}},
  };
  int index = 0;
  for (const auto& c : cases) {
    const std::unique_ptr<CXmlDocument> doc = ParseFile(Write("bad" + std::to_string(index++), c.bytes));
    ASSERT_TRUE(doc);
    // Compares whole lists, so an additional error fails the case as much as a missing one.
    EXPECT_EQ(c.errors, Describe(doc->GetErrList())) << index;
  }
}

TEST_F(ParseFileTest, TextEndsAtAZeroCharacter) {
  // The zero is appended as a char, since inside the literal it would end the string. Behind it
  // stands the unfinished tag "<x", so an empty error list shows that parsing stopped at the zero.
  // The plain literal takes the compiler's narrow execution character set, which has to agree with
  // the declared Shift_JIS for 日本 to read back.
  const std::string bytes = std::string("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><r>日本</r>") + '\0' + "<x";
  const std::unique_ptr<CXmlDocument> doc = ParseFile(Write("zero.xml", bytes));
  ASSERT_TRUE(doc);
  EXPECT_EQ(0, doc->GetErrList().GetCount());
  EXPECT_EQ(L"日本", W(doc->m_root.GetText()));
}

TEST_F(ParseFileTest, LineEndsCrCrLfAndLf) {
  std::wstring sources[3];
  int index = 0;
  for (const char* lineEnd : {"\n", "\r\n", "\r"}) {
    const std::string end = lineEnd;
    const std::string text = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>" + end + "<r a=\"1\">" + end +
                             "<b>テキスト" + end + "二行目</b>" + end + "</r>" + end;
    const std::unique_ptr<CXmlDocument> doc = ParseFile(Write("lines" + std::to_string(index), text));
    ASSERT_TRUE(doc);
    EXPECT_EQ(0, doc->GetErrList().GetCount());
    // Whichever line end the file uses, the text must hold a single \n.
    EXPECT_EQ(L"テキスト\n二行目", W(doc->m_root.GetFirstChildElement(L"b")->GetText()));
    // The index moves on here, between the two files of a pass, so the first pass writes lines0
    // and bad1.
    sources[index++] = xmltest::Source(doc->m_root);

    const std::string bad = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>" + end + "<r>" + end + "&#;</r>";
    const std::unique_ptr<CXmlDocument> badDoc = ParseFile(Write("bad" + std::to_string(index), bad));
    ASSERT_TRUE(badDoc);
    EXPECT_EQ((Errors{"21@3:3", "30@3:3", "29@3:1", "7"}), Describe(badDoc->GetErrList()));
  }
  EXPECT_EQ(sources[0], sources[1]);
  EXPECT_EQ(sources[0], sources[2]);
}

TEST_F(ParseFileTest, EncodingsTheWriterDoesNotWrite) {
  // UTF-8 with a character beyond U+FFFF, and MS932 with its NEC row.
  const std::string utf8 = u8"<?xml version=\"1.0\" encoding=\"UTF-8\"?><r a=\"\U0001F600\">日本語</r>";
  std::unique_ptr<CXmlDocument> doc = ParseFile(Write("utf8.xml", utf8));
  ASSERT_TRUE(doc);
  EXPECT_EQ(0, doc->GetErrList().GetCount());
  EXPECT_EQ(L"\U0001F600", W(doc->m_root.GetAttValue(L"a")));
  EXPECT_EQ(L"日本語", W(doc->m_root.GetText()));
  // The document keeps the encoding name as the declaration spells it.
  EXPECT_EQ(L"UTF-8", W(doc->m_encoding));

  doc = ParseFile(Write("ms932.xml", "<?xml version=\"1.0\" encoding=\"MS932\"?><r>①Ⅱ㈱</r>"));
  ASSERT_TRUE(doc);
  EXPECT_EQ(0, doc->GetErrList().GetCount());
  EXPECT_EQ(L"①Ⅱ㈱", W(doc->m_root.GetText()));

  // UTF-16 without a mark: its surrogate pairs become whole characters.
  doc = ParseFile(Write("utf16.xml", Encode(L"<?xml version=\"1.0\"?><r>\U0001F600</r>", zcc::ctWide)));
  ASSERT_TRUE(doc);
  EXPECT_EQ(0, doc->GetErrList().GetCount());
  // The file holds the pair D83D DE00, and the expected text is the one character U+1F600. No
  // encoding is declared, so the code has to come from the byte pattern of "<?".
  EXPECT_EQ(L"\U0001F600", W(doc->m_root.GetText()));

  // A UTF-16 byte-order mark only tells the code; it is no part of the text.
  doc = ParseFile(Write("utf16bom.xml", Encode(L"\uFEFF<?xml version=\"1.0\"?><r>日本</r>", zcc::ctWide)));
  ASSERT_TRUE(doc);
  EXPECT_EQ(0, doc->GetErrList().GetCount());
  EXPECT_EQ(L"日本", W(doc->m_root.GetText()));
}

TEST_F(ParseFileTest, RoundTripInEveryWrittenEncoding) {
  const struct {
    const wchar_t* encoding;
    bool beyondBmp;  // the encoding holds characters above U+FFFF
  } encodings[] = {
      {L"Shift_JIS", false},     {L"EUC-JP", false}, {L"ISO-2022-JP", false}, {L"ISO-10646-UCS-2", true},
      {L"ISO-10646-UCS-4", true},
  };
  int index = 0;
  for (const auto& e : encodings) {
    CXmlDocument doc(nullptr);
    doc.m_version = L"1.0";
    doc.m_encoding = e.encoding;
    doc.m_root.SetName(L"DgmSaveData");
    doc.m_root.SetAttValue(L"Version", L"102");
    CXmlElement data(nullptr);
    data.SetName(L"GeneralPropertyData");
    // Holds markup characters, both kinds of quote and a tab. XML turns a literal tab in an
    // attribute value into a space, so getting it back depends on how the writer escapes it.
    data.SetAttValue(L"名前", L"クラス<1> & \"引用\" 'x'\t空白");
    data.SetAttValue(L"説明", L"一行目\r\n二行目");
    // Uses \n alone, because a CR LF in element text reads back as \n. The "]]>" is there because
    // XML does not allow it unescaped in character data.
    std::wstring text = L"本文 a<b>c & d\n二行目 ]]> end";
    // Added for the two UCS encodings alone; the three Japanese ones have no code for this
    // character.
    if (e.beyondBmp) text += L" \U0001F600";
    data.SetText(text.c_str());
    CXmlCDSect section(nullptr);
    section.m_text = L"生の<テキスト>&";
    data.m_childList.PushBack(section);
    CXmlElement empty(nullptr);
    empty.SetName(L"空");
    data.m_childList.PushBack(empty);
    doc.m_root.m_childList.PushBack(data);

    const zelstr::CZelStr path = PathOf("round" + std::to_string(index++) + ".xml");
    ASSERT_TRUE(doc.SaveToFile(path)) << e.encoding;
    const std::unique_ptr<CXmlDocument> read = ParseFile(path);
    ASSERT_TRUE(read) << e.encoding;
    EXPECT_EQ(Errors{}, Describe(read->GetErrList())) << e.encoding;
    EXPECT_EQ(e.encoding, W(read->m_encoding));
    // Compares the two trees as source text, which covers the CDATA section and the empty element
    // too.
    EXPECT_EQ(xmltest::Source(doc.m_root), xmltest::Source(read->m_root)) << e.encoding;
    const CXmlElement* pData = read->m_root.GetFirstChildElement(L"GeneralPropertyData");
    ASSERT_NE(nullptr, pData);
    // Checks against the literals as well, since the comparison of sources would pass if both
    // trees had lost the same characters.
    EXPECT_EQ(L"クラス<1> & \"引用\" 'x'\t空白", W(pData->GetAttValue(L"名前")));
    EXPECT_EQ(L"一行目\r\n二行目", W(pData->GetAttValue(L"説明")));
    // GetText joins the character data and the CDATA section in document order; the empty element
    // adds nothing.
    EXPECT_EQ(text + L"生の<テキスト>&", W(pData->GetText()));
  }
}
