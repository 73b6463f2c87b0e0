#pragma once
#include "system/AnsiString.h"
#include "ui/property/TaggedValueList.h"

namespace zelstr {
class CZelStrW;
}

namespace TUML {

class CPrjDataID;
class CUmlObjectContainer;

// Base of every named object of the data model: documents, projects, the
// project list, containers and the items they hold. Carries the name, the
// holder (parent), the modified flag, the file name and the tagged values,
// and asks before a modified document is closed.
class CUmlObject {
 public:
  // Unnamed, modified, no file, no parent.
  CUmlObject();
  // The copy has no parent.
  CUmlObject(const CUmlObject& other);
  // The target keeps its parent.
  CUmlObject& operator=(const CUmlObject& other);
  virtual ~CUmlObject();

  // Writes the object to the file and takes that name as its file name; the
  // save-as flag asks a project to save every document under a new name.
  // False with a message for the user in errorText.
  virtual bool SaveToFile(const AnsiString& fileName, AnsiString& errorText, bool saveAs) = 0;
  virtual bool LoadFromFile(const AnsiString& fileName, AnsiString& errorText) = 0;
  virtual void ClearFileName() = 0;
  virtual bool SaveToXML(zelstr::CZelStrW& xml, AnsiString& errorText) = 0;
  virtual bool LoadFromXML(const zelstr::CZelStrW& xml, AnsiString& errorText) = 0;
  // Removes every item, telling the windows one item at a time.
  virtual void ClearAllData(const CPrjDataID& id) = 0;
  // Announces every item to the windows without changing anything.
  virtual void DoAddAllData(const CPrjDataID& id) = 0;

  virtual AnsiString GetName() const;
  // Renames, keeping the holding container's index right. A name that
  // another element of that container has throws std::invalid_argument
  // "既に同名のオブジェクトが存在する" and changes nothing.
  virtual void SetName(AnsiString name);
  // The name field alone; a holding container is not told.
  virtual void SetNameOnly(AnsiString name);
  virtual bool IsModified() const;
  virtual void SetModified(bool modified);
  // Before a document is closed: 0 it may close (nothing to save, or saved),
  // 1 the user chose to close without saving, 2 it must stay open.
  virtual short CloseQuery();
  // A heap copy; objects kept in containers override it. Here it throws
  // std::runtime_error "CUmlObject::Clone()".
  virtual CUmlObject* Clone() const;
  // The class name, such as "CUmlClassDgm"; a document's data type.
  virtual AnsiString GetClassName() const = 0;

  // The document or project this object belongs to: the parent, or, when
  // the parent is a container, the container's owner. Null without one.
  CUmlObject* GetOwner();
  const CUmlObject* GetOwner() const;
  CUmlObject* GetParent() const { return _parent; }
  // The file the document is kept in, as the user named it; nothing is
  // read or written.
  AnsiString GetFileName() const { return _fileName; }
  void SetFileName(const AnsiString& fileName) { _fileName = fileName; }

 protected:
  // Marks the owner (when there is one) modified.
  void SetOwnerModified();
  // "<name> が更新されています。保存しますか？" with Yes, No and Cancel; the button chosen.
  int AskToSave() const;

  AnsiString _name;

 private:
  // Containers set themselves as the parent of what they hold.
  friend class CUmlObjectContainer;
  // The project reader and writer keep the file names of its documents.
  friend class CUmlProject;
  CUmlObject* _parent = nullptr;
  bool _modified = true;

 protected:
  // Full path of the file last loaded or saved; set by the loaders and savers.
  AnsiString _fileName;
  CTaggedValueList _taggedValues;
};

}  // namespace TUML
