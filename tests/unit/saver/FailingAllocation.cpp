/*
 * Replaces the test program's global operator new and delete with versions over malloc and free
 * that count requests and can make a chosen one throw.
 */
#include "tests/unit/saver/FailingAllocation.h"

#include <cstdlib>
#include <new>

namespace {

int countdown = 0;
int counted = 0;

void* allocate(std::size_t size) {
    ++counted;
    // Armed with 2, the first request leaves 1 and the second throws; countdown then rests at 0,
    // so later ones pass.
    if (countdown > 0 && --countdown == 0)
        throw std::bad_alloc();
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

}  // namespace

void failAllocation(int nth) {
    countdown = nth;
    counted = 0;
}

int allocationsSinceArmed() {
    return counted;
}

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
