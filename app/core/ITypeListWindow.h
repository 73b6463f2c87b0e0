#pragma once
#include "system/AnsiString.h"

namespace TUML {

class CUmlAttType;

// What the application object does to the open window of a type list: a
// document window whose list view shows one row per type, the type's name
// as the row's caption.
class ITypeListWindow {
 public:
  virtual ~ITypeListWindow();

  // Refreshes the row of the type (found by its name) or appends one, then
  // sorts the rows again.
  virtual void UpdateTypeItem(const CUmlAttType& type) = 0;
  virtual int TypeRowCount() = 0;
  virtual AnsiString TypeRowCaption(int row) = 0;
  // Whether the user has the row selected.
  virtual bool TypeRowSelected(int row) = 0;
  virtual void DeleteTypeRow(int row) = 0;
  // Sorts the rows by caption.
  virtual void AlphaSortTypeRows() = 0;

 protected:
  ITypeListWindow() = default;
  ITypeListWindow(const ITypeListWindow&) = default;
  ITypeListWindow& operator=(const ITypeListWindow&) = default;
};

}  // namespace TUML
