/*
 * Renames two kinds of document through one path, with the differences held in a CDocumentNameKind
 * record. The dialog's name goes through DocumentNameField for the input check and then through
 * RenameNamedDocument, which builds the rename and its inverse. Both trim the text themselves, so
 * they work on the same name.
 */
#include "forms/dialogs/SetupDocumentName.h"

#include "Dialogs.h"
#include "SysUtils.h"
#include "app/commands/AppCommandDocument.h"
#include "app/core/UmlApp.h"
#include "forms/dialogs/SetupCommandPair.h"
#include "forms/dialogs/SetupNameCheck.h"
#include "model/PrjDataID.h"
#include "model/UmlAttTypeList.h"
#include "model/classes/UmlAssociationDictionary.h"

namespace TUML {

namespace documentname {

// Each instantiation has the plain signature of CDocumentNameKind::IsKind, which lets the type
// test be stored as a function pointer.
template <class TDocument>
bool IsDocumentOf(const CUmlObject& document) {
  return dynamic_cast<const TDocument*>(&document) != nullptr;
}

// The current name is a separate argument because the reverse command must find the document under
// its new name, which the given document ID does not hold.
CAppCommandSetDiagramName RenameCommand(const CPrjDataID& document, const AnsiString& dataName,
                                        const AnsiString& newName) {
  CAppCommandSetDiagramName command;
  command.m_sPrjName = document.GetProjectName();
  command.m_sDgmType = document.GetDataType();
  command.m_sDgmName = dataName;
  command.m_sNewDgmName = newName;
  return command;
}

}  // namespace documentname

// The initialisers are positional, so they must follow the member order of CDocumentNameKind.
const CDocumentNameKind kAssociationDictionaryNaming{documentname::IsDocumentOf<CUmlAssociationDictionary>,
                                                     "関連・ディクショナリの取得に失敗",
                                                     &kSetupAssociationDictionaryCheck,
                                                     "関連・ディクショナリ名",
                                                     true,
                                                     "既に同名のディクショナリが存在します"};

const CDocumentNameKind kAttTypeListNaming{documentname::IsDocumentOf<CUmlAttTypeList>,
                                           "属性タイプリストの取得に失敗",
                                           &kSetupAttTypeListCheck,
                                           "属性タイプリスト名",
                                           false,
                                           "既に同名の属性タイプリストが存在します"};

CUmlObject* FindNamedDocument(CUmlApp& app, const CDocumentNameKind& kind, const CPrjDataID& document) {
  CUmlObject* found = app.ProjectData(document);
  // A document found under the ID but of another type is treated like a missing one.
  return found && kind.IsKind(*found) ? found : nullptr;
}

CInputCheckField DocumentNameField(CUmlApp& app, const CDocumentNameKind& kind, const CPrjDataID& document,
                                   const AnsiString& typed) {
  const AnsiString name = Trim(typed);
  CInputCheckField field{kind.Caption, kind.Caption, name, nullptr};
  // For a kind that checks later, OwnCheck stays null and RenameNamedDocument does the taken-name
  // test instead.
  if (kind.TakenNameInCheck) field.OwnCheck = TakenNameCheck(app, document, name, kind.TakenName);
  return field;
}

bool RenameNamedDocument(CUmlApp& app, const CDocumentNameKind& kind, const CPrjDataID& document,
                         const AnsiString& typed) {
  const AnsiString name = Trim(typed);
  // Runs before any command is built, so a refusal leaves both the document and the history
  // untouched.
  if (!kind.TakenNameInCheck && IsTakenDocumentName(app, document, name)) {
    Dialogs::ShowMessage(kind.TakenName);
    return false;
  }
  CAppCommandSetDiagramName forward = documentname::RenameCommand(document, document.GetDataName(), name);
  // For a rename from A to B, forward looks for A and sets B, while reverse looks for B and sets
  // A.
  CAppCommandSetDiagramName reverse = documentname::RenameCommand(document, name, document.GetDataName());
  return ExecuteCommandPair(forward, reverse, app.UndoRedoList());
}

}  // namespace TUML
