#pragma once
#include "system/AnsiString.h"

// Identifiers of project data by value: they hold texts only, so one stays
// valid (and simply finds nothing) after its document is gone. Texts compare
// byte for byte; there is no ordering.
namespace TUML {

// A project, by its name.
class CPrjID {
 public:
  CPrjID() = default;
  explicit CPrjID(const AnsiString& projectName) : _projectName(projectName) {}
  CPrjID(const CPrjID&) = default;
  CPrjID& operator=(const CPrjID&) = default;
  virtual ~CPrjID() = default;

  const AnsiString& GetProjectName() const { return _projectName; }

  friend bool operator==(const CPrjID& a, const CPrjID& b) { return a._projectName == b._projectName; }
  friend bool operator!=(const CPrjID& a, const CPrjID& b) { return !(a == b); }

 private:
  AnsiString _projectName;
};

// A kind of document in a project: the class name of the kind.
class CPrjDataTypeID : public virtual CPrjID {
 public:
  CPrjDataTypeID() = default;
  CPrjDataTypeID(const AnsiString& projectName, const AnsiString& dataType)
      : CPrjID(projectName), _dataType(dataType) {}
  CPrjDataTypeID(const CPrjID& project, const AnsiString& dataType) : CPrjID(project), _dataType(dataType) {}
  CPrjDataTypeID(const CPrjDataTypeID&) = default;
  CPrjDataTypeID& operator=(const CPrjDataTypeID&) = default;
  ~CPrjDataTypeID() override = default;

  const AnsiString& GetDataType() const { return _dataType; }

  friend bool operator==(const CPrjDataTypeID& a, const CPrjDataTypeID& b) {
    return static_cast<const CPrjID&>(a) == static_cast<const CPrjID&>(b) && a._dataType == b._dataType;
  }
  friend bool operator!=(const CPrjDataTypeID& a, const CPrjDataTypeID& b) { return !(a == b); }

 private:
  AnsiString _dataType;
};

// A document of a project, by its name within the project.
class CPrjDataNameID : public virtual CPrjID {
 public:
  CPrjDataNameID() = default;
  CPrjDataNameID(const AnsiString& projectName, const AnsiString& dataName)
      : CPrjID(projectName), _dataName(dataName) {}
  CPrjDataNameID(const CPrjID& project, const AnsiString& dataName) : CPrjID(project), _dataName(dataName) {}
  CPrjDataNameID(const CPrjDataNameID&) = default;
  CPrjDataNameID& operator=(const CPrjDataNameID&) = default;
  ~CPrjDataNameID() override = default;

  const AnsiString& GetDataName() const { return _dataName; }

  friend bool operator==(const CPrjDataNameID& a, const CPrjDataNameID& b) {
    return static_cast<const CPrjID&>(a) == static_cast<const CPrjID&>(b) && a._dataName == b._dataName;
  }
  friend bool operator!=(const CPrjDataNameID& a, const CPrjDataNameID& b) { return !(a == b); }

 private:
  AnsiString _dataName;
};

// One document: project, name and kind. The project name is held once,
// shared by the type half and the name half (virtual base).
class CPrjDataID : public CPrjDataTypeID, public CPrjDataNameID {
 public:
  CPrjDataID() = default;
  // Name before type: every caller relies on this order.
  CPrjDataID(const AnsiString& projectName, const AnsiString& dataName, const AnsiString& dataType)
      : CPrjID(projectName), CPrjDataTypeID(projectName, dataType), CPrjDataNameID(projectName, dataName) {}
  CPrjDataID(const CPrjID& project, const AnsiString& dataName, const AnsiString& dataType)
      : CPrjID(project), CPrjDataTypeID(project, dataType), CPrjDataNameID(project, dataName) {}
  CPrjDataID(const CPrjDataNameID& name, const AnsiString& dataType)
      : CPrjID(name), CPrjDataTypeID(name, dataType), CPrjDataNameID(name) {}
  CPrjDataID(const CPrjDataTypeID& type, const AnsiString& dataName)
      : CPrjID(type), CPrjDataTypeID(type), CPrjDataNameID(type, dataName) {}
  CPrjDataID(const CPrjDataID&) = default;
  CPrjDataID& operator=(const CPrjDataID&) = default;
  ~CPrjDataID() override = default;

  friend bool operator==(const CPrjDataID& a, const CPrjDataID& b) {
    return static_cast<const CPrjDataNameID&>(a) == static_cast<const CPrjDataNameID&>(b) &&
           static_cast<const CPrjDataTypeID&>(a) == static_cast<const CPrjDataTypeID&>(b);
  }
  friend bool operator!=(const CPrjDataID& a, const CPrjDataID& b) { return !(a == b); }
};

// A kind and a name without a project.
class CProjectDataName {
 public:
  CProjectDataName() = default;
  CProjectDataName(const AnsiString& dataType, const AnsiString& dataName)
      : _dataType(dataType), _dataName(dataName) {}

  const AnsiString& GetDataType() const { return _dataType; }
  const AnsiString& GetDataName() const { return _dataName; }

 private:
  AnsiString _dataType;
  AnsiString _dataName;
};

}  // namespace TUML
