#pragma once
// What the print dialog's tests share: four made-up printers that differ in
// what they can do, and a project of four diagrams of three kinds.
#include <vector>

#include "model/UmlActivityDgm.h"
#include "model/UmlClassDgm.h"
#include "model/UmlProject.h"
#include "model/UmlUseCaseDgm.h"
#include "tests/support/PrinterDoubles.h"

namespace printtest {

// A printer that offers paper sizes, orientation, copies and collation less
// the fields taken away; one copy, not collated.
inline testsupport::TDoublePrinter Printer(const char* name, std::uint32_t without = 0) {
  testsupport::TDoublePrinter printer = testsupport::PdfPrinter(name);
  Printers::TDeviceMode& mode = printer.Description.Defaults;
  mode.dmFields = (Printers::DM_ORIENTATION | Printers::DM_PAPERSIZE | Printers::DM_COPIES | Printers::DM_COLLATE) &
                  ~without;
  mode.dmCollate = Printers::DMCOLLATE_FALSE;
  return printer;
}

// "全機能" (the current one), "部数なし", "用紙なし", "方向なし".
inline std::vector<testsupport::TDoublePrinter> PrintPrinters() {
  return {Printer("全機能"), Printer("部数なし", Printers::DM_COPIES | Printers::DM_COLLATE),
          Printer("用紙なし", Printers::DM_PAPERSIZE), Printer("方向なし", Printers::DM_ORIENTATION)};
}

// The project "印刷": class diagram "クラス③", use case diagram "ユース①",
// activity diagram "活動②", class diagram "クラス④", added in this order.
inline TUML::CUmlProject PrintProject() {
  TUML::CUmlProject project;
  project.SetName("印刷");
  TUML::CUmlClassDgm class3;
  class3.SetName("クラス③");
  TUML::CUmlUseCaseDgm useCase;
  useCase.SetName("ユース①");
  TUML::CUmlActivityDgm activity;
  activity.SetName("活動②");
  TUML::CUmlClassDgm class4;
  class4.SetName("クラス④");
  for (const TUML::CUmlObject* document : std::vector<const TUML::CUmlObject*>{&class3, &useCase, &activity, &class4})
    project.GetContainer(document->GetClassName())->Add(*document);
  return project;
}

}  // namespace printtest
