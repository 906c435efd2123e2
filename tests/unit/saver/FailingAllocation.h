// Makes one chosen allocation of the code under test fail, as when memory runs out.
#pragma once

// The nth operator new from now (1 is the next) throws std::bad_alloc; 0 fails none.
void failAllocation(int nth);
// How many allocations have come since the last failAllocation call.
int allocationsSinceArmed();
