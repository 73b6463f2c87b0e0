#pragma once
#include <vector>

#include "system/AnsiString.h"
#include "model/UmlObject.h"
#include "model/UmlObjectContainer.h"

namespace TUML {

// One project: its documents by kind in six containers, and the project
// file (KWP) that lists their files relative to its own folder. The
// documents are stored by their own classes. The savers and loaders answer
// false with the reason in errorText; nothing is thrown.
class CUmlProject : public CUmlObject {
 public:
  // The kinds in the order of the containers and of the project file.
  static constexpr int kKindCount = 6;

  CUmlProject();
  // Clones of every document; the copy has no parent.
  CUmlProject(const CUmlProject& other);
  // The target keeps its parent.
  CUmlProject& operator=(const CUmlProject& other);
  ~CUmlProject() override;

  // Saves every document that needs it through the application's facade,
  // then writes the project file; the file name is taken only once it is
  // written. With saveAs every document is asked for a new file. A document
  // still without a file after that (its file dialog was cancelled) stops
  // the save before the project file: false with an empty errorText. A
  // document that fails to save does not stop the others: the save goes on,
  // writes the project file when every document has a file to list, and
  // answers false with every failed document named in errorText.
  bool SaveToFile(const AnsiString& fileName, AnsiString& errorText, bool saveAs) override;
  // Replaces the whole project by the file and the documents it lists. The
  // listed documents that cannot be read are shown to the user in one
  // message and kept as entries only, written back by the next save.
  bool LoadFromFile(const AnsiString& fileName, AnsiString& errorText) override;
  // The project and every document forget their files.
  void ClearFileName() override;
  bool SaveToXML(zelstr::CZelStrW& xml, AnsiString& errorText) override;
  bool LoadFromXML(const zelstr::CZelStrW& xml, AnsiString& errorText) override;
  void ClearAllData(const CPrjDataID& id) override;
  void DoAddAllData(const CPrjDataID& id) override;
  // The documents first, stopping at the first that must stay open; then
  // the project itself, which answers 0 only once it is really saved.
  short CloseQuery() override;
  CUmlObject* Clone() const override;
  AnsiString GetClassName() const override;

  // The container of the kind named by the class name; null for another
  // name.
  CUmlObjectContainer* GetContainer(const AnsiString& typeName);
  const CUmlObjectContainer* GetContainer(const AnsiString& typeName) const;

  // The name the project view gives documents of the kind named by the
  // class name ("クラス図", "タイプ一覧", ...); the class name itself for
  // another name.
  static AnsiString KindLabel(const AnsiString& typeName);

  // The project file the next save without a name writes.
  void SetFileName(const AnsiString& fileName) { _fileName = fileName; }

 private:
  // A listed document that could not be read: the entry as the file holds
  // it, and the file it names (none for a Windows path).
  struct TUnreadDocument {
    int kind;
    AnsiString entry;
    AnsiString fullPath;
  };

  CUmlObjectContainer _containers[kKindCount];
  std::vector<TUnreadDocument> _unreadDocuments;
};

// "CUmlProject", the element class of the open-project list.
extern const AnsiString g_UmlProjectClassName;

}  // namespace TUML
