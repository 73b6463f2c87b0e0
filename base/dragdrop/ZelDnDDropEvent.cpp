/*
 * Routes each drop-target message by its event code to one overridable handler. The only state
 * kept between messages is the format stored per key at enter, which serves the overs until a
 * leave or a drop removes it. A drop branches once more by format and ends in the text, files or
 * leave handler.
 */
#include "base/dragdrop/ZelDnDDropEvent.h"

#include <QtCore/QPoint>
#include <QtWidgets/QApplication>

#include "base/dragdrop/DropTypes.h"
#include "base/dragdrop/ZelDropData.h"

void CZelDnDDropEvent::DoEvent(void* key, std::uint32_t eventCode, _IDROPTARGET_NOTIFY* notify) {
  if (!notify) return;
  try {
    Dispatch(key, eventCode, notify);
  } catch (...) {
    // A drag must go on whatever a handler does.
  }
}

void CZelDnDDropEvent::Dispatch(void* key, std::uint32_t eventCode, _IDROPTARGET_NOTIFY* notify) {
  switch (eventCode) {
    case deEnter:
      m_Formats[key] = notify->cfFormat;
      OnDragEnter(key, notify);
      break;
    case deOver: {
      QWidget* under = notify->pt ? QApplication::widgetAt(QPoint(notify->pt->x, notify->pt->y)) : nullptr;
      // CZelDropTarget sends overs without data, so their cfFormat is 0 and the format has to come
      // from the enter.
      const auto remembered = m_Formats.find(key);
      OnDragOver(key, notify, under, remembered == m_Formats.end() ? 0 : remembered->second);
      break;
    }
    case deLeave:
      // Erased before the handler runs, because a throw is swallowed in DoEvent and would
      // otherwise leave the entry behind.
      m_Formats.erase(key);
      OnDragLeave(key, notify);
      break;
    case deDrop:
      m_Formats.erase(key);
      Drop(key, notify);
      break;
    default:
      break;
  }
}

void CZelDnDDropEvent::Drop(void* key, _IDROPTARGET_NOTIFY* notify) {
  const CZelDropData* data = notify->hData;
  switch (notify->cfFormat) {
    case CF_TEXT:
      if (data) OnDropText(key, data->text.c_str());
      break;
    case CF_HDROP: {
      std::vector<zelstr::CZelStr> files;
      if (data)
        for (const zelstr::CZelStr& file : data->files)
          if (file.Length() > 0) files.push_back(file);
      // Called even when no name is left, so a handler must accept an empty list.
      OnDropHDrop(key, files);
      break;
    }
    default:
      OnDragLeave(key, notify);
      break;
  }
}

void CZelDnDDropEvent::OnDragEnter(void*, _IDROPTARGET_NOTIFY*) {}

void CZelDnDDropEvent::OnDragOver(void*, _IDROPTARGET_NOTIFY*, QWidget*, std::uint32_t) {}

void CZelDnDDropEvent::OnDragLeave(void*, _IDROPTARGET_NOTIFY*) {}

void CZelDnDDropEvent::OnDropText(void*, const char*) {}

void CZelDnDDropEvent::OnDropHDrop(void*, const std::vector<zelstr::CZelStr>&) {}
