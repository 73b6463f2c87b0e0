/*
 * Edits the methods, attributes and typedefs of a working class model through one set of
 * functions. OnMemberKind turns a kind number into the matching list and hands it to a generic
 * lambda, where the element type picks the dialog field through MemberSlotOf. Moves and deletions
 * go through a table of the model's own functions, reached after kind and index have been checked.
 * Members are named by index and kind, so a reference taken before a move or deletion may mean
 * another member afterwards.
 */
#include "forms/dialogs/ClassMemberEdits.h"

#include <stdexcept>

#include "model/classes/CheckedMember.h"

namespace TUML {

namespace {

// Runs f on the list of the kind in the model.
template <class TModel, class F>
decltype(auto) OnMemberKind(TModel& model, int kind, F&& f) {
  // f is compiled for all three lists, so it must accept each of them and return the same type for
  // each.
  switch (kind) {
    case 0:
      return f(model._methods);
    case 1:
      return f(model._attributes);
    case 2:
      return f(model._typedefs);
    default:
      throw std::logic_error("ノードのタイプが不正です");
  }
}

// The list is not read; its type alone selects the overload.
CUmlClassModelMethod& MemberSlotOf(const CMemberSlots& fields, const std::deque<CUmlClassModelMethod>&) {
  return *fields.method;
}
CUmlClassModelAttribute& MemberSlotOf(const CMemberSlots& fields, const std::deque<CUmlClassModelAttribute>&) {
  return *fields.attribute;
}
CUmlClassModelTypedef& MemberSlotOf(const CMemberSlots& fields, const std::deque<CUmlClassModelTypedef>&) {
  return *fields.typedefModel;
}

struct CMemberMoves {
  int (CUmlClassModel::*up)(int);
  int (CUmlClassModel::*down)(int);
  void (CUmlClassModel::*erase)(int);
};
// Indexed by kind, so the rows must stay in the order method, attribute, typedef.
const CMemberMoves kMemberMoves[] = {
    {&CUmlClassModel::MoveUpMethod, &CUmlClassModel::MoveDownMethod, &CUmlClassModel::DeleteMethod},
    {&CUmlClassModel::MoveUpAttribute, &CUmlClassModel::MoveDownAttribute, &CUmlClassModel::DeleteAttribute},
    {&CUmlClassModel::MoveUpTypedef, &CUmlClassModel::MoveDownTypedef, &CUmlClassModel::DeleteTypedef},
};

// The kind's operations once the member is known to exist.
const CMemberMoves& CheckedMemberMoves(const CUmlClassModel& model, const CMemberRef& member) {
  // Runs before the table is read: an unknown kind throws here instead of indexing past the last
  // row.
  OnMemberKind(model, member.nodeType, [&](const auto& list) { CheckMemberIndex(list, member.id); });
  return kMemberMoves[member.nodeType];
}

}  // namespace

// Attributes start private; every other number gives public, without a check of the kind.
AnsiString CClassMemberEdits::DefaultSign(int kind) { return kind == 1 ? "-" : "+"; }

void CClassMemberEdits::NewMember(int kind, const AnsiString& sign, const CMemberSlots& fields) {
  // The slot is reset before its texts are set, so nothing of a member edited earlier carries
  // over.
  switch (kind) {
    case 0:
      *fields.method = CUmlClassModelMethod();
      fields.method->_name = "NewMethod";
      fields.method->SetVisibility(sign);
      return;
    case 1:
      *fields.attribute = CUmlClassModelAttribute();
      fields.attribute->_name = "NewAttribute";
      fields.attribute->SetVisibility(sign);
      return;
    case 2:
      *fields.typedefModel = CUmlClassModelTypedef();
      fields.typedefModel->_oldType = "OldType";
      fields.typedefModel->_newType = "NewType";
      fields.typedefModel->SetVisibility(sign);
      return;
    default:
      throw std::logic_error("ノードのタイプが不正です");
  }
}

CMemberRef CClassMemberEdits::AppendMember(int kind, const CMemberSlots& fields) {
  const int id = OnMemberKind(m_workModel, kind, [&](auto& list) {
    list.push_back(MemberSlotOf(fields, list));
    // With three members already in the list, the size becomes 4 and the new index is 3.
    return static_cast<int>(list.size()) - 1;
  });
  return {id, kind};
}

void CClassMemberEdits::CopyMember(const CMemberRef& member, const CMemberSlots& fields) const {
  OnMemberKind(m_workModel, member.nodeType,
               [&](const auto& list) { MemberSlotOf(fields, list) = CheckedMember(list, member.id); });
}

void CClassMemberEdits::ReplaceMember(const CMemberRef& member, const CMemberSlots& fields) {
  OnMemberKind(m_workModel, member.nodeType, [&](auto& list) {
    // The deque's operator[] does not check its index, so this must come before the assignment.
    CheckMemberIndex(list, member.id);
    list[static_cast<std::size_t>(member.id)] = MemberSlotOf(fields, list);
  });
}

CMemberRef CClassMemberEdits::MoveUp(const CMemberRef& member) {
  // The model returns the member's index after the move; its kind cannot change.
  return {(m_workModel.*CheckedMemberMoves(m_workModel, member).up)(member.id), member.nodeType};
}

CMemberRef CClassMemberEdits::MoveDown(const CMemberRef& member) {
  return {(m_workModel.*CheckedMemberMoves(m_workModel, member).down)(member.id), member.nodeType};
}

CMemberRef CClassMemberEdits::Clone(const CMemberRef& member) {
  OnMemberKind(m_workModel, member.nodeType, [&](auto& list) {
    // The index is checked before the list grows, so a bad one leaves it as it was.
    const auto copy = CheckedMember(list, member.id);
    list.push_back(copy);
  });
  return member;
}

void CClassMemberEdits::Delete(const CMemberRef& member) {
  (m_workModel.*CheckedMemberMoves(m_workModel, member).erase)(member.id);
}

}  // namespace TUML
