#pragma once
#include <vector>

#include <sys/types.h>

class QWidget;

namespace zel {

// Appends every top-level window of the thread (a thread id as gettid gives
// it) to list, hidden ones included; the list is not cleared first. Qt keeps
// all windows on its GUI thread, so only that thread has any, and only that
// thread may ask: from any other thread nothing is appended. True once the
// windows are listed; a null list throws std::invalid_argument
// "GetWindowList : list==NULL".
bool GetWindowList(pid_t threadId, std::vector<QWidget*>* list);

}  // namespace zel
