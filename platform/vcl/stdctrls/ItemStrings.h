#pragma once
#include "classes/TStrings.h"

class QComboBox;
class QListWidget;
namespace Controls {
class TControl;
}

namespace Vcl {

// The items of a list widget (QListWidget or QComboBox) as the VCL's
// TStrings, each text with its object. A sorted list puts each new text at
// its place in the user's sort order. The control's widget holds them:
// without it there are none, and changes go nowhere.
template <class TWidget>
class TItemStrings : public Classes::TStrings {
 public:
  explicit TItemStrings(const Controls::TControl* control) : m_Control(control) {}

  AnsiString Get(int Index) const override;
  int GetCount() const override;
  System::TObject* GetObject(int Index) const override;
  void Put(int Index, const AnsiString& S) override;
  void PutObject(int Index, System::TObject* AObject) override;
  void Insert(int Index, const AnsiString& S) override;
  int Add(const AnsiString& S) override;
  void Delete(int Index) override;
  void Clear() override;

  bool GetSorted() const { return m_Sorted; }
  // Turning sorting on sorts the items there are.
  void SetSorted(bool sorted);

 private:
  void Check(int index, int count) const;
  TWidget* Widget() const;

  const Controls::TControl* m_Control;
  bool m_Sorted = false;
};

extern template class TItemStrings<QListWidget>;
extern template class TItemStrings<QComboBox>;

}  // namespace Vcl
