#pragma once
#include <memory>

#include "graphics/TGraphic.h"

class QByteArray;

namespace Graphics {

// An enhanced metafile (EMF): the recorded drawing of a TMetafileCanvas or
// the contents of an EMF file, kept as its bytes. Width and Height are in
// pixels of the recording device. A metafile is only recorded and stored
// here: drawing one on a canvas paints nothing.
class TMetafile : public TGraphic {
 public:
  TMetafile();
  ~TMetafile() override;

  int GetWidth() const override { return m_Width; }
  void SetWidth(int width) override;
  int GetHeight() const override { return m_Height; }
  void SetHeight(int height) override;
  bool GetEmpty() const override;
  // The extent in hundredths of a millimetre.
  int GetMMWidth() const;
  int GetMMHeight() const;
  bool GetEnhanced() const { return true; }
  AnsiString GetCreatedBy() const { return m_CreatedBy; }
  AnsiString GetDescription() const { return m_Description; }
  void Clear();

  // EMF files; a stream that holds none throws EInvalidGraphic.
  void LoadFromStream(Classes::TStream* Stream) override;
  void SaveToStream(Classes::TStream* Stream) override;
  void Assign(Classes::TPersistent* Source) override;

  // The file's bytes.
  const QByteArray& GetData() const { return *m_Data; }

 protected:
  void Draw(TCanvas* Canvas, const TRect& Rect) override;

 private:
  friend class TMetafileCanvas;
  void SetRecording(const QByteArray& data, const AnsiString& createdBy,
                    const AnsiString& description);

  // Kept apart, so that users of the metafile need not see Qt.
  std::unique_ptr<QByteArray> m_Data;
  int m_Width = 0;
  int m_Height = 0;
  AnsiString m_CreatedBy;
  AnsiString m_Description;
};

}  // namespace Graphics

using Graphics::TMetafile;
