#pragma once
#include "model/PrjDataID.h"

namespace Actnlist {
class TAction;
}
class TZelPropertyDataList;
class TZelUmlScreen;

namespace TUML {

class CUmlClassModel;

// What the application object uses of a document window (an MDI child of
// the main window that shows one document of a project). A window is a form
// that also implements this interface; MDI children without it are skipped.
class IDocumentWindow {
 public:
  virtual ~IDocumentWindow();

  // The document the window shows.
  virtual const CPrjDataID& PrjDataID() const = 0;
  // Loads the window's content from its document; false when it cannot (a
  // diagram refused by CUmlApp::LoadUmlDgm): the window then keeps what it
  // shows and does not store it back.
  virtual bool LoadData(bool creating) = 0;
  virtual void BeginUpdate() = 0;
  virtual void EndUpdate() = 0;
  // Sets the virtual size (0, 0, width, height) of the window's screen;
  // false for a window without one.
  virtual bool SetScreenSize(int width, int height) = 0;
  // The diagram screen; null for a window that is no diagram window.
  virtual TZelUmlScreen* GetScreen() = 0;
  // The property list of the selected object, and a copy of the class model
  // of the selected class; false, the argument untouched, when the window
  // has no such selection.
  virtual bool GetSelectedPropertyList(TZelPropertyDataList& list) = 0;
  virtual bool GetSelectedClassModel(CUmlClassModel& model) = 0;
  // A class or association model of that dictionary of the window's
  // project was added or changed, or removed (deleted).
  virtual void OnChangeModel(const CPrjDataID& dictionary, const AnsiString& modelName, bool deleted) = 0;
  // The window's own action of that name that the main window relays to
  // ("actArranger", "actArrangerSelected"); null for a window that is no
  // diagram window.
  virtual Actnlist::TAction* DiagramAction(const AnsiString& name) { return nullptr; }

 protected:
  IDocumentWindow() = default;
  IDocumentWindow(const IDocumentWindow&) = default;
  IDocumentWindow& operator=(const IDocumentWindow&) = default;
};

}  // namespace TUML
