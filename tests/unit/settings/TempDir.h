// A fresh, empty directory for one test, removed with everything in it afterwards.
// Works natively and under Wine, so file tests run the same in both builds.
#pragma once
#include <string>

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The directory, without a trailing separator: what installDir holds.
    const char* dir() const { return path_.c_str(); }
    // dir() + separator + name.
    std::string file(const std::string& name) const;

private:
    std::string path_;
};

std::string readBytes(const std::string& path);
void writeBytes(const std::string& path, const std::string& bytes);
