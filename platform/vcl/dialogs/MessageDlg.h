#pragma once
#include "controls/ControlTypes.h"
#include "system/AnsiString.h"
#include "system/SysSet.h"

namespace Dialogs {

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp };
using TMsgDlgButtons = Set<TMsgDlgBtn, mbYes, mbHelp>;

// The usual button sets.
TMsgDlgButtons mbYesNoCancel();
TMsgDlgButtons mbOKCancel();
TMsgDlgButtons mbAbortRetryIgnore();

// A message box captioned by its type ("警告", "エラー", "情報", "確認"; the
// program's title for mtCustom) with the given buttons, in the VCL's order;
// the modal result of the button chosen. Through the modal hook when one is
// set. HelpCtx is accepted for the VCL's signature; there is no help.
Controls::TModalResult MessageDlg(const AnsiString& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
                                  int HelpCtx);

}  // namespace Dialogs

using Dialogs::mbAbort;
using Dialogs::mbAbortRetryIgnore;
using Dialogs::mbAll;
using Dialogs::mbCancel;
using Dialogs::mbHelp;
using Dialogs::mbIgnore;
using Dialogs::mbNo;
using Dialogs::mbNoToAll;
using Dialogs::mbOK;
using Dialogs::mbOKCancel;
using Dialogs::mbRetry;
using Dialogs::mbYes;
using Dialogs::mbYesNoCancel;
using Dialogs::mbYesToAll;
using Dialogs::MessageDlg;
using Dialogs::mtConfirmation;
using Dialogs::mtCustom;
using Dialogs::mtError;
using Dialogs::mtInformation;
using Dialogs::mtWarning;
using Dialogs::TMsgDlgBtn;
using Dialogs::TMsgDlgButtons;
using Dialogs::TMsgDlgType;
