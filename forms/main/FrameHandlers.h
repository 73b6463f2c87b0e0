#pragma once
// Binding the frame's own handlers to the actions of its action list.
#include "forms/main/FrmMain.h"

using TFrameHandler = void (TfrmMain::*)(System::TObject* Sender);

// The action of that name runs execute and is updated by update; a null
// handler leaves that event as it was.
inline void BindAction(TfrmMain& frame, const char* action, TFrameHandler execute, TFrameHandler update) {
  Actnlist::TAction* target = frame.FindAction(action);
  TfrmMain* self = &frame;
  if (execute) target->OnExecute = [self, execute](System::TObject* sender) { (self->*execute)(sender); };
  if (update) target->OnUpdate = [self, update](System::TObject* sender) { (self->*update)(sender); };
}
