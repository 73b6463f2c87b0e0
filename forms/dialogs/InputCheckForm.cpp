/*
 * Hands a setup dialog's fields to RunInputCheck and turns the outcome into true, a logged load
 * message, or a refusal shown at the control where the field sits.
 */
#include "forms/dialogs/InputCheckForm.h"

#include <stdexcept>

#include "Dialogs.h"
#include "app/core/IApplication.h"
#include "base/log/LogEntry.h"
#include "base/log/ZelGuard.h"
#include "forms/dialogs/RefusalReport.h"

namespace TUML {

bool DialogInputCheck(const char* traceName, CGeneralPropertyManager& store, const CInputCheckDefinition& definition,
                      const std::vector<CInputCheckField>& fields, const std::vector<CInputCheckPlace>& places) {
  // Stays false on every path but Passed, also when the guard takes an exception.
  bool passed = false;
  ZEL_GUARD_BEGIN(traceName)
  if (places.size() != fields.size()) throw std::logic_error("DialogInputCheck: a place for every field");
  if (!g_Application) throw std::logic_error("DialogInputCheck: no application");
  const CInputCheckResult result = RunInputCheck(store, g_Application->AppPath(), definition, fields);
  switch (result.Outcome) {
    case CInputCheckResult::Passed:
      passed = true;
      break;
    case CInputCheckResult::LoadFailed:
      zel::PutLogEntry(__FILE__, __LINE__, traceName, "定義の読み込みに失敗(%s)", result.Path.c_str());
      Dialogs::ShowMessage("定義の読み込みに失敗");
      break;
    case CInputCheckResult::Refused: {
      const int field = result.Refusal.Field;
      // A refusal before the first field carries -1 and gets an empty place without page or
      // control; other indexes fit because the two list sizes were compared above.
      const CInputCheckPlace place = field >= 0 ? places[static_cast<std::size_t>(field)] : CInputCheckPlace();
      ReportRefusal(place.Page, place.Control, InputCheckMessage(result.Refusal));
      break;
    }
  }
  ZEL_HANDLER_GUARD_END()
  return passed;
}

}  // namespace TUML
