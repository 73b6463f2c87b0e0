/*
 * Turns a VCL-style dialog request into a call of Vcl::AskMessage. The type gives caption and
 * icon, and a fixed table turns the button set into an ordered list with modal results as answers.
 * The Enter and Esc buttons are then picked from that list by result, so the answer comes back as
 * a modal result without further mapping.
 */
#include "dialogs/MessageDlg.h"

#include <vector>

#include "dialogs/MessageBox.h"
#include "forms/TApplication.h"

namespace Dialogs {
namespace {

// Ties a button of the set to its result and caption. A button without a row in the table is never
// shown.
struct TButtonInfo {
  TMsgDlgBtn button;
  Controls::TModalResult result;
  const char16_t* caption;
};

// In the order the VCL lays them out. Help closes nothing and is left out.
const TButtonInfo kButtons[] = {
    {mbYes, Controls::mrYes, u"はい(&Y)"},
    {mbNo, Controls::mrNo, u"いいえ(&N)"},
    {mbOK, Controls::mrOk, u"OK"},
    {mbCancel, Controls::mrCancel, u"キャンセル"},
    {mbAbort, Controls::mrAbort, u"中止(&A)"},
    {mbRetry, Controls::mrRetry, u"再試行(&R)"},
    {mbIgnore, Controls::mrIgnore, u"無視(&I)"},
    {mbAll, Controls::mrAll, u"すべて(&A)"},
    {mbNoToAll, Controls::mrNoToAll, u"すべていいえ(&O)"},
    {mbYesToAll, Controls::mrYesToAll, u"すべてはい(&A)"},
};

}  // namespace

TMsgDlgButtons mbYesNoCancel() { return TMsgDlgButtons() << mbYes << mbNo << mbCancel; }
TMsgDlgButtons mbOKCancel() { return TMsgDlgButtons() << mbOK << mbCancel; }
TMsgDlgButtons mbAbortRetryIgnore() { return TMsgDlgButtons() << mbAbort << mbRetry << mbIgnore; }

Controls::TModalResult MessageDlg(const AnsiString& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
                                  int HelpCtx) {
  AnsiString caption;
  // Stays 0 for mtCustom, which shows no icon.
  int icon = 0;
  switch (DlgType) {
    case mtWarning: caption = "警告"; icon = MB_ICONWARNING; break;
    case mtError: caption = "エラー"; icon = MB_ICONERROR; break;
    case mtInformation: caption = "情報"; icon = MB_ICONINFORMATION; break;
    case mtConfirmation: caption = "確認"; icon = MB_ICONQUESTION; break;
    case mtCustom: caption = Forms::Application->GetTitle(); break;
  }
  std::vector<Vcl::TMessageButton> shown;
  // Walks the table rather than the set, so the order in which the caller added buttons has no
  // effect.
  for (const TButtonInfo& info : kButtons)
    if (Buttons.Contains(info.button)) shown.push_back({info.result, info.caption});
  // An empty set, or one with just mbHelp, still gets a button to close the box; AskMessage needs
  // at least one.
  if (shown.empty()) shown.push_back({Controls::mrOk, u"OK"});
  // Enter takes OK, else Yes, else the first; Esc takes Cancel, else No, else OK.
  auto indexOf = [&](Controls::TModalResult result) {
    for (std::size_t i = 0; i < shown.size(); ++i)
      if (shown[i].answer == result) return static_cast<int>(i);
    // Not shown; the callers below take it as the sign to try the next choice.
    return -1;
  };
  // For mbYesNoCancel the list is Yes, No, Cancel: there is no OK, so the default is 0, and cancel
  // is 2.
  int defaultIndex = indexOf(Controls::mrOk);
  if (defaultIndex < 0) defaultIndex = indexOf(Controls::mrYes);
  if (defaultIndex < 0) defaultIndex = 0;
  int cancelIndex = indexOf(Controls::mrCancel);
  if (cancelIndex < 0) cancelIndex = indexOf(Controls::mrNo);
  // May remain -1, as with mbAbortRetryIgnore, and then no Esc button is set.
  if (cancelIndex < 0) cancelIndex = indexOf(Controls::mrOk);
  return Vcl::AskMessage(Msg, caption, icon, shown, defaultIndex, cancelIndex);
}

}  // namespace Dialogs
