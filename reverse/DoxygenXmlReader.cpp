// The compound files of one Doxygen run become class models and
// generalizations whose ends still hold Doxygen ids.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <strings.h>

#include "base/file/DirInfo.h"
#include "model/classes/UmlAssociationDictionary.h"
#include "model/classes/UmlClassDictionary.h"
#include "model/classes/UmlClassModel.h"
#include "reverse/DoxygenXmlRun.h"
#include "reverse/UseDoxygen.h"
#include "xml/dom/CXmlDocument.h"
#include "xml/dom/CXmlElement.h"

namespace TUML::re {
namespace {

using zx::CXmlElement;

// The kind every base class starts with; the association phase changes it to a realization when
// the base is known as an interface.
constexpr int kGeneralization = 3;

// A word of the type text and whether its removal is remembered.
struct CKeyword {
  const char* word;
  // True for words that still matter after they are cut from the type, because ReadMethod derives
  // the virtual flags from them.
  bool remembered;
};

struct CLanguageKeywords {
  const char* language;
  std::vector<CKeyword> method;
  std::vector<CKeyword> attribute;
};

// The Java method type "abstract final int" is cut down to "int", and of the two words only
// "abstract" is reported back. Words are taken out in the order given here.
const CLanguageKeywords kKeywords[] = {
    {"C++", {{"virtual", true}}, {}},
    {"Java", {{"final", false}, {"abstract", true}, {"synchronized", false}}, {{"final", false}, {"transient", false}}},
    {"C#", {{"virtual", true}}, {}},
};

// Null for a language that is not in the table; its type texts are then only trimmed. The result
// points into the static table and stays valid.
const CLanguageKeywords* KeywordsOf(const AnsiString& language) {
  for (const CLanguageKeywords& keywords : kKeywords)
    if (language == keywords.language) return &keywords;
  return nullptr;
}

// A missing child gives an empty text, so callers can ask for optional elements without a test.
// The element itself must not be null.
zelstr::CZelStrW ChildText(const CXmlElement* element, const wchar_t* name) {
  const CXmlElement* child = element->GetFirstChildElement(name);
  return child ? child->GetText() : zelstr::CZelStrW();
}

// A template or method argument from its "param".
template <class TArg>
TArg ReadParam(const CXmlElement* param) {
  // An unnamed parameter or one without a default value just leaves the field in question empty.
  TArg arg;
  arg._type = Narrow(ChildText(param, L"type"));
  arg._name = Narrow(ChildText(param, L"declname"));
  arg._initValue = Narrow(ChildText(param, L"defval"));
  return arg;
}

bool IsYes(const CXmlElement* element, const wchar_t* attribute) {
  return element->GetAttValue(attribute) == zelstr::CZelStrW(L"yes");
}

// Only blanks are cut, not tabs or line ends. For "  int " start stops at 2 and end at 5, which
// leaves 3 characters; a text of blanks alone ends with start equal to end and gives an empty
// string.
AnsiString TrimBlanks(const zelstr::CZelStr& text) {
  const char* bytes = text.c_str();
  int start = 0, end = text.Length();
  while (start < end && bytes[start] == ' ') ++start;
  while (end > start && bytes[end - 1] == ' ') --end;
  return AnsiString(bytes + start, end - start);
}

// Only the answer whether the word occurs is wanted; the text without it is thrown away.
bool HasWord(const zelstr::CZelStrW& text, const char* word) {
  zelstr::CZelStr rest;
  return UseDoxygen::ExclusionWord(zelstr::CZelStr(text), &rest, word);
}

// The type text without the language's keywords; removed collects the
// remembered words taken out.
AnsiString StripKeywords(const zelstr::CZelStrW& type, const std::vector<CKeyword>* keywords,
                         std::vector<std::string>* removed) {
  zelstr::CZelStr text(type);
  // The text is both input and output, so each keyword is looked for in what the one before it
  // left over. The removal comes first in the condition, so words that are not remembered are cut
  // out as well.
  if (keywords)
    for (const CKeyword& keyword : *keywords)
      if (UseDoxygen::ExclusionWord(text, &text, keyword.word) && keyword.remembered && removed)
        removed->emplace_back(keyword.word);
  return TrimBlanks(text);
}

// Brief and detailed description; a detailed one that cannot be converted
// is logged and the member kept.
void ReadComments(UseDoxygen& re, const CXmlElement* element, CUmlClassCommentModel& comment,
                  const AnsiString* memberName) {
  // Only the first paragraph of the brief description is taken.
  if (const CXmlElement* brief = element->GetFirstChildElement(L"briefdescription"))
    comment._comment = Narrow(ChildText(brief, L"para"));
  const CXmlElement* detailed = element->GetFirstChildElement(L"detaileddescription");
  // An element without a detailed description counts as converted, so it leaves no message in the
  // log.
  const bool converted = !detailed || comment.LoadDoxygenDescription(detailed);
  if (!converted && memberName) Log(re, AnsiString("CUmlClassModel::") + *memberName + " の複数行コメントの解析に失敗");
}

// One reader serves all files of a run, so the refid tables, the classes and the generalizations
// build up from one ReadFile to the next. Ends can be resolved only after the last file, because a
// base may be read later than the class derived from it.
class CCompoundReader {
 public:
  CCompoundReader(UseDoxygen& re, const AnsiString& language, CRefidTables& tables,
                  CUmlClassDictionary& classes, CUmlAssociationDictionary& associations)
      : m_Re(re), m_Keywords(KeywordsOf(language)), m_Tables(tables), m_Classes(classes),
        m_Associations(associations) {}

  void ReadFile(const AnsiString& fileName, const AnsiString& path, const char* kindWord) {
    Log(m_Re, fileName + " を解析中...");
    DebugLog(m_Re, path);
    std::unique_ptr<zx::CXmlDocument> document = ParseDoxygenFile(m_Re, path);
    // A file that cannot be used is skipped and the run goes on with the next one; only the
    // missing compound elements are logged here.
    if (!document) return;
    const CXmlElement* compound = document->m_root.GetFirstChildElement(L"compounddef");
    if (!compound) return Log(m_Re, "compounddefの取得に失敗");
    const CXmlElement* compoundName = compound->GetFirstChildElement(L"compoundname");
    if (!compoundName) return Log(m_Re, "compoundnameの取得に失敗");

    // The prefix marks the text as an id. Base class ends get the same form, so that Resolve can
    // look them up in refidmap and Purge can recognise ends that are still ids.
    const zelstr::CZelStrW key = zelstr::CZelStrW(kRefidPrefix) + compound->GetAttValue(L"id");
    const zelstr::CZelStrW name = compoundName->GetText();
    m_Tables.refidmap.emplace(key, name);
    // The way back from a name to its id, which the association phase needs to reach the file and
    // the graph. As with the other tables, emplace keeps the first entry for a repeated key.
    m_Tables.refidmapRev.emplace(name, key);
    DebugLog(m_Re, AnsiString("##### ") + Narrow(key) + "をrefidmapに追加");
    m_Tables.refidFileMap.emplace(key, zelstr::CZelStr(path));
    // Phase D reads the graph from here instead of parsing the file again.
    m_Tables.graphs.emplace(key, ReadInheritanceGraph(compound->GetFirstChildElement(L"inheritancegraph")));

    CUmlClassModel model;
    AnsiString packageName, className;
    CUmlClassModel::SplitObjectID(Narrow(name), &packageName, &className);
    model.SetClassName(className);
    model.SetPackageName(packageName);
    ReadComments(m_Re, compound, model.Comment(), nullptr);
    // The kind comes from the file name. A plain class gets no stereotype, while the other kinds
    // get their word, such as "struct".
    if (std::strcmp(kindWord, "class") != 0) model.SetStereotype(kindWord);
    // Needs the class and package names set above, since the model's name becomes the start of
    // each association.
    ReadGeneralizations(compound, model.GetName());
    ReadTemplateArguments(compound, model);
    ForEachMember(compound, L"function", [&](const CXmlElement* member) {
      model.SetMethod(static_cast<int>(model._methods.size()), ReadMethod(member));
    });
    ForEachMember(compound, L"variable", [&](const CXmlElement* member) {
      model.SetAttribute(static_cast<int>(model._attributes.size()), ReadAttribute(member));
    });
    ForEachMember(compound, L"typedef", [&](const CXmlElement* member) {
      model.SetTypedef(static_cast<int>(model._typedefs.size()), ReadTypedef(member));
    });
    // The first class of a name wins and a later one is dropped. The files are read in sorted
    // order, so which one comes first does not depend on the folder listing.
    if (m_Classes._items.IsExists(model.GetName()))
      return Log(m_Re, "既に同名のオブジェクトが存在する為、クラスを破棄しました。");
    m_Classes._items.Add(model);
  }

 private:
  void ReadGeneralizations(const CXmlElement* compound, const AnsiString& start) {
    for (const CXmlElement* base = compound->GetFirstChildElement(L"basecompoundref"); base;
         base = base->GetNextElement(L"basecompoundref")) {
      const zelstr::CZelStrW key = zelstr::CZelStrW(kRefidPrefix) + base->GetAttValue(L"refid");
      DebugLog(m_Re, Narrow(base->GetAttValue(L"prot")) + " " + Narrow(key));
      // The end is the id and not a class name, as the file of the base may not have been read
      // yet; Resolve puts the name in later.
      AddAssociation(m_Re, m_Associations, start, Narrow(key), kGeneralization);
    }
  }

  static void ReadTemplateArguments(const CXmlElement* compound, CUmlClassModel& model) {
    // Several parameter lists are joined into one row of arguments: a list of one and a list of
    // two parameters fill the indexes 0, 1 and 2.
    for (const CXmlElement* list = compound->GetFirstChildElement(L"templateparamlist"); list;
         list = list->GetNextElement(L"templateparamlist"))
      for (const CXmlElement* param = list->GetFirstChildElement(L"param"); param;
           param = param->GetNextElement(L"param")) {
        model.SetTemplateArg(static_cast<int>(model._templateArgs.size()), ReadParam<CUmlClassModelTemplateArg>(param));
      }
  }

  template <class TVisit>
  static void ForEachMember(const CXmlElement* compound, const wchar_t* kind, TVisit visit) {
    // Doxygen spreads the members over sections, so every section is searched and the member's own
    // kind decides. Members come in the order of the file; kinds that ReadFile does not ask for,
    // such as enumerations, are passed over.
    for (const CXmlElement* section = compound->GetFirstChildElement(L"sectiondef"); section;
         section = section->GetNextElement(L"sectiondef"))
      for (const CXmlElement* member = section->GetFirstChildElement(L"memberdef"); member;
           member = member->GetNextElement(L"memberdef"))
        if (member->GetAttValue(L"kind") == zelstr::CZelStrW(kind)) visit(member);
  }

  CUmlClassModelMethod ReadMethod(const CXmlElement* member) {
    CUmlClassModelMethod method;
    method._name = Narrow(ChildText(member, L"name"));
    std::vector<std::string> removed;
    // A member without a type element, as a constructor may be, keeps the return type the model
    // starts with.
    if (const CXmlElement* type = member->GetFirstChildElement(L"type"))
      method._retType = StripKeywords(type->GetText(), m_Keywords ? &m_Keywords->method : nullptr, &removed);
    const auto wasRemoved = [&](const char* word) {
      return std::find(removed.begin(), removed.end(), word) != removed.end();
    };
    const zelstr::CZelStrW virt = member->GetAttValue(L"virt");
    method._virtual = virt == zelstr::CZelStrW(L"virtual") || wasRemoved("virtual");
    // Java has its own word for this: the type "abstract int" loses "abstract", which then sets
    // both _virtual and _pureVirtual even if the virt attribute says nothing of it.
    if (!method._virtual)
      method._virtual = method._pureVirtual = virt == zelstr::CZelStrW(L"pure-virtual") || wasRemoved("abstract");
    method._classScope = IsYes(member, L"static");
    method._const = IsYes(member, L"const");
    method._explicit = IsYes(member, L"explicit");
    // For methods the word is looked for in the definition text; attributes are also asked for a
    // volatile attribute of their own.
    method._volatile = HasWord(ChildText(member, L"definition"), "volatile");
    method._exception = TrimBlanks(zelstr::CZelStr(ChildText(member, L"exceptions")));
    method.SetVisibility(ConvertVisibilityToSign(Narrow(member->GetAttValue(L"prot"))));
    // The name must have been read by now, as it goes into the message about a failed description.
    ReadComments(m_Re, member, method._comment, &method._name);
    for (const CXmlElement* param = member->GetFirstChildElement(L"param"); param;
         param = param->GetNextElement(L"param")) {
      method.SetArg(static_cast<int>(method._args.size()), ReadParam<CUmlClassModelMethodArg>(param));
    }
    return method;
  }

  CUmlClassModelAttribute ReadAttribute(const CXmlElement* member) {
    CUmlClassModelAttribute attribute;
    attribute._name = Narrow(ChildText(member, L"name"));
    // No list of removed words is asked for, since no flag of an attribute depends on one: the
    // Java type "transient final String" simply becomes "String".
    attribute._type = StripKeywords(ChildText(member, L"type"), m_Keywords ? &m_Keywords->attribute : nullptr, nullptr);
    attribute._initValue = Narrow(ChildText(member, L"initializer"));
    attribute.SetVisibility(ConvertVisibilityToSign(Narrow(member->GetAttValue(L"prot"))));
    attribute._volatile = IsYes(member, L"volatile") || HasWord(ChildText(member, L"definition"), "volatile");
    attribute._mutable = IsYes(member, L"mutable");
    ReadComments(m_Re, member, attribute._comment, &attribute._name);
    return attribute;
  }

  CUmlClassModelTypedef ReadTypedef(const CXmlElement* member) {
    CUmlClassModelTypedef typedefModel;
    // For "typedef unsigned int UINT" the new type is "UINT" and the old one "unsigned int"; no
    // keywords are cut from it.
    typedefModel._newType = Narrow(ChildText(member, L"name"));
    typedefModel._oldType = Narrow(ChildText(member, L"type"));
    typedefModel.SetVisibility(ConvertVisibilityToSign(Narrow(member->GetAttValue(L"prot"))));
    ReadComments(m_Re, member, typedefModel._comment, &typedefModel._newType);
    return typedefModel;
  }

  UseDoxygen& m_Re;
  // Null when the language has no entry in kKeywords, so it is tested before each use.
  const CLanguageKeywords* m_Keywords;
  CRefidTables& m_Tables;
  CUmlClassDictionary& m_Classes;
  CUmlAssociationDictionary& m_Associations;
};

// Compares the start of the file name, with case: "classa_1_1B.xml" gives "class" and
// "structFoo.xml" gives "struct". Other output, such as "index.xml" or the namespace files, gives
// null and is not read.
const char* KindWordOf(const char* fileName) {
  for (const char* kind : {"class", "interface", "struct", "union"})
    if (std::strncmp(fileName, kind, std::strlen(kind)) == 0) return kind;
  return nullptr;
}

}  // namespace

// Reads all compound files first and then hands the filled tables to the association phase, whose
// answer is also the result of the run. The first three arguments are not used.
bool UseDoxygen::ExecuteReverseEngineeringXML(AnsiString, AnsiString, AnsiString, AnsiString workFolder,
                                              AnsiString language, CUmlClassDictionary& classDictionary,
                                              CUmlAssociationDictionary& associationDictionary,
                                              const CClassStereotypes& stereotypes) {
  Log(*this, "ＸＭＬ解析：開始");
  const AnsiString xmlFolder = workFolder + "/xml/";
  CDirInfo listing;
  // Without the folder Doxygen did not run through: reading on would pass an
  // empty dictionary off as the sources' classes.
  if (listing.GetDirInfo((xmlFolder + "*.xml").c_str()) != 0) {
    Log(*this, "DoxygenのＸＭＬ出力が見つかりません");
    return false;
  }
  CRefidTables tables;
  // Cleared only after the XML output has been found, so a run that stops above leaves the class
  // dictionary as it was.
  classDictionary._items.Clear();
  // Sorted without regard to case, so that "classa.xml" comes before "classB.xml", where plain
  // byte order would put the capital first. This order decides which of two classes with the same
  // name is kept.
  std::stable_sort(listing.m_List.begin(), listing.m_List.end(),
                   [](const zelfile::WIN32_FIND_DATAA* a, const zelfile::WIN32_FIND_DATAA* b) {
                     return ::strcasecmp(a->cFileName, b->cFileName) < 0;
                   });
  CCompoundReader reader(*this, language, tables, classDictionary, associationDictionary);
  for (const zelfile::WIN32_FIND_DATAA* entry : listing.m_List)
    if (const char* kindWord = KindWordOf(entry->cFileName))
      reader.ReadFile(entry->cFileName, xmlFolder + entry->cFileName, kindWord);
  return RunAssociationPhase(*this, tables, stereotypes, classDictionary, associationDictionary);
}

}  // namespace TUML::re
