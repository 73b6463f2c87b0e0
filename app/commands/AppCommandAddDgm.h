#pragma once
#include "app/commands/AppCommandBases.h"
#include "base/string/ZelStr.h"

namespace TUML {

class CUmlObject;

// Puts a whole document back from a snapshot taken before a deletion, a
// change of z-order or an import: the document added at m_iPos, or put in
// place of the one of that name.
class CAppCommandAddDgm : public CAppCommandDgmPosBase {
 public:
  CAppCommandAddDgm() = default;
  // A copy takes its own clone of the snapshot.
  CAppCommandAddDgm(const CAppCommandAddDgm& other);
  ~CAppCommandAddDgm() override;
  CAppCommandAddDgm* Clone() const override;
  bool Execute() override;

  // Takes the snapshot: a clone of a type list or dictionary, the XML text
  // of any other document; std::runtime_error "プロジェクトデータの設定失敗"
  // when that text cannot be written.
  void SetProjectData(CUmlObject* data);

  // Owned; only for type lists and dictionaries.
  CUmlObject* m_pData = nullptr;
  // Only for diagrams.
  zelstr::CZelStrW m_sXml;
  int m_iPos = 0;
};

}  // namespace TUML
