/*
 * Checks the way a value takes from the cell editor into the property list: typed text is
 * validated, then offered to OnCellDataChangQuery, which may rewrite it, and then stored. The
 * fixture logs each offer in queries, and TBoxes catches the message boxes that a refusal brings
 * up. Combo boxes and check boxes go through the same query, and rows that hold no editable value
 * must open no editor at all.
 */
#include <QtWidgets/QComboBox>

#include "PropertyEditTestSupport.h"
#include "StdCtrls.h"
#include "ui/property/PropertyText.h"

namespace {

using namespace propedittest;
using gridtest::Key;
using gridtest::Type;

// Answers every box with OK and keeps "caption: text".
class TBoxes {
 public:
  // The hook holds a pointer to this object, so it must be taken out again before the object goes;
  // the destructor puts the former hook back.
  TBoxes()
      : m_Old(Vcl::SetModalHook([this](Vcl::TModalRequest& request) {
          seen.push_back(S(request.Caption) + ": " + S(request.Text));
          return 1;
        })) {}
  ~TBoxes() { Vcl::SetModalHook(m_Old); }
  Log seen;

 private:
  Vcl::TModalHook m_Old;
};

class ZelPropertyEditCommit : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    Load();
    edit->OnCellDataChangQuery = [this](TObject* sender, int c, int r, AnsiString before, AnsiString& after) {
      // The text is "col,row before->after", such as "2,1 Doc->ne"; a sender other than the editor
      // adds a suffix that makes the comparison fail.
      queries.push_back(Cell(c, r) + " " + S(before) + "->" + S(after) + (sender == edit ? "" : " wrong sender"));
      // Runs after logging, so queries keeps the typed text and the cell gets the rewritten one.
      if (rewrite) rewrite(after);
    };
  }
  std::string Stored(int row) { return S(zel::proptext::ToAnsi(edit->PropertyValue(row).GetValue())); }

  Log queries;
  std::function<void(AnsiString&)> rewrite;
};

TEST_F(ZelPropertyEditCommit, TypedTextIsCheckedThenOfferedThenStored) {
  struct Case {
    int key;  // typed after "n"
    std::function<void(AnsiString&)> rewrite;
    const char* cell;
    Log boxes;
    Log queries;
  };
  // The cases build on each other without a reload. Backspace empties the cell, which is refused
  // before any query, so "Doc" stays; the next query therefore starts from "Doc", and the last one
  // from "ne".
  const Case cases[] = {
      {Qt::Key_Backspace, nullptr, "Doc",
       {"プロパティエディタ: 必須項目です。空文字列は入力できません。"}, {}},
      {Qt::Key_E, nullptr, "ne", {}, {"2,1 Doc->ne"}},
      {Qt::Key_W, [](AnsiString& a) { a = "Rewritten"; }, "Rewritten", {}, {"2,1 ne->nw"}},
  };
  for (const Case& c : cases) {
    const std::wstring before = Copied();
    TBoxes boxes;
    queries.clear();
    rewrite = c.rewrite;
    Click(2, 1);
    Type("n");
    // Qt's letter key codes are those of the capitals, so the text sent along has to be lowered to
    // get "ne" and not "nE".
    Key(c.key, c.key == Qt::Key_Backspace ? QString() : QString(QChar(c.key).toLower()));
    grid->EndInput();
    EXPECT_EQ(S(grid->GetCells(2, 1)), c.cell);
    EXPECT_EQ(Stored(1), c.cell);
    EXPECT_EQ(boxes.seen, c.boxes);
    EXPECT_EQ(queries, c.queries);
    if (!c.boxes.empty()) {
      // A refused value must leave the whole list as it was, not just this cell.
      EXPECT_EQ(Copied(), before);
    }
  }
}

TEST_F(ZelPropertyEditCommit, FixedComboStoresItemDataAndCheckBoxStoresItsText) {
  Click(2, 2);
  auto* combo = static_cast<QComboBox*>(grid->CurrentInputControl()->Widget());
  combo->setCurrentIndex(1);
  // setCurrentIndex does not emit activated, which Qt sends only for a choice by the user, so the
  // test emits it itself.
  emit combo->activated(1);
  Key(Qt::Key_Return);
  // For a fixed list the cell holds the position in the list, while the property stores the item's
  // data: position 1 is stored as "b".
  EXPECT_EQ(S(grid->GetCells(2, 2)), "1");
  EXPECT_EQ(Stored(2), "b");
  Click(2, 5);
  EXPECT_EQ(S(grid->GetCells(2, 5)), "no");
  EXPECT_EQ(Stored(5), "no");
  // A fixed list the schema lacks does not make the check box of "Lost" a list position.
  Click(2, 8);
  EXPECT_EQ(Stored(8), "no");
  EXPECT_EQ(queries, (Log{"2,2 a->b", "2,5 yes->no", "2,8 yes->no"}));
  EXPECT_EQ(log, (Log{"change 2,2", "change 2,5", "change 2,8"}));
}

TEST_F(ZelPropertyEditCommit, SetFocusOnARowOpensItsValueEditor) {
  edit->SetFocus(10, true);
  EXPECT_EQ(grid->GetCol(), 2);
  EXPECT_EQ(grid->GetRow(), 10);
  ASSERT_NE(grid->CurrentInputControl(), nullptr);
  edit->SetFocus(11, false);
  EXPECT_EQ(grid->GetRow(), 11);
  EXPECT_EQ(grid->CurrentInputControl(), nullptr);
}

TEST_F(ZelPropertyEditCommit, ReadOnlyStructureAndAddRowsOpenNoEditor) {
  const int rows[] = {9, 13, 12, 17};  // read-only, structure, add row, add row of a missing property
  const std::wstring before = Copied();
  for (int row : rows) {
    Click(2, row);
    Type("z");
    EXPECT_EQ(grid->CurrentInputControl(), nullptr) << row;
    // Starts as true, so that a false afterwards can only come from the handler.
    bool flag = true;
    edit->OnShowComboBoxEvent(grid, 2, row, flag);
    EXPECT_FALSE(flag) << row;
  }
  EXPECT_EQ(Copied(), before);
  EXPECT_TRUE(queries.empty());
}

}  // namespace
