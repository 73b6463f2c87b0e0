#pragma once
// The member actions on a working copy of a class model: new members with
// their starting texts, members appended, copied out, put back, moved
// within their sign, cloned and deleted. The class edit dialog keeps its
// copy until OK; the class info window hands its changed copy to the undo
// list.
#include "model/classes/UmlClassModel.h"

namespace TUML {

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

class CClassMemberEdits {
 public:
  explicit CClassMemberEdits(const CUmlClassModel& model) : m_workModel(model) {}

  // The member actions change this copy.
  CUmlClassModel m_workModel;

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
