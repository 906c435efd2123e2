// Writing a file so that a failure never destroys the one it replaces.
#pragma once
#include <string>

// Writes bytes into a temporary file next to path (path + ".tmp", so on the same disk)
// and puts it in place of path only once it is complete and on disk. On any failure the
// old file at path is left exactly as it was, the temporary file is removed, and the
// result is false.
bool writeFileReplacing(const std::string& path, const std::string& bytes);
