/*
 * Exercises a colour combo box, a check box with dependent controls, a bevelled label and a modal
 * memo window. The tests set state through the VCL-style properties, then click or grab the Qt
 * widget behind the control, so both layers take part. The memo window is driven from inside its
 * own ShowModal by a modal hook that plays the user. Its remembered place, size and options sit in
 * static members of TfrmMemoWnd, so the blocks of that test depend on their order.
 */
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPlainTextEdit>

#include <stdexcept>
#include <string>
#include <vector>

#include "ComCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "dialogs/ModalHook.h"
#include "MemoRecordScope.h"
#include "ui/docking/FrmMemoWnd.h"
#include "ui/docking/ZelCheckBox.h"
#include "ui/docking/ZelColorComboBox.h"
#include "ui/docking/ZelLabel.h"

namespace {

std::string S(const AnsiString& text) { return text.c_str(); }

TEST(ZelColorComboBox, ConvertsColoursBothWays) {
  struct Case {
    TColor color;
    const char* text;
  };
  // Texts are zero-padded to eight upper-case digits, so 0xABCDEF becomes 0x00ABCDEF; a system
  // colour such as clBtnFace keeps its high byte.
  const Case toText[] = {{TColor(255), "0x000000FF"}, {clBtnFace, "0xFF00000F"}, {TColor(0xABCDEF), "0x00ABCDEF"}};
  for (const Case& c : toText) EXPECT_EQ(S(TZelColorComboBox::ConvertFrom(c.color)), c.text);
  // Parsing takes the prefix as optional and stops at the first character that is no hex digit:
  // 12zz gives 0x12, while zz and the empty text give 0. 0xFF00000F lies above the largest signed
  // 32-bit value and must not be clamped to it.
  const Case fromText[] = {{TColor(255), "0x000000FF"}, {TColor(255), "ff"}, {TColor(0), ""},
                           {TColor(0x12), "12zz"},     {clBtnFace, "0xFF00000F"}, {TColor(0), "zz"}};
  for (const Case& c : fromText) EXPECT_EQ(TZelColorComboBox::ConvertFrom(AnsiString(c.text)), c.color) << c.text;
}

TEST(ZelColorComboBox, SelectsByColourAndRefusesToReadNoSelection) {
  TForm form(nullptr);
  auto* combo = new TZelColorComboBox(&form);
  combo->SetParent(&form);
  combo->GetItems()->Add("0x000000FF");
  combo->GetItems()->Add("0x0000FF00");
  combo->SetSelectedColor(TColor(0xFF00));
  EXPECT_EQ(combo->GetItemIndex(), 1);
  EXPECT_EQ(combo->GetSelectedColor(), TColor(0xFF00));
  // A colour missing from the items clears the selection; keeping index 1 would report a colour
  // nobody asked for.
  combo->SetSelectedColor(clBlue);
  EXPECT_EQ(combo->GetItemIndex(), -1);
  // Caught by hand because the message is checked too; ADD_FAILURE is reached only when nothing
  // was thrown.
  try {
    combo->GetSelectedColor();
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "TZelColorComboBox::GetSelectedColor : ItemIndex == -1");
  }
  // Items are the font's point size + 2 pixels high.
  auto* view = static_cast<QComboBox*>(combo->Widget())->view();
  EXPECT_EQ(view->sizeHintForRow(0), combo->GetFont()->GetSize() + 2);
}

TEST(ZelCheckBox, DependentsFollowTheCheckState) {
  TForm form(nullptr);
  auto* box = new TZelCheckBox(&form);
  auto* edit = new TEdit(&form);
  auto* button = new TButton(&form);
  auto* tree = new TTreeView(&form);
  for (TControl* c : std::vector<TControl*>{box, edit, button, tree}) c->SetParent(&form);
  form.Show();
  struct Step {
    std::function<void()> act;
    bool enabled;
    TColor editColor;
  };
  const auto click = [&] { static_cast<QAbstractButton*>(box->Widget())->click(); };
  // Each step starts from the state the previous one left. The box starts unchecked, so adding
  // disables the controls at once. The edit is added twice on purpose: a single RemoveControl
  // further down must still release it.
  const Step steps[] = {{[&] { box->AddControl(edit), box->AddControl(button), box->AddControl(edit); }, false, clBtnFace},
                        {click, true, clWindow},
                        {[&] { box->SetChecked(false); }, false, clBtnFace},
                        // Through the grey state: grey counts as not checked.
                        {[&] { box->SetAllowGrayed(true), click(); }, false, clBtnFace},
                        {click, true, clWindow}};
  for (const Step& step : steps) {
    step.act();
    // Read after the step has acted, so a failure shows the state the box ended in.
    SCOPED_TRACE(box->GetState());
    EXPECT_EQ(edit->GetEnabled(), step.enabled);
    EXPECT_EQ(button->GetEnabled(), step.enabled);
    EXPECT_EQ(edit->GetColor(), step.editColor);
  }
  box->SetChecked(false);
  box->RemoveControl(tree);  // never added: untouched
  EXPECT_TRUE(tree->GetEnabled());
  box->AddControl(tree);
  EXPECT_EQ(tree->GetColor(), clBtnFace);
  EXPECT_EQ(button->GetColor(), clBtnFace);  // a button is never coloured, only disabled
  // The box is still unchecked here, so it is the removal itself that gives back both the enabled
  // state and the window colour.
  box->RemoveControl(edit);
  EXPECT_TRUE(edit->GetEnabled());
  EXPECT_EQ(edit->GetColor(), clWindow);
  box->Clear();
  EXPECT_TRUE(button->GetEnabled());
  EXPECT_TRUE(tree->GetEnabled());
  // A full change of state would disable the button again if Clear had kept it.
  box->SetChecked(true);
  box->SetChecked(false);
  EXPECT_TRUE(button->GetEnabled());  // no longer a dependent
}

TEST(ZelLabel, BevelIsDrawnAfterTheTextAndTheTextStaysInsideIt) {
  TForm form(nullptr);
  auto* label = new TZelLabel(&form);
  label->SetParent(&form);
  label->SetBounds(0, 0, 40, 20);
  label->SetColor(clWhite);
  // Far wider than 40 pixels, so text drawn past its limit or over the bevel would spoil the
  // pixels checked below.
  label->SetCaption("WWWWWWWWWWWW");
  label->SetDrawBevel(true);
  label->SetBevelColor(clRed);
  const QImage image = label->Widget()->grab().toImage();
  for (int x = 0; x < 40; ++x) EXPECT_EQ(image.pixelColor(x, 0), QColor(Qt::red)) << x;
  for (int y = 0; y < 20; ++y) EXPECT_EQ(image.pixelColor(39, y), QColor(Qt::red)) << y;
  // The text is cut at width - 2: the column inside the frame stays white.
  for (int y = 1; y < 19; ++y) EXPECT_EQ(image.pixelColor(38, y), QColor(Qt::white)) << y;
  EXPECT_FALSE(label->GetAutoSize());
}

// Plays the user in each memo window shown modally during its lifetime, then puts the previous
// hook back. Only memo windows may be shown meanwhile, because the request's source is
// dereferenced as one. A script returns mrNone, which leaves the modal result to the button it
// clicked.
class TMemoScript {
 public:
  explicit TMemoScript(std::function<int(TfrmMemoWnd&)> user)
      : m_Old(Vcl::SetModalHook([user](Vcl::TModalRequest& request) {
          return user(*dynamic_cast<TfrmMemoWnd*>(request.Source));
        })) {}
  ~TMemoScript() { Vcl::SetModalHook(m_Old); }

 private:
  Vcl::TModalHook m_Old;
};

void ClickOn(TButtonControl* control) { static_cast<QAbstractButton*>(control->Widget())->click(); }

TEST(MemoWindow, OkKeepsPlaceSizeAndOptionsForTheNextWindowCancelKeepsNothing) {
  // As at the start of a run, whatever other tests of this process confirmed.
  const TMemoRecordScope fresh;
  TForm owner(nullptr);
  // Filled by the script while the window is open and checked after ShowModal has returned.
  struct Seen {
    int clientWidth, clientHeight;
    bool wrap, tabs;
    QPlainTextEdit::LineWrapMode mode;
  } seen{};
  const auto look = [&](TfrmMemoWnd& w) {
    seen = {w.GetClientWidth(), w.GetClientHeight(), w.chbWordWrap->GetChecked(), w.chbTab->GetChecked(),
            static_cast<QPlainTextEdit*>(w.memText->Widget())->lineWrapMode()};
  };
  {
    // First window: designed size, wrapping, no TAB; Cancel keeps the record empty.
    TMemoScript user([&](TfrmMemoWnd& w) {
      look(w);
      EXPECT_EQ(w.GetConstraints()->GetMinWidth(), 300);
      EXPECT_FALSE(w.GetBorderIcons().Contains(biMinimize));
      w.chbTab->SetChecked(true);
      ClickOn(w.btnCancel);
      return mrNone;
    });
    auto* wnd = new TfrmMemoWnd(&owner);
    EXPECT_EQ(wnd->ShowModal(), mrCancel);
    wnd->Release();
  }
  EXPECT_EQ(seen.clientWidth, 458);
  EXPECT_EQ(seen.clientHeight, 313);
  EXPECT_TRUE(seen.wrap);
  EXPECT_FALSE(seen.tabs);
  EXPECT_EQ(seen.mode, QPlainTextEdit::WidgetWidth);
  EXPECT_FALSE(TfrmMemoWnd::m_bInit);
  {
    TMemoScript user([&](TfrmMemoWnd& w) {
      w.SetBounds(40, 50, 600, 400);
      w.chbWordWrap->SetChecked(false);
      w.chbTab->SetChecked(true);
      w.memText->SetText("");
      ClickOn(w.btnOK);
      return mrNone;
    });
    auto* wnd = new TfrmMemoWnd(&owner);
    EXPECT_EQ(wnd->ShowModal(), mrOk);
    EXPECT_EQ(S(wnd->memText->GetText()), "");  // an empty text comes back empty
    // Released only after the text was read: the window outlives ShowModal.
    wnd->Release();
  }
  EXPECT_TRUE(TfrmMemoWnd::m_bInit);
  // The outer width passed to SetBounds, not the client width that look records.
  EXPECT_EQ(TfrmMemoWnd::m_windowSize.cx, 600);
  // The next window opens there, without wrapping, taking TAB; Esc and the close box keep the record.
  const std::function<void(TfrmMemoWnd&)> ends[] = {
      [](TfrmMemoWnd& w) { ClickOn(w.btnCancel); },
      [](TfrmMemoWnd& w) { w.Close(); },
  };
  for (const auto& end : ends) {
    TMemoScript user([&](TfrmMemoWnd& w) {
      look(w);
      EXPECT_EQ(w.GetLeft(), 40);
      EXPECT_EQ(w.GetWidth(), 600);
      // Unchecked in both passes. The second pass still finds TAB on, which shows that the first
      // wrote nothing back.
      w.chbTab->SetChecked(false);
      end(w);
      return mrNone;
    });
    auto* wnd = new TfrmMemoWnd(&owner);
    EXPECT_EQ(wnd->ShowModal(), mrCancel);
    wnd->Release();
    EXPECT_FALSE(seen.wrap);
    EXPECT_TRUE(seen.tabs);
    EXPECT_EQ(seen.mode, QPlainTextEdit::NoWrap);
    EXPECT_TRUE(TfrmMemoWnd::m_bWantTabs);
  }
}

}  // namespace
