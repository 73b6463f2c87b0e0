#pragma once
#include "app/core/IScreenUpdater.h"

namespace TUML {

class IDocumentWindow;

// The updater of one document window: a changed document of the window's
// project repaints the diagram that shows it, and a changed model of a
// dictionary of that project reaches the window's OnChangeModel. The
// window owns it and is not owned by it.
class MDIChildUpdater : public IScreenUpdater {
 public:
  explicit MDIChildUpdater(IDocumentWindow* window) : _window(window) {}

  void OnUpdateProjectData(const CPrjDataID& document) override;
  void OnAddDicData(const CPrjDataID& dictionary, AnsiString name) override;
  void OnUpdateDicData(const CPrjDataID& dictionary, AnsiString name) override;
  void OnDeleteDicData(const CPrjDataID& dictionary, AnsiString name) override;

 private:
  bool OfWindowsProject(const CPrjID& project) const;

  IDocumentWindow* _window;
};

}  // namespace TUML
