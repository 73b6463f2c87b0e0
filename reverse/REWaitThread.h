#pragma once
#include "model/classes/UmlAssociationDictionary.h"
#include "model/classes/UmlClassDictionary.h"
#include "reverse/AbstractUsePipeThread.h"
#include "reverse/ClassStereotypes.h"

namespace TUML::re {
class UseDoxygen;
}

// One reverse-engineering run once Doxygen has started: relays Doxygen's
// output line by line, reads its XML into the run's dictionaries, removes
// the work folder and hands the dictionaries to the sink on the main
// thread. The driver fills the fields between construction and Resume and
// registers the run with its UseDoxygen (RunStarted); the thread tells it
// RunEnded as its very last use of it.
class CREWaitThread : public TUML::AbstractUsePipeThread {
 public:
  // A null re throws std::invalid_argument
  // "CREWaitThread::CREWaitThread : re==NULL".
  CREWaitThread(bool CreateSuspended, TUML::re::UseDoxygen* re);

  // Both collected texts' complete lines, CR LF made LF, to Doxygen's
  // message log (kind 0) or error log (any other kind); an unended last
  // line stays in the text. Always true.
  bool SendLogMsg(zelstr::CZelStr& sMsg, int kind);

  AnsiString m_WorkFolder;
  AnsiString m_ProjectName;
  AnsiString m_ClassDictionaryName;
  AnsiString m_AssociationDictionaryName;
  TUML::CUmlClassDictionary m_ClassDictionary;
  TUML::CUmlAssociationDictionary m_AssociationDictionary;
  AnsiString m_Language;
  TUML::re::CClassStereotypes m_Stereotypes;

 protected:
  void Execute() override;
  void OutputErrorLog(AnsiString text) override;

 private:
  void Relay();
  void EndedRE();

  TUML::re::UseDoxygen* m_pRe;
};
