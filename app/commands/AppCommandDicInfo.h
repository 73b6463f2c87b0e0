#pragma once
#include <deque>

#include "app/commands/AppCommandBases.h"

namespace TUML {

class CPrjDataNameID;

// The settings of a class dictionary, one command each; each runs the
// position step first.

class CAppCommandSetDicLanguage : public CAppCommandDgmPosBase {
 public:
  CAppCommandSetDicLanguage* Clone() const override;
  bool Execute() override;

  AnsiString m_sLanguage;
};

class CAppCommandSetDicNote : public CAppCommandDgmPosBase {
 public:
  CAppCommandSetDicNote* Clone() const override;
  bool Execute() override;

  AnsiString m_sNote;
};

// The source files reverse engineering reads, replaced as a whole.
class CAppCommandSetDicInputList : public CAppCommandDgmPosBase {
 public:
  CAppCommandSetDicInputList* Clone() const override;
  bool Execute() override;

  std::deque<AnsiString> m_InputList;
};

class CAppCommandSetDicIncludeList : public CAppCommandDgmPosBase {
 public:
  CAppCommandSetDicIncludeList* Clone() const override;
  bool Execute() override;

  std::deque<AnsiString> m_IncludeList;
};

// The class dictionary setup dialog's changes as one step. Its own target
// stays empty; the children name the dictionary.
class CAppCommandListClassDicInfo : public CAppCommandDgmPosBase {
 public:
  CAppCommandListClassDicInfo* Clone() const override;
  bool Execute() override;

  void AppendSetDiagramName(const CPrjDataNameID& dictionary, const AnsiString& newName);
  void AppendSetDicLanguage(const CPrjDataNameID& dictionary, const AnsiString& language);
  void AppendSetDicNote(const CPrjDataNameID& dictionary, const AnsiString& note);
  void AppendSetDicInputList(const CPrjDataNameID& dictionary, const std::deque<AnsiString>& files);
  void AppendSetDicIncludeList(const CPrjDataNameID& dictionary, const std::deque<AnsiString>& paths);
};

}  // namespace TUML
