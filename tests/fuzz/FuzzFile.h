// A directory of its own for one fuzz process, holding the one file that path-based
// readers are given. Each input replaces the file's whole content. The directory goes
// under TMPDIR (or /tmp) and is removed when the process ends normally.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

class FuzzFile {
public:
    explicit FuzzFile(const std::string& name);
    ~FuzzFile();
    FuzzFile(const FuzzFile&) = delete;
    FuzzFile& operator=(const FuzzFile&) = delete;

    // The directory without a trailing separator, as an installation directory is held.
    const char* dir() const { return dir_.c_str(); }
    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    void write(const std::string& bytes) const;

private:
    std::string dir_;
    std::string name_;
    std::string path_;
};
