#pragma once
// The connection lines that the association dictionaries of a project call
// for between the class boxes of one diagram screen.
#include <deque>

#include "app/core/IConnectorArranger.h"
#include "system/AnsiString.h"

class TZelUmlScreen;

namespace TUML {

class CAppCommandListUMLObj;
class CDrawCnctLine;
class CDrawObject;
class CPrjDataID;

// Whether a line runs from the box of startObjID (end 0) to the box of
// endObjID (end 1) whose classes are startClass and endClass; an empty ID
// takes any box of its class. Lines the other way round do not count.
class CPredDrawCnctLine {
 public:
  CPredDrawCnctLine(const AnsiString& startObjID, const AnsiString& endObjID, const AnsiString& startClass,
                    const AnsiString& endClass, TZelUmlScreen* screen);
  CPredDrawCnctLine(const CPredDrawCnctLine& other) = default;
  CPredDrawCnctLine& operator=(const CPredDrawCnctLine&) = delete;

  bool operator()(CDrawCnctLine* line) const;

  AnsiString startObjID;
  AnsiString endObjID;
  // "package::class".
  AnsiString startClass;
  AnsiString endClass;
  // Not owned.
  TZelUmlScreen* screen;

 private:
  bool EndMatches(CDrawCnctLine* line, int pntID, const AnsiString& objID, const AnsiString& className) const;
};

// Made on the stack for one call; holds nothing between calls.
class CArranger {
 public:
  virtual ~CArranger();

  // For a class box: adds, each at once, a line from the box of an
  // association's start class to every box of its end class that no line
  // joins that way yet, for every association of the project that has the
  // box's class at an end, each model name once however many dictionaries
  // hold it. The lists (either may be null) get the adds and
  // their deletions, so that the run is one undo step. False only for an
  // object that is no class box. Throws when nothing was added while
  // interactive, and after taking back the lines of a run that failed.
  bool MakeCommandListAutoCreatingConector(TZelUmlScreen* screen, const CPrjDataID& id, CDrawObject* object,
                                           bool interactive, CAppCommandListUMLObj* redoList,
                                           CAppCommandListUMLObj* undoList);
  // Appends the screen's boxes of the class ("package::class"), front-most
  // first; true.
  bool GetDrawClassList(TZelUmlScreen* screen, AnsiString className, std::deque<CDrawObject*>* list);
};

// The arranger the application object asks when a command wants the lines
// of a box: a CArranger run without asking and without command lists.
// Registered while it lives; the program makes one beside the application
// object.
class CConnectorArranger : public IConnectorArranger {
 public:
  bool MakeCommandListAutoCreatingConector(TZelUmlScreen& screen, const CPrjDataID& id,
                                           CDrawUMLBase& object) override;
};

}  // namespace TUML
