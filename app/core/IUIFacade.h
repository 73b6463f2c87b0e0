#pragma once
#include "system/AnsiString.h"
#include "model/PrjDataID.h"

namespace TUML {

class ScreenUpdaterCollection;

// What the data model asks of the application core: saving and loading
// documents and reaching the screen updaters. The application object is the
// one implementation; g_UIFacade points at it while it lives.
class IUIFacade {
 public:
  virtual bool SaveProjectToFile(AnsiString fileName, AnsiString projectName) = 0;
  // Adds the document of the file to the project; its kind and name come
  // back in dataType and dataName.
  virtual bool LoadProjectDataFromFile(AnsiString projectName, AnsiString filePath, AnsiString& dataType,
                                       AnsiString& dataName) = 0;
  // An empty path saves to the document's own file.
  virtual bool SaveProjectDataToFile(AnsiString filePath, CPrjDataID id) = 0;
  // An empty path asks the user for one.
  virtual bool SaveProjectDataToFileEx(AnsiString filePath, CPrjDataID id) = 0;
  // True also when the user cancels the file dialog.
  virtual bool SaveAsProjectDataToFile(CPrjDataID id) = 0;
  virtual ScreenUpdaterCollection* GetUpdaters() = 0;
  // False, with *id untouched, while no document window is active.
  virtual bool GetActiveMDIChildPrjDataID(CPrjDataID* id) = 0;

 protected:
  // One facade per process: a second one throws std::runtime_error
  // "アプリケーション内に管理クラスが複数あります".
  IUIFacade();
  IUIFacade(const IUIFacade&) = delete;
  IUIFacade& operator=(const IUIFacade&) = delete;
  // Not virtual: the facade is never deleted through this interface.
  ~IUIFacade();
};

}  // namespace TUML

// The one facade, or null while there is none.
extern TUML::IUIFacade* g_UIFacade;
