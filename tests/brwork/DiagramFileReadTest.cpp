/*
 * Builds diagram files as text, changes one detail at a time, and checks what the model's loaders
 * make of them: the settings read, the exact error message, the log or the request to the user.
 * Most tests go through a small holder that writes the text to a file of its own, loads it into a
 * new class diagram and keeps the result, so that a refused file can be examined like an accepted
 * one. Others call the loaders that pick the diagram kind themselves, or load from XML text in
 * memory. The closing test turns to writing: the text of a new diagram, and what a failed save
 * leaves unchanged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "DiagramTestSupport.h"
#include "HostileFileText.h"
#include "dialogs/MessageBoxFlags.h"
#include "model/UmlClassDgm.h"
#include "model/UmlUseCaseDgm.h"

using namespace modeltest;
using namespace dgmtext;

namespace {

// Differs from the paths the tests write to, so a diagram that reports this name has taken it from
// the file's content.
const std::string kPath = "/elsewhere/stored.kwd";

// Works on a copy and overwrites its file name, so a fileName set by the caller has no effect
// here; the other settings pass through.
std::string ClassFile(const TInfo& info = TInfo(), const std::string& objects = "") {
  TInfo stored = info;
  stored.fileName = kPath;
  return File("ClassDgm", "Class", "1.03", stored, objects);
}

// The text without the element of that name.
std::string WithoutProperty(std::string text, const std::string& name) {
  // The blank after the name stops a longer name with the same beginning from matching. The
  // element must be present and self-closing: for a missing one find gives npos, and erase then
  // throws std::out_of_range.
  const std::size_t start = text.find("<" + name + " ");
  text.erase(start, text.find("/>", start) + 2 - start);
  return text;
}

// Changes the first start tag and the first end tag only. The lengths cover the markup around the
// name: one more for "<", three more for "</" and ">".
std::string Renamed(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find("<" + from), from.size() + 1, "<" + to);
  text.replace(text.find("</" + from + ">"), from.size() + 3, "</" + to + ">");
  return text;
}

// Loads the text from a file into a new class diagram.
class CLoaded {
 public:
  // The members are ready before this body runs, so the folder exists when the text is written.
  // The result is stored, not asserted, because several tests expect the load to fail.
  explicit CLoaded(const std::string& text) {
    WriteFile(Path(), text);
    ok = diagram.LoadFromFile(Path().c_str(), error);
  }
  std::string Path() const { return m_Dir / "d.kwd"; }
  std::string Error() const { return Bytes(error); }

  TempFolder m_Dir;
  TUML::CUmlClassDgm diagram;
  AnsiString error;
  bool ok = false;
};

}  // namespace

TEST(DiagramFileRead, SettingsAsStored) {
  // The stored defaults are zoom 100, line kind 3 and 96 DPI, so each row shows what its one
  // change does. Line kinds 7 and -1 read as 0, while 257 reads as 1, which is its low byte (257 -
  // 256). Numbers follow the C prefixes: "0x64" is 6 * 16 + 4 = 100 and "010" is 8. Without a DPI
  // item the screen's value is used, so that row's expectation depends on the machine.
  const struct {
    const char* what;
    std::string text;
    int zoom, lineKind, dpi;
  } cases[] = {
      {"line kind 7", ClassFile([] { TInfo i; i.lineKind = "7"; return i; }()), 100, 0, 96},
      {"line kind -1", ClassFile([] { TInfo i; i.lineKind = "-1"; return i; }()), 100, 0, 96},
      {"line kind 257", ClassFile([] { TInfo i; i.lineKind = "257"; return i; }()), 100, 1, 96},
      {"line kind 2", ClassFile([] { TInfo i; i.lineKind = "2"; return i; }()), 100, 2, 96},
      {"hexadecimal zoom", ClassFile([] { TInfo i; i.zoom = "0x64"; return i; }()), 100, 3, 96},
      {"octal zoom", ClassFile([] { TInfo i; i.zoom = "010"; return i; }()), 8, 3, 96},
      {"DPI 120", ClassFile([] { TInfo i; i.dpi = "120"; return i; }()), 100, 3, 120},
      {"no DPI", WithoutProperty(ClassFile(), "DPI"), 100, 3, TUML::CUmlDgmBase::GetScreenDPI()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CLoaded loaded(c.text);
    ASSERT_TRUE(loaded.ok) << loaded.Error();
    EXPECT_EQ(c.zoom, loaded.diagram.GetZoom());
    EXPECT_EQ(c.lineKind, loaded.diagram.GetCnctLineKind());
    EXPECT_EQ(c.dpi, loaded.diagram.GetDPI());
  }
}

TEST(DiagramFileRead, MissingItemsReadTheirDefaults) {
  // The three values differ from the defaults expected below, so an item that was not really
  // removed would show up as a wrong value.
  std::string text = ClassFile([] {
    TInfo i;
    i.width = "1";
    i.package = "p";
    i.gridFit = "false";
    return i;
  }());
  for (const char* name : {"DiagramSize", "PackageName", "GridFitFlag", "FileName"}) text = WithoutProperty(text, name);
  // Cuts the whole run of PS_ items, from the orientation to the print order, which is the last
  // one before the bitmap path. This relies on the order in which InfoItems writes them.
  const std::string info = text.substr(text.find("<PS_Orientation"), text.find("<ExportBmpFilePath") - text.find("<PS_Orientation"));
  text.replace(text.find(info), info.size(), "");

  CLoaded loaded(text);
  ASSERT_TRUE(loaded.ok) << loaded.Error();
  const TUML::CUmlDgmBase& d = loaded.diagram;
  EXPECT_EQ(200000, d.GetDiagramWidth());
  EXPECT_EQ("", Bytes(d.GetPackageName()));
  EXPECT_TRUE(d.GetGridFitFlag());
  const zel::CPrintPageSetup setup = d.GetPrintPageSetup();
  EXPECT_EQ(9, setup._pageSize);
  EXPECT_EQ(10, setup._marginHeader);
  for (int i = 0; i < 3; ++i) {
    for (const zel::CHeaderFooterInfo* cell : {&setup.Header(i), &setup.Footer(i)}) {
      // A missing text reads as empty, not as what a new diagram has: there one header cell holds
      // "%DgmName%" and one footer cell the page count. Font name and size do fall back to the new
      // diagram's values.
      EXPECT_EQ("", Bytes(cell->_text));
      EXPECT_EQ("ＭＳ Ｐゴシック", Bytes(cell->_fontName));
      EXPECT_EQ(11, cell->_fontSize);
    }
  }
}

TEST(DiagramFileRead, VersionsUpToTheKindsOwn) {
  // A class diagram's own version is 1.03. Older or absent versions load, newer ones are refused.
  // The null entry stands for a file without the attribute.
  const struct {
    const char* version;
    bool ok;
  } cases[] = {{"1.02", true}, {"1.03", true}, {"1.04", false}, {"1.1", false}, {"2", false}, {nullptr, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version ? c.version : "none");
    std::string text = ClassFile();
    // The lengths are those of the text searched for: Ver="1.03" has 10 characters, and 11 with
    // the blank before it, which must go along with the attribute. The search is case-sensitive,
    // so the version in the XML declaration is not hit.
    if (c.version)
      text.replace(text.find("Ver=\"1.03\""), 10, std::string("Ver=\"") + c.version + "\"");
    else
      text.replace(text.find(" Ver=\"1.03\""), 11, "");
    CLoaded loaded(text);
    EXPECT_EQ(c.ok, loaded.ok);
    // The message is built from the version, which is null only in a row that is expected to load,
    // so the concatenation does not meet a null pointer.
    if (!c.ok) {
      EXPECT_EQ(std::string("未対応のバージョン(") + c.version + ")のファイルです。\n最新の Brantis で読み込んでください。",
                loaded.Error());
    }
  }
}

TEST(DiagramFileRead, RefusedFiles) {
  LogToTempFile log;
  // The kinds differ and only the ID "S" is shared, so the clash is found by ID alone.
  const std::string objects = Object("CDrawStart", "S") + Object("CDrawEnd", "S");
  // Each text has a single fault, and the whole message is compared, including the name or type
  // quoted in it. In the last row the line L runs from S, which exists, to X, which does not, so
  // the message names both the line and X.
  const struct {
    const char* what;
    std::string text;
    std::string error;
  } cases[] = {
      {"wrong root", Renamed(ClassFile(), "DgmSaveData", "Dgm"), "ルートエレメントの名称が不正です(Dgm)"},
      {"other kind", File("UseCaseDgm", "U", "1.02", TInfo(), ""), "ダイアグラムのタイプが不正です(UseCaseDgm)"},
      {"two objects with one ID", ClassFile(TInfo(), objects), "既に同名のオブジェクトが存在しています"},
      {"object without schema", ClassFile(TInfo(), Object("CDrawNothing", "S")), "CUmlDataをXMLから作成できませんでした"},
      {"no DgmInfo", Root("ClassDgm", "Class", "1.03", "<UmlObjList/>"), "エレメントが見つかりません(DgmInfo)"},
      {"no UmlObjList", Root("ClassDgm", "Class", "1.03", "<DgmInfo/>"), "エレメントが見つかりません(UmlObjList)"},
      // The diagram and the object are named (the checks: SavedDiagramCheckTest).
      {"a line no screen could rebuild", ClassFile(TInfo(), Object("CDrawStart", "S") + hostiletext::Line("L", "S", "X")),
       "ダイアグラムを開けません(DgmName=Class , ObjID=L)\n"
       "接続線の端が存在しないオブジェクトを指しています(ObjectName=X)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CLoaded loaded(c.text);
    EXPECT_FALSE(loaded.ok);
    EXPECT_EQ(c.error, loaded.Error());
  }
}

// Parent links that loop are cut where they are read, so that the diagram
// and every later copy of it holds none.
TEST(DiagramFileRead, ParentLoopsAreCut) {
  LogToTempFile log;
  CLoaded loaded(ClassFile(TInfo(), hostiletext::Figure("CDrawRoundRect", "A", "B") +
                                         hostiletext::Figure("CDrawRoundRect", "B", "A")));
  ASSERT_TRUE(loaded.ok) << loaded.Error();
  zelstr::CZelStrW xml;
  AnsiString error;
  ASSERT_TRUE(loaded.diagram.SaveToXML(xml, error));
  // Back to narrow text, because the fragments searched for are narrow strings too.
  const std::string saved = zelstr::CZelStr(xml).c_str();
  // A names B as its parent and B names A. The link of B is the one cut, as the log line below
  // confirms, so B is saved with an empty parent while A keeps B.
  EXPECT_NE(std::string::npos, saved.find(hostiletext::P("HierarchyParentID", "")));
  EXPECT_NE(std::string::npos, saved.find(hostiletext::P("HierarchyParentID", "B")));
  EXPECT_NE(std::string::npos,
            log.Text().find("親オブジェクトの循環か深すぎる階層を切り離した(DgmName=Class , ObjID=B)"));
}

TEST(DiagramFileRead, ParseErrorsAreLoggedLastFirstAndTheFirstIsReported) {
  LogToTempFile log;
  CLoaded loaded("<?xml version=\"1.0\" encoding=\"Shift_jis\"?>\r\n<DgmSaveData><a></b></DgmSaveData>");
  EXPECT_FALSE(loaded.ok);
  // An empty message would make the search below match any line that ends in a colon and a blank.
  ASSERT_FALSE(loaded.error.IsEmpty());
  const std::string text = log.Text();
  const std::size_t head = text.find("XML読み込みエラー");
  ASSERT_NE(std::string::npos, head);
  // The reported message is the one logged last, just before the guard's
  // dump; the others come before it.
  const std::size_t reported = text.find(": " + loaded.Error() + "\n", head);
  ASSERT_NE(std::string::npos, reported);
  const std::size_t next = text.find('\n', reported) + 1;
  // The dump must begin on the very next line. If it is missing, find gives npos, which is less
  // than nothing, and the check fails.
  EXPECT_LT(text.find("auto dump", next), text.find('\n', next));
  // One line end closes the heading line; a second one proves that at least one other message
  // stands between it and the reported one.
  EXPECT_GE(std::count(text.begin() + head, text.begin() + reported, '\n'), 2);
}

TEST(DiagramFileRead, FileNameIsThePathRead) {
  CLoaded loaded(ClassFile());
  ASSERT_TRUE(loaded.ok);
  // The file stores kPath, yet the path it was read from wins.
  EXPECT_EQ(loaded.Path(), Bytes(loaded.diagram.GetFileName()));

  AnsiString error;
  std::unique_ptr<TUML::CUmlDgmBase> pAuto(TUML::CUmlDgmBase::LoadFromFileByAuto(loaded.Path().c_str(), error));
  ASSERT_TRUE(pAuto);
  EXPECT_EQ(loaded.Path(), Bytes(pAuto->GetFileName()));

  // An undo snapshot keeps the stored name, or the document's own without one.
  zelstr::CZelStrW xml;
  ASSERT_TRUE(loaded.diagram.SaveToXML(xml, error));
  TUML::CUmlClassDgm other;
  ASSERT_TRUE(other.LoadFromXML(xml, error));
  EXPECT_EQ(loaded.Path(), Bytes(other.GetFileName()));
  // Depends on the load before it, which gave this diagram its name. The text now has no FileName,
  // so that name must survive the second load.
  ASSERT_TRUE(other.LoadFromXML(zelstr::CZelStrW(zelstr::CZelStr(WithoutProperty(ClassFile(), "FileName").c_str())), error));
  EXPECT_EQ(loaded.Path(), Bytes(other.GetFileName()));
}

TEST(DiagramFileRead, LoadersByKind) {
  TempFolder dir;
  const std::string path = dir / "u.kwd";
  WriteFile(path, File("UseCaseDgm", "U", "1.02", TInfo(), Object("CDrawEnd", "E")));
  AnsiString error;
  std::unique_ptr<TUML::CUmlDgmBase> pDiagram(TUML::CUmlDgmBase::LoadFromFileByAuto(path.c_str(), error));
  ASSERT_TRUE(pDiagram);
  EXPECT_EQ("CUmlUseCaseDgm", Bytes(pDiagram->GetClassName()));
  EXPECT_EQ("U", Bytes(pDiagram->GetName()));
  EXPECT_TRUE(pDiagram->GetUmlObjList().IsExists("E"));

  // Only the loader from a parsed document shows its failure.
  LogToTempFile log;
  CUserDouble user(IDOK);
  const std::string unknown = File("StateDgm", "S", "1.00", TInfo(), "");
  EXPECT_EQ(nullptr, TUML::CUmlDgmBase::LoadFromXMLByAuto(zelstr::CZelStrW(zelstr::CZelStr(unknown.c_str())), error));
  EXPECT_EQ("ダイアグラムタイプが不正(DgmType=StateDgm)", Bytes(error));
  // Asserted, since the next line reads the first request.
  ASSERT_EQ(1u, user.Requests.size());
  EXPECT_NE(std::string::npos, Bytes(user.Requests[0].Text).find("ダイアグラムタイプが不正(DgmType=StateDgm)"));

  // Cleared, so that a message found after the next call can only come from that call.
  error = "";
  EXPECT_EQ(nullptr, TUML::CUmlDgmBase::LoadFromFileByAuto((dir / "missing.kwd").c_str(), error));
  EXPECT_FALSE(error.IsEmpty());
  EXPECT_EQ(2u, user.Requests.size());
}

TEST(DiagramFileRead, LineEndsOfWhatIsReadBecomeCrLf) {
  TInfo info;
  // One value has a lone LF, the next a lone CR, and both must come back as CR LF. They are
  // written as character references because XML turns a raw line end inside an attribute into a
  // blank.
  info.package = "p&#10;q";
  info.bmp = "b&#13;c";
  // The object is spelled out by hand because the comment that Object writes already holds CR LF
  // and would prove nothing.
  const std::string text =
      File("ClassDgm", "n&#10;m", "1.03", info,
           "<GeneralPropertyData>" + P("ObjectID", "A") + P("ObjectType", "CDrawEnd") + P("Comment", "x&#10;y") +
               "</GeneralPropertyData>");
  TempFolder dir;
  const std::string path = dir / "n.kwd";
  WriteFile(path, text);
  const zelstr::CZelStrW xml{zelstr::CZelStr(text.c_str())};
  AnsiString error;
  // Two loaders fill an existing diagram and two create one. Each entry returns a raw pointer that
  // the loop takes over, and the entries refer to the path, the XML and the error above, so these
  // must outlive the table.
  const struct {
    const char* what;
    std::function<TUML::CUmlDgmBase*()> load;
  } loaders[] = {
      {"LoadFromFile",
       [&] {
         auto* pDiagram = new TUML::CUmlClassDgm;
         // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a
         // function that returns a pointer.
         EXPECT_TRUE(pDiagram->LoadFromFile(path.c_str(), error));
         return pDiagram;
       }},
      {"LoadFromXML",
       [&] {
         auto* pDiagram = new TUML::CUmlClassDgm;
         EXPECT_TRUE(pDiagram->LoadFromXML(xml, error));
         return pDiagram;
       }},
      {"LoadFromFileByAuto", [&] { return TUML::CUmlDgmBase::LoadFromFileByAuto(path.c_str(), error); }},
      {"LoadFromXMLByAuto", [&] { return TUML::CUmlDgmBase::LoadFromXMLByAuto(xml, error); }},
  };
  for (const auto& loader : loaders) {
    SCOPED_TRACE(loader.what);
    const std::unique_ptr<TUML::CUmlDgmBase> pDiagram(loader.load());
    ASSERT_TRUE(pDiagram) << Bytes(error);
    EXPECT_EQ("n\r\nm", Bytes(pDiagram->GetName()));
    EXPECT_EQ("p\r\nq", Bytes(pDiagram->GetPackageName()));
    EXPECT_EQ("b\r\nc", Bytes(pDiagram->GetExportBmpFilePath()));
    // A missing object gives a null pointer, which the cast keeps and the next line catches. The
    // data belongs to the diagram and is valid only as long as that lives.
    const auto* pData = static_cast<const TUML::CUmlData*>(pDiagram->GetUmlObjList().Find("A"));
    ASSERT_TRUE(pData);
    const zx::CXmlElement* pComment = pData->GetPropertyDataList().FindPropDataElement("Comment");
    ASSERT_TRUE(pComment);
    EXPECT_EQ(L"x\r\ny", std::wstring(pComment->GetAttValue(L"Data").c_str()));
  }
}

TEST(DiagramFileWrite, NewDiagramAndFailedSaves) {
  TUML::CUmlClassDgm diagram;
  diagram.SetName("Class");
  zelstr::CZelStrW xml;
  AnsiString error;
  ASSERT_TRUE(diagram.SaveToXML(xml, error));
  TInfo info;
  // A diagram that was never saved has no file name, and its DPI is the screen's, so both replace
  // the values TInfo starts with.
  info.fileName = "";
  info.dpi = std::to_string(TUML::CUmlDgmBase::GetScreenDPI());
  EXPECT_EQ(File("ClassDgm", "Class", "1.03", info, ""), Bytes(zelstr::CZelStr(xml)));

  LogToTempFile log;
  // The failing saves come first: a successful one sets the file name and clears the modified
  // flag, and the checks that a failure changes neither need both still untouched.
  EXPECT_FALSE(diagram.SaveToFile("", error, false));
  EXPECT_EQ("ファイル名の指定がありません", Bytes(error));
  EXPECT_TRUE(diagram.IsModified());

  const std::string unwritable = log.Folder() / "no/such/folder/d.kwd";
  EXPECT_FALSE(diagram.SaveToFile(unwritable.c_str(), error, false));
  EXPECT_EQ("ファイルの書き込みに失敗しました(" + unwritable + ")", Bytes(error));
  EXPECT_EQ("", Bytes(diagram.GetFileName()));
  EXPECT_TRUE(diagram.IsModified());

  const std::string path = log.Folder() / "d.kwd";
  ASSERT_TRUE(diagram.SaveToFile(path.c_str(), error, false));
  EXPECT_EQ(path, Bytes(diagram.GetFileName()));
  EXPECT_FALSE(diagram.IsModified());
}
