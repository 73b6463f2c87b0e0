/*
 * Builds models in memory, carries them to and from XMI, and turns the results into plain strings
 * that tests can compare whole. Attributes, arguments and methods go into Class, classes into
 * Dictionary, and dictionaries into Project, from which ExportBytes writes a file and reads it
 * back. In the other direction, Parsed makes the document that an import takes, and Describe,
 * Lines and Saved show what came of it. Order counts throughout: the builders add in the order
 * given, and the descriptions keep the order they find.
 */
#pragma once
// What the XMI tests share: the design project of the fixture file, class
// models made in one line, the export as file bytes, and the import of a
// document text with the dictionary described line by line.
#include <deque>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "AppFolder.h"
#include "ModelTestSupport.h"
#include "app/core/UmlApp.h"
#include "model/DocumentReading.h"
#include "model/UmlProject.h"
#include "model/classes/UmlClassDictionary.h"
#include "model/classes/UmlClassModel.h"
#include "xml/dom/CXmlDocument.h"
#include "xml/parser/CParse.h"

namespace xmitest {

using modeltest::Bytes;
using namespace TUML;

// The path ends in a slash, so callers append the file name directly.
inline std::string DataFolder() { return std::string(ZEL_BRWORK_TEST_DATA) + "/xmi/"; }

// The bounds from and to fill slots 0 and 1 of the multiplicity, which Describe prints as a range:
// "0" and "*" give [0..*], and the defaults give [..].
inline CUmlClassModelAttribute Attribute(const char* visibility, const char* name, const char* type,
                                         const char* init = "", bool classScope = false, const char* from = "",
                                         const char* to = "") {
  CUmlClassModelAttribute attribute;
  attribute.SetVisibility(visibility);
  attribute._name = name;
  attribute._type = type;
  attribute._initValue = init;
  attribute._classScope = classScope;
  attribute._multiplicity[0] = from;
  attribute._multiplicity[1] = to;
  return attribute;
}

// The name may be empty and the kind left out. Such an argument does not come back unchanged from
// a round trip: the import gives it a made name and the direction "inout".
inline CUmlClassModelMethodArg Arg(const char* name, const char* type, const char* init = "", const char* kind = "") {
  CUmlClassModelMethodArg arg;
  arg._name = name;
  arg._type = type;
  arg._initValue = init;
  arg.SetIOKind(kind);
  return arg;
}

inline CUmlClassModelMethod Method(const char* visibility, const char* name, const char* retType = "",
                                   std::vector<CUmlClassModelMethodArg> args = {}, bool isConst = false,
                                   bool classScope = false) {
  CUmlClassModelMethod method;
  method.SetVisibility(visibility);
  method._name = name;
  method._retType = retType;
  method._const = isConst;
  method._classScope = classScope;
  // The index is the list's size before the call, so it runs 0, 1, 2 and each argument lands just
  // past the last one, in the order given. This relies on SetArg growing the list.
  for (const CUmlClassModelMethodArg& arg : args) method.SetArg(static_cast<int>(method._args.size()), arg);
  return method;
}

// Package and class name are passed apart and joined by the model: "geo::shapes" and "Circle" are
// later found as "geo::shapes::Circle". Comments and the stereotype have no parameter here and are
// set on the result.
inline CUmlClassModel Class(const char* package, const char* name,
                            std::vector<CUmlClassModelAttribute> attributes = {},
                            std::vector<CUmlClassModelMethod> methods = {}) {
  CUmlClassModel model;
  model.SetPackageName(package);
  model.SetClassName(name);
  for (const auto& attribute : attributes) model.SetAttribute(static_cast<int>(model._attributes.size()), attribute);
  for (const auto& method : methods) model.SetMethod(static_cast<int>(model._methods.size()), method);
  return model;
}

inline CUmlClassDictionary Dictionary(const char* name, const std::vector<CUmlClassModel>& models) {
  CUmlClassDictionary dictionary;
  dictionary.SetName(name);
  for (const CUmlClassModel& model : models) dictionary._items.Add(model);
  return dictionary;
}

// The dictionaries go into the container that a new project already has for their class name, so
// that container must exist before anything is added.
inline CUmlProject Project(const char* name, const std::vector<CUmlClassDictionary>& dictionaries) {
  CUmlProject project;
  project.SetName(name);
  for (const CUmlClassDictionary& dictionary : dictionaries)
    project.GetContainer(g_UmlClassDictionaryClassName)->Add(dictionary);
  return project;
}

// The classes the fixture file "Design.xmi" holds, in the dictionary's order.
inline CUmlClassDictionary DesignDictionary() {
  // The comment of several lines uses CR LF, because that is what imported documents are converted
  // to; with a bare LF the round trip would not compare equal.
  CUmlClassModel show = Class("", "表示", {}, {Method("+", "Show")});
  show.Comment()._comment = "表示クラス";
  show.Comment()._multiComment = "一行目\r\n二行目";
  CUmlClassModel shape = Class(
      "geo", "Shape", {}, {Method("+", "Area", "double", {Arg("scale", "int", "1", "in"), Arg("", "double")}, true)});
  shape.SetStereotype("interface");
  shape.Comment()._comment = "図形";
  // The "~" visibility here and the unnamed second argument of Area are values that XMI cannot
  // carry. The round-trip test changes them in its expected copy, so a change to either has to be
  // made there as well.
  return Dictionary("図形", {Class("", "Point", {Attribute("-", "x", "int"), Attribute("-", "y", "int", "0")}), show,
                             shape,
                             Class("geo::shapes", "Circle",
                                   {Attribute("#", "radius", "double", "1.0", true, "0", "*"),
                                    Attribute("~", "名前", "std::string", "", false, "*", "")},
                                   {Method("-", "Count", "int", {}, false, true)})});
}

inline std::string ReadBytes(const std::string& path) { return modeltest::ReadFile(path); }

// The file's text with the value of "timestamp" taken out.
inline std::string WithoutTimestamp(const std::string& text) {
  // The match ends at the next quote, so the rest of the line is kept, and the attribute stays
  // with an empty value. Both sides of a comparison need this treatment, since the value differs
  // from one export to the next.
  return std::regex_replace(text, std::regex("timestamp=\"[^\"]*\""), "timestamp=\"\"");
}

// The export of the project as the export dialog writes it.
inline std::string ExportBytes(CUmlApp& app, const char* projectName, const std::string& path) {
  zx::CXmlDocument doc(nullptr);
  doc.m_version = L"1.0";
  doc.m_encoding = L"Shift_Jis";
  app.ExportToXMI(CPrjDataNameID(projectName, ""), &doc);
  // A failed save gives a marker text, so the comparison fails with a readable reason and does not
  // read a file left over at that path.
  if (!doc.SaveToFile(path.c_str())) return "(not saved)";
  return ReadBytes(path);
}

// A document parsed from a Shift-JIS text, line ends made CR LF as the
// import dialog makes them.
inline std::unique_ptr<zx::CXmlDocument> Parsed(const std::string& xml) {
  // The bytes are widened first because the parser takes wide text, and the pointer takes over the
  // document it returns. Parse errors stay in the document's error list for the caller to check.
  std::unique_ptr<zx::CXmlDocument> doc(zx::CParse::ParseForBuf(DocumentReading::Wide(AnsiString(xml.c_str()))));
  // A CR LF that is already there stays a single line end: the value written as "上&#13;&#10;下" is
  // expected back as "上\r\n下".
  doc->ConvertReturnCode(L"\r\n");
  return doc;
}

// One line per class, attribute, method and argument, in the dictionary's
// order, with every field the import sets.
inline std::vector<std::string> Describe(const CUmlClassDictionary& dictionary) {
  std::vector<std::string> lines;
  for (int i = 0; i < dictionary._items.Count(); ++i) {
    // Casting to a reference throws std::bad_cast if an item is not a class model, so a wrong item
    // fails the test and is not passed over.
    const auto& model = dynamic_cast<const CUmlClassModel&>(dictionary._items.GetAt(i));
    lines.push_back("class " + Bytes(model.GetName()) + " <" + Bytes(model.Stereotype()) + "> \"" +
                    Bytes(model.Comment()._comment) + "\" \"" + Bytes(model.Comment()._multiComment) + "\"");
    for (const auto& a : model._attributes)
      lines.push_back(" att " + Bytes(a._visibility) + Bytes(a._name) + " : " + Bytes(a._type) + " = " +
                      Bytes(a._initValue) + " [" + Bytes(a._multiplicity[0]) + ".." + Bytes(a._multiplicity[1]) +
                      "]" + (a._classScope ? " static" : ""));
    for (const auto& m : model._methods) {
      lines.push_back(" op " + Bytes(m._visibility) + Bytes(m._name) + " : " + Bytes(m._retType) +
                      (m._const ? " const" : "") + (m._classScope ? " static" : ""));
      // Arguments are indented by two spaces and members by one, which keeps the nesting readable
      // in a flat list and shows which operation an argument belongs to.
      for (const auto& arg : m._args)
        lines.push_back("  arg " + Bytes(arg._ioKind) + " " + Bytes(arg._name) + " : " + Bytes(arg._type) + " = " +
                        Bytes(arg._initValue));
    }
  }
  return lines;
}

inline std::vector<std::string> Lines(const std::deque<AnsiString>& messages) {
  std::vector<std::string> lines;
  for (const AnsiString& message : messages) lines.push_back(Bytes(message));
  return lines;
}

// The dictionary's document as its file holds it.
inline std::string Saved(CUmlClassDictionary& dictionary) {
  zelstr::CZelStrW xml;
  AnsiString errorText;
  // On failure the error text becomes the result, so a failed comparison shows why nothing was
  // saved.
  if (!dictionary.SaveToXML(xml, errorText)) return "(not saved) " + Bytes(errorText);
  return Bytes(DocumentReading::Narrow(xml));
}

}  // namespace xmitest
