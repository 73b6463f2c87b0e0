/*
 * Checks how a model object keeps its name, modified flag, file name and parent, alone and inside
 * a container, and what it asks the user when it is closed. Containers store their own objects, so
 * the tests work on the pointer that Add returns and not on the item passed in. In the close tests
 * a CUserDouble gives one fixed answer and records the requests, while the callback of a
 * CFacadeDouble decides how a save ends. That double is registered in g_UIFacade while it lives,
 * so two of them must not exist at once.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "ModelTestSupport.h"
#include "dialogs/MessageBoxFlags.h"

using namespace modeltest;

TEST(UmlObject, NewObjectIsModifiedUnnamedAndFree) {
  const CItem item;
  EXPECT_TRUE(item.IsModified());
  EXPECT_EQ("", Bytes(item.GetName()));
  EXPECT_EQ("", Bytes(item.FileName()));
  EXPECT_EQ(nullptr, item.GetParent());
  EXPECT_EQ(nullptr, item.GetOwner());
}

TEST(UmlObject, CopyHasNoParentAndAssignmentKeepsTheTargets) {
  COwner owner;
  CItem source("a");
  // A new item starts out modified, so the flag is cleared here to show that a false in the copies
  // was carried over.
  source.SetModified(false);
  source.SetFileName("/x/a.KWD");
  TUML::CUmlObject* pStored = owner.Items.Add(source);

  const CItem copy(*static_cast<CItem*>(pStored));
  EXPECT_EQ(nullptr, copy.GetParent());
  EXPECT_EQ("a", Bytes(copy.GetName()));
  EXPECT_FALSE(copy.IsModified());
  EXPECT_EQ("/x/a.KWD", Bytes(copy.FileName()));

  // The new item is modified and the stored one is not. The flag turning true proves that the
  // assignment took the state over, while the parent stays that of the target.
  CItem other("b");
  *static_cast<CItem*>(pStored) = other;
  EXPECT_EQ(&owner.Items, pStored->GetParent());
  EXPECT_TRUE(pStored->IsModified());
}

TEST(UmlObject, CloneOfTheBaseThrows) {
  COwner owner;
  // The call on a container ends in the base CUmlObject::Clone(), as the text of the exception
  // tells.
  ExpectThrow<std::runtime_error>([&] { owner.Items.Clone(); }, "CUmlObject::Clone()");
}

TEST(UmlObject, OwnerIsTheFirstHolderThatIsNoContainer) {
  COwner project("Prj");
  TUML::CUmlObject* pDoc = project.Items.Add(CItem("Doc"));
  // The direct parent of the document is project.Items; GetOwner steps over it to the project.
  EXPECT_EQ(&project, pDoc->GetOwner());
  EXPECT_EQ(&project, project.Items.GetOwner());
  EXPECT_EQ(nullptr, project.GetOwner());
  // A container without an owner gives its elements none either.
  TUML::CUmlObjectContainer loose(nullptr, "CItem");
  EXPECT_EQ(nullptr, loose.Add(CItem("x"))->GetOwner());
  // A container nested in a container's element: the element is the owner.
  const TUML::CUmlObjectContainer nested(pDoc, "CItem");
  EXPECT_EQ(pDoc, nested.GetOwner());
}

TEST(UmlObject, SetNameKeepsTheContainersIndexRight) {
  COwner owner;
  TUML::CUmlObject* pA = owner.Items.Add(CItem("a"));
  owner.Items.Add(CItem("b"));

  // SetName renames the index entry together with the object, so the element keeps its position 0.
  pA->SetName("c");
  EXPECT_EQ("c", Bytes(pA->GetName()));
  EXPECT_EQ(pA, owner.Items.Find("c"));
  EXPECT_EQ(nullptr, owner.Items.Find("a"));
  EXPECT_EQ(0, owner.Items.GetIndex("c"));

  // SetNameOnly leaves the index alone: the object is now called "d" but is still found as "c".
  pA->SetNameOnly("d");
  EXPECT_EQ(nullptr, owner.Items.Find("d"));
  EXPECT_EQ(pA, owner.Items.Find("c"));
}

TEST(UmlObject, RenameToATakenNameChangesNothing) {
  COwner owner;
  TUML::CUmlObject* pA = owner.Items.Add(CItem("a"));
  TUML::CUmlObject* pB = owner.Items.Add(CItem("b"));
  // Cleared after both adds, so that the last check would notice a rename that marks the owner
  // before it throws.
  owner.SetModified(false);
  ExpectThrow<std::invalid_argument>([&] { pA->SetName("b"); }, "既に同名のオブジェクトが存在する");
  EXPECT_EQ("a", Bytes(pA->GetName()));
  EXPECT_EQ(pA, owner.Items.Find("a"));
  EXPECT_EQ(pB, owner.Items.Find("b"));
  EXPECT_FALSE(owner.IsModified());
}

TEST(UmlObject, RenameOfAnElementTheIndexDoesNotKnowChangesNothing) {
  COwner owner;
  TUML::CUmlObject* pA = owner.Items.Add(CItem("a"));
  // Puts object and index at odds: the object is "ghost", the index still has "a". SetName must
  // find this out before it changes either of them.
  pA->SetNameOnly("ghost");
  ExpectThrow<std::invalid_argument>([&] { pA->SetName("new"); }, "存在しないオブジェクト名を指定");
  EXPECT_EQ("ghost", Bytes(pA->GetName()));
  EXPECT_EQ(pA, owner.Items.Find("a"));
}

TEST(UmlObject, SetNameWithTheSameNameLeavesTheContainerAlone) {
  COwner owner;
  TUML::CUmlObject* pA = owner.Items.Add(CItem("a"));
  pA->SetNameOnly("b");
  // Equal to the current name: the stale index is not asked.
  pA->SetName("b");
  EXPECT_EQ(pA, owner.Items.Find("a"));
  EXPECT_EQ(nullptr, owner.Items.Find("b"));
}

namespace {

// A modified document of the project "Prj", named "図1", saved in "/d/z.KWD".
class CloseQueryTest : public ::testing::Test {
 protected:
  CloseQueryTest() {
    CItem doc("図1", "CUmlClassDgm");
    doc.SetFileName("/d/z.KWD");
    m_pDoc = m_Project.Docs.Add(doc);
  }

  // Docs gets this project as its owner, so GetOwner of the document leads to "Prj", the project
  // name that CloseQuery puts into the save ID.
  struct CProject : COwner {
    CProject() : COwner("Prj"), Docs(this, "CUmlClassDgm") {}
    TUML::CUmlObjectContainer Docs;
  } m_Project;
  // Points to the element stored in m_Project.Docs, which owns it; the local item of the
  // constructor is gone by the time a test runs.
  TUML::CUmlObject* m_pDoc = nullptr;
  CFacadeDouble m_Facade;
};

}  // namespace

TEST_F(CloseQueryTest, AnUnmodifiedObjectClosesWithoutAsking) {
  // A cancel would give 2, so the 0 below also shows that the answer was not used.
  CUserDouble user(IDCANCEL);
  m_pDoc->SetModified(false);
  EXPECT_EQ(0, m_pDoc->CloseQuery());
  EXPECT_TRUE(user.Requests.empty());
}

TEST_F(CloseQueryTest, TheQuestionAndTheAnswers) {
  // The result is 0 when nothing is left to save, 1 when the user declines to save, and 2 when the
  // user cancels or the save did not happen.
  struct {
    const char* what;
    int answer;
    int saveResult;  // -1: the save is not asked
    bool clearsFlag;
    short result;
    const char* message;  // shown after the question, or null
  } const cases[] = {
      {"cancel", IDCANCEL, -1, false, 2, nullptr},
      {"no", IDNO, -1, false, 1, nullptr},
      {"yes, saved", IDYES, 1, true, 0, nullptr},
      {"yes, save failed", IDYES, 0, false, 2, "保存処理に失敗しました"},
      {"yes, save dialog cancelled", IDYES, 1, false, 2, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The case "yes, saved" clears the flag; without setting it again the next case would ask
    // nothing.
    m_pDoc->SetModified(true);
    CFacadeDouble* pFacade = &m_Facade;
    // Saving clears the document's flag as the core does, unless the user
    // cancelled the file dialog.
    pFacade->SavedPaths.clear();
    pFacade->SavedIDs.clear();
    // A true from the save is not enough for CloseQuery. In the last case it returns true with the
    // flag still set, which counts as a cancel: the result is 2, and no failure message follows.
    pFacade->OnSaveEx = [this, c] {
      if (c.clearsFlag) m_pDoc->SetModified(false);
      return c.saveResult == 1;
    };
    CUserDouble user(c.answer);
    EXPECT_EQ(c.result, m_pDoc->CloseQuery());

    ASSERT_LE(1u, user.Requests.size());
    const Vcl::TModalRequest& question = user.Requests[0];
    EXPECT_EQ(Vcl::TModalRequest::mkMessage, question.Kind);
    EXPECT_EQ("図1 が更新されています。保存しますか？", Bytes(question.Text));
    EXPECT_EQ("確認", Bytes(question.Caption));
    EXPECT_EQ(MB_ICONQUESTION, question.Flags);
    EXPECT_EQ((std::vector<int>{IDYES, IDNO, IDCANCEL}), question.Buttons);

    ASSERT_EQ(c.message ? 2u : 1u, user.Requests.size());
    if (c.message) {
      EXPECT_EQ(c.message, Bytes(user.Requests[1].Text));
    }
    if (c.saveResult < 0) {
      EXPECT_TRUE(pFacade->SavedIDs.empty());
    } else {
      ASSERT_EQ(1u, pFacade->SavedIDs.size());
      EXPECT_EQ("/d/z.KWD", pFacade->SavedPaths[0]);
      EXPECT_TRUE(pFacade->SavedIDs[0] == TUML::CPrjDataID("Prj", "図1", "CUmlClassDgm"));
    }
  }
}

TEST(CloseQuery, WithoutAProjectNothingIsSaved) {
  LogToTempFile log;
  CFacadeDouble facade;
  // An item outside a container has no owner, so there is no project name for the save ID.
  // Answering yes then ends like a failed save: a second message and the result 2, without a call
  // to the facade.
  CItem loose("図2", "CUmlUseCaseDgm");
  CUserDouble user(IDYES);
  EXPECT_EQ(2, loose.CloseQuery());
  EXPECT_TRUE(facade.SavedIDs.empty());
  ASSERT_EQ(2u, user.Requests.size());
  EXPECT_EQ("プロジェクトが存在しない為、保存に失敗しました。", Bytes(user.Requests[1].Text));
  const std::string text = log.Text();
  EXPECT_NE(std::string::npos, text.find("CUmlObject::CloseQuery: "
                                         "プロジェクトが存在しない為、保存に失敗。(DgmType=CUmlUseCaseDgm, DgmName=図2)"))
      << text;
}

TEST(UIFacade, OneAtATime) {
  EXPECT_EQ(nullptr, g_UIFacade);
  {
    CFacadeDouble first;
    EXPECT_EQ(&first, g_UIFacade);
    // The failed second instance must neither replace nor clear the registered pointer; only the
    // end of the first one's scope does that, after which a new double can register.
    ExpectThrow<std::runtime_error>([] { CFacadeDouble second; }, "アプリケーション内に管理クラスが複数あります");
    EXPECT_EQ(&first, g_UIFacade);
  }
  EXPECT_EQ(nullptr, g_UIFacade);
  CFacadeDouble again;
  EXPECT_EQ(&again, g_UIFacade);
}
