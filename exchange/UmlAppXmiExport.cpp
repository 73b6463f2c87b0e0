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
zelstr::CZelStrW Wide(const AnsiString& text) {
  const char* bytes = text.c_str();
  std::wstring wide;
  for (const char* p = bytes; *p; ++p) {
    if (static_cast<unsigned char>(*p) >= 0x80) return DocumentReading::Wide(text);
    wide += static_cast<wchar_t>(*p);
  }
  return zelstr::CZelStrW(wide.c_str(), static_cast<int>(wide.size()));
}

// The element and attribute names and the fixed values, made once each: a
// shared text is copied by reference where a literal would be made anew.
const zelstr::CZelStrW& Fixed(const wchar_t* literal) {
  static std::unordered_map<const wchar_t*, zelstr::CZelStrW> texts;
  auto found = texts.find(literal);
  if (found == texts.end()) found = texts.emplace(literal, zelstr::CZelStrW(literal)).first;
  return found->second;
}

void AddAtt(CXmlElement& element, const wchar_t* name, const zelstr::CZelStrW& value) {
  element.AddAtt(Fixed(name), value);
}

void AddAtt(CXmlElement& element, const wchar_t* name, const wchar_t* value) {
  element.AddAtt(Fixed(name), Fixed(value));
}

CXmlElement& AppendElement(CXmlElement& parent, const wchar_t* name) {
  CXmlElement* element = parent.m_childList.PushBack(std::make_unique<CXmlElement>(nullptr));
  element->SetName(Fixed(name));
  return *element;
}

void AddFalse(CXmlElement& element, std::initializer_list<const wchar_t*> names) {
  for (const wchar_t* name : names) AddAtt(element, name, L"false");
}

const wchar_t* VisibilityKeyword(const AnsiString& sign) {
  if (sign == "-") return L"private";
  if (sign == "#") return L"protected";
  return L"public";
}

const wchar_t* Scope(bool classScope) { return classScope ? L"classfier" : L"instance"; }

zelstr::CZelStrW WrittenBound(const AnsiString& bound) { return bound == "*" ? zelstr::CZelStrW(L"-1") : Wide(bound); }

const wchar_t* ParameterKind(const AnsiString& direction) {
  if (direction == "in") return L"in";
  if (direction == "out") return L"out";
  return L"inout";
}

// The pieces of a qualified name split at "::"; a name ending in "::" (a
// class without a name) keeps its empty last piece, so it is placed at its
// package's level like its siblings.
std::vector<zelstr::CZelStr> Pieces(const AnsiString& entry) {
  std::vector<zelstr::CZelStr> pieces;
  const zelstr::CZelStr text(entry.c_str());
  zel::SplitString(pieces, text, "::");
  const int length = entry.Length();
  if (length >= 2 && entry[length - 1] == ':' && entry[length] == ':') pieces.emplace_back();
  return pieces;
}

bool LiesAtDepth(const std::vector<zelstr::CZelStr>& pieces, int depth) {
  if (depth == 0) return pieces.size() == 2 && pieces[0].Length() == 0;
  return pieces.size() == static_cast<std::size_t>(depth) + 1;
}

void WriteAttribute(const CUmlClassModelAttribute& attribute, CXmlElement& features, CXmiDataTypes& dataTypes) {
  CXmlElement& element = AppendElement(features, L"UML:Attribute");
  AddAtt(element, L"name", Wide(attribute._name));
  AddAtt(element, L"visibility", VisibilityKeyword(attribute._visibility));
  AddAtt(element, L"ownerScope", Scope(attribute._classScope));
  AddAtt(element, L"changeable", L"none");
  AddAtt(element, L"targetScope", Scope(attribute._classScope));
  if (!attribute._multiplicity[0].IsEmpty() || !attribute._multiplicity[1].IsEmpty()) {
    CXmlElement& range = AppendElement(
        AppendElement(AppendElement(AppendElement(element, L"UML:StructuralFeature.multiplicity"), L"UML:Multiplicity"),
                      L"UML:Multiplicity.range"),
        L"UML:MultiplicityRange");
    AddAtt(range, L"lower", WrittenBound(attribute._multiplicity[0]));
    AddAtt(range, L"upper", WrittenBound(attribute._multiplicity[1]));
  }
  if (!attribute._initValue.IsEmpty())
    CUmlApp::AddXMIExpression(attribute._initValue, AppendElement(element, L"UML:Attribute.initialValue"));
  if (!attribute._type.IsEmpty())
    CUmlApp::AddXMIClassifier(attribute._type, AppendElement(element, L"UML:StructuralFeature.type"), dataTypes);
}

void WriteOperation(const CUmlClassModelMethod& method, CXmlElement& features, CXmiDataTypes& dataTypes) {
  CXmlElement& element = AppendElement(features, L"UML:Operation");
  AddAtt(element, L"name", Wide(method._name));
  AddAtt(element, L"visibility", VisibilityKeyword(method._visibility));
  AddAtt(element, L"ownerScope", Scope(method._classScope));
  AddAtt(element, L"isQuery", L"false");
  AddAtt(element, L"concurrency", L"sequential");
  CUmlApp::SetXMITaggedValue("const", method._const ? "true" : "false", element);
  CXmlElement& parameters = AppendElement(element, L"UML:BehavioralFeature.parameter");
  if (!method._retType.IsEmpty()) {
    CXmlElement& result = AppendElement(parameters, L"UML:Parameter");
    AddAtt(result, L"kind", L"return");
    AddAtt(result, L"visibility", L"public");
    CUmlApp::AddXMIClassifier(method._retType, AppendElement(result, L"UML:Parameter.type"), dataTypes);
    CUmlApp::AddXMIExpression("", AppendElement(result, L"UML:Parameter.defaultValue"));
  }
  for (std::size_t i = 0; i < method._args.size(); ++i) {
    const CUmlClassModelMethodArg& arg = method._args[i];
    CXmlElement& parameter = AppendElement(parameters, L"UML:Parameter");
    if (arg._name.IsEmpty()) {
      char name[32];
      std::snprintf(name, sizeof name, "arg%d", static_cast<int>(i));
      AddAtt(parameter, L"name", Wide(name));
    } else {
      AddAtt(parameter, L"name", Wide(arg._name));
    }
    AddAtt(parameter, L"kind", ParameterKind(arg._ioKind));
    AddAtt(parameter, L"visibility", L"public");
    if (!arg._type.IsEmpty())
      CUmlApp::AddXMIClassifier(arg._type, AppendElement(parameter, L"UML:Parameter.type"), dataTypes);
    if (!arg._initValue.IsEmpty())
      CUmlApp::AddXMIExpression(arg._initValue, AppendElement(parameter, L"UML:Parameter.defaultValue"));
  }
}

void WriteClass(const CUmlClassModel& model, CXmlElement& ownedElement, CXmiDataTypes& dataTypes) {
  CXmlElement& element = AppendElement(ownedElement, L"UML:Class");
  AddAtt(element, L"name", Wide(model._className));
  AddAtt(element, L"xmi.id", Wide("cn:" + model._packageName + "::" + model._className));
  AddAtt(element, L"visibility", L"public");
  if (!model._packageName.IsEmpty()) AddAtt(element, L"namespace", Wide("ns:" + model._packageName));
  AddFalse(element, {L"isRoot", L"isLeaf", L"isAbstract", L"isActive"});
  if (!model.Stereotype().IsEmpty())
    AddAtt(AppendElement(AppendElement(element, L"UML:ModelElement.stereotype"), L"UML:Stereotype"), L"name",
           Wide(model.Stereotype()));
  CUmlApp::SetXMITaggedValue("documentation", model.Comment()._multiComment, element);
  // With both comments empty their container stays, empty.
  CUmlApp::SetXMITaggedValue("description", model.Comment()._comment, element);
  CXmlElement& features = AppendElement(element, L"UML:Classifier.feature");
  for (const CUmlClassModelAttribute& attribute : model._attributes) WriteAttribute(attribute, features, dataTypes);
  for (const CUmlClassModelMethod& method : model._methods) WriteOperation(method, features, dataTypes);
}

}  // namespace

bool CUmlApp::ExportToXMI(const CPrjDataNameID& id, zx::CXmlDocument* doc) {
  if (!doc) {
    zel::PutLogEntry(kUmlAppUnit, __LINE__, "CUmlApp::ExportToXMI", "%s", "doc==NULL");
    throw std::invalid_argument("doc==NULL");
  }
  CXmlElement& root = doc->m_root;
  root.SetName(L"XMI");
  AddAtt(root, L"xmi.version", L"1.1");
  AddAtt(root, L"xmlns:UML", L"omg.org/UML1.3");
  AddAtt(root, L"timestamp", zelstr::CZelStrW(CZelDatetime::Now().Format("YYYY/MM/DD hh:mm:ss")));

  CXmlElement& header = AppendElement(root, L"XMI.header");
  CXmlElement& documentation = AppendElement(header, L"XMI.documentation");
  AppendElement(documentation, L"XMI.exporter").SetText(Wide(kAppProduct));
  AppendElement(documentation, L"XMI.exporterVersion").SetText(Wide(kAppVersion));
  CXmlElement& metamodel = AppendElement(header, L"XMI.metamodel");
  AddAtt(metamodel, L"xmi.name", L"UML");
  AddAtt(metamodel, L"xmi.version", L"1.4");

  CXmlElement& model = AppendElement(AppendElement(root, L"XMI.content"), L"UML:Model");
  AddAtt(model, L"name", L"BrantisModel");
  AddAtt(model, L"xmi.id", L"mn:BrantisModel");
  CXmlElement& top = AppendElement(model, L"UML:Namespace.ownedElement");

  const CPrjDataNameID project(id.GetProjectName(), "");
  std::deque<AnsiString> classList;
  GetClassModelList(project, nullptr, &classList, true);
  CXmiDataTypes dataTypes;
  ExportPackageToXMI(id.GetProjectName(), 0, classList, top, dataTypes);

  for (const AnsiString& type : dataTypes.Types()) {
    CXmlElement& dataType = AppendElement(model, L"UML:DataType");
    AddAtt(dataType, L"xmi.id", Wide("dt:" + type));
    AddAtt(dataType, L"name", Wide(type));
    AddAtt(dataType, L"visibility", L"private");
    AddFalse(dataType, {L"isRoot", L"isLeaf", L"isAbstract"});
  }
  return true;
}

void CUmlApp::ExportPackageToXMI(AnsiString projectName, int depth, std::deque<AnsiString>& classList,
                                 zx::CXmlElement& ownedElement, CXmiDataTypes& dataTypes) {
  // Every level walks its list from the end: this level's classes, and each
  // package's entries, come out in the reverse of the list's order.
  std::deque<AnsiString> level;
  std::deque<AnsiString> rest;
  std::map<AnsiString, std::deque<AnsiString>> packages;
  std::map<AnsiString, AnsiString> packagePaths;
  for (auto entry = classList.rbegin(); entry != classList.rend(); ++entry) {
    const std::vector<zelstr::CZelStr> pieces = Pieces(*entry);
    if (LiesAtDepth(pieces, depth)) {
      level.push_back(*entry);
      continue;
    }
    rest.push_front(*entry);
    const AnsiString key = pieces[static_cast<std::size_t>(depth)];
    std::deque<AnsiString>& members = packages[key];
    if (members.empty()) {
      // The package's path: the pieces of its first entry up to this level.
      AnsiString path;
      for (int i = 0; i <= depth; ++i) path += (i ? "::" : "") + AnsiString(pieces[static_cast<std::size_t>(i)]);
      packagePaths[key] = path;
    }
    members.push_back(*entry);
  }
  classList.swap(rest);

  const CPrjDataNameID project(projectName, "");
  for (const AnsiString& entry : level) {
    const CUmlClassModel* model = GetClassModel(project, entry);
    if (!model) {
      Dialogs::ShowMessage(entry + " のエクスポートに失敗");
      continue;
    }
    WriteClass(*model, ownedElement, dataTypes);
  }
  for (auto& [name, members] : packages) {
    CXmlElement& package = AppendElement(ownedElement, L"UML:Package");
    AddAtt(package, L"name", Wide(name));
    AddAtt(package, L"xmi.id", Wide("ns:" + packagePaths[name]));
    AddFalse(package, {L"isRoot", L"isLeaf", L"isAbstract"});
    ExportPackageToXMI(projectName, depth + 1, members, AppendElement(package, L"UML:Namespace.ownedElement"),
                       dataTypes);
  }
}

void CUmlApp::AddXMIClassifier(AnsiString type, zx::CXmlElement& element, CXmiDataTypes& dataTypes) {
  AddAtt(AppendElement(element, L"UML:Classifier"), L"xmi.idref", Wide("dt:" + type));
  dataTypes.Add(type);
}

void CUmlApp::AddXMIExpression(AnsiString body, zx::CXmlElement& element) {
  CXmlElement& expression = AppendElement(element, L"UML:Expression");
  AddAtt(expression, L"language", L"");
  AddAtt(expression, L"body", Wide(body));
}

void CUmlApp::SetXMITaggedValue(AnsiString tag, AnsiString value, zx::CXmlElement& element) {
  CXmlElement* values = element.GetFirstChildElement(Fixed(L"UML:ModelElement.taggedValue"));
  if (!values) values = &AppendElement(element, L"UML:ModelElement.taggedValue");
  const zelstr::CZelStrW wideTag = Wide(tag);
  CXmlElement* tagged = values->GetFirstChildElement(Fixed(L"UML:TaggedValue"));
  while (tagged && tagged->GetAttValue(Fixed(L"tag")) != wideTag) tagged = tagged->GetNextElement(Fixed(L"UML:TaggedValue"));
  if (!tagged) tagged = &AppendElement(*values, L"UML:TaggedValue");
  if (value.IsEmpty()) {
    values->m_childList.Erase(values->m_childList.GetIndex(tagged));
    return;
  }
  tagged->SetAttValue(Fixed(L"tag"), wideTag);
  tagged->SetAttValue(Fixed(L"value"), Wide(value));
}

}  // namespace TUML
