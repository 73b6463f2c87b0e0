/*
 * Keeps named objects in two views at once: a vector that gives their order and owns them, and a
 * map from name to the same pointers. An insertion passes its checks in CheckInsert and is then
 * entered in both views by Place; Update, Delete and Rename change both views themselves.
 * DeleteElements empties both and serves the destructor, Clear, assignment and TakeElements. A
 * pointer left in one view but not the other would dangle or be unreachable by name, so the two
 * have to change together.
 */
#include "model/UmlObjectContainer.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "base/string/ZelStr.h"

namespace TUML {

CUmlObjectContainer::CUmlObjectContainer(CUmlObject* owner, const AnsiString& elementClassName)
    : _elementClassName(elementClassName) {
  // The parent is a member of the base class, so it is set in the body and not in the initializer
  // list.
  _parent = owner;
}

CUmlObjectContainer::CUmlObjectContainer(CUmlObject* owner, const CUmlObjectContainer& source)
    : _elementClassName(source._elementClassName), _nameCounters(source._nameCounters) {
  _parent = owner;
  CopyElements(source);
}

CUmlObjectContainer& CUmlObjectContainer::operator=(const CUmlObjectContainer& source) {
  // Without this test DeleteElements would delete the very elements that are to be copied.
  if (this == &source) return *this;
  _elementClassName = source._elementClassName;
  DeleteElements();
  CopyElements(source);
  _nameCounters = source._nameCounters;
  return *this;
}

CUmlObjectContainer::~CUmlObjectContainer() { DeleteElements(); }

void CUmlObjectContainer::CopyElements(const CUmlObjectContainer& source) {
  try {
    Reserve(source.Count());
    for (const CUmlObject* pElement : source._elements) {
      // CloneIn has already appended the clone; the index entry follows under the clone's own
      // name.
      CUmlObject* pClone = CloneIn(*pElement);
      _index[pClone->GetName()] = pClone;
    }
  } catch (...) {
    // A constructor that throws gets no destructor call, so the clones made so far have to be
    // deleted here.
    DeleteElements();
    throw;
  }
}

void CUmlObjectContainer::DeleteElements() {
  std::vector<CUmlObject*> elements;
  // The vector is emptied before the first delete, so an element's destructor that looks into its
  // container finds it empty and not full of dead pointers.
  elements.swap(_elements);
  _index.clear();
  for (CUmlObject* pElement : elements) delete pElement;
}

bool CUmlObjectContainer::SaveToFile(const AnsiString&, AnsiString&, bool) { return false; }
bool CUmlObjectContainer::LoadFromFile(const AnsiString&, AnsiString&) { return false; }
bool CUmlObjectContainer::SaveToXML(zelstr::CZelStrW&, AnsiString&) { return false; }
bool CUmlObjectContainer::LoadFromXML(const zelstr::CZelStrW&, AnsiString&) { return false; }
void CUmlObjectContainer::ClearAllData(const CPrjDataID&) {}
void CUmlObjectContainer::DoAddAllData(const CPrjDataID&) {}

void CUmlObjectContainer::ClearFileName() {
  for (CUmlObject* pElement : _elements) pElement->ClearFileName();
  SetOwnerModified();
}

AnsiString CUmlObjectContainer::GetClassName() const { return _elementClassName; }

void CUmlObjectContainer::CheckClass(const CUmlObject& obj) const {
  if (obj.GetClassName() != _elementClassName)
    throw std::runtime_error("クラスタイプが異なるものを追加しようとしました");
}

// Appended at the end, parented here; not yet indexed.
CUmlObject* CUmlObjectContainer::CloneIn(const CUmlObject& obj) {
  // Holds the clone until the vector has it: if push_back throws, the clone is deleted and not
  // leaked.
  std::unique_ptr<CUmlObject> pClone(obj.Clone());
  pClone->_parent = this;
  _elements.push_back(pClone.get());
  return pClone.release();
}

// Runs before anything is cloned or stored, so a refused object leaves both views untouched. When
// several checks would fail, the class is reported first, then the name, then the position.
void CUmlObjectContainer::CheckInsert(const CUmlObject& obj, std::int32_t iPos) const {
  CheckClass(obj);
  if (IsExists(obj.GetName())) throw std::runtime_error("既に同名のオブジェクトが存在しています");
  // Count itself is allowed and means append: with 3 elements, 0 to 3 pass, while -1 and 4 throw.
  if (iPos < 0 || iPos > Count()) throw std::runtime_error("引数iPosが範囲を超えています");
}

// Expects the checks of CheckInsert to have passed: a taken name would overwrite that element's
// index entry, and a position out of range would make the iterator invalid.
CUmlObject* CUmlObjectContainer::Place(std::unique_ptr<CUmlObject> obj, std::int32_t iPos) {
  obj->_parent = this;
  _elements.insert(_elements.begin() + iPos, obj.get());
  try {
    _index[obj->GetName()] = obj.get();
  } catch (...) {
    // The vector's pointer has to go before the exception leaves, because obj still owns the
    // object and deletes it.
    _elements.erase(_elements.begin() + iPos);
    throw;
  }
  SetOwnerModified();
  return obj.release();
}

CUmlObject* CUmlObjectContainer::Insert(const CUmlObject& obj, std::int32_t iPos) {
  CheckInsert(obj, iPos);
  return Place(std::unique_ptr<CUmlObject>(obj.Clone()), iPos);
}

CUmlObject* CUmlObjectContainer::Insert(std::unique_ptr<CUmlObject> obj, std::int32_t iPos) {
  // Must come before CheckInsert, which is handed *obj.
  if (!obj) throw std::invalid_argument("CUmlObjectContainer::Insert : obj==NULL");
  CheckInsert(*obj, iPos);
  return Place(std::move(obj), iPos);
}

CUmlObject* CUmlObjectContainer::Add(const CUmlObject& obj) { return Insert(obj, Count()); }

CUmlObject* CUmlObjectContainer::Add(std::unique_ptr<CUmlObject> obj) { return Insert(std::move(obj), Count()); }

CUmlObject* CUmlObjectContainer::AddFront(const CUmlObject& obj) { return Insert(obj, 0); }

CUmlObject* CUmlObjectContainer::Update(const AnsiString& name, const CUmlObject& obj) {
  CheckClass(obj);
  const auto old = _index.find(name);
  if (old == _index.end()) throw std::invalid_argument("指定の名前のオブジェクトが存在しない");
  const AnsiString newName = obj.GetName();
  // An object that keeps the name passes; only a new name held by another element is refused.
  if (newName != name && IsExists(newName)) throw std::invalid_argument("既に同名のオブジェクトが存在する");

  // Cloned before the old element is deleted, so obj may be that old element itself.
  std::unique_ptr<CUmlObject> pClone(obj.Clone());
  pClone->_parent = this;
  const auto place = std::find(_elements.begin(), _elements.end(), old->second);
  CUmlObject* pOld = old->second;
  if (newName == name) {
    old->second = pClone.get();
  } else {
    // Inserting into a std::map leaves the iterator old valid, so the new entry can be made first
    // and the old one erased after it.
    _index[newName] = pClone.get();
    _index.erase(old);
  }
  *place = pClone.release();
  // Deleted only when neither view points to it any more.
  delete pOld;
  SetOwnerModified();
  return *place;
}

void CUmlObjectContainer::Delete(const AnsiString& name) {
  const auto found = _index.find(name);
  if (found != _index.end()) {
    CUmlObject* pElement = found->second;
    _elements.erase(std::find(_elements.begin(), _elements.end(), pElement));
    _index.erase(found);
    delete pElement;
  }
  SetOwnerModified();
}

void CUmlObjectContainer::Clear() {
  DeleteElements();
  SetOwnerModified();
}

void CUmlObjectContainer::Reserve(int count) {
  // A negative count cast to size_t would become a huge request, so zero and below are ignored.
  if (count > 0) _elements.reserve(static_cast<std::size_t>(count));
}

void CUmlObjectContainer::TakeElements(CUmlObjectContainer& source) {
  if (source._elementClassName != _elementClassName)
    throw std::runtime_error("クラスタイプが異なるものを追加しようとしました");
  if (&source == this) return;
  DeleteElements();
  // This container is empty by now, so the swaps leave the source with an empty vector and an
  // empty index.
  _elements.swap(source._elements);
  _index.swap(source._index);
  // The elements still name the source as their parent until this loop.
  for (CUmlObject* pElement : _elements) pElement->_parent = this;
  SetOwnerModified();
}

CUmlObject* CUmlObjectContainer::Find(const AnsiString& name) {
  const auto found = _index.find(name);
  return found == _index.end() ? nullptr : found->second;
}

const CUmlObject* CUmlObjectContainer::Find(const AnsiString& name) const {
  return const_cast<CUmlObjectContainer*>(this)->Find(name);
}

bool CUmlObjectContainer::IsExists(const AnsiString& name) const { return _index.count(name) != 0; }

int CUmlObjectContainer::GetIndex(const AnsiString& name) const {
  const CUmlObject* pElement = Find(name);
  if (!pElement) return -1;
  // The index settles whether the element exists; its position then takes a linear search by
  // pointer.
  return static_cast<int>(std::find(_elements.begin(), _elements.end(), pElement) - _elements.begin());
}

CUmlObject& CUmlObjectContainer::GetAt(int index) {
  if (index < 0) throw std::out_of_range("CUmlObjectContainer::GetAt");
  return *_elements.at(static_cast<std::size_t>(index));
}

const CUmlObject& CUmlObjectContainer::GetAt(int index) const {
  return const_cast<CUmlObjectContainer*>(this)->GetAt(index);
}

void CUmlObjectContainer::GetNameList(std::deque<AnsiString>& names) const {
  for (const CUmlObject* pElement : _elements) names.push_back(pElement->GetName());
}

// With no counter for "Class" and "Class 1" taken, the loop tries 1, then 2, returns "Class 2" and
// stores 3. The next call starts at 3, whether or not "Class 2" was ever added.
AnsiString CUmlObjectContainer::MakeUniqueName(const AnsiString& base) {
  const auto counter = _nameCounters.find(base);
  std::int32_t n = counter == _nameCounters.end() ? 1 : counter->second;
  zelstr::CZelStr candidate;
  do {
    candidate.Format("%s %d", base.c_str(), n);
    ++n;
  } while (IsExists(candidate));
  _nameCounters[base] = n;
  return candidate;
}

bool CUmlObjectContainer::Rename(const AnsiString& oldName, const AnsiString& newName) {
  // Renaming an element to its present name also ends here with false.
  if (IsExists(newName)) return false;
  const auto old = _index.find(oldName);
  if (old == _index.end()) throw std::invalid_argument("存在しないオブジェクト名を指定");
  CUmlObject* pElement = old->second;
  // SetNameOnly changes the field without telling the container, which moves the index entry
  // itself in the next two lines.
  pElement->SetNameOnly(newName);
  _index[newName] = pElement;
  _index.erase(old);
  return true;
}

}  // namespace TUML
