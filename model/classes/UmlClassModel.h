#pragma once
#include <deque>

#include "base/refcnt/SerializeIF.h"
#include "drawing/DrawSerializeIF.h"
#include "model/UmlObject.h"
#include "model/classes/UmlClassCommentModel.h"
#include "model/classes/UmlClassModelAttribute.h"
#include "model/classes/ItemWriter.h"
#include "model/classes/UmlClassModelCharacteristic.h"
#include "model/classes/UmlClassModelMethod.h"
#include "model/classes/UmlClassModelTemplateArg.h"
#include "model/classes/UmlClassModelTypedef.h"
#include "model/classes/UseDictionaryIF.h"

namespace TUML {

// One class of a class dictionary. Its object name is always the package
// name, "::" and the class name ("::Point" without a package); whoever
// assigns the two names directly rebuilds it through SetName. Stored as a
// class item: a property list of its names and its four member lists.
class CUmlClassModel : public CUmlObject,
                       public zel::CSerializeIF,
                       public CDrawSerializeIF,
                       public CUseDictionaryIF,
                       public CUmlClassModelCharacteristic,
                       public ClassItem::IWritableItem {
 public:
  CUmlClassModel();
  // The copy belongs to no dictionary.
  CUmlClassModel(const CUmlClassModel& other);
  // The target keeps its parent.
  CUmlClassModel& operator=(const CUmlClassModel& other);
  ~CUmlClassModel() override;

  // A class model is no document: these do nothing and answer false.
  bool SaveToFile(const AnsiString& fileName, AnsiString& errorText, bool saveAs) override;
  bool LoadFromFile(const AnsiString& fileName, AnsiString& errorText) override;
  void ClearFileName() override;
  bool SaveToXML(zelstr::CZelStrW& xml, AnsiString& errorText) override;
  bool LoadFromXML(const zelstr::CZelStrW& xml, AnsiString& errorText) override;
  void ClearAllData(const CPrjDataID& id) override;
  void DoAddAllData(const CPrjDataID& id) override;

  CUmlObject* Clone() const override;
  // "CUmlClassModel".
  AnsiString GetClassName() const override;

  // Both rebuild the object name, re-keying the model in its container.
  void SetClassName(const AnsiString& name);
  void SetPackageName(const AnsiString& name);
  // Splits at the last "::": a::b::C gives a::b and C, a:::b gives a and :b;
  // without one the package is empty. Null out-pointers are not written.
  static void SplitObjectID(const AnsiString& objectID, AnsiString* packageName, AnsiString* className);

  // Replace member i or append for i == count; any other i is logged and
  // throws std::invalid_argument "引数が大きい".
  void SetMethod(int i, const CUmlClassModelMethod& method);
  void SetAttribute(int i, const CUmlClassModelAttribute& attribute);
  void SetTemplateArg(int i, const CUmlClassModelTemplateArg& arg);
  void SetTypedef(int i, const CUmlClassModelTypedef& typedefModel);

  // Every member of the kind removed.
  void ClearMethods();
  void ClearAttributes();
  void ClearTypedefs();
  // Member i removed, the later ones moving down by one; any i outside the
  // list throws std::out_of_range "invalid deque<T> subscript".
  void DeleteMethod(int i);
  void DeleteAttribute(int i);
  void DeleteTypedef(int i);

  // Swap with the nearest member of the same visibility; the new index.
  int MoveUpMethod(int i);
  int MoveDownMethod(int i);
  int MoveUpAttribute(int i);
  int MoveDownAttribute(int i);
  int MoveUpTypedef(int i);
  int MoveDownTypedef(int i);

  // The class item in the element the caller holds; the element is neither
  // freed nor kept. Failures (a null element included) are logged and
  // answered false; what was written or read before stays.
  bool ToXML(zel::CZelRefCnt<zx::CXmlElement*> element) override;
  // Members read are appended to those the model holds.
  bool FromXML(zel::CZelRefCnt<zx::CXmlElement*> element) override;

  bool OnRestoreInstance(const TZelPropertyDataList* list) override;
  // The list comes back holding the item without a schema; SaveInstance
  // attaches the kind's schema afterwards.
  bool OnSaveInstance(TZelPropertyDataList* list) override;

  bool WriteItem(ClassItem::IItemWriter& writer) const override;

  // Change only through FromXML and copying.
  const AnsiString& Stereotype() const { return _stereotype; }
  void SetStereotype(const AnsiString& stereotype) { _stereotype = stereotype; }
  const CUmlClassCommentModel& Comment() const { return _comment; }
  CUmlClassCommentModel& Comment() { return _comment; }

  AnsiString _className;
  AnsiString _packageName;
  std::deque<CUmlClassModelMethod> _methods;
  std::deque<CUmlClassModelAttribute> _attributes;
  std::deque<CUmlClassModelTemplateArg> _templateArgs;
  std::deque<CUmlClassModelTypedef> _typedefs;

 private:
  void UpdateObjectName();
  bool ReadItem(TZelPropertyDataList& list);

  AnsiString _stereotype;
  CUmlClassCommentModel _comment;
};

}  // namespace TUML
