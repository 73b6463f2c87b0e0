#pragma once
#include "system/AnsiString.h"
#include "ui/property/ZelPropertyDataList.h"
#include "xml/dom/CXmlAttribute.h"
#include "xml/dom/CXmlElement.h"

// Named values addressed by group, key and index: the group is a top-level
// structure property, the key a member of its first value, the index the
// position among the key's values (-1 for the first, a single value).
//
// Reading and the unchecked writers consult the data only; the checked
// setters and inserters look up the key's definition and validate first.
// Failures are exceptions (std::invalid_argument for addressing,
// std::out_of_range for an index beyond the schema's maximum,
// std::runtime_error with the check's message for a refused value), and a
// failed call changes nothing.
class CGeneralPropertyManager {
 public:
  CGeneralPropertyManager();
  CGeneralPropertyManager(const CGeneralPropertyManager& other);
  CGeneralPropertyManager& operator=(const CGeneralPropertyManager& other);
  virtual ~CGeneralPropertyManager();

  // "" for an entry without "Data"; numbers read as C strtol (base 0) and atof.
  AnsiString ValueStr(AnsiString group, AnsiString key, int index) const;
  int ValueInt(AnsiString group, AnsiString key, int index) const;
  double ValueDbl(AnsiString group, AnsiString key, int index) const;
  // A copy of the entry's "Data" (empty when it has none).
  zx::CXmlAttribute Att(AnsiString group, AnsiString key, int index) const;

  void SetValueStr(AnsiString value, AnsiString group, AnsiString key, int index);
  void InsertValueStr(AnsiString value, AnsiString group, AnsiString key, int index);
  void SetValueInt(int value, AnsiString group, AnsiString key, int index);
  void InsertValueInt(int value, AnsiString group, AnsiString key, int index);
  // The value is stored as "%G" text: six significant digits.
  void SetValueDbl(double value, AnsiString group, AnsiString key, int index);
  void InsertValueDbl(double value, AnsiString group, AnsiString key, int index);

  // Writes an existing entry, or appends one at index == count.
  void SetValueStrNoCheck(AnsiString value, AnsiString group, AnsiString key, int index);
  // Inserts before the entry at index, or appends at index == count.
  void InsertValueStrNoCheck(AnsiString value, AnsiString group, AnsiString key, int index);

  int ValueCount(AnsiString group, AnsiString key) const;
  void EraseValue(AnsiString group, AnsiString key, int index);

  // The key's definition; the store keeps it.
  const zx::CXmlElement* Schema(AnsiString group, AnsiString key) const;
  // Returns when value may be written at index, throws otherwise.
  void Validate(AnsiString value, AnsiString group, AnsiString key, int index) const;

  bool LoadFromFile(AnsiString path);
  bool SaveToFile(AnsiString path) const;

 private:
  // The group's structure value in the data; std::invalid_argument when the
  // data lacks the group.
  const zx::CXmlElement& GroupData(const AnsiString& group) const;
  zx::CXmlElement& GroupData(const AnsiString& group);

  TZelPropertyDataList m_propData;
};
