#pragma once
#include <cstdint>
#include <deque>

#include "base/refcnt/SerializeIF.h"
#include "drawing/DrawSerializeIF.h"
#include "model/UmlObject.h"
#include "model/classes/ItemWriter.h"
#include "model/classes/UmlClassModelCharacteristic.h"

namespace TUML {

// One relationship between two class models, kept by an association
// dictionary under the object name start + "." + kind + "." + end. Whoever
// changes the kind or an end's object name calls UpdateObjectName. End 0 is
// the start ("ObjectInfo_1"), end 1 the end ("ObjectInfo_2").
class CUmlAssociation : public CUmlObject,
                        public zel::CSerializeIF,
                        public CDrawSerializeIF,
                        public CUmlClassModelCharacteristic,
                        public ClassItem::IWritableItem {
 public:
  // Orderings by the end's or the start's object name, byte for byte.
  struct CEndNameAsc {
    bool operator()(const CUmlAssociation* a, const CUmlAssociation* b) const;
  };
  struct CStartNameAsc {
    bool operator()(const CUmlAssociation* a, const CUmlAssociation* b) const;
  };

  CUmlAssociation();
  // The copy belongs to no dictionary.
  CUmlAssociation(const CUmlAssociation& other);
  // The target keeps its parent.
  CUmlAssociation& operator=(const CUmlAssociation& other);
  ~CUmlAssociation() override;

  // An association is saved only inside its dictionary: these do nothing
  // and answer false.
  bool SaveToFile(const AnsiString& fileName, AnsiString& errorText, bool saveAs) override;
  bool LoadFromFile(const AnsiString& fileName, AnsiString& errorText) override;
  void ClearFileName() override;
  bool SaveToXML(zelstr::CZelStrW& xml, AnsiString& errorText) override;
  bool LoadFromXML(const zelstr::CZelStrW& xml, AnsiString& errorText) override;
  void ClearAllData(const CPrjDataID& id) override;
  void DoAddAllData(const CPrjDataID& id) override;

  CUmlObject* Clone() const override;
  // "CUmlAssociation".
  AnsiString GetClassName() const override;
  virtual AnsiString GetAssociationName() const;
  virtual void SetAssociationName(const AnsiString& name);

  // «pkg::A.3.pkg::B»; negative kinds keep their sign.
  static AnsiString MakeModelName(const AnsiString& start, int kind, const AnsiString& end);
  // Renames through SetName, re-keying the association in its container.
  void UpdateObjectName();

  // Replaces value i, or appends for i == count; any other i is logged and
  // throws std::invalid_argument "引数が大きい".
  void SetTemplateArg(int i, const AnsiString& value);

  // Writes the association item into an element holding none yet; false,
  // logged, when that fails (a null element included).
  bool ToXML(zel::CZelRefCnt<zx::CXmlElement*> element) override;
  // Refuses an item without a relationship kind, or with one outside 0-8,
  // before changing anything; the element stays the caller's either way.
  bool FromXML(zel::CZelRefCnt<zx::CXmlElement*> element) override;

  bool OnRestoreInstance(const TZelPropertyDataList* list) override;
  bool OnSaveInstance(TZelPropertyDataList* list) override;

  // Always true.
  bool WriteItem(ClassItem::IItemWriter& writer) const override;

  // 0 to 8, the numbering of the connection lines.
  std::int8_t _rerationshipKind = 0;
  AnsiString _stereotype;
  // One text, not a comment pair.
  AnsiString _comment;
  AnsiString _objectName[2];
  // Lower bound, then upper bound, per end.
  AnsiString _multiplicity[2][2];
  AnsiString _role[2];
  std::deque<AnsiString> _templateArgs;

 private:
  bool ReadItem(TZelPropertyDataList& list);

  AnsiString _associationName;
};

}  // namespace TUML
