// A dictionary item written straight as text, as a file save writes it,
// must give the bytes of the property tree the same item writes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PropertyListText.h"
#include "model/classes/TextItemWriter.h"
#include "model/classes/UmlAssociation.h"
#include "model/classes/UmlClassModel.h"

using namespace modeltest;

namespace {

// Every character the attribute writer escapes, a line end, a quote that
// stays and two-byte characters.
const char kAwkward[] = "a&b<c>\"d' e\tf\r\ng\n\220}\214`";

// WriteItem supplies only what goes inside the element, so the root is opened and closed here, and
// its name has to be the one the property tree gets in Written. The buffer is read after Close,
// when the end tag is in it. The string is built with its explicit length, so a zero byte in the
// output would show up as a difference instead of cutting the text short.
std::string AsText(const TUML::ClassItem::IWritableItem& item) {
  zx::TXmlStrBuf buf;
  TUML::ClassItem::CTextItemWriter writer(buf);
  const zelstr::CZelStrW element(L"GeneralPropertyData");
  writer.Open(element);
  EXPECT_TRUE(item.WriteItem(writer));
  writer.Close();
  const zelstr::CZelStr text(buf.ToString());
  return std::string(text.c_str(), static_cast<std::size_t>(text.Length()));
}

// Loading from XML comes first, so that it can't overwrite what the setters add afterwards. The
// lists for methods, arguments, attributes and template arguments get a filled entry at index 0
// and a default one at index 1, which puts both forms next to each other in one output.
TUML::CUmlClassModel FullClass() {
  TUML::CUmlClassModel model;
  // Stereotype and the class comment are only ever read from an item.
  EXPECT_TRUE(model.FromXML(Parse(Item(P("Stereotype", "interface") + P("Comment", "&#38;one") +
                                       P("MultiComment", "two&#13;&#10;lines")))));
  model.SetPackageName(kAwkward);
  model.SetClassName("Shape");
  TUML::CUmlClassModelMethod full;
  full._name = kAwkward;
  full._retType = "double";
  full.SetVisibility("#");
  full._pureVirtual = full._const = full._volatile = full._explicit = true;
  full._classScope = true;
  full._exception = "std::bad_alloc";
  full._comment._comment = kAwkward;
  full._comment._multiComment = "x\r\ny";
  TUML::CUmlClassModelMethodArg arg;
  arg._name = "scale";
  arg._type = kAwkward;
  arg._initValue = "1";
  arg.SetIOKind("inout");
  full.SetArg(0, arg);
  // An argument with nothing set is an entry without properties.
  full.SetArg(1, TUML::CUmlClassModelMethodArg());
  model.SetMethod(0, full);
  // No arguments: the list property stays empty.
  model.SetMethod(1, TUML::CUmlClassModelMethod());
  TUML::CUmlClassModelAttribute attribute;
  attribute._name = "x";
  attribute._type = "int";
  attribute._initValue = kAwkward;
  attribute._virtual = attribute._classScope = attribute._volatile = attribute._mutable = true;
  attribute._multiplicity[0] = "0";
  attribute._multiplicity[1] = "*";
  attribute._comment._comment = "c";
  model.SetAttribute(0, attribute);
  model.SetAttribute(1, TUML::CUmlClassModelAttribute());
  TUML::CUmlClassModelTemplateArg t;
  t._name = "T";
  t._type = "class";
  t._initValue = kAwkward;
  model.SetTemplateArg(0, t);
  model.SetTemplateArg(1, TUML::CUmlClassModelTemplateArg());
  TUML::CUmlClassModelTypedef size;
  size._newType = "Size";
  size._oldType = kAwkward;
  size._comment._multiComment = "m";
  model.SetTypedef(0, size);
  return model;
}

// The two ends are filled unevenly: end 0 has the first multiplicity value and no role, end 1 has
// the second value and a role. A writer that mixed up the indexes would therefore give different
// text. The empty template argument at index 1 checks that an empty entry is written alike by both
// ways.
TUML::CUmlAssociation FullAssociation() {
  TUML::CUmlAssociation association;
  association._rerationshipKind = 8;
  association._stereotype = kAwkward;
  association._comment = "\r\n";
  association._objectName[0] = "::Point";
  association._objectName[1] = kAwkward;
  association._multiplicity[0][0] = "1";
  association._multiplicity[1][1] = "*";
  association._role[1] = kAwkward;
  association.SetAssociationName(kAwkward);
  association.SetTemplateArg(0, "int");
  association.SetTemplateArg(1, "");
  association.UpdateObjectName();
  return association;
}

}  // namespace

// Each case names the same object twice, once through the interface that writes text and once
// through the one that writes a tree, so a difference can come only from the way of writing. The
// table holds references, which is why the objects are declared before it.
TEST(ItemWriter, TextIsTheSourceOfTheTreeTheItemWrites) {
  TUML::CUmlClassModel fullClass = FullClass(), emptyClass;
  TUML::CUmlAssociation fullAssociation = FullAssociation(), emptyAssociation;
  const struct {
    const char* what;
    TUML::ClassItem::IWritableItem& item;
    zel::CSerializeIF& tree;
  } cases[] = {
      {"class with every part", fullClass, fullClass},
      {"class with nothing set", emptyClass, emptyClass},
      {"association with every part", fullAssociation, fullAssociation},
      {"association with nothing set", emptyAssociation, emptyAssociation},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string tree = Written(c.tree);
    EXPECT_EQ(tree, AsText(c.item));
    // Equality alone would also hold if both ways wrote nothing. An item with nothing set must
    // still give at least one property.
    EXPECT_NE(std::string::npos, tree.find("gpdProperty")) << tree;
  }
}
