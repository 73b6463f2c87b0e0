// Class and association models through the application object: lookups by
// dictionary and across dictionaries, the name lists, adding, replacing,
// renaming and removing models with their notifications, and the
// association walks.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "ModelTestSupport.h"
#include "RecordingUpdater.h"
#include "AppFolder.h"
#include "model/UmlProject.h"
#include "model/classes/UmlAssociation.h"
#include "model/classes/UmlAssociationDictionary.h"
#include "model/classes/UmlClassDictionary.h"
#include "model/classes/UmlClassModel.h"

using namespace TUML;
using modeltest::Bytes;
using modeltest::ExpectThrow;
using modeltest::LogToTempFile;

namespace {

using NameList = std::vector<std::string>;

// Builds a model whose full name is the package and the class joined by "::", so Class("a",
// "Shape") is found as "a::Shape" and Class("", "Shape") as "::Shape". The optional attribute is a
// marker: it tells apart two models of the same name, or the old from the new one after a
// replacement. Without it the attribute list stays empty.
CUmlClassModel Class(const char* package, const char* name, const char* attribute = nullptr) {
  CUmlClassModel model;
  model.SetPackageName(package);
  model.SetClassName(name);
  if (attribute) {
    CUmlClassModelAttribute a;
    a._name = attribute;
    model.SetAttribute(0, a);
  }
  return model;
}

// The relation gets no name from the caller. It is derived from both ends and the kind, so
// Relation("::Circle", 3, "a::Shape") is stored and looked up as "::Circle.3.a::Shape".
CUmlAssociation Relation(const char* start, int kind, const char* end) {
  CUmlAssociation association;
  association._objectName[0] = start;
  association._objectName[1] = end;
  association._rerationshipKind = static_cast<std::int8_t>(kind);
  // Has to come after the ends and the kind are set, because the name is put together from them.
  association.UpdateObjectName();
  return association;
}

// The models go in by their order in the list, and the tests rely on that order for "first" and
// for places. Both template arguments must be spelled out by callers that pass a braced list,
// since the model type cannot be deduced from one.
template <class Dictionary, class Model>
Dictionary Filled(const char* name, const std::vector<Model>& models) {
  Dictionary dictionary;
  dictionary.SetName(name);
  for (const Model& model : models) dictionary._items.Add(model);
  return dictionary;
}

// D1: a::Shape, ::Shape, a::b::Shape; D2: a::Shape (another one), x::Other.
// R1: ::Circle and ::Square generalize a::Shape, ::Circle owns a::b::Shape;
// R2: ::Circle generalizes a::Shape once more.
CUmlProject DictionaryProject(const char* name, bool withDictionaries = true) {
  // Without dictionaries the project has just its name, which gives the tests a project that is
  // open but has nowhere to put a model.
  CUmlProject project;
  project.SetName(name);
  if (!withDictionaries) return project;
  // The container is dereferenced unchecked: a newly made project is expected to have one for both
  // kinds of dictionary already.
  CUmlObjectContainer& classes = *project.GetContainer("CUmlClassDictionary");
  classes.Add(Filled<CUmlClassDictionary, CUmlClassModel>(
      "D1", {Class("a", "Shape", "first"), Class("", "Shape"), Class("a::b", "Shape")}));
  classes.Add(Filled<CUmlClassDictionary, CUmlClassModel>(
      "D2", {Class("a", "Shape", "second"), Class("x", "Other")}));
  CUmlObjectContainer& associations = *project.GetContainer("CUmlAssociationDictionary");
  associations.Add(Filled<CUmlAssociationDictionary, CUmlAssociation>(
      "R1", {Relation("::Circle", 3, "a::Shape"), Relation("::Square", 3, "a::Shape"),
             Relation("::Circle", 4, "a::b::Shape")}));
  associations.Add(
      Filled<CUmlAssociationDictionary, CUmlAssociation>("R2", {Relation("::Circle", 3, "a::Shape")}));
  return project;
}

// Turns the application's strings into standard ones, so that whole lists can be compared with one
// expectation and are printed readably when they differ.
NameList Strings(const std::deque<AnsiString>& list) {
  NameList out;
  for (const AnsiString& s : list) out.push_back(Bytes(s));
  return out;
}

// Gives the names in stored order, so a comparison with it checks the place of a model as well as
// its presence.
NameList ItemNames(const CUmlDictionaryBase& dictionary) {
  std::deque<AnsiString> names;
  dictionary._items.GetNameList(names);
  return Strings(names);
}

// An application with the projects "P" and "Empty" open and a recorder listening. The recorder is
// added after the projects, so its lines start with what the test itself causes, and an empty list
// means that no notification was sent since then.
class UmlAppModelsTest : public ::testing::Test {
 protected:
  UmlAppModelsTest() {
    EXPECT_TRUE(app.AddProject("P", DictionaryProject("P"), 0));
    EXPECT_TRUE(app.AddProject("Empty", DictionaryProject("Empty", false), 1));
    app.AddScreenUpdater(&recorder);
  }
  // The recorder is declared after the application and so is destroyed before it. It must be taken
  // off the list here, while both still exist, or the application would keep a pointer to a dead
  // object.
  ~UmlAppModelsTest() override { app.RemoveScreenUpdater(&recorder); }

  // Dereferences the lookup unchecked, as does R below, so both are for dictionaries known to be
  // in "P".
  CUmlClassDictionary& D(const char* name) { return *app.GetClassDictionaryByID(CPrjDataNameID("P", name)); }
  CUmlAssociationDictionary& R(const char* name) { return *app.GetAssociationDictionary(CPrjDataNameID("P", name)); }
  // A null model or one without attributes gives an empty string. A lookup that failed then shows
  // up as a mismatch with "first" or "second" and does not crash the test.
  std::string Attribute(const CUmlClassModel* model) {
    return model && !model->_attributes.empty() ? Bytes(model->_attributes[0]._name) : std::string();
  }
  // Reads the log anew at the time of the call, so the result holds the entries of the whole test
  // so far and not just those of the last step.
  std::vector<std::string> Log() { return cmdtest::LogEntries(log.Text()); }

  // The order of these members matters: the log exists before the application is built and
  // outlives it, and the folder must be there first because the application is constructed with
  // its path.
  LogToTempFile log;
  apptest::CAppFolder folder;
  TUML::CUmlApp app{folder.Path().c_str()};
  apptest::CRecordingUpdater recorder;
};

// An empty dictionary name means all dictionaries of the kind in their order, so "a::Shape" comes
// from D1 although D2 has one too. The comparisons are of pointers: what comes back is the stored
// model, not a copy. Names must be complete, so "Shape" finds nothing even though "::Shape"
// exists.
TEST_F(UmlAppModelsTest, LookupsHandOutTheDictionarysOwnModelsFirstDictionaryFirst) {
  CUmlClassModel* anywhere = app.GetClassModel(CPrjDataNameID("P", ""), "a::Shape");
  EXPECT_EQ(anywhere, app.GetClassModel(CPrjDataNameID("P", "D1"), "a::Shape"));
  EXPECT_EQ("first", Attribute(anywhere));
  EXPECT_EQ("second", Attribute(app.GetClassModel(CPrjDataNameID("P", "D2"), "a::Shape")));
  EXPECT_EQ(D("D2")._items.Find("x::Other"), app.GetClassModel(CPrjDataNameID("P", ""), "x::Other"));
  EXPECT_EQ(nullptr, app.GetClassModel(CPrjDataNameID("P", "D1"), "x::Other"));
  EXPECT_EQ(nullptr, app.GetClassModel(CPrjDataNameID("P", ""), "Shape"));
  EXPECT_EQ(nullptr, app.GetClassModel(CPrjDataNameID("Q", ""), "a::Shape"));
  EXPECT_EQ(nullptr, app.GetClassModel(CPrjDataNameID("P", "D9"), "a::Shape"));

  AnsiString dictionary = "unchanged";
  EXPECT_TRUE(app.GetClassDictionaryName("P", "a::Shape", dictionary));
  EXPECT_EQ("D1", Bytes(dictionary));
  EXPECT_TRUE(app.GetClassDictionaryName("P", "x::Other", dictionary));
  EXPECT_EQ("D2", Bytes(dictionary));
  // Set back because the variable holds "D2" by now. The two failing calls must leave the caller's
  // string as it was.
  dictionary = "unchanged";
  EXPECT_FALSE(app.GetClassDictionaryName("P", "::Circle", dictionary));
  EXPECT_FALSE(app.GetClassDictionaryName("Q", "a::Shape", dictionary));
  EXPECT_EQ("unchanged", Bytes(dictionary));

  EXPECT_TRUE(app.GetAssociationDictionaryName("P", "::Circle.3.a::Shape", dictionary));
  EXPECT_EQ("R1", Bytes(dictionary));
  // Both association dictionaries hold this name. Naming R2 gives its own object, and the empty
  // name gives that of R1, the first.
  EXPECT_EQ(R("R2")._items.Find("::Circle.3.a::Shape"),
            app.GetAssociationModel(CPrjDataNameID("P", "R2"), "::Circle.3.a::Shape"));
  EXPECT_EQ(R("R1")._items.Find("::Circle.3.a::Shape"),
            app.GetAssociationModel(CPrjDataNameID("P", ""), "::Circle.3.a::Shape"));

  // Each kind is looked for among its own dictionaries only.
  EXPECT_EQ(nullptr, app.GetClassDictionaryByID(CPrjDataNameID("P", "R1")));
  EXPECT_EQ(nullptr, app.GetAssociationDictionary(CPrjDataNameID("P", "D1")));
  EXPECT_EQ(nullptr, app.GetAssociationModel(CPrjDataNameID("P", ""), "a::Shape"));
  EXPECT_TRUE(recorder.Lines.empty());
}

// A null filter lists all packages, while a filter must equal the package exactly: "a" leaves out
// "a::b". Duplicates are dropped by the text that is listed, so unqualified the four Shape classes
// become one entry, and qualified just the "a::Shape" of D2 is dropped as a repeat of that in D1.
TEST_F(UmlAppModelsTest, ClassNameListsFollowTheFilterAndListEachEntryOnce) {
  const AnsiString a = "a";
  // An empty filter is not the same as none: it selects the classes without a package, here
  // "::Shape" alone.
  const AnsiString none = "";
  struct {
    const char* dictionary;
    const AnsiString* filter;
    bool qualified;
    NameList expected;
  } cases[] = {
      {"", nullptr, false, {"Shape", "Other"}},
      {"", nullptr, true, {"a::Shape", "::Shape", "a::b::Shape", "x::Other"}},
      {"", &a, false, {"Shape"}},
      {"", &a, true, {"a::Shape"}},
      {"", &none, true, {"::Shape"}},
      {"D2", nullptr, true, {"a::Shape", "x::Other"}},
      {"D9", nullptr, true, {}},
  };
  for (const auto& c : cases) {
    // The old entry shows that the list is emptied before it is filled, also when the dictionary
    // does not exist.
    std::deque<AnsiString> list = {"stale"};
    app.GetClassModelList(CPrjDataNameID("P", c.dictionary), c.filter, &list, c.qualified);
    EXPECT_EQ(c.expected, Strings(list)) << c.dictionary << " " << (c.filter ? c.filter->c_str() : "(none)") << " "
                                         << c.qualified;
    // GetClassModels takes no filter and corresponds to the qualified list, so it is compared in
    // the rows with a null filter and qualified names.
    if (c.filter || !c.qualified) continue;
    // The models of the qualified list: for each name the one it finds.
    std::vector<CUmlClassModel*> models = {nullptr};
    app.GetClassModels(CPrjDataNameID("P", c.dictionary), &models);
    NameList names;
    for (CUmlClassModel* model : models) {
      names.push_back(Bytes(model->GetName()));
      // For a name held twice the listed model must be the one a lookup would give. With all
      // dictionaries searched, "a::Shape" is therefore the model of D1 in both.
      EXPECT_EQ(app.GetClassModel(CPrjDataNameID("P", c.dictionary), model->GetName()), model) << names.back();
    }
    EXPECT_EQ(c.expected, names) << c.dictionary;
  }
  // A project that is not open empties the list and the models too, so a caller is not left with
  // old entries.
  std::deque<AnsiString> list = {"stale"};
  app.GetClassModelList(CPrjDataNameID("Q", ""), nullptr, &list, true);
  EXPECT_TRUE(list.empty());
  std::vector<CUmlClassModel*> models = {nullptr};
  app.GetClassModels(CPrjDataNameID("Q", ""), &models);
  EXPECT_TRUE(models.empty());

  // Packages are listed once, in the order they first appear. The empty entry stands for
  // "::Shape", and "a" from D2 is not repeated. The second call reuses the filled list, which must
  // be emptied first.
  std::deque<AnsiString> packages = {"stale"};
  app.ClassModelPackageList(CPrjDataNameID("P", ""), &packages);
  EXPECT_EQ((NameList{"a", "", "a::b", "x"}), Strings(packages));
  app.ClassModelPackageList(CPrjDataNameID("P", "D2"), &packages);
  EXPECT_EQ((NameList{"a", "x"}), Strings(packages));
}

// The other arguments are valid, so the null list is the sole reason to throw. The exception
// carries the bare text, and the log has the same text with the source file and method in front,
// one entry for each call in the order of the table.
TEST_F(UmlAppModelsTest, MissingOutListsThrowWithTheirTexts) {
  struct {
    const char* text;
    std::function<void()> call;
  } cases[] = {
      {"packageList==NULL", [&] { app.ClassModelPackageList(CPrjDataNameID("P", ""), nullptr); }},
      {"associationList==NULL", [&] { app.GetAssociationListForClass("P", "::Circle", "", nullptr); }},
      {"delivedClassList==NULL", [&] { app.GetDelivedClassList("P", "a::Shape", nullptr); }},
      {"baseClassList==NULL", [&] { app.GetBasedClassList("P", "::Circle", nullptr); }},
      {"models==NULL", [&] { app.GetClassModels(CPrjDataNameID("P", ""), nullptr); }},
  };
  for (const auto& c : cases) ExpectThrow<std::invalid_argument>(c.call, c.text);
  EXPECT_EQ((std::vector<std::string>{"UmlAppModels.cpp: CUmlApp::ClassModelPackageList: packageList==NULL",
                                      "UmlAppModels.cpp: CUmlApp::GetAssociationListForClass: associationList==NULL",
                                      "UmlAppModels.cpp: CUmlApp::GetDelivedClassList: delivedClassList==NULL",
                                      "UmlAppModels.cpp: CUmlApp::GetBasedClassList: baseClassList==NULL",
                                      "UmlAppModels.cpp: CUmlApp::GetClassModels: models==NULL"}),
            Log());
}

// An empty partner name matches any partner, and a class is found at either end. The first call
// finds three relations of "::Circle". The second starts from "a::Shape", the end side, and adds
// the two that have "::Circle" opposite, leaving out the one of "::Square". The five together show
// that results are appended.
TEST_F(UmlAppModelsTest, AssociationWalksAppendDirectRelationsOnly) {
  std::vector<CUmlAssociation*> found;
  EXPECT_TRUE(app.GetAssociationListForClass("P", "::Circle", "", &found));
  EXPECT_TRUE(app.GetAssociationListForClass("P", "a::Shape", "::Circle", &found));
  NameList names;
  // The owner's name is put in front because R1 and R2 hold a relation of the same name. The third
  // colon in "R1:::Circle" is this separator.
  for (CUmlAssociation* a : found) names.push_back(Bytes(a->GetOwner()->GetName()) + ":" + Bytes(a->GetName()));
  EXPECT_EQ((NameList{"R1:::Circle.3.a::Shape", "R1:::Circle.4.a::b::Shape", "R2:::Circle.3.a::Shape",
                   "R1:::Circle.3.a::Shape", "R2:::Circle.3.a::Shape"}),
            names);
  EXPECT_EQ(R("R1")._items.Find("::Circle.3.a::Shape"), found[0]);
  EXPECT_FALSE(app.GetAssociationListForClass("Q", "::Circle", "", &found));

  // Unlike the class name lists, this one is added to and keeps repeats: "a::Shape" is there
  // twice, once from R1 and once from R2. The kind 4 relation to "a::b::Shape" does not count as a
  // base.
  std::deque<AnsiString> bases = {"kept"};
  EXPECT_TRUE(app.GetBasedClassList("P", "::Circle", &bases));
  EXPECT_EQ((NameList{"kept", "a::Shape", "a::Shape"}), Strings(bases));
  std::deque<AnsiString> derived;
  EXPECT_TRUE(app.GetDelivedClassList("P", "a::Shape", &derived));
  EXPECT_EQ((NameList{"::Circle", "::Square", "::Circle"}), Strings(derived));
  derived.clear();
  // "a::b::Shape" is the end of a kind 4 relation alone, so nothing derives from it. That is still
  // success, since false is the answer for a project that is not open.
  EXPECT_TRUE(app.GetDelivedClassList("P", "a::b::Shape", &derived));
  EXPECT_TRUE(derived.empty());
  EXPECT_FALSE(app.GetBasedClassList("Q", "::Circle", &bases));
}

// With no dictionary named, the first one holding the old name is changed, here D1, and the model
// of D2 stays. The notification names D1, the dictionary found, and not the empty name that was
// passed in.
TEST_F(UmlAppModelsTest, ReplacingKeepsThePlaceAndStoresACopy) {
  CUmlClassModel changed = Class("a", "Shape", "changed");
  EXPECT_TRUE(app.UpdateClassModel(CPrjDataNameID("P", ""), "a::Shape", changed));
  // Changing the caller's model afterwards must not reach the stored one.
  changed._attributes[0]._name = "caller's";
  EXPECT_EQ("changed", Attribute(app.GetClassModel(CPrjDataNameID("P", "D1"), "a::Shape")));
  EXPECT_EQ("second", Attribute(app.GetClassModel(CPrjDataNameID("P", "D2"), "a::Shape")));
  EXPECT_EQ((NameList{"a::Shape", "::Shape", "a::b::Shape"}), ItemNames(D("D1")));
  EXPECT_EQ((std::vector<std::string>{"OnUpdateDicData P/CUmlClassDictionary/D1 a::Shape"}), recorder.Lines);
}

// In its place: renaming it back (an undo) gives the dictionary back as it was.
TEST_F(UmlAppModelsTest, RenamingKeepsThePlaceWithThreeNotifications) {
  EXPECT_TRUE(app.UpdateClassModel(CPrjDataNameID("P", ""), "a::Shape", Class("a", "Circle")));
  EXPECT_EQ((NameList{"a::Circle", "::Shape", "a::b::Shape"}), ItemNames(D("D1")));
  // The old name is announced as deleted twice and then the new one as added. The expectation
  // fixes this exact sequence, so a listener has to put up with a second deletion of a name it has
  // already dropped.
  EXPECT_EQ((std::vector<std::string>{"OnDeleteDicData P/CUmlClassDictionary/D1 a::Shape",
                                      "OnDeleteDicData P/CUmlClassDictionary/D1 a::Shape",
                                      "OnAddDicData P/CUmlClassDictionary/D1 a::Circle"}),
            recorder.Lines);
  // The other dictionary's class of the old name is no concern of the rename.
  EXPECT_EQ("second", Attribute(app.GetClassModel(CPrjDataNameID("P", ""), "a::Shape")));
}

TEST_F(UmlAppModelsTest, RenameClashesOnlyWithinTheModelsOwnDictionary) {
  // D1 already has a "::Shape", so the rename is refused with false and a log entry saying that a
  // class of the same name exists. Neither the dictionary nor the listeners notice anything.
  EXPECT_FALSE(app.UpdateClassModel(CPrjDataNameID("P", "D1"), "a::Shape", Class("", "Shape")));
  EXPECT_EQ((NameList{"a::Shape", "::Shape", "a::b::Shape"}), ItemNames(D("D1")));
  EXPECT_EQ((std::vector<std::string>{"UmlAppModels.cpp: CUmlApp::UpdateClassModel: 既に同名のクラスが存在する"}), Log());
  EXPECT_TRUE(recorder.Lines.empty());

  // "x::Other" is taken in D2 but free in D1, so the rename goes through and both dictionaries
  // then hold a class of that name.
  EXPECT_TRUE(app.UpdateClassModel(CPrjDataNameID("P", "D1"), "a::Shape", Class("x", "Other")));
  EXPECT_EQ((NameList{"x::Other", "::Shape", "a::b::Shape"}), ItemNames(D("D1")));
  EXPECT_EQ((NameList{"a::Shape", "x::Other"}), ItemNames(D("D2")));

  EXPECT_FALSE(app.UpdateAssociationModel(CPrjDataNameID("P", "R1"), "::Circle.3.a::Shape",
                                          Relation("::Square", 3, "a::Shape")));
  // Takes the last entry because the log still has the one from the refused class rename above.
  EXPECT_EQ("UmlAppModels.cpp: CUmlApp::UpdateAssociationModel: 既に同名の関連が存在する", Log().back());
}

// An empty old name asks for an addition. It goes to the end of the named dictionary, or of the
// first one if the name is empty or, like "D9", unknown. The notifications give the dictionary
// that really received the model.
TEST_F(UmlAppModelsTest, NewModelsGoToTheNamedOrTheFirstDictionary) {
  EXPECT_TRUE(app.UpdateClassModel(CPrjDataNameID("P", "D2"), "", Class("y", "New")));
  EXPECT_TRUE(app.UpdateClassModel(CPrjDataNameID("P", ""), "", Class("y", "Newer")));
  EXPECT_TRUE(app.UpdateClassModel(CPrjDataNameID("P", "D9"), "", Class("y", "Newest")));
  EXPECT_EQ((NameList{"a::Shape", "x::Other", "y::New"}), ItemNames(D("D2")));
  EXPECT_EQ((NameList{"a::Shape", "::Shape", "a::b::Shape", "y::Newer", "y::Newest"}), ItemNames(D("D1")));
  EXPECT_EQ((std::vector<std::string>{"OnAddDicData P/CUmlClassDictionary/D2 y::New",
                                      "OnAddDicData P/CUmlClassDictionary/D1 y::Newer",
                                      "OnAddDicData P/CUmlClassDictionary/D1 y::Newest"}),
            recorder.Lines);

  EXPECT_TRUE(app.UpdateAssociationModel(CPrjDataNameID("P", ""), "", Relation("::A", 1, "::B")));
  EXPECT_EQ("::A.1.::B", ItemNames(R("R1")).back());
  EXPECT_EQ("OnAddDicData P/CUmlAssociationDictionary/R1 ::A.1.::B", recorder.Lines.back());
}

TEST_F(UmlAppModelsTest, NothingToAddToAnswersFalse) {
  EXPECT_FALSE(app.UpdateClassModel(CPrjDataNameID("Empty", ""), "", Class("a", "Shape")));
  EXPECT_FALSE(app.UpdateAssociationModel(CPrjDataNameID("Empty", ""), "", Relation("::A", 1, "::B")));
  EXPECT_FALSE(app.UpdateClassModel(CPrjDataNameID("Q", ""), "", Class("a", "Shape")));
  EXPECT_TRUE(recorder.Lines.empty());
  const std::vector<std::string> log = Log();
  // The call for the project that is not open may add entries of its own, so the size is checked
  // as a minimum. The first two entries say that nothing can be added because there is no
  // dictionary.
  ASSERT_LE(2u, log.size());
  EXPECT_EQ("UmlAppModels.cpp: CUmlApp::UpdateClassModel: ディクショナリがないので追加できない", log[0]);
  EXPECT_EQ("UmlAppModels.cpp: CUmlApp::UpdateAssociationModel: ディクショナリがないので追加できない", log[1]);
}

// No class is called "nope", so the model is treated as new and goes to D1, which already has an
// "a::Shape". That clash is thrown by the container, whereas a rename clash is answered with
// false. The old model stays and nothing is announced.
TEST_F(UmlAppModelsTest, AddingANameTheTargetHoldsIsRefusedByItsContainer) {
  ExpectThrow<std::runtime_error>(
      [&] { app.UpdateClassModel(CPrjDataNameID("P", ""), "nope", Class("a", "Shape", "clash")); },
      "既に同名のオブジェクトが存在しています");
  EXPECT_EQ("first", Attribute(app.GetClassModel(CPrjDataNameID("P", "D1"), "a::Shape")));
  EXPECT_EQ((NameList{"a::Shape", "::Shape", "a::b::Shape"}), ItemNames(D("D1")));
  EXPECT_TRUE(recorder.Lines.empty());
}

TEST_F(UmlAppModelsTest, DeletingTellsTheDictionaryNameTheCallerGave) {
  // Cleared first, so that the mark found afterwards can come from nothing but the deletion.
  D("D1").SetModified(false);
  EXPECT_TRUE(app.DeleteClassModel(CPrjDataNameID("P", ""), "a::Shape"));
  EXPECT_TRUE(D("D1").IsModified());
  EXPECT_TRUE(app.DeleteClassModel(CPrjDataNameID("P", "D2"), "a::Shape"));
  EXPECT_TRUE(app.DeleteAssociationModel(CPrjDataNameID("P", "R2"), "::Circle.3.a::Shape"));
  EXPECT_EQ((NameList{"::Shape", "a::b::Shape"}), ItemNames(D("D1")));
  EXPECT_EQ((NameList{"x::Other"}), ItemNames(D("D2")));
  EXPECT_TRUE(ItemNames(R("R2")).empty());
  // The first line has no dictionary name after the slash, because the caller gave none, although
  // the class was removed from D1. Adding and replacing announce the dictionary found, so a
  // listener cannot count on a name in a deletion.
  EXPECT_EQ((std::vector<std::string>{"OnDeleteDicData P/CUmlClassDictionary/ a::Shape",
                                      "OnDeleteDicData P/CUmlClassDictionary/D2 a::Shape",
                                      "OnDeleteDicData P/CUmlAssociationDictionary/R2 ::Circle.3.a::Shape"}),
            recorder.Lines);

  // A missing object gives false and a log entry with the project, dictionary and object asked
  // for. Exactly two entries also means that the three successful deletions logged nothing.
  EXPECT_FALSE(app.DeleteClassModel(CPrjDataNameID("P", "D1"), "zz"));
  EXPECT_FALSE(app.DeleteAssociationModel(CPrjDataNameID("P", ""), "zz"));
  const std::vector<std::string> log = Log();
  ASSERT_EQ(2u, log.size());
  EXPECT_EQ("UmlAppModels.cpp: CUmlApp::DeleteClassModel: 存在しないデータを削除しようとした(prj=P , dic=D1 , obj=zz)", log[0]);
  EXPECT_EQ("UmlAppModels.cpp: CUmlApp::DeleteAssociationModel: 存在しないデータを削除しようとした(prj=P , dic= , obj=zz)",
            log[1]);
  EXPECT_EQ(3u, recorder.Lines.size());
}

}  // namespace
