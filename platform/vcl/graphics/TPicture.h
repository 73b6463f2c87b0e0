#pragma once
#include <memory>

#include "classes/NotifyEvent.h"
#include "classes/TPersistent.h"
#include "system/AnsiString.h"

namespace Graphics {

class TBitmap;
class TGraphic;

// Holds one picture of any kind and reports its changes.
class TPicture : public Classes::TPersistent {
 public:
  TPicture();
  ~TPicture() override;

  TGraphic* GetGraphic() const { return m_Graphic.get(); }
  // Keeps a copy of the picture; null empties.
  void SetGraphic(TGraphic* graphic);
  // The picture as a bitmap: a picture of another kind is replaced by an
  // empty bitmap, as in the VCL.
  TBitmap* GetBitmap();
  void SetBitmap(TBitmap* bitmap);
  int GetWidth() const;
  int GetHeight() const;

  // The kind follows the extension: .bmp, .jpg or .jpeg, .emf, .png. Another
  // extension throws EInvalidGraphic.
  void LoadFromFile(const AnsiString& FileName);
  void SaveToFile(const AnsiString& FileName);
  void Assign(Classes::TPersistent* Source) override;

  Classes::TNotifyEvent OnChange;

 private:
  void Take(std::unique_ptr<TGraphic> graphic);
  void Changed();

  std::unique_ptr<TGraphic> m_Graphic;
};

}  // namespace Graphics

using Graphics::TPicture;
