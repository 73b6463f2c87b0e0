/*
 * Accepts file lists dragged over the main window and opens the project files among them.
 * OnDragOver judges only the format, the target and whether the window takes input, so file
 * extensions are checked at the drop. Each file is then handled by itself.
 */
#include "app/commands/DndDropEvent.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include "Dialogs.h"
#include "SysUtils.h"
#include "app/commands/ProjectOpenStep.h"
#include "app/core/IMainWindowServices.h"
#include "base/dragdrop/DropTypes.h"
#include "base/log/ZelGuard.h"

namespace {

// Enabled, and no modal window in front of it: Qt's modal dialogs block a
// window without disabling it.
bool TakesInput(const QWidget* window) {
  // Without a modal window the enabled state decides; a modal one blocks the drop unless it is the
  // target's own top-level window.
  const QWidget* modal = QApplication::activeModalWidget();
  return window->isEnabled() && (!modal || modal == window->window());
}

}  // namespace

void CDropEvent::OnDragOver(void* key, _IDROPTARGET_NOTIFY* notify, QWidget*, std::uint32_t format) {
  QWidget* window = g_MainWindowServices ? g_MainWindowServices->MainWindowWidget() : nullptr;
  // The null test must come before TakesInput, which dereferences the window.
  const bool accepted = format == CF_HDROP && window && key == window && TakesInput(window);
  notify->dwEffect = accepted ? DROPEFFECT_COPY | DROPEFFECT_LINK : DROPEFFECT_NONE;
}

void CDropEvent::OnDropHDrop(void*, const std::vector<zelstr::CZelStr>& files) {
  ZEL_GUARD_BEGIN("CDropEvent::OnDropHDrop")
  if (g_MainWindowServices) g_MainWindowServices->EndPropertyInput();
  for (const zelstr::CZelStr& file : files) {
    const AnsiString fileName = file;
    // The comparison ignores case, so ".KWP" passes too. A file of another kind shows a message
    // and the loop goes on with the next one.
    if (AnsiCompareText(ExtractFileExt(fileName), ".kwp") != 0) {
      Dialogs::ShowMessage(AnsiString("Brantis プロジェクトファイルのみドラッグ＆ドロップ可能です。\nエラーファイル:") +
                           fileName);
      continue;
    }
    TUML::OpenProjectAsStep(fileName);
  }
  ZEL_HANDLER_GUARD_END()
}
