#pragma once
// The window of one reverse-engineering run over a class dictionary: it
// starts the run when it is first shown and shows the three logs line by
// line as they come. While the run goes on it cannot be closed (no close
// box, no Close button); afterwards it keeps the logs on screen until its
// user closes it. The caller creates it with the main window as owner,
// shows it modally and frees it.
#include <array>
#include <memory>

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"

namespace TUML {
class CPrjDataNameID;
class CReverseEngineeringRun;
}  // namespace TUML

class TfrmReverseEngineering : public Forms::TForm {
 public:
  TfrmReverseEngineering(Classes::TComponent* Owner, const TUML::CPrjDataNameID& classDictionary);
  ~TfrmReverseEngineering() override;

  // The run behind the window.
  TUML::CReverseEngineeringRun& Run() { return *m_Run; }
  bool IsRunning() const;

  Stdctrls::TLabel* lblClassDictionary;
  Stdctrls::TEdit* edtClassDictionary;
  Stdctrls::TLabel* lblAssociationDictionary;
  Stdctrls::TEdit* edtAssociationDictionary;
  Comctrls::TPageControl* pgcLog;
  Comctrls::TTabSheet* tbsReverseEngineering;
  Comctrls::TTabSheet* tbsDoxygenMessage;
  Comctrls::TTabSheet* tbsDoxygenError;
  Stdctrls::TMemo* memReverseEngineering;
  Stdctrls::TMemo* memDoxygenMessage;
  Stdctrls::TMemo* memDoxygenError;
  Stdctrls::TLabel* lblState;
  Stdctrls::TButton* btnClose;
  Extctrls::TTimer* tmrLog;

  void FormShow(System::TObject* Sender);
  void FormCloseQuery(System::TObject* Sender, bool& CanClose);
  void tmrLogTimer(System::TObject* Sender);
  void pgcLogChange(System::TObject* Sender);
  void btnCloseClick(System::TObject* Sender);

 private:
  // The three pages' memos in the order of the run's logs.
  std::array<Stdctrls::TMemo*, 3> Pages() const;
  static void ShowLastLine(Stdctrls::TMemo* memo);
  // The lines that came, each into its page.
  void ShowNewLines();
  // The state line, the close box and the Close button as the run stands.
  void ShowState();
  void RunEnded();

  std::unique_ptr<TUML::CReverseEngineeringRun> m_Run;
  bool m_Started = false;
};
