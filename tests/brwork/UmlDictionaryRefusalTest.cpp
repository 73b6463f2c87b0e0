// Refused loads of class and association dictionaries, from a text and from
// a file: the exact error text and everything a caller sees of the
// dictionary afterwards.
#include <gtest/gtest.h>

#include <deque>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "ModelTestSupport.h"
#include "base/string/ZelStr.h"
#include "model/classes/UmlAssociation.h"
#include "model/classes/UmlAssociationDictionary.h"
#include "model/classes/UmlClassDictionary.h"
#include "model/classes/UmlClassModel.h"

using namespace modeltest;
using TUML::CUmlAssociationDictionary;
using TUML::CUmlClassDictionary;

namespace {

using Texts = std::vector<std::string>;

// Converts to std::string, so the lists can be compared with literals and printed in failure
// messages.
Texts TextsOf(const std::deque<AnsiString>& list) {
  Texts texts;
  for (const AnsiString& entry : list) texts.push_back(Bytes(entry));
  return texts;
}

// What a caller can see of a dictionary.
struct Observed {
  std::string name;
  std::string version;
  Texts items;
  Texts inputs;
  Texts includes;
  Texts classNames;
  std::string language;
  std::string note;
  bool modified;
  std::string fileName;

  // Both ties must list the same members in the same order. A member added to the struct but not
  // here would be ignored by the comparison.
  bool operator==(const Observed& o) const {
    return std::tie(name, version, items, inputs, includes, classNames, language, note, modified, fileName) ==
           std::tie(o.name, o.version, o.items, o.inputs, o.includes, o.classNames, o.language, o.note, o.modified,
                    o.fileName);
  }
};

// Must stand before the operator for Observed, which uses it. The argument is a std::vector, so
// lookup by argument type searches namespace std and would not find this function.
std::ostream& operator<<(std::ostream& out, const Texts& texts) {
  out << "{";
  for (const std::string& text : texts) out << " \"" << text << "\"";
  return out << " }";
}

// Lets a failed EXPECT_EQ print both states in readable form.
std::ostream& operator<<(std::ostream& out, const Observed& o) {
  return out << "name \"" << o.name << "\", version \"" << o.version << "\", items " << o.items << ", inputs "
             << o.inputs << ", includes " << o.includes << ", class names " << o.classNames << ", language \""
             << o.language << "\", note \"" << o.note << "\", modified " << o.modified << ", file \"" << o.fileName
             << "\"";
}

// Works for both kinds through their base class. An association dictionary has no path or class
// lists, so those three stay empty for it.
Observed Observe(const TUML::CUmlDictionaryBase& d) {
  std::deque<AnsiString> names;
  d._items.GetNameList(names);
  // The values follow the member order of Observed; the three empty lists are filled below for a
  // class dictionary.
  Observed o{Bytes(d.GetName()), Bytes(zelstr::CZelStr(d.GetVersion())), TextsOf(names), {}, {}, {},
             Bytes(d._language), Bytes(d._note), d.IsModified(), Bytes(d.GetFileName())};
  if (const auto* pClasses = dynamic_cast<const CUmlClassDictionary*>(&d)) {
    o.inputs = TextsOf(pClasses->_inputList);
    o.includes = TextsOf(pClasses->_includeList);
    o.classNames = TextsOf(pClasses->_noOutputClassList);
  }
  return o;
}

// A saved dictionary with something in every field, so a row shows what
// the failed load reset and what it read.
void Fill(CUmlClassDictionary& d) {
  TUML::CUmlClassModel model;
  model.SetClassName("Old");
  d._items.Add(model);
  d._inputList = {"old"};
  d._includeList = {"old"};
  d._noOutputClassList = {"Old"};
}

void Fill(CUmlAssociationDictionary& d) {
  TUML::CUmlAssociation association;
  association._objectName[0] = "::Old";
  // Has to come after the end's name is set and before Add: the container stores a clone, so
  // updating the local object later would not reach the stored one.
  association.UpdateObjectName();
  d._items.Add(association);
}

template <class Dictionary>
void FillAndSave(Dictionary& d, const std::string& file) {
  // Fill is chosen by the dictionary's type; the fields set here are those both kinds share.
  d.SetName("Old");
  d._language = "Old";
  d._note = "Old";
  Fill(d);
  AnsiString error;
  ASSERT_TRUE(d.SaveToFile(file.c_str(), error, false)) << Bytes(error);
  // Saving clears the modified flag. Without that, the flag seen after a failed load could be left
  // over from the filling. A failing ASSERT leaves this helper but not the test calling it.
  ASSERT_FALSE(d.IsModified());
}

// One refused document with its exact message and what the dictionary holds afterwards. The same
// row serves the load from a text and the load from a file.
struct Refusal {
  const char* what;
  std::string text;
  std::string error;
  // Read before the failure; everything else is as in a new dictionary.
  std::string name;
  Texts items;
  Texts inputs;
  Texts includes;
};

// A failed load leaves the dictionary reset and filled up to the failure,
// modified; from a text it keeps its file name, from a file it takes the
// file's.
template <class Dictionary>
void ExpectRefused(const Refusal& row) {
  SCOPED_TRACE(row.what);
  LogToTempFile log;
  const std::string saved = log.Folder() / "saved";
  const std::string refused = log.Folder() / "refused";
  WriteFile(refused, row.text);
  // Taken from a new dictionary, because the reset brings back the version of the kind and the
  // version in the refused document is not kept.
  const std::string version = Bytes(zelstr::CZelStr(Dictionary().GetVersion()));
  // Language, note and class names are expected to be empty in every row, though FillAndSave set
  // the first two: the reset has cleared them. The file name differs between the two halves and is
  // set in each.
  Observed after{row.name, version, row.items, row.inputs, row.includes, {}, "", "", true, ""};
  {
    SCOPED_TRACE("from a text");
    Dictionary d;
    FillAndSave(d, saved);
    AnsiString error;
    EXPECT_FALSE(d.LoadFromXML(zelstr::CZelStrW(zelstr::CZelStr(row.text.c_str())), error));
    EXPECT_EQ(row.error, Bytes(error));
    // FillAndSave gave the dictionary this name, and a load from a text has no other to put in its
    // place.
    after.fileName = saved;
    EXPECT_EQ(after, Observe(d));
  }
  {
    SCOPED_TRACE("from a file");
    // A new dictionary, filled and saved again, so that nothing from the failed load above carries
    // over.
    Dictionary d;
    FillAndSave(d, saved);
    AnsiString error;
    EXPECT_FALSE(d.LoadFromFile(refused.c_str(), error));
    EXPECT_EQ(row.error, Bytes(error));
    // The name of the refused file is taken although its content was not accepted.
    after.fileName = refused;
    EXPECT_EQ(after, Observe(d));
  }
}

// The name is the same in every document, so the observed name tells how far a load got: empty
// when the root, version or type was refused, "New" when an item or path failed.
std::string Document(const std::string& attributes, const std::string& body) {
  return kDocumentHead + "<UmlDictionary Name=\"New\" " + attributes + ">" + body + "</UmlDictionary>";
}

// The version appears in the message as the document spells it, so 1.10 is reported as 1.10.
std::string Version(const std::string& ver) {
  return "未対応のバージョン(" + ver + ")のファイルです。\n最新の Brantis で読み込んでください。";
}

// The two kinds have different current versions, 1.1 and 1.0, which decides the message when one
// kind's file is loaded as the other.
const std::string kClassFile = "Ver=\"1.1\" Type=\"CUmlClassDictionary\"";
const std::string kAssociationFile = "Ver=\"1.0\" Type=\"CUmlAssociationDictionary\"";

// A class without a package; its name in the container becomes "::A".
const std::string kClassA =
    "<ModelData><GeneralPropertyData><gpdProperty Name=\"ClassName\"><dpdData Data=\"A\"/></gpdProperty>"
    "</GeneralPropertyData></ModelData>";

// An empty kindProperty gives an association without a kind. With kind 1 the association is named
// "::A.1." in the container.
std::string AssociationModelData(const std::string& kindProperty) {
  return "<ModelData><GeneralPropertyData>" + kindProperty +
         "<gpdProperty Name=\"ObjectInfo_1\"><dpdData><gpdProperty Name=\"ObjectName\"><dpdData Data=\"::A\"/>"
         "</gpdProperty></dpdData></gpdProperty></GeneralPropertyData></ModelData>";
}

// Takes the kind as text, so values that are out of range or negative can be written too.
std::string Kind(const std::string& kind) {
  return "<gpdProperty Name=\"RerationshipKind\"><dpdData Data=\"" + kind + "\"/></gpdProperty>";
}

}  // namespace

TEST(UmlDictionaryRefusal, ClassDictionary) {
  // The rows follow the order of the checks: parsing, root name, version, type, items, then paths.
  // What was read before the failure stays: with "src" before the faulty input path, inputs is
  // {"src"}, while the include path and language that follow are not read. The line feed written
  // as &#10; appears as \r\n in the message.
  const Refusal rows[] = {
      // The parser stops one column past the end of the text.
      {"unclosed root", kDocumentHead + "<UmlDictionary Name=\"New\" " + kClassFile + ">",
       "(1,106):開始エレメント名と終了エレメント名が異なります。", "", {}, {}, {}},
      // The root is looked at before the version.
      {"root name", kDocumentHead + "<Other Name=\"New\" Ver=\"9\" Type=\"CUmlClassDictionary\"/>",
       "ルートエレメントの名称が不正です(Other)", "", {}, {}, {}},
      {"version 1.2", Document("Ver=\"1.2\" Type=\"CUmlClassDictionary\"", kClassA), Version("1.2"), "", {}, {}, {}},
      {"version 1.10", Document("Ver=\"1.10\" Type=\"CUmlClassDictionary\"", kClassA), Version("1.10"), "", {}, {}, {}},
      {"version 2", Document("Ver=\"2\" Type=\"CUmlClassDictionary\"", kClassA), Version("2"), "", {}, {}, {}},
      {"no type", Document("Ver=\"1.1\"", kClassA), "ディクショナリのクラス名が不正です()", "", {}, {}, {}},
      {"type in other case", Document("Ver=\"1.1\" Type=\"cumlclassdictionary\"", kClassA),
       "ディクショナリのクラス名が不正です(cumlclassdictionary)", "", {}, {}, {}},
      // Passes the version check, unlike the other way round.
      {"association file", Document(kAssociationFile, ""),
       "ディクショナリのクラス名が不正です(CUmlAssociationDictionary)", "", {}, {}, {}},
      {"model data without element", Document(kClassFile, kClassA + "<ModelData/>"),
       "モデルデータのシリアライズに失敗", "New", {"::A"}, {}, {}},
      {"same class twice", Document(kClassFile, kClassA + kClassA), "既に同名のオブジェクトが存在しています", "New",
       {"::A"}, {}, {}},
      {"line end in an input path",
       Document(kClassFile, kClassA +
                                "<DicInfo><InputList Path=\"src\"/><InputList Path=\"a&#10;INPUT_FILTER=x\"/>"
                                "<IncludeList Path=\"include\"/></DicInfo><Language>C++</Language>"),
       "パスに制御文字が含まれています(a\r\nINPUT_FILTER=x)", "New", {"::A"}, {"src"}, {}},
      // Input paths are read first, wherever they stand.
      {"tab in an include path",
       Document(kClassFile, "<DicInfo><IncludeList Path=\"a&#9;\"/><InputList Path=\"src\"/></DicInfo>"),
       "パスに制御文字が含まれています(a\t)", "New", {}, {"src"}, {}},
      {"delete in an input path", Document(kClassFile, "<DicInfo><InputList Path=\"a&#127;\"/></DicInfo>"),
       "パスに制御文字が含まれています(a\x7f)", "New", {}, {}, {}},
  };
  for (const Refusal& row : rows) ExpectRefused<CUmlClassDictionary>(row);

  // The bytes 0x95 0x5c form one two-byte Shift_JIS character. Where char is signed, 0x95 has the
  // value 149 - 256 = -107, so a plain comparison with 0x20 would take it for a control character.
  EXPECT_FALSE(CUmlClassDictionary::HasControlCharacter("C:\\\x95\x5c"));
}

TEST(UmlDictionaryRefusal, AssociationDictionary) {
  // A valid association stands first in the item rows, so its name among the items shows that the
  // load got past it and failed at the second.
  const std::string a = AssociationModelData(Kind("1"));
  // Version 1.00 is refused although it equals 1.0 as a number, just as 1.10 is for classes, so
  // the spelling counts. Kinds 300 and -1 do not fit in an unsigned byte; they are refused like 9
  // and not cut down to 44 or 255.
  const Refusal rows[] = {
      // A class dictionary's version is above the association dictionary's.
      {"class dictionary file", Document(kClassFile, ""), Version("1.1"), "", {}, {}, {}},
      {"version 1.00", Document("Ver=\"1.00\" Type=\"CUmlAssociationDictionary\"", ""), Version("1.00"), "", {},
       {}, {}},
      {"class type", Document("Ver=\"1.0\" Type=\"CUmlClassDictionary\"", ""),
       "ディクショナリのクラス名が不正です(CUmlClassDictionary)", "", {}, {}, {}},
      {"item without kind", Document(kAssociationFile, a + AssociationModelData("")), "モデルデータのシリアライズに失敗", "New",
       {"::A.1."}, {}, {}},
      {"kind 9", Document(kAssociationFile, a + AssociationModelData(Kind("9"))), "モデルデータのシリアライズに失敗", "New",
       {"::A.1."}, {}, {}},
      {"kind 300", Document(kAssociationFile, a + AssociationModelData(Kind("300"))), "モデルデータのシリアライズに失敗",
       "New", {"::A.1."}, {}, {}},
      {"kind -1", Document(kAssociationFile, a + AssociationModelData(Kind("-1"))), "モデルデータのシリアライズに失敗", "New",
       {"::A.1."}, {}, {}},
      {"same association twice", Document(kAssociationFile, a + a), "既に同名のオブジェクトが存在しています", "New",
       {"::A.1."}, {}, {}},
  };
  for (const Refusal& row : rows) ExpectRefused<CUmlAssociationDictionary>(row);
}

// Here no document is read at all, yet the outcome matches that of a refused file: the old content
// is gone and the dictionary carries the name it was asked to open.
TEST(UmlDictionaryRefusal, MissingFile) {
  LogToTempFile log;
  const std::string missing = log.Folder() / "missing.KCD";
  CUmlClassDictionary d;
  FillAndSave(d, log.Folder() / "saved");
  AnsiString error;
  EXPECT_FALSE(d.LoadFromFile(missing.c_str(), error));
  EXPECT_EQ("ファイルのオープンに失敗しました。(" + missing + ")", Bytes(error));
  // The version is that of a new class dictionary, and the modified flag is set again although the
  // save had cleared it.
  EXPECT_EQ((Observed{"", "1.1", {}, {}, {}, {}, "", "", true, missing}), Observe(d));
}
