/*
 * Builds the about box in code: the constructor sets up the form, then creates the panel, the
 * controls lying on it and the OK button. Place gives each control its owner, parent and bounds in
 * one step, so a parent must exist before its children. The version text and the credits come from
 * constants here, the picture from the images folder.
 */
#include "forms/main/ufmAbout.h"

#include "Graphics.h"
#include "forms/main/ToolImages.h"

const char* const kVersionText = "Ver.1.45";

TfrmAboutBox* frmAboutBox = nullptr;

namespace {

// The form as owner frees the control; the parent decides where it shows and what left and top are
// measured from.
template <class Control>
Control* Place(Classes::TComponent* owner, Controls::TWinControl* parent, int left, int top, int width, int height) {
  auto* control = new Control(owner);
  control->SetParent(parent);
  control->SetBounds(left, top, width, height);
  return control;
}

const char* const kCredits[] = {
    "This program uses the following libraries:",
    "Qt 6 - Copyright (C) The Qt Company Ltd. (LGPL v3)",
    "ICU - Copyright (C) Unicode, Inc. and others (Unicode License)",
    "libjpeg - This software is based in part on the work of the Independent JPEG Group.",
    "libEMF - Copyright (C) Allen Barnett (LGPL)",
    "XML: the program's own reader and writer.",
};

}  // namespace

TfrmAboutBox::TfrmAboutBox(Classes::TComponent* AOwner) : TForm(AOwner) {
  SetCaption("バージョン情報");
  SetBorderStyle(Controls::bsDialog);
  SetClientWidth(298);
  SetClientHeight(258);
  SetPosition(Forms::poScreenCenter);
  SetColor(clBtnFace);
  GetFont()->SetName("ＭＳ Ｐゴシック");
  GetFont()->SetHeight(-12);

  Panel1 = Place<Extctrls::TPanel>(this, this, 8, 8, 281, 209);
  Panel1->SetBevelOuter(Extctrls::bvLowered);
  Panel1->SetCaption("");
  Image1 = Place<Extctrls::TImage>(this, Panel1, 1, 1, 279, 64);
  Image1->SetCenter(true);
  // The result is not used: without the picture the box still opens, and the failure is logged.
  TUML::LoadProgramPicture(Image1->GetPicture(), "about.png");
  lblVersion = Place<Stdctrls::TLabel>(this, Panel1, 160, 84, 113, 13);
  // With a fixed width of 113 the right alignment holds the text at the panel's right side,
  // whatever its length.
  lblVersion->SetAutoSize(false);
  lblVersion->SetAlignment(Classes::taRightJustify);
  lblVersion->SetCaption("Ver.#.##");
  Label1 = Place<Stdctrls::TLabel>(this, Panel1, 8, 104, 265, 13);
  Label1->SetCaption("Brantis");
  Label2 = Place<Stdctrls::TLabel>(this, Panel1, 8, 120, 265, 13);
  Label2->SetCaption("Copyright (C) Brantis developers");
  Memo1 = Place<Stdctrls::TMemo>(this, Panel1, 8, 144, 273 - 8, 57);
  Memo1->SetReadOnly(true);
  Memo1->SetColor(clBtnFace);
  Memo1->SetScrollBars(Stdctrls::ssVertical);
  Memo1->GetLines()->Clear();
  for (const char* line : kCredits) Memo1->GetLines()->Add(line);

  OKButton = Place<Stdctrls::TButton>(this, this, 120, 223, 65, 30);
  OKButton->SetCaption("OK");
  // Enter and Esc both press this button, so either key ends the modal box with mrOk.
  OKButton->SetDefault(true);
  OKButton->SetCancel(true);
  OKButton->SetModalResult(Controls::mrOk);
  SetActiveControl(OKButton);

  lblVersion->SetCaption(kVersionText);
}
