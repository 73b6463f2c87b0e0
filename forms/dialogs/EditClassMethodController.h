#pragma once
// What the member dialog does without its window: the caption of each kind,
// the grid's property list made from a member against the kind's schema, and
// the member read back from the edited list.
#include "system/AnsiString.h"

class TZelPropertyDataList;

namespace TUML {

class CUmlClassModelAttribute;
class CUmlClassModelMethod;
class CUmlClassModelTypedef;

// "クラスの操作の編集" and the others; empty for a kind that is none of the
// three.
AnsiString MemberDialogCaption(int procType);

// The folder beside the program that holds "SchemaXml/".
AnsiString MemberSchemaFolder();

// Fills list with the member as its data under the kind's schema from
// folder + "SchemaXml/...". False, with the message the dialog shows in
// failure, when the schema cannot be loaded or the member cannot be written;
// the list is then left alone. A list that will not bind throws
// std::runtime_error "プロパティデータのインスタンス作成に失敗".
bool MemberToList(const CUmlClassModelMethod& member, const AnsiString& folder, TZelPropertyDataList& list,
                  AnsiString& failure);
bool MemberToList(const CUmlClassModelAttribute& member, const AnsiString& folder, TZelPropertyDataList& list,
                  AnsiString& failure);
bool MemberToList(const CUmlClassModelTypedef& member, const AnsiString& folder, TZelPropertyDataList& list,
                  AnsiString& failure);

// A member rebuilt from the list's data; a refused reading throws
// std::runtime_error "プロパティエディタの内容を復元できませんでした" and
// leaves member alone.
void MemberFromList(TZelPropertyDataList& list, CUmlClassModelMethod& member);
void MemberFromList(TZelPropertyDataList& list, CUmlClassModelAttribute& member);
void MemberFromList(TZelPropertyDataList& list, CUmlClassModelTypedef& member);

}  // namespace TUML
