#pragma once
// The about box: the program's version, the rights notice and the credits
// of the libraries this build links.
#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"

// The version the title bar also carries.
extern const char* const kVersionText;

class TfrmAboutBox : public Forms::TForm {
 public:
  explicit TfrmAboutBox(Classes::TComponent* AOwner);

  Extctrls::TPanel* Panel1;
  Extctrls::TImage* Image1;
  Stdctrls::TLabel* lblVersion;
  Stdctrls::TLabel* Label1;
  Stdctrls::TLabel* Label2;
  Stdctrls::TMemo* Memo1;
  Stdctrls::TButton* OKButton;
};

// The about box while its command runs, or one an exception left behind
// (its owner frees it); null otherwise.
extern TfrmAboutBox* frmAboutBox;
