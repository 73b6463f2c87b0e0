#pragma once

// The kinds of stored drawing objects and model items: the class name each
// concrete class writes as its "ObjectType". Constant data, so they exist
// before any code that runs at start-up reads them.
namespace TUML::DrawObjectType {

inline constexpr char CDrawActor[] = "CDrawActor";
inline constexpr char CDrawActorBox[] = "CDrawActorBox";
inline constexpr char CDrawService[] = "CDrawService";
inline constexpr char CDrawMemo[] = "CDrawMemo";
inline constexpr char CDrawCnctLine[] = "CDrawCnctLine";
inline constexpr char CDrawBoxStr[] = "CDrawBoxStr";
inline constexpr char CDrawEllipse[] = "CDrawEllipse";
inline constexpr char CDrawPolygon[] = "CDrawPolygon";
inline constexpr char CDrawRoundRect[] = "CDrawRoundRect";
inline constexpr char CDrawClass[] = "CDrawClass";
inline constexpr char CDrawPackage[] = "CDrawPackage";
inline constexpr char CDrawActivity[] = "CDrawActivity";
inline constexpr char CDrawDecision[] = "CDrawDecision";
inline constexpr char CDrawRecvSig[] = "CDrawRecvSig";
inline constexpr char CDrawSendSig[] = "CDrawSendSig";
inline constexpr char CDrawSyncBarH[] = "CDrawSyncBarH";
inline constexpr char CDrawSyncBarV[] = "CDrawSyncBarV";
inline constexpr char CDrawStart[] = "CDrawStart";
inline constexpr char CDrawEnd[] = "CDrawEnd";
inline constexpr char CDrawClassObject[] = "CDrawClassObject";
inline constexpr char CUmlClassModel[] = "CUmlClassModel";
inline constexpr char CUmlAssociation[] = "CUmlAssociation";
inline constexpr char CDrawTextArea[] = "CDrawTextArea";
inline constexpr char CDrawSwimlane[] = "CDrawSwimlane";
inline constexpr char CDrawLine[] = "CDrawLine";
inline constexpr char CDrawArrowLine[] = "CDrawArrowLine";

}  // namespace TUML::DrawObjectType
