/*
 * Changes the settings of a class dictionary, one command for each setting, and groups such
 * changes into one composite. A single command runs the position step, then its operation, and
 * shows a message if the operation fails. The composite's Append methods store the new value in a
 * child aimed at the dictionary; nothing changes until the composite is executed.
 */
#include "app/commands/AppCommandDicInfo.h"

#include "app/commands/AppCommandChild.h"
#include "app/commands/AppCommandDocument.h"
#include "app/commands/CommandMessage.h"
#include "app/core/IAppCommandTarget.h"
#include "model/PrjDataID.h"
#include "model/classes/UmlClassDictionary.h"

namespace TUML {

CAppCommandSetDicLanguage* CAppCommandSetDicLanguage::Clone() const { return new CAppCommandSetDicLanguage(*this); }

bool CAppCommandSetDicLanguage::Execute() {
  // The && keeps the language from being set when the position step fails; that case returns false
  // without this message.
  return CAppCommandDgmPosBase::Execute() &&
         ShowFailure(App().SetDicLanguage(MakePrjDataID(), m_sLanguage), "ディクショナリの言語の変更に失敗しました");
}

CAppCommandSetDicNote* CAppCommandSetDicNote::Clone() const { return new CAppCommandSetDicNote(*this); }

bool CAppCommandSetDicNote::Execute() {
  return CAppCommandDgmPosBase::Execute() &&
         ShowFailure(App().SetDicNote(MakePrjDataID(), m_sNote), "ディクショナリの備考の変更に失敗しました");
}

CAppCommandSetDicInputList* CAppCommandSetDicInputList::Clone() const { return new CAppCommandSetDicInputList(*this); }

bool CAppCommandSetDicInputList::Execute() {
  // The whole stored list is passed on each run, so an empty m_InputList is passed on as an empty
  // list too.
  return CAppCommandDgmPosBase::Execute() &&
         ShowFailure(App().UpdateClassDictionaryInputList(MakePrjDataNameID(), m_InputList),
                     "ディクショナリの入力ファイルの変更に失敗しました");
}

CAppCommandSetDicIncludeList* CAppCommandSetDicIncludeList::Clone() const {
  return new CAppCommandSetDicIncludeList(*this);
}

bool CAppCommandSetDicIncludeList::Execute() {
  // Like the input list, this call names the dictionary by project and name alone, without the
  // document type.
  return CAppCommandDgmPosBase::Execute() && ShowFailure(App().SetDicIncludeList(MakePrjDataNameID(), m_IncludeList),
                                                         "ディクショナリのインクルードパスの変更に失敗しました");
}

CAppCommandListClassDicInfo* CAppCommandListClassDicInfo::Clone() const {
  return new CAppCommandListClassDicInfo(*this);
}

// With the composite's own names empty and its view position at the default, the position step
// does nothing and returns true. Each child then runs its own step on the dictionary it names. A
// failing child stops the rest, and the changes made before it stay.
bool CAppCommandListClassDicInfo::Execute() { return CAppCommandDgmPosBase::Execute() && ExecuteCollection(); }

namespace {

// Adds the class dictionary's class name to the name ID, since the children's window and position
// steps act only on a fully named document.
template <class Child>
Child DictionaryChild(const CPrjDataNameID& dictionary) {
  return ChildFor<Child>(CPrjDataID(dictionary, g_UmlClassDictionaryClassName));
}

}  // namespace

// Children run in the order they were appended, and each one keeps the dictionary name it was
// given here, whatever the children before it do.
void CAppCommandListClassDicInfo::AppendSetDiagramName(const CPrjDataNameID& dictionary, const AnsiString& newName) {
  auto child = DictionaryChild<CAppCommandSetDiagramName>(dictionary);
  child.m_sNewDgmName = newName;
  AppendChild(*this, child);
}

void CAppCommandListClassDicInfo::AppendSetDicLanguage(const CPrjDataNameID& dictionary, const AnsiString& language) {
  auto child = DictionaryChild<CAppCommandSetDicLanguage>(dictionary);
  child.m_sLanguage = language;
  AppendChild(*this, child);
}

void CAppCommandListClassDicInfo::AppendSetDicNote(const CPrjDataNameID& dictionary, const AnsiString& note) {
  auto child = DictionaryChild<CAppCommandSetDicNote>(dictionary);
  child.m_sNote = note;
  AppendChild(*this, child);
}

void CAppCommandListClassDicInfo::AppendSetDicInputList(const CPrjDataNameID& dictionary,
                                                        const std::deque<AnsiString>& files) {
  auto child = DictionaryChild<CAppCommandSetDicInputList>(dictionary);
  child.m_InputList = files;
  AppendChild(*this, child);
}

void CAppCommandListClassDicInfo::AppendSetDicIncludeList(const CPrjDataNameID& dictionary,
                                                          const std::deque<AnsiString>& paths) {
  // The child holds its own copy of the paths, so the caller's list may change before the run.
  auto child = DictionaryChild<CAppCommandSetDicIncludeList>(dictionary);
  child.m_IncludeList = paths;
  AppendChild(*this, child);
}

}  // namespace TUML
