#pragma once
#include <memory>

#include "base/refcnt/ZelRefCnt.h"
#include "model/UmlObject.h"
#include "ui/property/ZelPropertyDataList.h"

namespace TUML {

class CDrawUMLBase;

// The data of one drawing object of a diagram: its saved property list,
// under the object's name. The name and the list's "ObjectID" always carry
// the same text, the object's ID on the screen.
class CUmlData : public CUmlObject {
 public:
  CUmlData();
  // Deep copy of the list; the copy has no parent.
  CUmlData(const CUmlData& other);
  CUmlData& operator=(const CUmlData&) = delete;
  ~CUmlData() override;

  // A datum is no document: these do nothing.
  bool SaveToFile(const AnsiString& fileName, AnsiString& errorText, bool saveAs) override;
  bool LoadFromFile(const AnsiString& fileName, AnsiString& errorText) override;
  void ClearFileName() override;
  bool SaveToXML(zelstr::CZelStrW& xml, AnsiString& errorText) override;
  bool LoadFromXML(const zelstr::CZelStrW& xml, AnsiString& errorText) override;
  void ClearAllData(const CPrjDataID& id) override;
  void DoAddAllData(const CPrjDataID& id) override;

  // Renames and writes the name into "ObjectID" (also when unchanged).
  void SetName(AnsiString name) override;
  CUmlObject* Clone() const override;
  AnsiString GetClassName() const override;

  // Takes a saved "GeneralPropertyData" element with its kind's schema and
  // the name from its "ObjectID". False, with the old list kept, when the
  // kind has no schema, the list does not fit it or it has no "ObjectID".
  bool RestoreInstance(zel::CZelRefCnt<zx::CXmlElement*> element);
  // The same without a copy, for a list restored again and again: exchanges
  // lists with one that its kind's schema binds with the defaults filled (a
  // saved list and every copy of one). A list bound elsewhere is first bound
  // and filled as RestoreInstance would, and stays so. False, the list as it
  // was and nothing exchanged, where RestoreInstance would fail.
  bool ExchangeInstance(TZelPropertyDataList& list);

  // The drawing object the list describes, built by the object factory;
  // null for a kind it does not know or a list the object refuses.
  std::unique_ptr<CDrawUMLBase> CreateDrawObject() const;

  TZelPropertyDataList& GetPropertyDataList() { return _propertyList; }
  const TZelPropertyDataList& GetPropertyDataList() const { return _propertyList; }

 private:
  TZelPropertyDataList _propertyList;
};

// The class name of the data of drawing objects, "CUmlData".
extern const AnsiString g_UmlDataClassName;

// Restores a saved "GeneralPropertyData" element into the list as
// CUmlData::RestoreInstance does, without the name: a reader that only
// builds the drawing object spares converting it. Its "ObjectID" value;
// null where RestoreInstance would fail (the list then unspecified).
const zx::CXmlElement* RestoreDataList(const zel::CZelRefCnt<zx::CXmlElement*>& element, TZelPropertyDataList& list);

}  // namespace TUML
