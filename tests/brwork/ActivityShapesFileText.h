#pragma once
// The property data of every shape of activity diagrams as a diagram file
// holds it: a swimlane holding the others, its name at the top right, a
// signal without a name, a locked bar.
#include <string>

#include "UseCaseShapesFileText.h"

namespace dgmtext {

inline std::string ActivityShapeObjects() {
  const std::string lane = "レーン①";
  const auto child = [&lane](const std::string& kind, const std::string& id, const std::string& x,
                             const std::string& y, const std::string& locked = "false") {
    return ShapeBase(kind, id, x, y, lane, locked);
  };
  return Data(ShapeBase("CDrawSwimlane", lane, "500", "500", "") + P("SwimlaneName", "営業&#32;部①") +
              P("Width", "40000") + P("Height", "60000") + P("AlignHolizon", "2") + P("AlignVertical", "1") +
              ShapeFont(false)) +
         Data(child("CDrawStart", "開始①", "2000", "2000")) +
         Data(child("CDrawActivity", "活動①", "1500", "7000") + P("ActivityName", "注文を&#13;&#10;受け付ける①") +
              P("Width", "12000") + P("Height", "5000") + ShapeFont(false)) +
         Data(child("CDrawDecision", "分岐①", "3000", "14000")) +
         Data(child("CDrawSyncBarH", "同期①", "1000", "19000", "true") + P("Width", "20000")) +
         Data(child("CDrawSyncBarV", "同期②", "30000", "5000") + P("Height", "9000")) +
         Data(child("CDrawSendSig", "送信①", "2000", "22000") + P("SignalName", "") + P("Width", "9000") +
              P("Height", "4000") + ShapeFont(false)) +
         Data(child("CDrawRecvSig", "受信①", "15000", "22000") + P("SignalName", "入金～①") + P("Width", "7000") +
              P("Height", "4500") + ShapeFont(false)) +
         Data(child("CDrawEnd", "終了①", "2000", "30000"));
}

}  // namespace dgmtext
