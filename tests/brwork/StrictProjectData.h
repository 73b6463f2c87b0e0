/*
 * Turns every model call that a test did not plan for into a recorded failure. The overrides all
 * go through one private helper, which adds the failure and returns false; those with a pointer
 * result return null instead. The failure is not fatal, so the code under test runs on with that
 * answer.
 */
#pragma once
// The application core's model access as a double that expects nothing:
// each test double derives from it and answers only what its code asks.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "app/core/IProjectData.h"
#include "model/PrjDataID.h"

namespace modeltest {

// A derived double cannot call the private helper, but it can pass a call it does not expect on to
// the method here.
class CStrictProjectData : public TUML::IProjectData {
 public:
  bool ExistsProject(AnsiString) override { return Unexpected(); }
  bool GetAssociationDictionaryName(AnsiString, AnsiString, AnsiString&) override { return Unexpected(); }
  TUML::CUmlAssociationDictionary* GetAssociationDictionary(const TUML::CPrjDataNameID&) override {
    // The comma operator runs the helper for its failure, drops its false and returns null.
    return Unexpected(), nullptr;
  }
  TUML::CUmlAssociation* GetAssociationModel(const TUML::CPrjDataNameID&, AnsiString) override {
    return Unexpected(), nullptr;
  }
  bool UpdateAssociationModel(const TUML::CPrjDataNameID&, AnsiString, const TUML::CUmlAssociation&) override {
    return Unexpected();
  }
  bool DeleteAssociationModel(const TUML::CPrjDataNameID&, AnsiString) override { return Unexpected(); }
  // The caller's list is left untouched, as are the other output arguments in this class.
  bool GetAssociationListForClass(AnsiString, AnsiString, AnsiString, std::vector<TUML::CUmlAssociation*>*) override {
    return Unexpected();
  }
  bool GetDelivedClassList(AnsiString, AnsiString, std::deque<AnsiString>*) override { return Unexpected(); }
  bool GetBasedClassList(AnsiString, AnsiString, std::deque<AnsiString>*) override { return Unexpected(); }
  TUML::CUmlClassDictionary* GetClassDictionaryByID(const TUML::CPrjDataNameID&) override {
    return Unexpected(), nullptr;
  }
  TUML::CUmlClassModel* GetClassModel(const TUML::CPrjDataNameID&, AnsiString) override { return Unexpected(), nullptr; }
  bool GetClassDictionaryName(AnsiString, AnsiString, AnsiString&) override { return Unexpected(); }
  void GetClassModelList(const TUML::CPrjDataNameID&, const AnsiString*, std::deque<AnsiString>*, bool) override {
    Unexpected();
  }
  void ClassModelPackageList(const TUML::CPrjDataNameID&, std::deque<AnsiString>*) override { Unexpected(); }
  bool UpdateClassModel(const TUML::CPrjDataNameID&, AnsiString, const TUML::CUmlClassModel&) override {
    return Unexpected();
  }
  bool DeleteClassModel(const TUML::CPrjDataNameID&, AnsiString) override { return Unexpected(); }

 private:
  // The failure shows this place whichever method was called, so a breakpoint here helps to find
  // the caller.
  static bool Unexpected() {
    ADD_FAILURE() << "unexpected model access";
    return false;
  }
};

}  // namespace modeltest
