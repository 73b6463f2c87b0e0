#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "model/UmlObject.h"

namespace TUML {

// Named objects of one class in an order of their own, found by name (byte
// for byte). The container stores clones of what it is given and owns them;
// each element's parent is the container. A change marks the container's
// owner (the document or project holding it) modified. Every check comes
// before any change: a failed operation leaves the container as it was.
class CUmlObjectContainer : public CUmlObject {
 public:
  CUmlObjectContainer(CUmlObject* owner, const AnsiString& elementClassName);
  // Clones of the source's elements in its order, and its name counters; the
  // container's own name, flag and file name are not copied.
  CUmlObjectContainer(CUmlObject* owner, const CUmlObjectContainer& source);
  CUmlObjectContainer(const CUmlObjectContainer&) = delete;
  // Takes the source's class name, elements (cloned) and name counters; the
  // container's own name, flag, file name and parent stay.
  CUmlObjectContainer& operator=(const CUmlObjectContainer& source);
  ~CUmlObjectContainer() override;

  // A container is no document: these do nothing and answer false.
  bool SaveToFile(const AnsiString& fileName, AnsiString& errorText, bool saveAs) override;
  bool LoadFromFile(const AnsiString& fileName, AnsiString& errorText) override;
  bool SaveToXML(zelstr::CZelStrW& xml, AnsiString& errorText) override;
  bool LoadFromXML(const zelstr::CZelStrW& xml, AnsiString& errorText) override;
  void ClearAllData(const CPrjDataID& id) override;
  void DoAddAllData(const CPrjDataID& id) override;
  // Every element forgets its file; the owner is marked modified.
  void ClearFileName() override;
  // The class of the elements, not of the container.
  AnsiString GetClassName() const override;
  // The same without a copy: a project finds its containers by it at every edit.
  const AnsiString& ElementClassName() const { return _elementClassName; }

  // Stores a clone of obj (the caller keeps obj) before position iPos
  // (0..Count; Count appends) and returns it. std::runtime_error
  // "クラスタイプが異なるものを追加しようとしました", "既に同名のオブジェクトが存在しています"
  // or "引数iPosが範囲を超えています".
  CUmlObject* Insert(const CUmlObject& obj, std::int32_t iPos);
  CUmlObject* Add(const CUmlObject& obj);
  // Stores obj itself where a clone of it would go: for a reader whose
  // object serves nothing else. The same errors, and std::invalid_argument
  // for a null obj; on any error obj is deleted.
  CUmlObject* Insert(std::unique_ptr<CUmlObject> obj, std::int32_t iPos);
  CUmlObject* Add(std::unique_ptr<CUmlObject> obj);
  CUmlObject* AddFront(const CUmlObject& obj);
  // Replaces the element called name by a clone of obj at the same place.
  // Besides the class check: std::invalid_argument "指定の名前のオブジェクトが存在しない"
  // or "既に同名のオブジェクトが存在する" (obj's name belongs to another element).
  CUmlObject* Update(const AnsiString& name, const CUmlObject& obj);
  // The owner is marked modified even when there is no such element.
  void Delete(const AnsiString& name);
  // The name counters stay.
  void Clear();
  // Room for count elements in all, asked once by whoever knows how many
  // come: growing by steps makes large allocations, each of which has the
  // allocator tidy up every small block freed so far.
  void Reserve(int count);
  // Puts source's elements, in their order, in place of this container's,
  // which are deleted; source is left empty. The name counters stay and the
  // owner is marked modified. std::runtime_error
  // "クラスタイプが異なるものを追加しようとしました" when source holds another class.
  void TakeElements(CUmlObjectContainer& source);

  // Valid until the element is replaced, deleted or cleared.
  CUmlObject* Find(const AnsiString& name);
  const CUmlObject* Find(const AnsiString& name) const;
  bool IsExists(const AnsiString& name) const;
  // Position in container order; -1 when there is none.
  int GetIndex(const AnsiString& name) const;
  int Count() const { return static_cast<int>(_elements.size()); }
  // The element at a position in container order (0..Count-1), valid as Find's;
  // std::out_of_range for any other position.
  CUmlObject& GetAt(int index);
  const CUmlObject& GetAt(int index) const;
  // Appends the names in container order behind what names holds.
  void GetNameList(std::deque<AnsiString>& names) const;
  // "base n" that no element has; numbers per base only grow, so they are
  // never given twice by one container (its copies go on counting).
  AnsiString MakeUniqueName(const AnsiString& base);
  // Moves the index entry of oldName to newName and renames the element.
  // False, with nothing changed, when newName is taken;
  // std::invalid_argument "存在しないオブジェクト名を指定" for an unknown oldName.
  bool Rename(const AnsiString& oldName, const AnsiString& newName);

 private:
  void CheckClass(const CUmlObject& obj) const;
  // The class, name and position checks of an insertion.
  void CheckInsert(const CUmlObject& obj, std::int32_t iPos) const;
  CUmlObject* Place(std::unique_ptr<CUmlObject> obj, std::int32_t iPos);
  CUmlObject* CloneIn(const CUmlObject& obj);
  void CopyElements(const CUmlObjectContainer& source);
  void DeleteElements();

  std::vector<CUmlObject*> _elements;
  std::map<AnsiString, CUmlObject*> _index;
  AnsiString _elementClassName;
  std::map<AnsiString, std::int32_t> _nameCounters;
};

}  // namespace TUML
