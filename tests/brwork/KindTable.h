/*
 * Pairs the kind names of objects with the names of their schema files in one constant table,
 * which code can walk from start to end or search by kind.
 */
#pragma once
// The 25 kinds and their schema files, typed as the stored files name them.
namespace modeltest {

struct TKindFile {
  const char* kind;
  const char* file;
};

// A file is named after its kind without the CDraw or CUml prefix: CDrawClass gives Class.xml,
// CUmlClassModel gives ClassModel.xml. A new kind needs an entry of its own here.
inline constexpr TKindFile kKindFiles[] = {
    {"CDrawActor", "Actor.xml"},         {"CDrawActorBox", "ActorBox.xml"},
    {"CDrawService", "Service.xml"},     {"CDrawMemo", "Memo.xml"},
    {"CDrawCnctLine", "CnctLine.xml"},   {"CDrawBoxStr", "BoxStr.xml"},
    {"CDrawEllipse", "Ellipse.xml"},     {"CDrawPolygon", "Polygon.xml"},
    {"CDrawRoundRect", "RoundRect.xml"}, {"CDrawClass", "Class.xml"},
    {"CDrawPackage", "Package.xml"},     {"CDrawActivity", "Activity.xml"},
    {"CDrawDecision", "Decision.xml"},   {"CDrawRecvSig", "RecvSig.xml"},
    {"CDrawSendSig", "SendSig.xml"},     {"CDrawSyncBarH", "SyncBarH.xml"},
    {"CDrawSyncBarV", "SyncBarV.xml"},   {"CDrawStart", "Start.xml"},
    {"CDrawEnd", "End.xml"},             {"CDrawClassObject", "ClassObject.xml"},
    {"CUmlClassModel", "ClassModel.xml"}, {"CUmlAssociation", "Association.xml"},
    {"CDrawTextArea", "TextArea.xml"},   {"CDrawSwimlane", "Swimlane.xml"},
    {"CDrawLine", "Line.xml"},
};

}  // namespace modeltest
