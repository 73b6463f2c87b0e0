// The class and association dictionaries as files: a file laid out by hand
// (data/Shapes.KCD, data/Relations.KAD) loads and saves back byte for byte,
// and the same content built in code saves as those bytes.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <type_traits>

#include "ModelTestSupport.h"
#include "PropertyListText.h"
#include "model/classes/UmlAssociation.h"
#include "model/classes/UmlAssociationDictionary.h"
#include "model/classes/UmlClassDictionary.h"
#include "model/classes/UmlClassModel.h"

using namespace modeltest;

namespace {

TUML::CUmlClassDictionary BuiltShapes() {
  TUML::CUmlClassDictionary d;
  d.SetName("\220}\214`");
  TUML::CUmlClassModel point;
  point.SetClassName("Point");
  TUML::CUmlClassModelAttribute x;
  x._name = "x";
  x._type = "int";
  x.SetVisibility("-");
  point.SetAttribute(0, x);
  d._items.Add(point);

  // Stereotype and comment are only ever read from an item.
  TUML::CUmlClassModel shape;
  EXPECT_TRUE(shape.FromXML(Parse(
      "<GeneralPropertyData><gpdProperty Name=\"ClassName\"><dpdData Data=\"Shape\"/></gpdProperty>"
      "<gpdProperty Name=\"PackageName\"><dpdData Data=\"geo\"/></gpdProperty>"
      "<gpdProperty Name=\"Stereotype\"><dpdData Data=\"interface\"/></gpdProperty>"
      "<gpdProperty Name=\"Comment\"><dpdData Data=\"\220}\214`\"/></gpdProperty></GeneralPropertyData>")));
  TUML::CUmlClassModelMethod area;
  area._name = "Area";
  area.SetVisibility("+");
  area._retType = "double";
  area._pureVirtual = true;
  area._const = true;
  TUML::CUmlClassModelMethodArg scale;
  scale.SetIOKind("in");
  scale._name = "scale";
  scale._type = "int";
  scale._initValue = "1";
  area.SetArg(0, scale);
  shape.SetMethod(0, area);
  TUML::CUmlClassModelTemplateArg t;
  t._name = "T";
  t._type = "class";
  shape.SetTemplateArg(0, t);
  TUML::CUmlClassModelTypedef size;
  size._newType = "Size";
  size._oldType = "int";
  size.SetVisibility("#");
  shape.SetTypedef(0, size);
  d._items.Add(shape);

  d._inputList = {"src", "include/geo.h"};
  d._includeList = {"include"};
  d._noOutputClassList = {"Detail"};
  d._language = "C++";
  d._note = "\210\352\215s\226\332\r\n\223\361\215s\226\332";
  return d;
}

TUML::CUmlAssociationDictionary BuiltRelations() {
  TUML::CUmlAssociationDictionary d;
  d.SetName("\212\326\230A");
  TUML::CUmlAssociation owns;
  owns._rerationshipKind = 4;
  owns._objectName[0] = "::Point";
  owns._objectName[1] = "geo::Shape";
  owns._multiplicity[0][0] = "1";
  owns._multiplicity[1][0] = "0";
  owns._multiplicity[1][1] = "*";
  owns._role[1] = "\225\224\225i";
  owns.SetAssociationName("\217\212\227L");
  owns.SetTemplateArg(0, "int");
  owns.UpdateObjectName();
  d._items.Add(owns);
  return d;
}

}  // namespace

// Loads the fixture, saves it back and saves the dictionary built in code;
// both files must hold the fixture's bytes.
template <class Dictionary>
void ExpectByteForByte(const char* fixtureName, const Dictionary& built) {
  LogToTempFile log;
  const std::string path = std::filesystem::path(ZEL_BRWORK_TEST_DATA) / fixtureName;
  const std::string saved = log.Folder() / "saved";
  const std::string savedBuilt = log.Folder() / "built";
  const std::string fixture = ReadFile(path);
  ASSERT_FALSE(fixture.empty()) << path;
  Dictionary d;
  AnsiString error;
  ASSERT_TRUE(d.LoadFromFile(path.c_str(), error)) << Bytes(error);
  // The writer gives every text the document's line ends, so the bytes alone
  // would not show a note read back with LF.
  EXPECT_EQ(Bytes(built.GetName()), Bytes(d.GetName()));
  EXPECT_EQ(Bytes(built._language), Bytes(d._language));
  EXPECT_EQ(Bytes(built._note), Bytes(d._note));
  std::deque<AnsiString> builtNames, names;
  built._items.GetNameList(builtNames);
  d._items.GetNameList(names);
  EXPECT_EQ(builtNames, names);
  if constexpr (std::is_same_v<Dictionary, TUML::CUmlClassDictionary>) {
    EXPECT_EQ(built._inputList, d._inputList);
    EXPECT_EQ(built._includeList, d._includeList);
    EXPECT_EQ(built._noOutputClassList, d._noOutputClassList);
  }
  ASSERT_TRUE(d.SaveToFile(saved.c_str(), error, false)) << Bytes(error);
  EXPECT_EQ(fixture, ReadFile(saved));

  Dictionary code(built);
  ASSERT_TRUE(code.SaveToFile(savedBuilt.c_str(), error, false)) << Bytes(error);
  EXPECT_EQ(fixture, ReadFile(savedBuilt));
}

TEST(DictionaryFile, FilesRoundTripByteForByte) {
  {
    SCOPED_TRACE("class dictionary");
    ExpectByteForByte("Shapes.KCD", BuiltShapes());
  }
  {
    SCOPED_TRACE("association dictionary");
    ExpectByteForByte("Relations.KAD", BuiltRelations());
  }
}
