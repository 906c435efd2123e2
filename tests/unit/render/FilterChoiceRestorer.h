// Keeps a test's choices for the filter routines to itself: saves mmxPresent and the blur
// path in force and puts both back when it goes, so that the next test of the same
// process (under Wine a whole test program is one process) finds them as they were.
#pragma once
#include "render/SpView.h"

class FilterChoiceRestorer {
public:
    FilterChoiceRestorer() = default;
    ~FilterChoiceRestorer() {
        mmxPresent = mmx_;
        setBlurPath(path_);
    }
    FilterChoiceRestorer(const FilterChoiceRestorer&) = delete;
    FilterChoiceRestorer& operator=(const FilterChoiceRestorer&) = delete;

private:
    int mmx_ = mmxPresent;
    BlurPath path_ = blurPath();
};
