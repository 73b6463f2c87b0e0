#pragma once
#include <functional>

#include "base/string/ZelStr.h"
#include "forms/dialogs/FieldRefusal.h"
#include "system/AnsiString.h"

namespace TUML {

// What the new project dialog holds: its six texts as typed and its two
// boxes (a dictionary in a folder of its own). It computes the dialog's
// results from them and checks them on OK.
class CNewProjectEntries {
 public:
  // The fields, as the refusal names them.
  enum TField { nfProjectName, nfProjectPath, nfClassDicName, nfClassDicPath, nfAssDicName, nfAssDicPath };

  AnsiString ProjectNameText;
  AnsiString ProjectPathText;
  AnsiString ClassDicNameText;
  bool ClassDicOwnPath = false;
  AnsiString ClassDicPathText;
  AnsiString AssDicNameText;
  bool AssDicOwnPath = false;
  AnsiString AssDicPathText;

  // The names and the project file, trimmed.
  zelstr::CZelStr ProjectName() const;
  zelstr::CZelStr ProjectFileName() const;
  zelstr::CZelStr ClassDicName() const;
  zelstr::CZelStr AssDicName() const;
  // A dictionary's file: with its box on, the typed path; else the name
  // with ".KCD" or ".KAD"; relative to the project's folder.
  zelstr::CZelStr ClassDicFileName() const;
  zelstr::CZelStr AssDicFileName() const;

  // The checks of OK in their order; false at the first refusal, which
  // names the field, the item and the reason. projectExists tells whether
  // an open project bears exactly this name.
  bool Check(const std::function<bool(const zelstr::CZelStr&)>& projectExists, CFieldRefusal& refusal) const;

  // "「%s」 でエラーが発生しました。\n\n原因：%s" with the item and the reason.
  static AnsiString RefusalMessage(const CFieldRefusal& refusal);
};

}  // namespace TUML
