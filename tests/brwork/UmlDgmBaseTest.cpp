/*
 * Checks what the use case, class and activity diagrams share: default settings, deep cloning,
 * reset, and the reports to open windows while elements are added or cleared. Fill gives a diagram
 * values that differ from those ExpectDefaults looks for, so a lost copy or an incomplete reset
 * becomes visible. The notification tests need a facade double with an updater collection; a
 * recording updater notes each event with the element count at that moment. Without the facade or
 * its updaters the calls throw and log the reason.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "DiagramTestSupport.h"
#include "app/core/ScreenUpdaterCollection.h"
#include "model/UmlActivityDgm.h"
#include "model/UmlClassDgm.h"
#include "model/UmlUseCaseDgm.h"

using namespace modeltest;
using dgmtest::Data;

namespace {

// Used for a new diagram and again after ResetToDefault, so both must end in the same state. That
// state counts as modified, although nobody has edited the diagram yet.
void ExpectDefaults(const TUML::CUmlDgmBase& d) {
  EXPECT_EQ(200000, d.GetDiagramWidth());
  EXPECT_EQ(150000, d.GetDiagramHeight());
  EXPECT_EQ(100, d.GetZoom());
  EXPECT_EQ(3, d.GetCnctLineKind());
  EXPECT_EQ(1, d.GetGridSize());
  EXPECT_TRUE(d.GetGridFitFlag());
  EXPECT_EQ(TUML::CUmlDgmBase::GetScreenDPI(), d.GetDPI());
  EXPECT_EQ("", Bytes(d.GetPackageName()));
  EXPECT_EQ("", Bytes(d.GetExportBmpFilePath()));
  EXPECT_EQ("", Bytes(d.GetExportEmfFilePath()));
  EXPECT_EQ("%DgmName%", Bytes(d.GetPrintPageSetup().Header(0)._text));
  EXPECT_EQ(0, d.GetUmlObjList().Count());
  EXPECT_TRUE(d.IsModified());
}

// The values are chosen to differ from the defaults, such as zoom 50 against 100 and line kind 1
// against 3.
void Fill(TUML::CUmlDgmBase& d) {
  d.SetName("Dgm");
  d.SetZoom(50);
  d.SetCnctLineKind(1);
  d.SetExportBmpFilePath("C:\\a.bmp");
  d.GetUmlObjList().Add(Data("A"));
  d.GetUmlObjList().Add(Data("B"));
}

}  // namespace

TEST(UmlDgmBase, KindsDefaultsCopyAndReset) {
  const struct {
    std::unique_ptr<TUML::CUmlDgmBase> diagram;
    const char *className, *type, *version;
  } kinds[] = {
      {std::make_unique<TUML::CUmlUseCaseDgm>(), "CUmlUseCaseDgm", "UseCaseDgm", "1.02"},
      {std::make_unique<TUML::CUmlClassDgm>(), "CUmlClassDgm", "ClassDgm", "1.03"},
      {std::make_unique<TUML::CUmlActivityDgm>(), "CUmlActivityDgm", "ActivityDgm", "1.02"},
  };
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.className);
    TUML::CUmlDgmBase& d = *k.diagram;
    ExpectDefaults(d);
    EXPECT_TRUE(d.GetEncoding() == L"Shift_Jis");
    Fill(d);

    // Clone returns an object the caller owns. It has no parent, whatever container the source may
    // be in.
    std::unique_ptr<TUML::CUmlDgmBase> pClone(static_cast<TUML::CUmlDgmBase*>(d.Clone()));
    EXPECT_EQ(k.className, Bytes(pClone->GetClassName()));
    EXPECT_TRUE(pClone->GetDgmType() == zelstr::CZelStrW(zelstr::CZelStr(k.type)));
    EXPECT_TRUE(pClone->GetVersion() == zelstr::CZelStrW(zelstr::CZelStr(k.version)));
    EXPECT_EQ("Dgm", Bytes(pClone->GetName()));
    EXPECT_EQ(50, pClone->GetZoom());
    EXPECT_EQ(1, pClone->GetCnctLineKind());
    EXPECT_EQ("C:\\a.bmp", Bytes(pClone->GetExportBmpFilePath()));
    EXPECT_EQ(nullptr, pClone->GetParent());
    // Renames one element and deletes the other in the clone; if the elements were shared, the
    // source would lose "A" or "B".
    pClone->GetUmlObjList().Find("A")->SetName("Z");
    pClone->GetUmlObjList().Delete("B");
    EXPECT_TRUE(d.GetUmlObjList().IsExists("A"));
    EXPECT_TRUE(d.GetUmlObjList().IsExists("B"));

    // The reset clears name, settings and elements but keeps the class name, since the kind of a
    // diagram belongs to the object.
    d.ResetToDefault();
    EXPECT_EQ(k.className, Bytes(d.GetClassName()));
    EXPECT_EQ("", Bytes(d.GetName()));
    ExpectDefaults(d);
  }
}

TEST(UmlDgmBase, ResetAndClearFileNameInAProject) {
  COwner project;
  TUML::CUmlObjectContainer diagrams(&project, "CUmlClassDgm");
  TUML::CUmlClassDgm source;
  Fill(source);
  // Add stores a clone, so the test goes on with the returned element; source itself has no parent
  // in the project.
  auto* pDiagram = static_cast<TUML::CUmlDgmBase*>(diagrams.Add(source));
  pDiagram->ResetToDefault();
  EXPECT_EQ(&diagrams, pDiagram->GetParent());
  EXPECT_EQ("", Bytes(pDiagram->GetName()));
  EXPECT_EQ(0, pDiagram->GetUmlObjList().Count());

  // Both flags are cleared first, so finding them set afterwards proves that ClearFileName marks
  // the diagram and also the project above it.
  pDiagram->SetModified(false);
  project.SetModified(false);
  pDiagram->ClearFileName();
  EXPECT_EQ("", Bytes(pDiagram->GetFileName()));
  EXPECT_TRUE(pDiagram->IsModified());
  EXPECT_TRUE(project.IsModified());
}

TEST(UmlDgmBase, ClearAllAndAddAllTellTheWindowsOneObjectAtATime) {
  CFacadeDouble facade;
  TUML::ScreenUpdaterCollection updaters;
  facade.Updaters = &updaters;
  TUML::CUmlClassDgm diagram;
  dgmtest::CRecordingUpdater recorder(&diagram.GetUmlObjList());
  updaters.AddScreenUpdater(&recorder);
  const TUML::CPrjDataID id("P", "Dgm", "CUmlClassDgm");

  // Even an empty diagram sends the Begin and End pair, with nothing in between.
  diagram.ClearAllData(id);
  diagram.DoAddAllData(id);
  EXPECT_EQ((std::vector<std::string>{"Begin #0", "End #0", "Begin #0", "End #0"}), recorder.Events);

  recorder.Events.clear();
  for (const char* name : {"C", "A", "B"}) diagram.GetUmlObjList().Add(Data(name));
  diagram.DoAddAllData(id);
  diagram.ClearAllData(id);
  // The number is the element count when the event arrives. Adding reports elements that are
  // already there, so it stays 3. Clearing takes an element out before reporting it, so the count
  // runs 2, 1, 0. Both follow container order C, A, B, not the alphabet.
  EXPECT_EQ((std::vector<std::string>{"Begin #3", "Add Dgm/C #3", "Add Dgm/A #3", "Add Dgm/B #3", "End #3",
                                      "Begin #3", "Delete Dgm/C #2", "Delete Dgm/A #1", "Delete Dgm/B #0", "End #0"}),
            recorder.Events);
}

TEST(UmlDgmBase, ClearAllAndAddAllNeedTheFacadeAndItsUpdaters) {
  LogToTempFile log;
  TUML::CUmlClassDgm diagram;
  diagram.GetUmlObjList().Add(Data("A"));
  const TUML::CPrjDataID id("P", "Dgm", "CUmlClassDgm");
  // No facade exists yet, so both calls stop at the first check. The log names the method and the
  // condition that failed; the exception itself carries no text.
  ExpectThrow<std::runtime_error>([&] { diagram.ClearAllData(id); }, "");
  ExpectThrow<std::runtime_error>([&] { diagram.DoAddAllData(id); }, "");
  EXPECT_NE(std::string::npos, log.Text().find("CUmlDgmBase::ClearAllData: ui==NULL が成立 : "));
  EXPECT_NE(std::string::npos, log.Text().find("CUmlDgmBase::DoAddAllData: ui==NULL が成立 : "));
  {
    // With a facade but no updater collection, the first check passes and the second one throws.
    CFacadeDouble facade;
    ExpectThrow<std::runtime_error>([&] { diagram.ClearAllData(id); }, "");
    EXPECT_NE(std::string::npos, log.Text().find("CUmlDgmBase::ClearAllData: updaters==NULL が成立 : "));
  }
  // The checks run before anything is removed, so the failed clears have not touched the element.
  EXPECT_TRUE(diagram.GetUmlObjList().IsExists("A"));
}
