#pragma once

// Checks of names and paths typed by the user.
namespace zelfile {

// The characters a file name must not hold: \ / : , ; * ? " < > |
extern const char* const CAN_NOT_USE_FILE_NAME;

// False when the name holds one of CAN_NOT_USE_FILE_NAME (double-byte
// characters never count as one); true otherwise, also for the empty name.
// False for null.
bool CanUseFileName(const char* name);

// True for an absolute path (one that starts with "/").
bool IsLocalPath(const char* path);

// Always false: a path names no network volume on this platform (a mounted
// share is a local path).
bool IsNetworkPath(const char* path);

}  // namespace zelfile
