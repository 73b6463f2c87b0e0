/*
 * Answers model lookups from dictionaries held in memory, builds class models from property text
 * and gives figures a screen to live on. A test fills the dictionaries of the project double, for
 * instance with results of Model, and a lookup then returns a pointer into those maps, not a copy.
 * Figures are handed to the screen through CClassScreen::Add and stay there until its destructor
 * removes them. Models must therefore outlive whatever still uses a pointer from a lookup.
 */
#pragma once
// What the class diagram shape tests share: the open projects as a double
// of the application's project data, class models made from their stored
// items, and a screen model that counts its repaints.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ModelTestSupport.h"
#include "PropertyListText.h"
#include "StrictProjectData.h"
#include "model/PrjDataID.h"
#include "model/classes/UmlAssociation.h"
#include "model/classes/UmlClassModel.h"
#include "system/TObject.h"
#include "ui/canvas/UmlScreenModel.h"
#include "ui/canvas/UmlScreenViewIF.h"

namespace classtest {

using modeltest::Bytes;

// Class dictionaries in document order and association dictionaries of the
// open projects; it writes down every class lookup as "project/dictionary/name".
class CProjectDouble : public modeltest::CStrictProjectData {
 public:
  struct TDictionary {
    std::string project, name;
    std::map<std::string, TUML::CUmlClassModel> classes;
    std::map<std::string, TUML::CUmlAssociation> associations;
  };

  // With an empty dictionary name all dictionaries of the project are searched and the first one
  // holding the class wins. If "d1" and "d2" both hold "A", the one listed first answers; if only
  // "d2" holds it, the search goes on to it.
  TUML::CUmlClassModel* GetClassModel(const TUML::CPrjDataNameID& id, AnsiString modelName) override {
    // Written down before the search, so lookups that find nothing are recorded too.
    classLookups.push_back(Bytes(id.GetProjectName()) + "/" + Bytes(id.GetDataName()) + "/" + Bytes(modelName));
    for (TDictionary& d : dictionaries) {
      if (d.project != Bytes(id.GetProjectName())) continue;
      if (!id.GetDataName().IsEmpty() && d.name != Bytes(id.GetDataName())) continue;
      const auto found = d.classes.find(Bytes(modelName));
      if (found != d.classes.end()) return &found->second;
    }
    return nullptr;
  }
  // Gives the first dictionary of the project that holds the association. The name is written only
  // on success, and this query leaves no entry in the lookup lists.
  bool GetAssociationDictionaryName(AnsiString projectName, AnsiString modelName, AnsiString& name) override {
    for (const TDictionary& d : dictionaries)
      if (d.project == Bytes(projectName) && d.associations.count(Bytes(modelName))) {
        name = d.name.c_str();
        return true;
      }
    return false;
  }
  TUML::CUmlAssociation* GetAssociationModel(const TUML::CPrjDataNameID& id, AnsiString modelName) override {
    associationLookups.push_back(Bytes(id.GetProjectName()) + "/" + Bytes(id.GetDataName()) + "/" +
                                 Bytes(modelName));
    // Here the dictionary name must match exactly: an empty name does not search the whole project
    // as it does for classes.
    for (TDictionary& d : dictionaries)
      if (d.project == Bytes(id.GetProjectName()) && d.name == Bytes(id.GetDataName())) {
        const auto found = d.associations.find(Bytes(modelName));
        if (found != d.associations.end()) return &found->second;
      }
    return nullptr;
  }

  // Fill this before the first lookup: growing the vector can move the dictionaries and leave
  // pointers handed out earlier dangling.
  std::vector<TDictionary> dictionaries;
  std::vector<std::string> classLookups;
  std::vector<std::string> associationLookups;
};

// A class model as its stored item gives it: stereotype, attributes and
// operations by their display-relevant fields.
struct TMember {
  std::string name;
  bool classScope = false;
  bool isVirtual = false;
};

inline TUML::CUmlClassModel Model(const std::string& package, const std::string& name,
                                  const std::string& stereotype = "", const std::vector<TMember>& attributes = {},
                                  const std::vector<TMember>& operations = {}) {
  using modeltest::P;
  using modeltest::S;
  TUML::CUmlClassModel model;
  // Package "geo" and name "Shape" give the id "geo::Shape". An empty package gives "::Shape" and
  // no PackageName property.
  std::string props = P("ObjectID", package + "::" + name) + P("ObjectType", "CUmlClassModel") + P("ClassName", name);
  if (!package.empty()) props += P("PackageName", package);
  if (!stereotype.empty()) props += P("Stereotype", stereotype);
  props += P("Visibility", "+") + S("MethodList", "") + S("AttrList", "") + S("TemplateArgList", "") +
           S("TypedefList", "");
  // A failed parse marks the test as failed but does not stop it; the model is still filled and
  // returned.
  EXPECT_TRUE(model.FromXML(modeltest::Parse(modeltest::Item(props))));
  for (const TMember& m : attributes) {
    TUML::CUmlClassModelAttribute a;
    a._name = m.name.c_str();
    a._type = "int";
    a._visibility = "-";
    a._classScope = m.classScope;
    // The index equals the current size, so each attribute is appended and the given order is
    // kept.
    model.SetAttribute(static_cast<int>(model._attributes.size()), a);
  }
  for (const TMember& m : operations) {
    TUML::CUmlClassModelMethod o;
    o._name = m.name.c_str();
    o._retType = "void";
    o._visibility = "+";
    o._classScope = m.classScope;
    o._virtual = m.isVirtual;
    model.SetMethod(static_cast<int>(model._methods.size()), o);
  }
  return model;
}

// Counts the repaints the screen asks for.
class CCountingView : public TUML::CUmlScreenViewIF {
 public:
  int GetZoom() const override { return 100; }
  TPoint GetViewPoint() const override { return TPoint(); }
  TSize GetImageSize() const override { return TSize(600, 400); }
  void SetViewRectLeftTop(TPoint) override {}
  void DoDrawImage(TRect*) override { ++repaints; }
  int repaints = 0;
};

// A screen model of project "P"; it deletes the figures added to it.
struct CClassScreen {
  explicit CClassScreen(const char* project = "P") { screen.ProjectName = project; }
  // Figures are removed from the front until none is left, while the view and the sender still
  // exist.
  ~CClassScreen() {
    while (screen.GetDrawObjectCount() > 0) screen.RemoveDrawObject(0);
  }
  // Copying is ruled out because the screen refers to the view and sender of its own object, and
  // two copies would both delete the same figures.
  CClassScreen(const CClassScreen&) = delete;
  CClassScreen& operator=(const CClassScreen&) = delete;
  // Appends the figure behind those already there and returns it with its own type. It must come
  // from new and must not be deleted by the test.
  template <class T>
  T* Add(T* figure) {
    screen.AddDrawObject(figure, screen.GetDrawObjectCount());
    return figure;
  }
  // The view and the sender stand before the screen because its initializer uses them. Members are
  // destroyed in reverse order, so the screen goes first.
  CCountingView view;
  System::TObject sender;
  TUML::CUmlScreenModel screen{view, &sender};
};

}  // namespace classtest
