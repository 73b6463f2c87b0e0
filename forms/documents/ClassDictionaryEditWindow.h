#pragma once
// The class dictionary's edit dialog lent to the diagram window, which
// opens it for a class box whose class a dictionary holds. One lives while
// the program runs.
#include "forms/diagram/ClassEditWindow.h"
#include "forms/documents/FrmChildClassDictionary.h"

namespace TUML {

class CClassDictionaryEditWindow : public IClassEditWindow {
 public:
  CClassDictionaryEditWindow() { g_ClassEditWindow = this; }
  ~CClassDictionaryEditWindow() override {
    if (g_ClassEditWindow == this) g_ClassEditWindow = nullptr;
  }
  CClassDictionaryEditWindow(const CClassDictionaryEditWindow&) = delete;
  CClassDictionaryEditWindow& operator=(const CClassDictionaryEditWindow&) = delete;

  void ShowEditWindow(Classes::TComponent* owner, CUmlClassModel* model, const CPrjDataNameID& dictionary, int,
                      bool bringUp, bool nameEdit) override {
    TfrmChildClassDictionary::ShowEditWindow(owner, model, dictionary, bringUp, nameEdit);
  }
};

}  // namespace TUML
