// The plain key of a preset name: what a command line or the settings dialog's choice
// list gives to pick a preset without any shell quoting. "Falusion by Pell =^,,^= " has
// the key falusion-by-pell, "Big Mac" big-mac.
#pragma once
#include <string>

// Letters in lower case; digits and bytes above 127 (the parts of non-ASCII letters) as
// they are; every run of anything else one "-", none at either end. A name that holds
// nothing but such runs, such as "$", has the key "-"; the empty name the empty key.
std::string presetKey(const std::string& name);
