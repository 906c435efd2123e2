// Writing a file so that a failure never destroys the one it replaces, and two writers
// at once never mix their bytes.
#pragma once
#include <string>

// Writes bytes into a temporary file of this write's own (TemporaryName.h) beside the
// file that path names, and puts it in place of that file only once it is complete and
// on disk. When path is a symbolic link, the file the link names is the one replaced,
// in its own directory, and the link stays. Of two writes at once, to one file from
// this process or any other, the one that finishes last is the file, whole. On any
// failure the old file is left exactly as it was, the temporary file is removed, and
// the result is false.
//
// Before it writes, it removes the temporary files of that directory that earlier
// writes left behind when they were ended before they could finish (removeAbandonedFile).
bool writeFileReplacing(const std::string& path, const std::string& bytes);
