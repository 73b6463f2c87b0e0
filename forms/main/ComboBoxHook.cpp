/*
 * Registers one callback with TComboBox and adjusts drop-down lists in two stages: the width is
 * set before a list opens, the position corrected once it shows. The stages share the box's right
 * edge through one static state, so the widening has to come first.
 */
#include "forms/main/ComboBoxHook.h"

#include <algorithm>

#include "classes/TStrings.h"
#include "forms/TApplication.h"
#include "forms/TScreen.h"
#include "graphics/TBitmap.h"
#include "graphics/TCanvas.h"

namespace {

struct HookState {
  bool installed = false;
  // Screen x of the right edge of the combo box that dropped down last.
  int lastComboRight = 0;
};

HookState& State() {
  static HookState state;
  return state;
}

}  // namespace

void InstallComboBoxHook() {
  // Clears an earlier installation first, so the flag and the registered callback stay in step.
  UninstallComboBoxHook();
  Stdctrls::TComboBox::SetDropDownHook(ComboBoxHookProc);
  State().installed = true;
}

void UninstallComboBoxHook() {
  // Without this test a hook set by someone else would be removed.
  if (!State().installed) return;
  State().installed = false;
  Stdctrls::TComboBox::SetDropDownHook(nullptr);
}

void ComboBoxHookProc(Stdctrls::TComboBox* box, Stdctrls::TDropDownStage stage) {
  if (!box || Forms::Application->GetTerminated()) return;
  if (stage == Stdctrls::dsBeforeDropDown)
    WidenComboBoxDropDown(box);
  else
    KeepListBoxOnScreen(box);
}

void WidenComboBoxDropDown(Stdctrls::TComboBox* box) {
  int width = box->GetWidth();
  try {
    // A scratch bitmap supplies a canvas for measuring, so nothing is painted on the box.
    Graphics::TBitmap measure;
    Graphics::TCanvas* canvas = measure.GetCanvas();
    canvas->GetFont()->Assign(box->GetFont());
    Classes::TStrings* items = box->GetItems();
    const int scrollBar = items->GetCount() > box->GetDropDownCount() ? box->GetListScrollBarWidth() : 0;
    // With a box 100 wide, a widest text of 120 and a scroll bar of 16, the result is 120 + 8 + 16
    // = 144.
    for (int i = 0; i < items->GetCount(); ++i)
      width = std::max(width, canvas->TextWidth(items->GetStrings(i)) + 8 + scrollBar);
  } catch (...) {
    // Measuring stops here; the list still gets the width found so far.
  }
  State().lastComboRight = box->ClientToScreen(TPoint(0, 0)).x + box->GetWidth();
  box->SetDroppedWidth(width);
}

void KeepListBoxOnScreen(Stdctrls::TComboBox* box) {
  const TRect list = box->GetDropDownListRect();
  if (list.Right < Forms::Screen->GetWidth()) return;
  // With the box's right edge at 1000 and a list 300 wide, the left side goes to 699 and the list
  // ends at 999.
  box->MoveDropDownList(State().lastComboRight - list.Width() - 1, list.Top);
}
