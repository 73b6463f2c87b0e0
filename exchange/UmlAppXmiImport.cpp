// The XMI import into one class dictionary. The document comes from other
// tools too: every element below the three required ones may be missing,
// and nesting is walked with lists, so a deep file costs no stack.
#include <map>
#include <memory>
#include <vector>

#include "app/core/UmlApp.h"
#include "model/DocumentReading.h"
#include "model/classes/UmlClassDictionary.h"
#include "model/classes/UmlClassModel.h"
#include "xml/dom/CXmlDocument.h"

namespace TUML {

namespace {

using zx::CXmlElement;

using TXmiDataTypeTable = std::map<AnsiString, AnsiString>;

// Closes the messages of every failed import, after the one that names the missing element.
const char kImportAbort[] = "エラー：処理を中断します。";

AnsiString XmiAtt(const CXmlElement& element, const wchar_t* name) {
  return DocumentReading::Narrow(element.GetAttValue(name));
}

// The first element along the path of child names, or null.
const CXmlElement* XmiChild(const CXmlElement& element, std::initializer_list<const wchar_t*> path) {
  const CXmlElement* found = &element;
  // Only the first child of each name is followed, without going back: if the first child lacks
  // the next name, a second child of the same name is not tried. An empty path gives the element
  // itself.
  for (const wchar_t* name : path) {
    found = found->GetFirstChildElement(name);
    if (!found) return nullptr;
  }
  return found;
}

// "classfier" is how this program writes class scope; "classifier" is how
// UML spells it in other tools' files.
bool IsXmiClassScope(const CXmlElement& element) {
  // The comparison is exact, so any other text, an empty one included, means instance scope.
  const AnsiString scope = XmiAtt(element, L"ownerScope");
  return scope == "classfier" || scope == "classifier";
}

// An unlimited bound is "-1" in the file and "*" in the model: lower "0" with upper "-1" becomes
// "0" and "*". Any other text passes unchanged.
AnsiString ReadBound(const AnsiString& bound) { return bound == "-1" ? AnsiString("*") : bound; }

// The type of the "UML:Classifier" below the element's child of that name,
// through the data-type table; false, type untouched, without a reference.
bool XmiTypeOf(const CXmlElement& element, const wchar_t* holder, const TXmiDataTypeTable& dataTypes,
               AnsiString& type) {
  const CXmlElement* typeElement = element.GetFirstChildElement(holder);
  AnsiString id;
  // Two kinds of failure are kept apart. Without a holder or classifier the caller's default
  // stays; an id that the table lacks still counts as a reference, so it overwrites that default
  // with an empty type and returns true.
  if (!typeElement || !CUmlApp::GetXMIClassifier(id, *typeElement)) return false;
  const auto found = dataTypes.find(id);
  type = found == dataTypes.end() ? AnsiString() : found->second;
  return true;
}

// Package ids to the first "UML:Package" of that id in document order, over
// the whole document; each path is made once, when a class asks for it.
class CXmiPackageIndex {
 public:
  explicit CXmiPackageIndex(const CXmlElement& root) {
    const CXmlElement* element = &root;
    // A preorder walk on parent and sibling links alone: down to the first child if there is one,
    // otherwise up until some element has a next sibling. The climb stops at root, so the walk
    // never leaves the subtree it started from.
    while (element) {
      // emplace leaves an existing entry alone; together with the walk's document order this makes
      // the first package of an id win.
      if (element->m_name == L"UML:Package") _elements.emplace(XmiAtt(*element, L"xmi.id"), element);
      if (const CXmlElement* child = element->GetFirstChildElement()) {
        element = child;
        continue;
      }
      while (element != &root && !element->GetNextElement()) element = element->GetParentElement();
      element = element == &root ? nullptr : element->GetNextElement();
    }
  }

  // The names of the package's enclosing packages from the outermost and
  // its own, joined by "::"; false for an id no package has.
  bool Path(const AnsiString& id, AnsiString& path) {
    // Classes of one package share its id, so the climb through the parents runs once per package.
    // Ids that were not found are not remembered and are looked up again.
    const auto made = _paths.find(id);
    if (made != _paths.end()) {
      path = made->second;
      return true;
    }
    const auto found = _elements.find(id);
    if (found == _elements.end()) return false;
    std::vector<AnsiString> names;
    // Elements between the packages, such as UML:Namespace.ownedElement, add no name. The climb
    // starts at a package, so names is never empty and runs from the innermost to the outermost.
    for (const CXmlElement* element = found->second; element; element = element->GetParentElement())
      if (element->m_name == L"UML:Package") names.push_back(XmiAtt(*element, L"name"));
    // Reads the list backwards: for names "C", "B", "A" the path starts as "A" and the loop makes
    // it "A::B::C".
    path = names.back();
    for (auto name = names.rbegin() + 1; name != names.rend(); ++name) path += "::" + *name;
    _paths.emplace(id, path);
    return true;
  }

 private:
  // The pointers are borrowed from the document, which must outlive the index and keep its
  // elements in place.
  std::map<AnsiString, const CXmlElement*> _elements;
  std::map<AnsiString, AnsiString> _paths;
};

// Name, visibility and scope are set in every case; multiplicity, initial value and type keep the
// defaults of a new attribute when their elements are missing.
CUmlClassModelAttribute ReadXmiAttribute(const CXmlElement& element, const TXmiDataTypeTable& dataTypes) {
  CUmlClassModelAttribute attribute;
  attribute._name = XmiAtt(element, L"name");
  const AnsiString visibility = XmiAtt(element, L"visibility");
  // A missing or unknown visibility makes an attribute private, whereas ReadXmiOperation makes an
  // operation public.
  attribute.SetVisibility(visibility == "public" ? "+" : visibility == "protected" ? "#" : "-");
  attribute._classScope = IsXmiClassScope(element);
  // Both bounds are set together or not at all: if one of the four nested elements is missing, the
  // default multiplicity stays.
  if (const CXmlElement* range =
          XmiChild(element, {L"UML:StructuralFeature.multiplicity", L"UML:Multiplicity", L"UML:Multiplicity.range",
                          L"UML:MultiplicityRange"})) {
    attribute._multiplicity[0] = ReadBound(XmiAtt(*range, L"lower"));
    attribute._multiplicity[1] = ReadBound(XmiAtt(*range, L"upper"));
  }
  if (const CXmlElement* initial = element.GetFirstChildElement(L"UML:Attribute.initialValue"))
    CUmlApp::GetXMIExpression(attribute._initValue, *initial);
  // The result can be ignored because type is untouched when there is no reference.
  XmiTypeOf(element, L"UML:StructuralFeature.type", dataTypes, attribute._type);
  return attribute;
}

// Splits the parameter list in two: parameters of kind "return" feed the return type, the others
// become arguments in document order.
CUmlClassModelMethod ReadXmiOperation(const CXmlElement& element, const TXmiDataTypeTable& dataTypes) {
  CUmlClassModelMethod method;
  method._name = XmiAtt(element, L"name");
  const AnsiString visibility = XmiAtt(element, L"visibility");
  method.SetVisibility(visibility == "private" ? "-" : visibility == "protected" ? "#" : "+");
  method._classScope = IsXmiClassScope(element);
  AnsiString isConst;
  // Without the tag the model's default stays; with it, only the exact text "true" makes the
  // method const.
  if (CUmlApp::GetXMITaggedValue(isConst, "const", element)) method._const = isConst == "true";
  const CXmlElement* parameters = element.GetFirstChildElement(L"UML:BehavioralFeature.parameter");
  if (!parameters) return method;
  bool returnSeen = false;
  for (const CXmlElement* parameter = parameters->GetFirstChildElement(L"UML:Parameter"); parameter;
       parameter = parameter->GetNextElement(L"UML:Parameter")) {
    if (XmiAtt(*parameter, L"kind") == "return") {
      // The first return parameter settles the type, as empty if it refers to none, and later ones
      // are skipped. With no return parameter at all, _retType keeps the default of a new method.
      if (!returnSeen && !XmiTypeOf(*parameter, L"UML:Parameter.type", dataTypes, method._retType))
        method._retType = AnsiString();
      returnSeen = true;
      continue;
    }
    CUmlClassModelMethodArg arg;
    arg._name = XmiAtt(*parameter, L"name");
    arg.SetIOKind(XmiAtt(*parameter, L"kind"));
    XmiTypeOf(*parameter, L"UML:Parameter.type", dataTypes, arg._type);
    if (const CXmlElement* initial = parameter->GetFirstChildElement(L"UML:Parameter.defaultValue"))
      CUmlApp::GetXMIExpression(arg._initValue, *initial);
    // The index is the number of arguments so far, so a return parameter in the middle leaves no
    // gap: a, return, b gives a index 0 and b index 1.
    method.SetArg(static_cast<int>(method._args.size()), arg);
  }
  return method;
}

// Builds the model completely before offering it to the dictionary, which takes ownership only if
// the name is new. Warnings go to messages and never stop the import, even when the class is then
// dropped.
void ReadXmiClass(CUmlClassDictionary& dictionary, const CXmlElement& element, const TXmiDataTypeTable& dataTypes,
               CXmiPackageIndex& packages, std::deque<AnsiString>& messages) {
  auto model = std::make_unique<CUmlClassModel>();
  model->SetClassName(XmiAtt(element, L"name"));
  if (model->_className.IsEmpty()) {
    // The dictionary already holds the classes read before this one, so the made-up name is unique
    // among them, not among classes still to come.
    model->SetClassName(dictionary._items.MakeUniqueName("Class"));
    messages.push_back("警告：クラス名が存在しない為自動的に名前(" + model->_className + ")を作成しました");
  }
  // The package comes from the class's own namespace attribute, not from the level where the class
  // was found. An empty attribute gives an empty package name without a warning; an unknown id
  // becomes the package name itself.
  const AnsiString space = XmiAtt(element, L"namespace");
  AnsiString package;
  if (!space.IsEmpty() && !packages.Path(space, package)) {
    package = space;
    messages.push_back("警告：パッケージが見つかりませんでした。xmi.idref=\"" + space + "\"をパッケージ名としました。");
  }
  model->SetPackageName(package);
  if (const CXmlElement* stereotype = XmiChild(element, {L"UML:ModelElement.stereotype", L"UML:Stereotype"}))
    model->SetStereotype(XmiAtt(*stereotype, L"name"));
  CUmlApp::GetXMITaggedValue(model->Comment()._comment, "description", element);
  CUmlApp::GetXMITaggedValue(model->Comment()._multiComment, "documentation", element);
  // Attributes and operations are collected in separate passes, so each kind keeps its document
  // order however the two are mixed in the file.
  if (const CXmlElement* features = element.GetFirstChildElement(L"UML:Classifier.feature")) {
    for (const CXmlElement* attribute = features->GetFirstChildElement(L"UML:Attribute"); attribute;
         attribute = attribute->GetNextElement(L"UML:Attribute"))
      model->SetAttribute(static_cast<int>(model->_attributes.size()), ReadXmiAttribute(*attribute, dataTypes));
    for (const CXmlElement* operation = features->GetFirstChildElement(L"UML:Operation"); operation;
         operation = operation->GetNextElement(L"UML:Operation"))
      model->SetMethod(static_cast<int>(model->_methods.size()), ReadXmiOperation(*operation, dataTypes));
  }
  // The first class of a name stays; a repeated one is dropped.
  if (!dictionary._items.IsExists(model->GetName())) dictionary._items.Add(std::move(model));
}

// The namespace levels depth first: a level's classes, then the levels of
// its packages in document order.
void ReadXmiLevels(CUmlClassDictionary& dictionary, const CXmlElement& top, const TXmiDataTypeTable& dataTypes,
                CXmiPackageIndex& packages, std::deque<AnsiString>& messages) {
  // A stack of levels still to read; the back is next.
  std::vector<const CXmlElement*> pending{&top};
  std::vector<const CXmlElement*> inner;
  while (!pending.empty()) {
    const CXmlElement* level = pending.back();
    pending.pop_back();
    for (const CXmlElement* element = level->GetFirstChildElement(L"UML:Class"); element;
         element = element->GetNextElement(L"UML:Class"))
      ReadXmiClass(dictionary, *element, dataTypes, packages, messages);
    inner.clear();
    for (const CXmlElement* package = level->GetFirstChildElement(L"UML:Package"); package;
         package = package->GetNextElement(L"UML:Package"))
      if (const CXmlElement* owned = package->GetFirstChildElement(L"UML:Namespace.ownedElement"))
        inner.push_back(owned);
    // Pushed in reverse so that the first package is popped first. With packages A and B the stack
    // ends in B, A; A is read next, and its inner packages land above B, so they come before it.
    pending.insert(pending.end(), inner.rbegin(), inner.rend());
  }
}

// Returns false so that a caller can report and leave in one statement.
bool AbortImport(std::deque<AnsiString>& messages, const char* error) {
  messages.push_back(error);
  messages.push_back(kImportAbort);
  return false;
}

}  // namespace

// Clears the dictionary before anything is checked, so a failed import leaves it empty rather than
// with its former classes. Another XMI version only warns; a missing required element ends the
// import.
bool CUmlApp::ImportFromXMI(CUmlClassDictionary& dictionary, const zx::CXmlDocument& doc,
                            std::deque<AnsiString>& messages) {
  messages.clear();
  dictionary._items.Clear();
  const CXmlElement& root = doc.m_root;
  if (root.GetAttValue(L"xmi.version") != L"1.1")
    messages.push_back(
        "警告：XMIのバージョンが1.1ではありません。インポート結果は予期せぬものになる可能性があります。");
  const CXmlElement* content = root.GetFirstChildElement(L"XMI.content");
  if (!content) return AbortImport(messages, "エラー：XMI.content が存在しません。");
  const CXmlElement* model = content->GetFirstChildElement(L"UML:Model");
  if (!model) return AbortImport(messages, "エラー：UML:Model が存在しません。");
  // Must be filled before any class is read, since types are resolved on the spot. Only direct
  // children of UML:Model are taken, and the first data type of an id wins.
  TXmiDataTypeTable dataTypes;
  for (const CXmlElement* dataType = model->GetFirstChildElement(L"UML:DataType"); dataType;
       dataType = dataType->GetNextElement(L"UML:DataType"))
    dataTypes.emplace(XmiAtt(*dataType, L"xmi.id"), XmiAtt(*dataType, L"name"));
  const CXmlElement* top = model->GetFirstChildElement(L"UML:Namespace.ownedElement");
  if (!top) return AbortImport(messages, "エラー：UML:Namespace.ownedElement が存在しません。");
  // Indexes from the document root, not from top, so a class can name a package outside the levels
  // that are read.
  CXmiPackageIndex packages(root);
  ReadXmiLevels(dictionary, *top, dataTypes, packages, messages);
  return true;
}

// True means that the classifier element exists; the id read from it may still be empty.
bool CUmlApp::GetXMIClassifier(AnsiString& id, const zx::CXmlElement& element) {
  const CXmlElement* classifier = element.GetFirstChildElement(L"UML:Classifier");
  if (!classifier) return false;
  id = XmiAtt(*classifier, L"xmi.idref");
  return true;
}

// On false text is untouched, which lets callers pass a model field that already holds its
// default.
bool CUmlApp::GetXMIExpression(AnsiString& text, const zx::CXmlElement& element) {
  const CXmlElement* expression = element.GetFirstChildElement(L"UML:Expression");
  if (!expression) return false;
  text = XmiAtt(*expression, L"body");
  return true;
}

// The first tagged value with this tag wins; on false value is untouched.
bool CUmlApp::GetXMITaggedValue(AnsiString& value, AnsiString tag, const zx::CXmlElement& element) {
  const CXmlElement* values = element.GetFirstChildElement(L"UML:ModelElement.taggedValue");
  if (!values) return false;
  // Converted once before the loop, so that each tag is compared as wide text without narrowing
  // it.
  const zelstr::CZelStrW wideTag = DocumentReading::Wide(tag);
  for (const CXmlElement* tagged = values->GetFirstChildElement(L"UML:TaggedValue"); tagged;
       tagged = tagged->GetNextElement(L"UML:TaggedValue"))
    if (tagged->GetAttValue(L"tag") == wideTag) {
      value = XmiAtt(*tagged, L"value");
      return true;
    }
  return false;
}

}  // namespace TUML
