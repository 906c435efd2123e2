#include "saver/BurstPair.h"

#include <new>

BurstPair::~BurstPair() {
    release();
}

bool BurstPair::make(int pictureWidth, int pictureHeight, bool withDisplay, const std::function<void()>& viewMade) {
    release();
    try {
        view_ = std::make_unique<SpView>(pictureWidth, pictureHeight, withDisplay ? 1 : 0);
        if (viewMade)
            viewMade();
        engine_ = std::make_unique<Pyrolux>(view_.get(), 1);
    } catch (const std::bad_alloc&) {
        release();
        return false;
    }
    return true;
}

void BurstPair::release() {
    engine_.reset();
    view_.reset();
}
