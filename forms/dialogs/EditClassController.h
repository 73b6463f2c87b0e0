#pragma once
// What the class edit dialog decides without its window: OK's verdict, the
// guard on the name cells and the enable rules of the member actions, over
// the member actions on its working copy.
#include "forms/dialogs/ClassMemberEdits.h"
#include "model/PrjDataID.h"
#include "model/classes/UmlClassModel.h"

class TZelPropertyDataList;

namespace TUML {

class CUmlClassDictionary;

class CEditClassController : public CClassMemberEdits {
 public:
  CEditClassController(const CUmlClassModel& model, const CPrjDataNameID& dictionaryID, bool alwaysCheckName,
                       bool namesChangeable);

  CPrjDataNameID m_dictionaryID;
  bool m_alwaysCheckName;
  bool m_namesChangeable;
  // The model as given until OK is accepted; its name is the starting name.
  CUmlClassModel m_resultModel;

  enum EVerdict { okAccepted, okGuard, okMessage };
  struct COkResult {
    EVerdict verdict;
    // What the guard (a thrown std::runtime_error) or the plain box shows.
    AnsiString text;
  };
  // The class fields from the grid's list, the members from the working
  // copy, the name checked against the dictionary (null: none found). Only
  // an accepted OK changes m_resultModel.
  COkResult Accept(const TZelPropertyDataList& gridList, const CUmlClassDictionary* dictionary);

  // True when a change of the property must be undone (the name cells of a
  // class whose names are fixed); the dialog then shows kNamesFixed.
  bool RefusesCellChange(const AnsiString& propertyName) const;
  static const char* const kNamesFixed;

  // The member actions: selectedLevel is the selected node's level, -1
  // when nothing is selected.
  static bool NewMemberEnabled(bool classInfoPage, int selectedLevel);
  static bool MemberActionEnabled(bool classInfoPage, int selectedLevel);
};

}  // namespace TUML
