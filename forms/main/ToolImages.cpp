/*
 * Loads the program's pictures from the images folder beside it. Each load goes through one helper
 * that turns an exception into a log entry and false, so a bad file does not stop a window from
 * opening.
 */
#include "forms/main/ToolImages.h"

#include <cstdio>
#include <exception>

#include "Graphics.h"
#include "ImgList.h"
#include "SysUtils.h"
#include "base/file/ZelFile.h"
#include "base/file/ZelPath.h"
#include "base/log/LogEntry.h"

namespace TUML {

namespace {

AnsiString ImagesFolder() { return AnsiString(zel::ExtractFilePath(zel::GetAppPath()).c_str()) + "images/"; }

// An icon or a picture of any kind its extension names.
template <class Graphic>
bool ReadPicture(const AnsiString& path, Graphic& picture) {
  try {
    picture.LoadFromFile(path);
    return true;
  } catch (const Sysutils::Exception&) {
  } catch (const std::exception&) {
  }
  zel::PutLogEntry(__FILE__, __LINE__, "TUML::LoadToolImages", "画像の読み込み失敗(File=%s)", path.c_str());
  return false;
}

}  // namespace

// The closing slash is needed: LoadToolImages appends the file name directly to the folder.
AnsiString ToolImagesFolder(const char* set) { return ImagesFolder() + set + "/"; }

void LoadToolImages(Imglist::TCustomImageList* list, const AnsiString& folder) {
  for (int index = 0;; ++index) {
    char name[16];
    std::snprintf(name, sizeof name, "%02d.png", index);
    const AnsiString path = folder + name;
    // A gap ends the list: with 00, 01 and 03 present, two pictures are added.
    if (!zelfile::CZelFile::Exists(path.c_str())) return;
    Graphics::TIcon icon;
    if (!ReadPicture(path, icon)) {
      Graphics::TBitmap clear;
      clear.SetSize(list->GetWidth(), list->GetHeight());
      // Fill and mask are the same colour, so the whole entry becomes transparent while still
      // taking up its index.
      clear.GetCanvas()->GetBrush()->SetColor(Graphics::clFuchsia);
      clear.GetCanvas()->FillRect(TRect(0, 0, list->GetWidth(), list->GetHeight()));
      list->AddMasked(&clear, Graphics::clFuchsia);
      continue;
    }
    list->AddIcon(&icon);
  }
}

bool LoadProgramIcon(Graphics::TIcon* icon) { return ReadPicture(ImagesFolder() + "brwork.png", *icon); }

bool LoadProgramPicture(Graphics::TPicture* picture, const char* name) {
  return ReadPicture(ImagesFolder() + name, *picture);
}

}  // namespace TUML
