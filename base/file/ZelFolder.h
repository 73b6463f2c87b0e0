#pragma once

// Folders by narrow (Shift-JIS) path. Failures answer false and leave the
// reason in errno (EEXIST for a folder that exists already).
namespace zelfile {

// Creates the folder and every missing parent. False when the folder exists
// already.
bool CreateAllDirectory(const char* path);

// Deletes the folder with everything in it. A symbolic link is removed as a
// link and never followed, so nothing outside the folder is touched. Stops at
// the first entry that cannot be deleted, logs it and answers false, leaving
// the rest in place.
bool RemoveDirectoryForce(const char* path);

}  // namespace zelfile
