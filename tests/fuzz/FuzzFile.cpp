#include "tests/fuzz/FuzzFile.h"
#include "tests/fuzz/FuzzCheck.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

FuzzFile::FuzzFile(const std::string& name) : name_(name) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/pyrolume-fuzz-XXXXXX";
    fuzzCheck(mkdtemp(pattern.data()) != nullptr, "a temporary directory");
    dir_ = pattern;
    path_ = dir_ + "/" + name_;
}

FuzzFile::~FuzzFile() {
    std::remove(path_.c_str());
    rmdir(dir_.c_str());
}

void FuzzFile::write(const std::string& bytes) const {
    // A fresh file rather than a truncated one: file systems such as ext4 flush a file
    // that is truncated and rewritten when it is closed, which would slow every input
    // down to the disk's pace.
    std::remove(path_.c_str());
    FILE* file = std::fopen(path_.c_str(), "wb");
    fuzzCheck(file != nullptr, "the input file opens for writing");
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    fuzzCheck(std::fclose(file) == 0 && written, "the input file is written");
}
