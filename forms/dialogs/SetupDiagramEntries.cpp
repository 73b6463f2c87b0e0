/*
 * Converts between a diagram's stored numbers and the texts of its setup dialog, and applies the
 * edited texts as an undoable command pair. Sizes lose their last two digits on the way out and
 * get them back as an appended "00" on the way in. ApplyDiagramSetup therefore needs both the
 * typed texts and those first shown, to tell an edited size from an untouched one.
 */
#include "forms/dialogs/SetupDiagramEntries.h"

#include <climits>
#include <cstdlib>
#include <stdexcept>

#include "SysUtils.h"
#include "app/commands/AppCommandDocument.h"
#include "app/core/UmlApp.h"
#include "forms/dialogs/IsIntegerInRange.h"
#include "forms/dialogs/SetupCommandPair.h"
#include "forms/dialogs/SetupNameCheck.h"
#include "model/PrjDataID.h"
#include "model/UmlDgmBase.h"

namespace TUML {

namespace diagramentries {

AnsiString DecimalText(int value) { return AnsiString(std::to_string(value).c_str()); }

// The checked texts are read as decimal: "0800" is 800, never octal.
int DecimalValue(const AnsiString& text) {
  // strtol reports no error for text that is not a number and its long may not fit an int, so the
  // range test comes first and throws.
  if (!IsIntegerInRange(text, INT_MIN, INT_MAX, 10)) throw std::runtime_error("予期せぬ例外が発生しました");
  return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

// A size field as the check takes it: hundreds of drawing units.
AnsiString CheckedSize(const AnsiString& typed) { return Trim(typed) + "00"; }

// A stored size of 1250 is shown as "12". Left alone, it stays 1250; typed as "13", it becomes
// "1300" and so 1300. The texts are compared untrimmed, so "12" with a space added counts as an
// edit and gives 1200.
int NewSize(const AnsiString& typed, const AnsiString& shown, int stored) {
  return typed == shown ? stored : DecimalValue(CheckedSize(typed));
}

}  // namespace diagramentries

CUmlDgmBase* FindSetupDiagram(CUmlApp& app, const CPrjDataID& diagram) {
  return dynamic_cast<CUmlDgmBase*>(app.ProjectData(diagram));
}

bool ReadDiagramSetup(CUmlApp& app, const CPrjDataID& diagram, CDiagramSetupEntries& shown,
                      std::deque<AnsiString>& packages) {
  const CUmlDgmBase* found = FindSetupDiagram(app, diagram);
  if (!found) return false;
  shown.Name = found->GetName();
  // Integer division drops the remainder; NewSize relies on the shown text to keep it from being
  // lost.
  shown.Height = diagramentries::DecimalText(found->GetDiagramHeight() / 100);
  shown.Width = diagramentries::DecimalText(found->GetDiagramWidth() / 100);
  // The empty data name asks for the packages of every class dictionary in the project, not those
  // of a single one.
  app.ClassModelPackageList(CPrjDataNameID(diagram.GetProjectName(), ""), &packages);
  shown.PackageName = found->GetPackageName();
  shown.Dpi = diagramentries::DecimalText(found->GetDPI());
  return true;
}

std::vector<CInputCheckField> DiagramCheckFields(CUmlApp& app, const CPrjDataID& diagram,
                                                 const CDiagramSetupEntries& typed) {
  const AnsiString name = Trim(typed.Name);
  // The sizes are checked in full drawing units, with "00" appended, so limits in the check apply
  // to 1300 and not to the typed 13.
  return {{"ダイアグラム名", "ダイアグラム名", name,
           TakenNameCheck(app, diagram, name, "既に同名のダイアグラムが存在します")},
          {"ダイアグラムのサイズ（縦）", "ダイアグラム縦", diagramentries::CheckedSize(typed.Height), nullptr},
          {"ダイアグラムのサイズ（横）", "ダイアグラム横", diagramentries::CheckedSize(typed.Width), nullptr},
          {"フォントサイズ(DPI)", "DPI", Trim(typed.Dpi), nullptr}};
}

bool ApplyDiagramSetup(CUmlApp& app, const CPrjDataID& diagram, const CDiagramSetupEntries& typed,
                       const CDiagramSetupEntries& shown) {
  const CUmlDgmBase* current = FindSetupDiagram(app, diagram);
  if (!current) throw std::logic_error("ApplyDiagramSetup: no diagram");
  const AnsiString name = Trim(typed.Name);
  // The command takes width before height, the opposite of the order in CDiagramSetupEntries and
  // in the check fields. Both are plain integers, so a swap would compile unnoticed.
  CAppCommandSetDiagramInfo forward(diagram, name,
                                    diagramentries::NewSize(typed.Width, shown.Width, current->GetDiagramWidth()),
                                    diagramentries::NewSize(typed.Height, shown.Height, current->GetDiagramHeight()),
                                    typed.PackageName, diagramentries::DecimalValue(Trim(typed.Dpi)));
  // By the time the reverse runs the diagram bears the new name, so it is addressed by that name
  // and given the old one back. Its sizes come straight from the model, with no rounding through
  // the texts.
  CAppCommandSetDiagramInfo reverse(CPrjDataID(diagram.GetProjectName(), name, diagram.GetDataType()),
                                    diagram.GetDataName(), current->GetDiagramWidth(), current->GetDiagramHeight(),
                                    current->GetPackageName(), current->GetDPI());
  return ExecuteCommandPair(forward, reverse, app.UndoRedoList());
}

}  // namespace TUML
