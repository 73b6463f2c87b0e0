/*
 * Converts a class member to a property list and back, using the member's own ToXML and FromXML.
 * On the way out the kind's schema is loaded, an empty data root is bound to it and the member
 * writes itself into that root. On the way back a new member reads itself from the list's root.
 * Both directions work on a local object and assign the result at the end, so a failure leaves the
 * caller's object unchanged.
 */
#include "forms/dialogs/EditClassMethodController.h"

#include <stdexcept>

#include "app/core/IApplication.h"
#include "base/file/ZelPath.h"
#include "model/XmlLoader.h"
#include "model/classes/TreeItemWriter.h"
#include "model/classes/UmlClassModelAttribute.h"
#include "model/classes/UmlClassModelMethod.h"
#include "model/classes/UmlClassModelTypedef.h"
#include "ui/property/ZelPropertyDataList.h"
#include "xml/dom/CXmlElement.h"

namespace TUML {

namespace {

// What differs between the kinds on the way to a list: the schema's path below the program folder
// and the message for a schema that will not load.
struct CMemberSchemaKind {
  const char* schemaFile;
  const char* loadFailure;
};

const CMemberSchemaKind kMethodSchema{"SchemaXml/ClassModelMethod.xml", "操作用スキーマの読み込みに失敗"};
const CMemberSchemaKind kAttributeSchema{"SchemaXml/ClassModelAttribute.xml", "属性用スキーマの読み込みに失敗"};
const CMemberSchemaKind kTypedefSchema{"SchemaXml/ClassModelTypedef.xml", "typedef宣言用スキーマの読み込みに失敗"};

// Failures the user can be told about return false with a text in failure, while a list that will
// not bind to its schema throws. On success failure is left untouched, so callers must go by the
// result.
template <class TMember>
bool MemberToListOf(const TMember& member, const CMemberSchemaKind& kind, const AnsiString& folder,
                    TZelPropertyDataList& list, AnsiString& failure) {
  XmlLoader::TElementHandle schema;
  // The two parts are joined as they are, so folder must end with a separator: "C:\Uml\" gives
  // "C:\Uml\SchemaXml/ClassModelMethod.xml", while "C:\Uml" would give
  // "C:\UmlSchemaXml/ClassModelMethod.xml".
  if (!g_XmlLoader.LoadXmlFile(folder + kind.schemaFile, &schema)) {
    failure = kind.loadFailure;
    return false;
  }
  // The member's entry is the data root itself; the schema is bound only
  // in memory, so the data names no schema file.
  auto* root = new zx::CXmlElement(nullptr);
  root->SetName(L"GeneralPropertyData");
  TZelPropertyDataList filled;
  if (!filled.RestoreInstance(XmlLoader::TElementHandle(root), schema))
    throw std::runtime_error("プロパティデータのインスタンス作成に失敗");
  ClassItem::CTreeItemWriter writer(filled);
  if (!member.ToXML(writer)) {
    failure = "ＸＭＬ化に失敗";
    return false;
  }
  // Reached after the member has been written in full; until here list still holds what the caller
  // passed.
  list = filled;
  return true;
}

template <class TMember>
void MemberFromListOf(TZelPropertyDataList& list, TMember& member) {
  TMember read;
  // A list without a data root counts as a refused reading, and testing it first keeps FromXML
  // from being given a null element.
  if (!list.DataRoot() || !read.FromXML(list, list.DataRoot()))
    throw std::runtime_error("プロパティエディタの内容を復元できませんでした");
  member = read;
}

}  // namespace

// The numbers are those of the dialog's m_procType. FormShow takes the empty string as the sign of
// an unknown kind.
AnsiString MemberDialogCaption(int procType) {
  switch (procType) {
    case 0:
      return "クラスの操作の編集";
    case 1:
      return "クラスの属性の編集";
    case 2:
      return "クラスのtypedef宣言の編集";
    default:
      return AnsiString();
  }
}

// The application object's path is preferred; before it exists the folder is cut from the
// program's own path.
AnsiString MemberSchemaFolder() {
  return g_Application ? g_Application->AppPath() : AnsiString(zel::ExtractFilePath(zel::GetAppPath()).c_str());
}

bool MemberToList(const CUmlClassModelMethod& member, const AnsiString& folder, TZelPropertyDataList& list,
                  AnsiString& failure) {
  return MemberToListOf(member, kMethodSchema, folder, list, failure);
}
bool MemberToList(const CUmlClassModelAttribute& member, const AnsiString& folder, TZelPropertyDataList& list,
                  AnsiString& failure) {
  return MemberToListOf(member, kAttributeSchema, folder, list, failure);
}
bool MemberToList(const CUmlClassModelTypedef& member, const AnsiString& folder, TZelPropertyDataList& list,
                  AnsiString& failure) {
  return MemberToListOf(member, kTypedefSchema, folder, list, failure);
}

void MemberFromList(TZelPropertyDataList& list, CUmlClassModelMethod& member) { MemberFromListOf(list, member); }
void MemberFromList(TZelPropertyDataList& list, CUmlClassModelAttribute& member) { MemberFromListOf(list, member); }
void MemberFromList(TZelPropertyDataList& list, CUmlClassModelTypedef& member) { MemberFromListOf(list, member); }

}  // namespace TUML
