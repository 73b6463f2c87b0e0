#pragma once
// What the class edit dialog decides without its window: OK's verdict, the
// guard on the name cells, the enable rules of the member actions, and the
// member actions on the working copy with the member to select afterwards.
#include "model/PrjDataID.h"
#include "model/classes/UmlClassModel.h"

class TZelPropertyDataList;

namespace TUML {

class CUmlClassDictionary;

// A member of the working copy: its index in the list of its kind and the
// kind (0 operation, 1 attribute, 2 typedef, as the member tree's nodes).
struct CMemberRef {
  int id;
  int nodeType;
};

// The member fields of a member dialog; the kind decides which is used.
struct CMemberSlots {
  CUmlClassModelMethod* method;
  CUmlClassModelAttribute* attribute;
  CUmlClassModelTypedef* typedefModel;
};

class CEditClassController {
 public:
  CEditClassController(const CUmlClassModel& model, const CPrjDataNameID& dictionaryID, bool alwaysCheckName,
                       bool namesChangeable);

  CPrjDataNameID m_dictionaryID;
  bool m_alwaysCheckName;
  // The member actions change this copy.
  CUmlClassModel m_workModel;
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

  // A new member of the kind with its starting texts and the sign into its
  // slot; the sign of a kind when no group is selected.
  static AnsiString DefaultSign(int kind);
  static void NewMember(int kind, const AnsiString& sign, const CMemberSlots& fields);
  // The slot's member appended last to its list; the new member.
  CMemberRef AppendMember(int kind, const CMemberSlots& fields);
  // A copy of the member into its slot, and the slot's member back in its place.
  void CopyMember(const CMemberRef& member, const CMemberSlots& fields) const;
  void ReplaceMember(const CMemberRef& member, const CMemberSlots& fields);

  // Each returns the member to select after the refill. A kind that is
  // none of the three throws std::logic_error "ノードのタイプが不正です", an
  // index outside its list std::out_of_range "invalid deque<T> subscript";
  // either way nothing changes.
  CMemberRef MoveUp(const CMemberRef& member);
  CMemberRef MoveDown(const CMemberRef& member);
  // The copy goes last in its list; the source stays selected.
  CMemberRef Clone(const CMemberRef& member);
  // No member is selected afterwards: the tree keeps the position.
  void Delete(const CMemberRef& member);
};

}  // namespace TUML
