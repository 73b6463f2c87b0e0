// The XMI 1.1 export of a project's class dictionaries.
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "Dialogs.h"
#include "app/core/AppVersion.h"
#include "app/core/UmlApp.h"
#include "app/core/UmlAppLog.h"
#include "base/file/SplitString.h"
#include "base/time/ZelDatetime.h"
#include "exchange/XmiDataTypes.h"
#include "model/DocumentReading.h"
#include "model/classes/UmlClassModel.h"
#include "xml/dom/CXmlDocument.h"

namespace TUML {

namespace {

using zx::CXmlElement;

// A model text as the document holds it. Most texts of a class model are
// ASCII, which needs no conversion library: a large export spends most of
// its time here otherwise.
zelstr::CZelStrW XmiText(const AnsiString& text) {
  const char* bytes = text.c_str();
  std::wstring wide;
  for (const char* p = bytes; *p; ++p) {
    // One byte outside ASCII sends the whole text to the converter, and what was widened so far is
    // dropped. The cast matters where char is signed: such a byte would compare as negative and
    // slip through.
    if (static_cast<unsigned char>(*p) >= 0x80) return DocumentReading::Wide(text);
    wide += static_cast<wchar_t>(*p);
  }
  return zelstr::CZelStrW(wide.c_str(), static_cast<int>(wide.size()));
}

// The element and attribute names and the fixed values, made once each: a
// shared text is copied by reference where a literal would be made anew.
const zelstr::CZelStrW& XmiName(const wchar_t* literal) {
  // The key is the pointer, not the characters behind it. Pass only string literals: a reused
  // buffer would get back the text it held at its first call. The returned references stay valid
  // as the map grows, since a rehash does not move its nodes.
  static std::unordered_map<const wchar_t*, zelstr::CZelStrW> texts;
  auto found = texts.find(literal);
  if (found == texts.end()) found = texts.emplace(literal, zelstr::CZelStrW(literal)).first;
  return found->second;
}

void AddXmiAtt(CXmlElement& element, const wchar_t* name, const zelstr::CZelStrW& value) {
  element.AddAtt(XmiName(name), value);
}

// Here the value is kept for the rest of the run as well, so this overload is for fixed values;
// model text goes through XmiText and the overload above.
void AddXmiAtt(CXmlElement& element, const wchar_t* name, const wchar_t* value) {
  element.AddAtt(XmiName(name), XmiName(value));
}

// The parent's child list takes ownership. The returned reference is for filling the element in
// and holds only as long as the parent keeps it.
CXmlElement& AppendXmiElement(CXmlElement& parent, const wchar_t* name) {
  CXmlElement* element = parent.m_childList.PushBack(std::make_unique<CXmlElement>(nullptr));
  element->SetName(XmiName(name));
  return *element;
}

void AddXmiFalse(CXmlElement& element, std::initializer_list<const wchar_t*> names) {
  for (const wchar_t* name : names) AddXmiAtt(element, name, L"false");
}

// Any sign other than "-" and "#", an empty one included, counts as public.
const wchar_t* XmiVisibility(const AnsiString& sign) {
  if (sign == "-") return L"private";
  if (sign == "#") return L"protected";
  return L"public";
}

const wchar_t* XmiScope(bool classScope) { return classScope ? L"classfier" : L"instance"; }

// An unlimited bound is written as -1, so "0" and "*" become lower 0 and upper -1. Other text
// passes unchecked, and an empty bound stays empty.
zelstr::CZelStrW WrittenBound(const AnsiString& bound) {
  return bound == "*" ? zelstr::CZelStrW(L"-1") : XmiText(bound);
}

// An empty or unknown direction falls to inout.
const wchar_t* XmiParameterKind(const AnsiString& direction) {
  if (direction == "in") return L"in";
  if (direction == "out") return L"out";
  return L"inout";
}

// The pieces of a qualified name split at "::"; a name ending in "::" (a
// class without a name) keeps its empty last piece, so it is placed at its
// package's level like its siblings.
std::vector<zelstr::CZelStr> EntryPieces(const AnsiString& entry) {
  std::vector<zelstr::CZelStr> pieces;
  const zelstr::CZelStr text(entry.c_str());
  zel::SplitString(pieces, text, "::");
  const int length = entry.Length();
  // AnsiString counts characters from 1, so these are the last two; the length test keeps the
  // index from falling below 1. "A::" thus yields "A" and an empty piece.
  if (length >= 2 && entry[length - 1] == ':' && entry[length] == ':') pieces.emplace_back();
  return pieces;
}

bool EntryLiesAtDepth(const std::vector<zelstr::CZelStr>& pieces, int depth) {
  // A class outside any package is listed as "::C", with an empty first piece. "A::C" also has two
  // pieces but belongs to package A, so the count alone would not do at depth 0.
  if (depth == 0) return pieces.size() == 2 && pieces[0].Length() == 0;
  // Below the top, the depth equals the number of package pieces: "A::B::C" has three pieces and
  // lies at depth 2, inside A and B.
  return pieces.size() == static_cast<std::size_t>(depth) + 1;
}

void WriteXmiAttribute(const CUmlClassModelAttribute& attribute, CXmlElement& features, CXmiDataTypes& dataTypes) {
  CXmlElement& element = AppendXmiElement(features, L"UML:Attribute");
  AddXmiAtt(element, L"name", XmiText(attribute._name));
  AddXmiAtt(element, L"visibility", XmiVisibility(attribute._visibility));
  AddXmiAtt(element, L"ownerScope", XmiScope(attribute._classScope));
  AddXmiAtt(element, L"changeable", L"none");
  AddXmiAtt(element, L"targetScope", XmiScope(attribute._classScope));
  // One bound is enough for the range to be written; the other then appears as an empty attribute.
  if (!attribute._multiplicity[0].IsEmpty() || !attribute._multiplicity[1].IsEmpty()) {
    CXmlElement* range = &element;
    // Each element becomes the parent of the next, so after the loop range is the innermost one,
    // which carries the bounds.
    for (const wchar_t* name : {L"UML:StructuralFeature.multiplicity", L"UML:Multiplicity", L"UML:Multiplicity.range",
                                L"UML:MultiplicityRange"})
      range = &AppendXmiElement(*range, name);
    AddXmiAtt(*range, L"lower", WrittenBound(attribute._multiplicity[0]));
    AddXmiAtt(*range, L"upper", WrittenBound(attribute._multiplicity[1]));
  }
  if (!attribute._initValue.IsEmpty())
    CUmlApp::AddXMIExpression(attribute._initValue, AppendXmiElement(element, L"UML:Attribute.initialValue"));
  if (!attribute._type.IsEmpty())
    CUmlApp::AddXMIClassifier(attribute._type, AppendXmiElement(element, L"UML:StructuralFeature.type"), dataTypes);
}

void WriteXmiOperation(const CUmlClassModelMethod& method, CXmlElement& features, CXmiDataTypes& dataTypes) {
  CXmlElement& element = AppendXmiElement(features, L"UML:Operation");
  AddXmiAtt(element, L"name", XmiText(method._name));
  AddXmiAtt(element, L"visibility", XmiVisibility(method._visibility));
  AddXmiAtt(element, L"ownerScope", XmiScope(method._classScope));
  AddXmiAtt(element, L"isQuery", L"false");
  AddXmiAtt(element, L"concurrency", L"sequential");
  // The value is never empty here, so a method that is not const gets an explicit "false" instead
  // of losing the tag.
  CUmlApp::SetXMITaggedValue("const", method._const ? "true" : "false", element);
  CXmlElement& parameters = AppendXmiElement(element, L"UML:BehavioralFeature.parameter");
  // The return type is written as a parameter of kind "return", without a name and ahead of the
  // arguments. A method with no return type gets no such parameter.
  if (!method._retType.IsEmpty()) {
    CXmlElement& result = AppendXmiElement(parameters, L"UML:Parameter");
    AddXmiAtt(result, L"kind", L"return");
    AddXmiAtt(result, L"visibility", L"public");
    CUmlApp::AddXMIClassifier(method._retType, AppendXmiElement(result, L"UML:Parameter.type"), dataTypes);
    // The result gets a default value with an empty body, whereas an argument gets the element
    // only when it has an initial value.
    CUmlApp::AddXMIExpression("", AppendXmiElement(result, L"UML:Parameter.defaultValue"));
  }
  for (std::size_t i = 0; i < method._args.size(); ++i) {
    const CUmlClassModelMethodArg& arg = method._args[i];
    CXmlElement& parameter = AppendXmiElement(parameters, L"UML:Parameter");
    if (arg._name.IsEmpty()) {
      char name[32];
      // The number is the argument's position from 0, counting named ones too: an unnamed second
      // argument becomes "arg1".
      std::snprintf(name, sizeof name, "arg%d", static_cast<int>(i));
      AddXmiAtt(parameter, L"name", XmiText(name));
    } else {
      AddXmiAtt(parameter, L"name", XmiText(arg._name));
    }
    AddXmiAtt(parameter, L"kind", XmiParameterKind(arg._ioKind));
    AddXmiAtt(parameter, L"visibility", L"public");
    if (!arg._type.IsEmpty())
      CUmlApp::AddXMIClassifier(arg._type, AppendXmiElement(parameter, L"UML:Parameter.type"), dataTypes);
    if (!arg._initValue.IsEmpty())
      CUmlApp::AddXMIExpression(arg._initValue, AppendXmiElement(parameter, L"UML:Parameter.defaultValue"));
  }
}

void WriteXmiClass(const CUmlClassModel& model, CXmlElement& ownedElement, CXmiDataTypes& dataTypes) {
  CXmlElement& element = AppendXmiElement(ownedElement, L"UML:Class");
  AddXmiAtt(element, L"name", XmiText(model._className));
  // The package is part of the id, which keeps classes of the same name in different packages
  // apart: C in A::B gets "cn:A::B::C".
  AddXmiAtt(element, L"xmi.id", XmiText("cn:" + model._packageName + "::" + model._className));
  AddXmiAtt(element, L"visibility", L"public");
  // This must be spelled like the package's xmi.id in ExportPackageToXMI, "ns:" and the full path,
  // or the reference finds no package.
  if (!model._packageName.IsEmpty()) AddXmiAtt(element, L"namespace", XmiText("ns:" + model._packageName));
  AddXmiFalse(element, {L"isRoot", L"isLeaf", L"isAbstract", L"isActive"});
  if (!model.Stereotype().IsEmpty())
    AddXmiAtt(AppendXmiElement(AppendXmiElement(element, L"UML:ModelElement.stereotype"), L"UML:Stereotype"), L"name",
           XmiText(model.Stereotype()));
  CUmlApp::SetXMITaggedValue("documentation", model.Comment()._multiComment, element);
  // With both comments empty their container stays, empty.
  CUmlApp::SetXMITaggedValue("description", model.Comment()._comment, element);
  // The container is written even for a class without members; attributes come before operations.
  CXmlElement& features = AppendXmiElement(element, L"UML:Classifier.feature");
  for (const CUmlClassModelAttribute& attribute : model._attributes) WriteXmiAttribute(attribute, features, dataTypes);
  for (const CUmlClassModelMethod& method : model._methods) WriteXmiOperation(method, features, dataTypes);
}

}  // namespace

// Fills the caller's document in place: header, then the class and package tree, then the data
// types. Only the project name of the id is used. A null document is logged and thrown as
// std::invalid_argument.
bool CUmlApp::ExportToXMI(const CPrjDataNameID& id, zx::CXmlDocument* doc) {
  if (!doc) {
    zel::PutLogEntry(kUmlAppUnit, __LINE__, "CUmlApp::ExportToXMI", "%s", "doc==NULL");
    throw std::invalid_argument("doc==NULL");
  }
  CXmlElement& root = doc->m_root;
  root.SetName(L"XMI");
  AddXmiAtt(root, L"xmi.version", L"1.1");
  AddXmiAtt(root, L"xmlns:UML", L"omg.org/UML1.3");
  AddXmiAtt(root, L"timestamp", zelstr::CZelStrW(CZelDatetime::Now().Format("YYYY/MM/DD hh:mm:ss")));

  CXmlElement& header = AppendXmiElement(root, L"XMI.header");
  CXmlElement& documentation = AppendXmiElement(header, L"XMI.documentation");
  AppendXmiElement(documentation, L"XMI.exporter").SetText(XmiText(kAppProduct));
  AppendXmiElement(documentation, L"XMI.exporterVersion").SetText(XmiText(kAppVersion));
  CXmlElement& metamodel = AppendXmiElement(header, L"XMI.metamodel");
  AddXmiAtt(metamodel, L"xmi.name", L"UML");
  AddXmiAtt(metamodel, L"xmi.version", L"1.4");

  CXmlElement& model = AppendXmiElement(AppendXmiElement(root, L"XMI.content"), L"UML:Model");
  AddXmiAtt(model, L"name", L"BrantisModel");
  AddXmiAtt(model, L"xmi.id", L"mn:BrantisModel");
  CXmlElement& top = AppendXmiElement(model, L"UML:Namespace.ownedElement");

  const CPrjDataNameID project(id.GetProjectName(), "");
  std::deque<AnsiString> classList;
  GetClassModelList(project, nullptr, &classList, true);
  // Filled as a side effect of writing the classes: each attribute, argument and return type that
  // is written is added here.
  CXmiDataTypes dataTypes;
  ExportPackageToXMI(id.GetProjectName(), 0, classList, top, dataTypes);

  // This has to follow the package export, since only then are all referenced types known. The
  // elements go beside the ownedElement container, directly under the model, and their ids are the
  // targets of the "dt:" references.
  for (const AnsiString& type : dataTypes.Types()) {
    CXmlElement& dataType = AppendXmiElement(model, L"UML:DataType");
    AddXmiAtt(dataType, L"xmi.id", XmiText("dt:" + type));
    AddXmiAtt(dataType, L"name", XmiText(type));
    AddXmiAtt(dataType, L"visibility", L"private");
    AddXmiFalse(dataType, {L"isRoot", L"isLeaf", L"isAbstract"});
  }
  // Also answered when single classes could not be loaded; the user has seen a message for each of
  // them.
  return true;
}

// Writes one level of the package tree and calls itself for each package below. Entries keep their
// full qualified names at every level, and depth tells which piece is looked at. The passed list
// is changed: afterwards it holds just the entries that went into packages, in their former order.
void CUmlApp::ExportPackageToXMI(AnsiString projectName, int depth, std::deque<AnsiString>& classList,
                                 zx::CXmlElement& ownedElement, CXmiDataTypes& dataTypes) {
  // Every level walks its list from the end: this level's classes, and each
  // package's entries, come out in the reverse of the list's order.
  std::deque<AnsiString> level;
  std::deque<AnsiString> rest;
  std::map<AnsiString, std::deque<AnsiString>> packages;
  std::map<AnsiString, AnsiString> packagePaths;
  for (auto entry = classList.rbegin(); entry != classList.rend(); ++entry) {
    const std::vector<zelstr::CZelStr> pieces = EntryPieces(*entry);
    if (EntryLiesAtDepth(pieces, depth)) {
      level.push_back(*entry);
      continue;
    }
    rest.push_front(*entry);
    // The piece at this depth names the package that holds the entry: for "A::B::C" it is "A" at
    // depth 0 and "B" at depth 1.
    const AnsiString key = pieces[static_cast<std::size_t>(depth)];
    std::deque<AnsiString>& members = packages[key];
    if (members.empty()) {
      // The package's path: the pieces of its first entry up to this level.
      AnsiString path;
      // Packages of the same name under different parents need distinct ids, hence the whole path:
      // B inside A gives "A::B", while the name attribute stays "B".
      for (int i = 0; i <= depth; ++i) path += (i ? "::" : "") + AnsiString(pieces[static_cast<std::size_t>(i)]);
      packagePaths[key] = path;
    }
    // The members are stored in reverse, and the next level's walk from the end turns them round
    // again. From A::X, A::Y this list becomes A::Y, A::X, and the classes inside A are written X,
    // then Y.
    members.push_back(*entry);
  }
  classList.swap(rest);

  const CPrjDataNameID project(projectName, "");
  for (const AnsiString& entry : level) {
    const CUmlClassModel* model = GetClassModel(project, entry);
    // A class that cannot be loaded is reported and left out; the rest of the export goes on.
    if (!model) {
      Dialogs::ShowMessage(entry + " のエクスポートに失敗");
      continue;
    }
    WriteXmiClass(*model, ownedElement, dataTypes);
  }
  // The map hands the packages out sorted by name, whatever their order in the list, and after the
  // classes of this level.
  for (auto& [name, members] : packages) {
    CXmlElement& package = AppendXmiElement(ownedElement, L"UML:Package");
    AddXmiAtt(package, L"name", XmiText(name));
    AddXmiAtt(package, L"xmi.id", XmiText("ns:" + packagePaths[name]));
    AddXmiFalse(package, {L"isRoot", L"isLeaf", L"isAbstract"});
    ExportPackageToXMI(projectName, depth + 1, members, AppendXmiElement(package, L"UML:Namespace.ownedElement"),
                       dataTypes);
  }
}

// The reference and the collected type must come from the same text, so that ExportToXMI writes a
// data type for each reference: "int" is referenced as "dt:int". Names of classes are treated the
// same way.
void CUmlApp::AddXMIClassifier(AnsiString type, zx::CXmlElement& element, CXmiDataTypes& dataTypes) {
  AddXmiAtt(AppendXmiElement(element, L"UML:Classifier"), L"xmi.idref", XmiText("dt:" + type));
  dataTypes.Add(type);
}

void CUmlApp::AddXMIExpression(AnsiString body, zx::CXmlElement& element) {
  CXmlElement& expression = AppendXmiElement(element, L"UML:Expression");
  AddXmiAtt(expression, L"language", L"");
  AddXmiAtt(expression, L"body", XmiText(body));
}

// Sets, replaces or removes one tagged value. All tags of an element share a single container,
// which is created at the first call.
void CUmlApp::SetXMITaggedValue(AnsiString tag, AnsiString value, zx::CXmlElement& element) {
  CXmlElement* values = element.GetFirstChildElement(XmiName(L"UML:ModelElement.taggedValue"));
  if (!values) values = &AppendXmiElement(element, L"UML:ModelElement.taggedValue");
  const zelstr::CZelStrW wideTag = XmiText(tag);
  CXmlElement* tagged = values->GetFirstChildElement(XmiName(L"UML:TaggedValue"));
  // Searched by tag, so a second call with the same tag changes the existing entry instead of
  // adding another.
  while (tagged && tagged->GetAttValue(XmiName(L"tag")) != wideTag)
    tagged = tagged->GetNextElement(XmiName(L"UML:TaggedValue"));
  if (!tagged) tagged = &AppendXmiElement(*values, L"UML:TaggedValue");
  // An empty value removes the tag. If it was not there, the element just appended is the one
  // erased, so only the container remains.
  if (value.IsEmpty()) {
    values->m_childList.Erase(values->m_childList.GetIndex(tagged));
    return;
  }
  tagged->SetAttValue(XmiName(L"tag"), wideTag);
  tagged->SetAttValue(XmiName(L"value"), XmiText(value));
}

}  // namespace TUML
