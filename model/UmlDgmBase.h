#pragma once
#include <cstdint>
#include <deque>

#include "system/AnsiString.h"
#include "base/string/ZelStr.h"
#include "model/UmlObject.h"
#include "model/UmlObjectContainer.h"
#include "model/uPrintPageSetup.h"

namespace zx {
class CXmlDocument;
class CXmlElement;
}  // namespace zx

namespace TUML {

class CLentDataRoots;
class ScreenUpdaterCollection;

// The document of one diagram: the data of its drawing objects (one
// CUmlData per object, named by the object's ID) and the settings its screen
// is shown with. Stored as a diagram file (KWD); the same XML text in memory
// is the snapshot with which a whole diagram is undone. Setting a value
// never marks the document modified: the caller decides.
class CUmlDgmBase : public CUmlObject {
 public:
  CUmlDgmBase();
  // Clones of the object data; the copy has no parent.
  CUmlDgmBase(const CUmlDgmBase& other);
  // The target keeps its parent.
  CUmlDgmBase& operator=(const CUmlDgmBase& other);
  ~CUmlDgmBase() override;

  // The diagram file. The savers answer false, the loaders false (or null)
  // with the reason in errorText; nothing is thrown.
  bool SaveToFile(const AnsiString& fileName, AnsiString& errorText, bool saveAs) override;
  // The file name becomes the path read, whatever the file stores.
  bool LoadFromFile(const AnsiString& fileName, AnsiString& errorText) override;
  bool SaveToXML(zelstr::CZelStrW& xml, AnsiString& errorText) override;
  // Keeps the file name unless the text stores one.
  bool LoadFromXML(const zelstr::CZelStrW& xml, AnsiString& errorText) override;
  bool SaveToXMLDocument(zx::CXmlDocument& doc, AnsiString& errorText);
  // Reads into this document without resetting it first.
  bool LoadFromXMLDocument(const zx::CXmlDocument& doc, AnsiString& errorText);
  // A new diagram of the kind the file names, owned by the caller; its file
  // name is the path read. Null with the reason in errorText. The file
  // loader shows every failure to the user, so its callers show none; the
  // other two show the failures of their own steps (parse errors, root,
  // kind), not the reader's.
  static CUmlDgmBase* LoadFromFileByAuto(AnsiString fileName, AnsiString& errorText);
  static CUmlDgmBase* LoadFromXMLByAuto(const zelstr::CZelStrW& xml, AnsiString& errorText);
  static CUmlDgmBase* LoadFromXMLByAuto(const zx::CXmlDocument& doc, AnsiString& errorText);

  // Forgets the file; the diagram and its owner become modified.
  void ClearFileName() override;
  // Deletes every object datum, then tells the windows of it, one object at
  // a time in container order, inside one update bracket. Without the
  // application's facade or its updaters it logs and throws
  // std::runtime_error before any change.
  void ClearAllData(const CPrjDataID& id) override;
  // ClearAllData for a document about to be replaced while its open screen
  // holds newer objects: the screen's object names, in its order, are
  // announced instead of the document's own, as if the screen had been
  // stored into it first; the document's objects are deleted unannounced.
  void ClearAllData(const CPrjDataID& id, const std::deque<AnsiString>& shownNames);
  // Announces every object datum the same way; nothing changes.
  void DoAddAllData(const CPrjDataID& id) override;

  virtual zelstr::CZelStrW GetVersion() const = 0;
  virtual zelstr::CZelStrW GetEncoding() const;
  virtual zelstr::CZelStrW GetDgmType() const = 0;
  // Makes this a new document of its kind; the parent stays.
  virtual void ResetToDefault() = 0;

  // The vertical resolution of the screen.
  static std::int32_t GetScreenDPI();

  CUmlObjectContainer& GetUmlObjList() { return _umlObjList; }
  const CUmlObjectContainer& GetUmlObjList() const { return _umlObjList; }
  std::int32_t GetDiagramWidth() const { return _diagramWidth; }
  void SetDiagramWidth(std::int32_t width) { _diagramWidth = width; }
  std::int32_t GetDiagramHeight() const { return _diagramHeight; }
  void SetDiagramHeight(std::int32_t height) { _diagramHeight = height; }
  AnsiString GetPackageName() const { return _packageName; }
  void SetPackageName(const AnsiString& name) { _packageName = name; }
  std::int32_t GetDPI() const { return _dpi; }
  void SetDPI(std::int32_t dpi) { _dpi = dpi; }
  std::int32_t GetZoom() const { return _zoom; }
  void SetZoom(std::int32_t zoom) { _zoom = zoom; }
  // The connection-line kind: 0 Shortest, 1 Smart, 2 Break, 3 About.
  std::int8_t GetCnctLineKind() const { return _cnctLineKind; }
  void SetCnctLineKind(std::int8_t kind) { _cnctLineKind = kind; }
  std::int32_t GetGridSize() const { return _gridSize; }
  void SetGridSize(std::int32_t size) { _gridSize = size; }
  bool GetGridFitFlag() const { return _gridFitFlag; }
  void SetGridFitFlag(bool flag) { _gridFitFlag = flag; }
  zel::CPrintPageSetup GetPrintPageSetup() const { return _printPageSetup; }
  void SetPrintPageSetup(const zel::CPrintPageSetup& setup) { _printPageSetup = setup; }
  AnsiString GetExportBmpFilePath() const { return _exportBmpFilePath; }
  void SetExportBmpFilePath(const AnsiString& path) { _exportBmpFilePath = path; }
  AnsiString GetExportEmfFilePath() const { return _exportEmfFilePath; }
  void SetExportEmfFilePath(const AnsiString& path) { _exportEmfFilePath = path; }

 private:
  // SaveToXMLDocument; with pLent, the objects' own data roots go into the
  // document for one write and pLent gives them back.
  bool FillSaveDocument(zx::CXmlDocument& doc, CLentDataRoots* pLent);
  // LoadFromXMLDocument and LoadFromXMLByAuto; with takeObjects, for a
  // document the caller owns with its line ends as read and only deletes
  // afterwards, the line ends of what is read are made CR LF and the
  // objects' elements move out of it instead of being copied.
  bool ReadDocument(const zx::CXmlDocument& doc, AnsiString& errorText, bool takeObjects);
  // showAll: the reader's own failures are shown as well, not only the
  // loader's (the file loader's callers show none).
  static CUmlDgmBase* ReadByAuto(const zx::CXmlDocument& doc, AnsiString& errorText, bool takeObjects,
                                 bool showAll);
  void ReadDgmInfo(const zx::CXmlElement& info);
  // Deletes each named object datum (when held) and announces it, in one
  // update bracket.
  void DeleteAnnouncing(ScreenUpdaterCollection& updaters, const CPrjDataID& id, const std::deque<AnsiString>& names);

  CUmlObjectContainer _umlObjList;
  std::int32_t _diagramWidth;
  std::int32_t _diagramHeight;
  AnsiString _packageName;
  std::int32_t _dpi;
  std::int32_t _zoom;
  std::int8_t _cnctLineKind;
  std::int32_t _gridSize;
  bool _gridFitFlag;
  zel::CPrintPageSetup _printPageSetup;
  AnsiString _exportBmpFilePath;
  AnsiString _exportEmfFilePath;
};

}  // namespace TUML
