#pragma once
#include "drawing/DrawTextObjectImpl.h"
#include "drawing/shapes/DrawStoredBox.h"

namespace TUML {

// The object (instance) box: "name : class" underlined and, when given, the
// state in brackets below it. Its texts are its own.
class CDrawClassObject : public CDrawStoredBox {
 public:
  static constexpr int MinWidth = 7000;
  static constexpr int MinHeight = 4000;

  CDrawClassObject();
  CDrawClassObject(const CDrawClassObject&) = default;
  CDrawClassObject& operator=(const CDrawClassObject&) = default;
  ~CDrawClassObject() override;

  void Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) override;
  int CnnPntCnt() const override { return 8; }
  // The standard handles' positions.
  TPoint CnnPnt(int index) const override;
  bool OnRestoreInstance(const TZelPropertyDataList* list) override;
  bool OnSaveInstance(TZelPropertyDataList* list) override;
  AnsiString GetKindName() const override;
  int GetKind() const override { return kindClassObject; }

  const CDrawTextObjectImpl& TextFont() const { return m_Font; }
  CDrawTextObjectImpl& TextFont() { return m_Font; }

  AnsiString m_sObjectName;
  AnsiString m_sClassName;
  // Empty: no state line.
  AnsiString m_sStateName;

 private:
  CDrawTextObjectImpl m_Font;
};

}  // namespace TUML
