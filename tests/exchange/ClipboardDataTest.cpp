// The "ClipboardData" payload: the type list's and class dictionary's
// writers, and what a reader accepts of a block any program may have put
// on the clipboard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClipboardTestSupport.h"
#include "documents/ClassDictionaryWorld.h"
#include "documents/DocumentWindowWorld.h"
#include "xml/dom/CXmlCDSect.h"
#include "xml/dom/CXmlCData.h"

namespace cbtest {
namespace {

using dicwindowtest::CDocumentWindowWorld;
using prjtext::Type;

// Reads the block back through ReadWideTextBlock, so a missing zero unit or any other fault fails
// the test here, and gives the text as narrow bytes to compare with plain literals.
std::string Text(const Clipbrd::HGLOBAL& block) {
  std::wstring text;
  EXPECT_EQ(Clipbrd::TWideTextFault::None, Clipbrd::ReadWideTextBlock(*block, text));
  return Bytes(zelstr::CZelStr(zelstr::CZelStrW(text.c_str())));
}

// The writer reads the selection from the open window's list view but looks each selected name up
// in the document's type list. The test first lets both agree, then makes them differ.
TEST(ClipboardData, TheTypeListWriterTakesTheSelectedRowsInTheOrderShown) {
  CDocumentWindowWorld w;
  w.OpenTypeList(Type("d", "4", "") + Type("b", "2", "二") + Type("a", "1", "") + Type("c", "3", "三"));
  const TUML::CPrjDataID id("P", "Types", "CUmlAttTypeList");
  auto* window = w.Show<TfrmChildTypeList>(id);
  ASSERT_NE(nullptr, window);
  // Sorted by the implementation name, descending: d, c, b, a.
  for (int i = 0; i < 2; ++i) window->lsvTypeListColumnClick(window->lsvTypeList, window->lsvTypeList->GetColumns()->GetItem(1));
  // Must be on before the rows are selected, as three of them have to stay selected together.
  window->lsvTypeList->SetMultiSelect(true);
  // In the shown order d, c, b, a the rows 0, 2 and 3 are d, b and a; c is left out of the
  // payload.
  for (int row : {0, 2, 3}) window->lsvTypeList->GetItems()->GetItem(row)->SetSelected(true);
  Clipbrd::HGLOBAL block;
  ASSERT_TRUE(w.app.CreateCBDataFromAttTypeList(TUML::CPrjDataNameID("P", "Types"), block));
  EXPECT_EQ(
      "<ClipboardData Version=\"100\" ApplicationType=\"Brantis\" DataType=\"UmlTypeList\"><UmlTypeList>"
      "<Type Name=\"d\" ImpName=\"4\" Comment=\"\"/><Type Name=\"b\" ImpName=\"2\" Comment=\"二\"/>"
      "<Type Name=\"a\" ImpName=\"1\" Comment=\"\"/></UmlTypeList></ClipboardData>",
      Text(block));

  // A selected row that names no type of the list fails the writer.
  w.app.AttTypeList(TUML::CPrjDataNameID("P", "Types"))->_types.Delete("b");
  // The window still shows and selects the row "b" while the list no longer has that type. The
  // capture starts before the call so that the logged name can be checked.
  testsupport::LogCapture log;
  Clipbrd::HGLOBAL none;
  EXPECT_FALSE(w.app.CreateCBDataFromAttTypeList(TUML::CPrjDataNameID("P", "Types"), none));
  EXPECT_EQ(nullptr, none);
  EXPECT_TRUE(log.Has("属性タイプが見つからない(Name=b)"));
  // Nothing was opened under the name "Other", so there is no list to write and the result is
  // false.
  EXPECT_FALSE(w.app.CreateCBDataFromAttTypeList(TUML::CPrjDataNameID("P", "Other"), none));
}

// Checks the payload by reading it back instead of comparing text: the block goes through
// ReadClipboardData and the header check, and the class model is rebuilt from the one element in
// the list.
TEST(ClipboardData, TheClassDictionaryWriterTakesTheSelectedClassOnly) {
  classdictest::CClassDicWorld w({classdictest::Model("geo::Shape", "図形")});
  TfrmChildClassDictionary* window = w.Show();
  Clipbrd::HGLOBAL block;
  window->FindClassNode("geo::Shape")->SetSelected(true);
  ASSERT_TRUE(w.app.CreateCBDataFromClassDictionary(w.Id(), block));
  const std::unique_ptr<zx::CXmlElement> root = TUML::ReadClipboardData(*block);
  // Takes the expected data type and version and gives back the list element below the root. It is
  // a reference into the tree, so root has to outlive it.
  const zx::CXmlElement& list = TUML::CheckClipboardDataHeader(*root, L"UmlClassModelList", 100, "test");
  ASSERT_EQ(1, list.GetElementCount(L"GeneralPropertyData"));
  TUML::CUmlClassModel read;
  // FromXML wants a counted pointer, while the list's child belongs to the tree that root owns. A
  // heap copy is handed over so that the same element never has two owners.
  ASSERT_TRUE(read.FromXML(zel::CZelRefCnt<zx::CXmlElement*>(new zx::CXmlElement(*list.GetFirstChildElement()))));
  EXPECT_EQ("geo::Shape", Bytes(read.GetName()));
  EXPECT_EQ("図形", Bytes(read.Comment()._comment));
  // A package node selected: nothing to write.
  classdictest::NodeAt(*window, 1)->SetSelected(true);
  Clipbrd::HGLOBAL none;
  EXPECT_FALSE(w.app.CreateCBDataFromClassDictionary(w.Id(), none));
  EXPECT_EQ(nullptr, none);
}

// The tree's text as GetSource writes it, before any conversion to UTF-16: characters beyond
// U+FFFF and lone surrogates are still as they were put in.
std::wstring Source(const zx::CXmlElement& element) {
  zx::TXmlStrBuf text;
  element.GetSource(text);
  return text.ToString().c_str();
}

zx::CXmlElement Item(const wchar_t* name) {
  zx::CXmlElement item(nullptr);
  item.SetName(name);
  return item;
}

// A block holds the tree's own text (GetSource's) as UTF-16, whether the
// writer has the whole tree or is handed its items one at a time: every
// reference, a character beyond U+FFFF and one that is none, an attribute
// name given twice, nodes of other kinds, empty and nested elements.
TEST(ClipboardData, ABlockHoldsTheTreesTextWrittenWholeOrAnItemAtATime) {
  std::vector<zx::CXmlElement> items;
  zx::CXmlElement values = Item(L"GeneralPropertyData");
  // One value with every kind of character the writer treats differently. The last two are added
  // as numbers: U+1F600, which needs two UTF-16 units, and U+D800, half a pair with nothing to
  // complete it.
  const std::wstring data = std::wstring(L"a&b\"c<d e\tf\rg\nh>'i 日本 ") + wchar_t(0x1F600) + wchar_t(0xD800);
  values.AddAtt(L"Data", data.c_str());
  values.AddAtt(L"Twice", L"first");
  values.AddAtt(L"Twice", L"second");
  items.push_back(values);
  zx::CXmlElement mixed = Item(L"Mixed");
  zx::CXmlCData text(nullptr);
  text.m_text = L"x<&>y";
  mixed.m_childList.PushBack(text);
  zx::CXmlCDSect section(nullptr);
  section.m_text = L"]]>";
  mixed.m_childList.PushBack(section);
  zx::CXmlElement outer = Item(L"Outer");
  outer.m_childList.PushBack(Item(L"Empty"));
  mixed.m_childList.PushBack(outer);
  // push_back stores a copy, so the children of mixed have to be in place by now; a later change
  // to mixed would not reach the items.
  items.push_back(mixed);
  const std::wstring head = L"<ClipboardData Version=\"102\" ApplicationType=\"Brantis\" DataType=\"UmlObjList\">";
  // In an attribute &, ", < and white space become decimal references while > and ' stay; in
  // element text > is written as a reference too. A CDATA section cannot contain its own end mark,
  // so "]]>" is split: "]]" closes the first section and ">" opens the second. The substr at the
  // end of the Data value puts back the last two characters of data unchanged.
  const std::wstring written =
      L"<GeneralPropertyData Data=\"a&#38;b&#34;c&#60;d&#32;e&#9;f&#13;g&#10;h>'i&#32;日本&#32;" + data.substr(data.size() - 2) +
      L"\" Twice=\"first\" Twice=\"first\"/>"
      L"<Mixed>x&#60;&#38;&#62;y<![CDATA[]]]]><![CDATA[>]]><Outer><Empty/></Outer></Mixed>";
  // No items and all items, because the list element's form depends on it: an empty list is the
  // single tag <UmlObjList/>, a filled one has a start and an end tag. The streaming writer has to
  // come to the same form without seeing the items beforehand.
  const struct {
    std::size_t count;
    std::wstring text;
  } cases[] = {
      {0, head + L"<UmlObjList/></ClipboardData>"},
      {items.size(), head + L"<UmlObjList>" + written + L"</UmlObjList></ClipboardData>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    // root keeps its list empty, since its items come through the sink; whole gets the same items
    // as children of its list. Both must end in the same block.
    const auto root = TUML::NewClipboardData(TUML::kCBVersionUmlObjList, TUML::kCBDataTypeUmlObjList);
    const auto whole = TUML::NewClipboardData(TUML::kCBVersionUmlObjList, TUML::kCBDataTypeUmlObjList);
    for (std::size_t i = 0; i < c.count; ++i) whole->GetFirstChildElement()->m_childList.PushBack(items[i]);
    EXPECT_EQ(c.text, Source(*whole));
    // The pair stays two units, the lone surrogate becomes U+FFFD.
    const Clipbrd::HGLOBAL expected = Block(c.text);
    Clipbrd::HGLOBAL block;
    ASSERT_TRUE(TUML::MakeClipboardDataBlock(*whole, block, "test"));
    EXPECT_EQ(*expected, *block);
    Clipbrd::HGLOBAL streamed;
    ASSERT_TRUE(TUML::MakeClipboardDataBlock(
        *root,
        [&](const TUML::TClipboardItemSink& write) {
          // Each item is handed over by itself and never added to root. Returning true afterwards
          // reports that the writer succeeded.
          for (std::size_t i = 0; i < c.count; ++i) write(items[i]);
          return true;
        },
        streamed, "test"));
    EXPECT_EQ(*expected, *streamed);
  }

}

// A writer that fails, or a text beyond the bound (its whole size logged),
// leaves the block as it was.
TEST(ClipboardData, AWriterThatFailsOrOutgrowsTheBoundLeavesTheBlockAsItWas) {
  const auto root = TUML::NewClipboardData(TUML::kCBVersionUmlObjList, TUML::kCBDataTypeUmlObjList);
  zx::CXmlElement large = Item(L"Large");
  // 1 << 20 characters take two bytes each as UTF-16, so one item is a little over 2 MiB.
  large.AddAtt(L"Data", std::wstring(1 << 20, L'x').c_str());
  // The bound is 67108864 bytes, and divided by 2 << 20 that gives 32. One more makes 33 items,
  // which pass the bound whatever the tags add.
  const std::size_t itemsOver = TUML::kMaxClipboardDataBytes / (2 << 20) + 1;
  const std::wstring head = L"<ClipboardData Version=\"102\" ApplicationType=\"Brantis\" DataType=\"UmlObjList\"><UmlObjList>";
  const std::wstring tail = L"</UmlObjList></ClipboardData>";
  // Two bytes for each character of head, items and tail, plus two for the closing zero unit. This
  // holds because the text is plain ASCII, one unit per character.
  const std::size_t size = 2 * (head.size() + itemsOver * Source(large).size() + tail.size()) + 2;
  const struct {
    const char* name;
    bool written;
    std::size_t items;
    std::string log;
  } cases[] = {
      {"writer fails", false, 1, ""},
      {"over the bound", true, itemsOver, "クリップボードデータが大きすぎる(" + std::to_string(size) + " バイト)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::LogCapture log;
    // Starts with other content, so that a block cleared or partly overwritten on failure would
    // show. The comparison needs a copy of the bytes, not a second handle to the same block.
    Clipbrd::HGLOBAL block = Block(L"kept");
    const Clipbrd::TGlobalBlock kept = *block;
    EXPECT_FALSE(TUML::MakeClipboardDataBlock(
        *root,
        [&](const TUML::TClipboardItemSink& write) {
          // The failing case writes one item before it returns false, so text was already produced
          // when the failure is reported.
          for (std::size_t i = 0; i < c.items; ++i) write(large);
          return c.written;
        },
        block, "test"));
    EXPECT_EQ(kept, *block);
    // Only the size case has a line to look for; for the writer that fails none is expected or
    // ruled out.
    if (!c.log.empty()) {
      EXPECT_TRUE(log.Has(c.log)) << log.Text();
    }
  }
}

// ReadClipboardData judges the size, the closing zero unit, the XML, the root's name and its
// ApplicationType. Data type and version are not its concern: the accepted block below has
// neither, and CheckClipboardDataHeader looks at them later.
TEST(ClipboardData, ABlockIsReadByTheAcceptanceRulesOrRefusedWithItsReasonLogged) {
  const std::wstring good = L"<ClipboardData Version=\"102\" ApplicationType=\"Brantis\" DataType=\"UmlObjList\">"
                            L"<UmlObjList/></ClipboardData>";
  const auto bytes = [](const std::wstring& text) { return *Block(text); };
  Clipbrd::TGlobalBlock noZero = bytes(good);
  // Cuts off the last two bytes, which are the zero unit, and leaves the text itself whole.
  noZero.resize(noZero.size() - 2);
  Clipbrd::TGlobalBlock odd = bytes(good);
  odd.push_back(0);
  // 67108866 bytes, the smallest even size above the bound, so the block is refused for its length
  // and not for being odd.
  Clipbrd::TGlobalBlock large(TUML::kMaxClipboardDataBytes + 2, 0);
  const struct {
    const char* name;
    Clipbrd::TGlobalBlock block;
    std::vector<std::string> log;
  } cases[] = {
      {"another root", bytes(L"<UmlObjList/>"), {"エレメント名=UmlObjList"}},
      {"no application type", bytes(L"<ClipboardData DataType=\"UmlObjList\"/>"),
       {"データ形式が違う(ApplicationType=)"}},
      {"another application", bytes(L"<ClipboardData ApplicationType=\"Other\"/>"),
       {"データ形式が違う(ApplicationType=Other)"}},
      {"not XML", bytes(L"<ClipboardData"), {"XMLのパースに失敗"}},
      {"two roots", bytes(good + good), {"XMLのパースに失敗"}},
      {"no zero unit", noZero, {"クリップボードデータに終端がない"}},
      {"odd size", odd, {"クリップボードデータの大きさが奇数"}},
      {"over the bound", std::move(large), {"クリップボードデータが大きすぎる(67108866 バイト)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::LogCapture log;
    // Every refusal throws the same message, so the reason can be told only from the log. Both are
    // checked for each case.
    try {
      TUML::ReadClipboardData(c.block);
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ("クリップボードデータが異常です", std::string(e.what()));
    }
    for (const std::string& line : c.log) EXPECT_TRUE(log.Has(line)) << log.Text();
  }

  // Accepted: read up to the first zero unit, line ends made CR LF.
  Clipbrd::TGlobalBlock block =
      bytes(L"<ClipboardData ApplicationType=\"Brantis\" Note=\"a&#10;b\"><X>1\n2</X></ClipboardData>");
  // This text follows the first block's zero unit and is not valid XML. Reading on past that unit
  // would make the parse fail.
  const Clipbrd::TGlobalBlock tail = bytes(L"garbage<");
  block.insert(block.end(), tail.begin(), tail.end());
  const std::unique_ptr<zx::CXmlElement> root = TUML::ReadClipboardData(block);
  EXPECT_EQ(L"a\r\nb", std::wstring(root->GetAttValue(L"Note").c_str()));
  EXPECT_EQ(L"1\r\n2", std::wstring(root->GetFirstChildElement(L"X")->GetText().c_str()));
}

// An XML parser turns a line end typed directly into an attribute value into a space, so one gets
// there only by a character reference or an entity. The cases go through the spellings of both; CR
// and LF given as two references in a row count as one line end.
TEST(ClipboardData, EveryWayALineEndReachesAValueIsMadeCrLf) {
  const struct {
    const char* name;
    std::wstring prolog;
    std::wstring note;
    std::wstring expected;
  } cases[] = {
      {"none", L"", L"a&#32;b", L"a b"},
      {"a decimal reference", L"", L"a&#10;b", L"a\r\nb"},
      {"a hexadecimal reference", L"", L"a&#xA;b&#x0d;&#x0A;c", L"a\r\nb\r\nc"},
      {"a reference with leading zeros", L"", L"a&#0000013;&#00000010;b", L"a\r\nb"},
      {"a reference too long to judge", L"", L"a&#000000000010;b", L"a\r\nb"},
      {"a line end among other references", L"", L"&#32;&#38;&#10;&#60;", L" &\r\n<"},
      {"an entity of the document type", L"<!DOCTYPE ClipboardData [<!ENTITY nl \"&#38;#10;\">]>", L"a&nl;b",
       L"a\r\nb"},
      {"a document type behind processing instructions",
       L"<?pi <x?><?pi ?><!DOCTYPE ClipboardData [<!ENTITY nl \"&#38;#10;\">]>", L"a&nl;b", L"a\r\nb"},
  };
  // In the entity cases &#38; is resolved when the entity is declared, which leaves &#10; as its
  // text; that becomes a line feed only where &nl; is used. The last case puts processing
  // instructions in front, one containing "<x", which must not be taken for the start of an
  // element.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<zx::CXmlElement> root = TUML::ReadClipboardData(
        *Block(c.prolog + L"<ClipboardData ApplicationType=\"Brantis\" Note=\"" + c.note + L"\"/>"));
    EXPECT_EQ(c.expected, std::wstring(root->GetAttValue(L"Note").c_str()));
  }
  // Text and CDATA sections as written, their line ends made CR LF too.
  const std::unique_ptr<zx::CXmlElement> root = TUML::ReadClipboardData(
      *Block(L"<ClipboardData ApplicationType=\"Brantis\"><X>1\r\n2</X><Y><![CDATA[3\n4]]></Y><Z>5\r6</Z>"
             L"</ClipboardData>"));
  // X, Y and Z hold CR LF, a lone LF and a lone CR. Each comes out as exactly one CR LF, so the
  // pair in X is not doubled.
  EXPECT_EQ(L"1\r\n2", std::wstring(root->GetFirstChildElement(L"X")->GetText().c_str()));
  EXPECT_EQ(L"3\r\n4", std::wstring(root->GetFirstChildElement(L"Y")->GetText().c_str()));
  EXPECT_EQ(L"5\r\n6", std::wstring(root->GetFirstChildElement(L"Z")->GetText().c_str()));
}

TEST(ClipboardData, ParseErrorsAreLoggedLastFirstBeforeTheRefusal) {
  testsupport::LogCapture log;
  EXPECT_THROW(TUML::ReadClipboardData(*Block(L"<ClipboardData><a></b></ClipboardData>")), std::runtime_error);
  const std::string text = log.Text();
  // The refusal's place in the log is the mark the parser's own lines are compared with. If none
  // of those were logged, find would give npos, the largest value, and the comparison would fail.
  const std::size_t refusal = text.find("XMLのパースに失敗");
  ASSERT_NE(std::string::npos, refusal);
  // At least one parse error line stands before it.
  EXPECT_LT(text.find("ReadClipboardData"), refusal);
  // Positions count CR LF and a lone CR as one line end each.
  testsupport::LogCapture again;
  EXPECT_THROW(TUML::ReadClipboardData(*Block(L"<ClipboardData>\r\n\r<a></b></ClipboardData>")), std::runtime_error);
  EXPECT_NE(std::string::npos, again.Text().find("(3,")) << again.Text();
}

TEST(ClipboardData, TheFormatsAreOneNumberPerNameAndTheClipboardCarriesABlockBetweenWritersAndReaders) {
  // Registering a name again gives the number it already has, which is how writers and readers
  // that know only the name meet on the same format.
  EXPECT_EQ(TUML::CUmlApp::CBFormatUMLObjects(), RegisterClipboardFormat("BrantisUMLObjects"));
  EXPECT_EQ(TUML::CUmlApp::CBFormatAttTypeList(), RegisterClipboardFormat("BrantisAttTypeList"));
  EXPECT_EQ(TUML::CUmlApp::CBFormatClassModelList(), RegisterClipboardFormat("BrantisClassModelList"));
  EXPECT_NE(TUML::CUmlApp::CBFormatUMLObjects(), TUML::CUmlApp::CBFormatClassModelList());
  const std::wstring good = L"<ClipboardData ApplicationType=\"Brantis\"/>";
  Clipboard()->SetAsHandle(TUML::CUmlApp::CBFormatUMLObjects(), Block(good));
  EXPECT_NE(nullptr, TUML::ReadClipboardFormat(TUML::CUmlApp::CBFormatUMLObjects()));
  // A format that is not on the clipboard gives null and no exception, unlike a block that is
  // there but refused.
  EXPECT_EQ(nullptr, TUML::ReadClipboardFormat(TUML::CUmlApp::CBFormatClassModelList()));
  // The clipboard is shared by the whole process, so the block is removed before other tests look
  // at it.
  Clipboard()->Clear();
}

}  // namespace
}  // namespace cbtest
